// src/activities/hidework.cpp -- hide work (see hidework.h): skinning, cleaning, curing, de-hairing and
// the tanning steps; the skin, fur and leather items themselves are made by creatures/skins.
#include "activities/hidework.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/commandcodes.h"
#include "creatures/skills.h"
#include "base/ownlib.h"
#include "base/ui.h"
#include "core/datafunc.h"
#include "core/harnrule.h"
#include "core/notes.h"
#include "core/obj_func.h"
#include "core/player.h"
#include "core/records.h"
#include "core/spend.h"
#include "maps/squareevents.h"
#include "core/tekstit.h"
#include "creatures/body.h"
#include "creatures/condition.h"
#include "creatures/crefile.h"
#include "creatures/deathdrop.h"
#include "creatures/describe.h"
#include "creatures/people.h"
#include "creatures/physical.h"
#include "creatures/predicates.h"
#include "creatures/zoomservices.h"
#include "items/inventory.h"
#include "items/invlist.h"
#include "items/invsel.h"
#include "items/itemdefs.h"
#include "activities/making.h"
#include "items/matching.h"
#include "items/materials.h"
#include "items/quality.h"
#include "maps/kulttuuri.h"
#include "maps/picker.h"
#include "core/tehtavat.h"
#include "core/creatures.h"
#include "core/worldservices.h"

// TASK_SKIN_WILD_FUR and TASK_TANNED are the course task codes handed to course_task_check.
// STEP_SPOIL_DAYS is the spoil value given to each intermediate skin a step makes.
enum {
    TASK_SKIN_WILD_FUR = 43, TASK_TANNED = 13,
    STEP_SPOIL_DAYS = 3,
};

// ---- the terms of a skin ----------------------------------------------------------------------

// The torn rule: a badly torn skin is capped lower still, and one torn to shreds is lost.
static int torn_rule(int t, int &cap, int &penalty) {
    // A skin torn past 70 is lost (0). From 51 to 70 the cap drops to 1 and the penalty rises to
    // at least 30. From 31 to 50 a cap above 2 drops to 2. Below that cap and penalty are left as
    // the caller set them. Example: t=60 with penalty 20 gives penalty 30, cap 1, result 1.
    if (t > 70) return 0;
    if (t >= 51) {
        if (penalty < 30) penalty = 30;
        cap = 1;
    } else if (t >= 31 && cap > 2) {
        cap = 2;
    }
    return 1;
}

// e is the eaten percentage and t the torn percentage of the carcass. Returns 0 when the skin is
// lost. Otherwise it sets cap (the quality limit), penalty (the skill roll penalty) and share (the
// part of the skin's weight kept). Example: e=20, t=40 gives share 0.8, cap 3 and penalty 10, then
// penalty 40 because t exceeds it, then torn_rule lowers cap to 2.
int skin_terms(int e, int t, int &cap, int &penalty, float &share) {
    cap = 5, penalty = 0, share = 1.0f;
    // A barely eaten carcass is limited by tearing alone. Below 4 torn it keeps cap 5 and no
    // penalty. From 4 to 10 it gets cap 4 with penalty t. Above 10 it gets cap 3 with penalty t,
    // and then the torn rule.
    if (e < 6) {
        if (t < 4) return 1;
        cap = t <= 10 ? 4 : 3;
        penalty = t;
        return t <= 10 ? 1 : torn_rule(t, cap, penalty);
    }
    // From 80 eaten upward nothing is left to skin, however little it is torn.
    if (e >= 80) return 0;
    share = (float)(100 - e) / 100.0f;
    // Eaten 60 to 79 keeps only the lowest cap and a penalty of at least 30, or t when t is
    // higher.
    if (e >= 60) {
        cap = 1;
        penalty = 30;
        if (t < 4) return 1;
        if (t > penalty) penalty = t;
        return t > 10 ? torn_rule(t, cap, penalty) : 1;
    }
    // Eaten 6 to 59: cap 3 below 30 eaten, else 2. The base penalty is 0, 10 or 20 by how much is
    // eaten. Tearing over 3 replaces the penalty when it is larger.
    cap = e < 30 ? 3 : 2;
    penalty = e < 15 ? 0 : e < 30 ? 10 : 20;
    if (t > 3 && t > penalty) penalty = t;
    return t > 10 ? torn_rule(t, cap, penalty) : 1;
}

// Light carcasses take half their weight plus 20 minutes, so 50 gives 45. Anything over 200 takes
// 120 plus random(60), so the two rules meet near 200.
int skinning_minutes(float weight) {
    if (weight > 200.0f) return 120 + random(60);
    return (int)(weight / 2.0f + 20.0f);
}

// ---- skinning -------------------------------------------------------------------------------------

static int hide_level(int c) {
    // A level of 1000 from Skill_ML is counted as 0.
    const int l = Skill_ML(c, "HIDEWORKING");
    return l == 1000 ? 0 : l;
}

// The carcass creature of record n, or null when n is no carcass.
static CreatureStruct *carcass_at(int n, int &m) {
    // m is reset first so a failed lookup leaves it at -1. The unsigned cast turns a negative n
    // into an out-of-range one.
    m = -1;
    if ((unsigned)n >= (unsigned)DATA_MAX || Data[n].type != DT_CARCASS) return nullptr;
    m = creature_slot_of(Data[n].id);
    // A record whose creature slot is gone or empty is no carcass.
    if (m < 0 || Cre[m].kind == CK_NONE) return nullptr;
    return &Cre[m];
}

// The single tool line for skinning: one knife, with OID_BROAD_KNIFE in its linked field.
static void knife_line() {
    Tyhjaa_Tarvike();
    Tarvike.id = OID_KNIFE;
    Tarvike.count = Tarvike.first_count = 1;
    Tarvike.linked = OID_BROAD_KNIFE;
    Lisaa_Tarvike();
}

// The skin, and a bird's feathers, stored ahead of the work: false (she has been told) with no room.
static bool skin_stored(int m, const QualityListStruct &q) {
    // The quality list is stored ahead first. Only a bird also needs a feather item to be
    // creatable, because of the short-circuit.
    return qualist_store_ahead(q) && (!onko_NPC_lintu(m) || Luo_Esineen_Itempos(TeeSulka(Cre[m], "")));
}

// The skin comes off: the product handed out, the feathers of a bird, the learning and the course.
static void skin_taken(int c, int m, QualityListStruct &q, int x, int y) {
    CreatureStruct &cr = Cre[m];
    if (!skin_stored(m, q)) return;   // no room for the skin: it stays on the carcass
    // The carcass is marked skinned before anything is handed out, so a later call sees it done.
    set_carcass_skinned(cr);
    if (c == CRE_PLAYER) {
        Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_TWELVE);
        // The course task counts only a furred carcass under 100 in weight taken where
        // get_kulttuuri gives 0.
        if (get_kulttuuri(x, y) == 0 && cr.weight < 100.0f && cr.fur) world_services.course_task_check(TASK_SKIN_WILD_FUR);
    }
    aikaansaantirutiini(c, q, 2, x, y, 0);
    if (onko_NPC_lintu(m)) {
        // The feather count is d6 rolled min(3 × weight, 12) times, plus 12. A bird of weight 2
        // rolls 6d6 + 12, giving 18 to 48. A creature's share is cut to 255, and whatever its pack
        // refuses is dropped.
        const float w3 = 3.0f * cr.weight;
        const int dice = w3 < 12.0f ? (int)w3 : 12;
        int n = d6(dice) + 12;
        const int pos = Luo_Esineen_Itempos(TeeSulka(cr, ""));
        if (pos) {
            if (c == CRE_PLAYER) Lisaa_Inventoryyn(pos, n, 1, -1);
            else if (!AddCrPack(c, pos, n > 255 ? 255 : n)) NpcDropItem(c, pos, n > 255 ? 255 : n);
        }
    }
}

// mode 0 only checks: it returns 1 when the carcass could be skinned, touching no tools, messages
// or time. Any other mode does the work. c must be the player or a valid creature index. Messages
// are given only to the player doing real work.
int HIDEWORK_skin(int c, int n, int mode) {
    if (c != CRE_PLAYER && (unsigned)c >= (unsigned)CRE_COUNT) return 0;
    int m;
    CreatureStruct *cr = carcass_at(n, m);
    if (!cr) return 0;
    const bool check = mode == 0, player = c == CRE_PLAYER;
    const bool speak = player && !check;
    if (is_carcass_skinned(*cr)) {
        if (speak) Note("!The carcass is already skinned!");
        return 0;
    }
    if (cr->kind == CK_HUMAN) {
        if (speak) Note("!You don't skin people!");
        return 0;
    }
    // 50 is the tool rating a check keeps. Real work replaces it with the rating of the tools
    // used.
    int rating = 50;
    QualityListStruct q;
    qualist_init(q, 0);
    if (!check) {
        if (player) {
            Tyhjaa_Tarvikelista();
            knife_line();
            if (!Kay_Tarvikelista(Toiminta(ACTION_SKIN_ANIMAL))) {
                Palauta_Kaytetyt_Tarvikkeet();
                return 0;
            }
            rating = Tarvikelista_Tyokalukelpoisuus(-1);
            qualist_init(q, 1);
            Palauta_Kaytetyt_Tarvikkeet();   // the knife is only used, nothing is taken
        } else {
            // A creature without a knife shouts for equipment instead of working.
            if (!npc_has_requirement(c, OID_KNIFE)) {
                char shout[120];
                snprintf(shout, sizeof shout, "I need some equipment to %s.", txt_toimia(ACTION_SKIN_ANIMAL));
                Olento_Huutaa(c, shout);
                return 0;
            }
            rating = GLOB_TK_kelpoisuus;
            qualist_init(q, 1);
        }
    }
    char word[100];
    if (pctRotten_carcass(m, word, sizeof word) > 0) {
        if (speak) {
            copy_bounded(vMSG_var, sizeof vMSG_var, NPC_ruhokuvaus(m));
            Note(MSG("CARCASS_ROTTEN"));
        }
        return 0;
    }
    if (pctBurnt_carcass(*cr, word, sizeof word) > 0) {
        if (speak) Note(MSG("SKIN_MUTILATED"));
        return 0;
    }
    const float w = cr->weight;
    // Exertion by carcass weight: over 150 gives 5, from 20 gives 4, lighter gives 2. The same 20
    // limit chooses the requirement passed to puuhausvammaus.
    const int exertion = w > 150.0f ? 5 : w >= 20.0f ? 4 : 2;
    if (speak && puuhausvammaus(CRE_PLAYER, w >= 20.0f ? 37 : 101, exertion, txt_toimia(ACTION_SKIN_ANIMAL))) return 0;
    int cap, penalty;
    float share;
    // The eaten and torn percentages set the cap, roll penalty and weight share. A lost skin ends
    // here both for checks and for work.
    if (!skin_terms(pctEaten_carcass(m, nullptr, 0), pctTorn_carcass(m, nullptr, 0), cap, penalty, share)) {
        if (speak) Note(MSG("SKIN_MUTILATED"));
        return 0;
    }
    if (check) return 1;

    int minutes = skinning_minutes(w);
    int roll;
    // Only the player's roll bears the skin_terms penalty. A creature rolls against its level less
    // its physical penalty.
    if (player) roll = Kayta_Taitoa(penalty, 0, "HIDEWORKING", LEARN_FIFTH);
    else roll = SuccessRoll(0, hide_level(c) - PHYSICAL_PENALTY(c));
    // In an emergency the work takes four times as long and the roll is forced to 1.
    if (PVAM_EMERGENCY) {
        minutes *= 4;
        roll = 1;
    }
    const int quality = craftquality(hide_level(c), roll);
    minutes = TYOAIKA_katevyysmod(minutes, rating);
    if (minutes < 1) minutes = 1;
    int spent = 0;
    // A skin begun before keeps its remaining minutes and the minutes already spent. These replace
    // the fresh estimate, so work resumes where it stopped.
    const int left = get_carcass_skin_leftmins(*cr);
    if (left > 0) {
        spent = get_carcass_skin_spentmins(*cr);
        minutes = left;
    }
    q.mat_limit = (uint8_t)cap;
    qualist_add(q, quality);
    // grade ends as the highest of grades 1 to 5 present in the list, or 3 if none is.
    int grade = 3;
    for (int g = 1; g <= 5; g++)
        if (q.count[g]) grade = g;
    qualist_inititem(q, TeeNylkynahka(*cr, grade, share));
    // The square is read now, while record n is known to be this carcass.
    const int x = Data[n].x, y = Data[n].y;

    if (!player) {
        // A creature works a minute now and then, and the carcass keeps what was done.
        if (left == -1000) set_carcass_skin_pause(*cr, minutes, 0);
        if (random(3) == 0) carcass_skinned_addmins(*cr, 1);
        if (get_carcass_skin_leftmins(*cr) <= 0) skin_taken(c, m, q, x, y);
        return 1;
    }

    if (!skin_stored(m, q)) return 0;   // she has been told: nothing is begun
    copy_bounded(SPEND_SAMPLE, sizeof SPEND_SAMPLE, "SLITS");
    AsetaPonnistelu(CRE_PLAYER, exertion);
    // The carcass's record id and social id are kept to recognise it again after the time passes.
    const uint32_t soc = cr->socialid, id = Data[n].id;
    // finished is nonzero when all minutes passed. SPEND_MINDONE holds how many were worked if she
    // stopped early.
    const int finished = spend(minutes, 0, "SKINNING CARCASS", spent, SPF_LONG0);
    const int worked = SPEND_MINDONE;
    // The carcass may have been eaten, freed or replaced while she worked: her work goes with it.
    int m2;
    CreatureStruct *now = carcass_at(n, m2);
    // A missing carcass, or one whose ids changed, means her work is lost with it.
    if (!now || Data[n].id != id || now->socialid != soc) {
        Note("!You are left empty handed as somebody got the skin already.");
        return 0;
    }
    if (is_carcass_skinned(*now)) {
        Note("!You are left empty handed as somebody got the skin already.");
        return 0;
    }
    if (finished) {
        skin_taken(c, m, q, x, y);
        return 1;
    }
    if (worked <= 0) return 0;
    // Broken-off work is kept on the carcass. The pause is set once, the worked minutes are added,
    // and the skin comes off if that completes it.
    if (get_carcass_skin_leftmins(*now) == -1000) set_carcass_skin_pause(*now, minutes, 0);
    carcass_skinned_addmins(*now, worked);
    if (get_carcass_skin_leftmins(*now) <= 0) skin_taken(c, m, q, x, y);
    return 1;
}

int HIDEWORK_skinCmd() {
    if (!datatype_around(DT_CARCASS, PlayerX, PlayerY)) {
        Note(MSG("CARCASS_NOT_FOUND"));
        return 0;
    }
    int x = 0, y = 0;
    // The player picks a square holding a carcass. Refusing ends the command.
    if (!askdir_datatype("carcass to skin", DT_CARCASS, &x, &y, 1 | 2 | 4 | 8)) return 0;
    int n = -1;
    // The first unskinned carcass on the square is preferred. Failing that, the first with a live
    // creature slot is used, so HIDEWORK_skin can report it as already skinned.
    for (int i = 0; i < DATA_MAX; i++) {
        if (Data[i].type != DT_CARCASS || Data[i].x != x || Data[i].y != y) continue;
        const int m = creature_slot_of(Data[i].id);
        if (m < 0) continue;
        if (!is_carcass_skinned(Cre[m])) {
            n = i;
            break;
        }
        if (n < 0) n = i;
    }
    if (n < 0) {
        Note(MSG("CARCASS_NOT_FOUND"));
        return 0;
    }
    // mode 1 does the work, not just the check.
    return HIDEWORK_skin(CRE_PLAYER, n, 1);
}

// ---- the steps of a skin ---------------------------------------------------------------------------

// The skin chosen from the pack for a step: its slot and a copy of it. 0 when none or refused.
static int choose_skin(const char *title, const char *verb, int &slot, ItemStruct &skin) {
    // Only skins are offered. INVSEL_NOTHING means she has none, which earns a note. Any other
    // refusal returns 0 silently.
    slot = selslot(title, verb, SEL_WRONG_TYPE, invmask(IT_SKIN), 0);
    if (slot == INVSEL_NOTHING) {
        Note(nothingto(verb));
        return 0;
    }
    if (slot < 0 || slot >= PLR_SLOTS || Plr.inv_obj[slot] == 0 || Plr.inv_count[slot] <= 0) return 0;
    // A copy is taken so the skin can be given back whole if the step fails.
    skin = ObjToItem(Plr.inv_obj[slot]);
    return 1;
}

static void not_suitable() { Note(MSG("NOT_SUITABLE_ITEM")); }
static void spoiled_note() { Note("!The chosen item is spoiled beyond usage!"); }
static void no_need() { Note("!There's really no need to perform this task once again!"); }
static void first_do(int first, int then) {
    char note[200];
    char a[80], b[80];
    copy_bounded(a, sizeof a, txt_toimia(first));
    copy_bounded(b, sizeof b, txt_toimia(then));
    snprintf(note, sizeof note, "!Do %s first! Only then it is possible to %s.", a, b);
    Note(note);
}

// The skin she took out goes back into her pack, however full it is.
static void give_back(const ItemStruct &skin) { Lisaa_Jaon_Loput(Luo_Esineen_Itempos(skin), 1, 1, -1); }

// The skin leaves the pack and the step's materials are checked; a refusal puts both back. 1 to go on.
static int take_for_step(int slot, const ItemStruct &skin, int action) {
    // The skin leaves first, then the material list prepared by the caller is checked. A refusal
    // returns both materials and skin.
    Poista_PlrItem(slot, 1);
    if (Kay_Tarvikelista(Toiminta(action))) return 1;
    Palauta_Kaytetyt_Tarvikkeet();
    give_back(skin);
    return 0;
}
// A step broken off: the materials and the skin come back as they were.
static void step_broken(const ItemStruct &skin) {
    Palauta_Kaytetyt_Tarvikkeet();
    give_back(skin);
}

// The step's product is stored before the work: with no room for it (she has been told) the materials
// and the skin come back and nothing is spent.
static bool product_room(const QualityListStruct &q, const ItemStruct &skin) {
    if (qualist_store_ahead(q)) return true;
    step_broken(skin);
    return false;
}
// obj 0 means the step's object could not be made, so materials and skin come back. The object is
// returned so the caller can both test and keep it.
static int object_room(int obj, const ItemStruct &skin) {
    if (!obj) step_broken(skin);
    return obj;
}

// count is a number of pieces and amount a measured quantity. Water and tanning matter get count 0
// with an amount scaled from the skin's weight. Tools get count 1 or 0 and no amount. consume goes
// to the remove field.
static void line(int id, int count, float amount, int consume, int linked) {
    Tyhjaa_Tarvike();
    Tarvike.id = (uint32_t)id;
    Tarvike.count = Tarvike.first_count = (uint32_t)count;
    Tarvike.amount = Tarvike.first_amount = amount;
    Tarvike.remove = (uint8_t)consume;
    Tarvike.linked = (uint32_t)linked;
    Lisaa_Tarvike();
}

static void renamed(ItemStruct &it, const char *pattern, const char *word) {
    // The it.skill text is copied to a buffer one byte longer, so it is always terminated. The
    // pattern takes either that text alone or word then text, giving for example "Soaked
    // <text>-skin".
    char species[sizeof it.skill + 1];
    copy_bounded(species, sizeof species, it.skill);
    char name[80];
    if (word) snprintf(name, sizeof name, pattern, word, species);
    else snprintf(name, sizeof name, pattern, species);
    SET_ITEM_TEXT(it.name, name);
}

static int plr_hide_level() { return hide_level(CRE_PLAYER); }

int HIDEWORK_puhdistus() {
    int slot;
    ItemStruct skin;
    if (!choose_skin("Select a skin to clean", "clean", slot, skin)) return 0;
    // The exertion check comes before the skin's kind is tested, so an unsuitable skin can still
    // be refused only after it.
    if (puuhausvammaus(CRE_PLAYER, 16, 4, txt_toimia(ACTION_CLEAN_SKIN))) return 0;
    if (skin.id != OID_SKIN_RAW) return not_suitable(), 0;
    if (oe_pilaantunut(skin)) return spoiled_note(), 0;
    if (skin.hide.stage != SKIN_RAW) return no_need(), 0;
    Tyhjaa_Tarvikelista();
    // The cutting tool is only used. Water of half the skin's weight is consumed, for example 2.0
    // for a skin of 4.
    line(OID_CUTTING, 1, 0.0f, 0, OID_BROAD_KNIFE);
    line(OID_WATER, 0, skin.weight * 0.5f, 1, 0);
    if (!take_for_step(slot, skin, ACTION_CLEAN_SKIN)) return 0;
    const int rating = Tarvikelista_Tyokalukelpoisuus(-1);
    // Base minutes are 8 per started unit of weight plus 10, so weight 3.2 gives 42.
    const int base = 8 * (int)std::ceil(skin.weight) + 10;
    // Two rolls: the first, which teaches, sets quality. The second, which does not, adjusts the
    // time.
    const int roll = Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_EIGHT);
    const int time_roll = Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_NONE);
    QualityListStruct q;
    qualist_init(q, 1);
    // The cleaned skin cannot be of better quality than the raw one.
    q.mat_limit = (uint8_t)ItemGet_laatu(&skin);
    qualist_initstagegap(q, 2, skin);
    ItemStruct clean = skin;
    renamed(clean, "clean %s-skin", nullptr);
    // A cleaned skin enters tanning at SKIN_TANNING. A cured skin instead starts at SKIN_SOAK in
    // HIDEWORK_pretan.
    clean.hide.stage = SKIN_TANNING;
    clean.spoil = STEP_SPOIL_DAYS;
    qualist_inititem(q, clean);
    qualist_add(q, craftquality(plr_hide_level(), roll));
    const int minutes = tyoaikamuutos(base, rating, time_roll);
    Heading();
    // Room for the product is made before any time passes. A refusal hands back skin and
    // materials.
    if (!product_room(q, skin)) return 0;
    Note(MSG("HIDEWORK_CLEAN_START"));
    AsetaPonnistelu(CRE_PLAYER, 4);
    if (!spend(minutes, 0, Toiminta(ACTION_CLEAN_SKIN), 0, SPF_HELPERS | SPF_HELPERS1)) {
        step_broken(skin);
        return 0;
    }
    // Materials are consumed only after the whole time has passed.
    Poista_Kaytetyt_Tarvikkeet();
    Note(MSG("HIDEWORK_CLEAN_DONE"));
    aikaansaantirutiini(CRE_PLAYER, q, 2, PlayerX, PlayerY, 0);
    return 1;
}

int HIDEWORK_cure(int, int, int) {
    int slot;
    ItemStruct skin;
    if (!choose_skin("Select a skin to cure", "cure", slot, skin)) return 0;
    // A cured skin has nothing left to cure, so it gets its own note rather than the unsuitable
    // one.
    if (skin.id == OID_SKIN_CURED) return no_need(), 0;
    if (skin.id != OID_SKIN_RAW) return not_suitable(), 0;
    if (oe_pilaantunut(skin)) return spoiled_note(), 0;
    if (skin.hide.stage == SKIN_RAW) return first_do(ACTION_CLEAN_SKIN, ACTION_CURE_SKIN), 0;
    if (puuhausvammaus(CRE_PLAYER, 37, 4, txt_toimia(ACTION_CURE_SKIN))) return 0;
    Tyhjaa_Tarvikelista();
    line(OID_CUTTING, 1, 0.0f, 0, 0);
    line(OID_WATER, 0, skin.weight * 0.5f, 1, 0);
    if (!take_for_step(slot, skin, ACTION_CURE_SKIN)) return 0;
    Note(MSG("HIDEWORK_CURE_START"));
    // One roll sets only the time. The cured skin keeps the raw skin's quality, since the list is
    // not a skilled one and gets that quality added.
    const int roll = Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_NORMAL);
    // Base minutes are 4 per unit of weight plus 15, at a fixed rating of 100. A skin of 5 takes
    // 35 before the roll.
    int minutes = tyoaikamuutos((int)(4.0f * skin.weight) + 15, 100, roll);
    if (PVAM_EMERGENCY) minutes *= 4;
    QualityListStruct q;
    qualist_init(q, 0);
    ItemStruct cured = skin;
    renamed(cured, "Cured %s-skin", nullptr);
    cured.id = OID_SKIN_CURED;
    cured.hide.worked = 1;
    qualist_inititem(q, cured);
    qualist_add(q, ItemGet_laatu(&skin));
    // The cured skin matures for half its weight plus one days, counted in minutes. A skin of 4
    // gives 3 × 1440 = 4320.
    q.maturing = (uint32_t)((skin.weight / 2.0f + 1.0f) * 1440.0f);
    if (!product_room(q, skin)) return 0;
    if (!spend(minutes, 0, Toiminta(ACTION_CURE_SKIN), 0, 0)) {
        step_broken(skin);
        return 0;
    }
    Poista_Kaytetyt_Tarvikkeet();
    Note(MSG("HIDEWORK_CURE_DONE"));
    aikaansaantirutiini(CRE_PLAYER, q, 5, PlayerX, PlayerY, 0);
    return 1;
}

int HIDEWORK_karvo() {
    int slot;
    ItemStruct skin;
    if (!choose_skin("Select a skin to de-hair", "de-hair", slot, skin)) return 0;
    if (skin.id == OID_SKIN_DEHAIRED) return no_need(), 0;
    if (skin.id != OID_SKIN_RAW) return not_suitable(), 0;
    if (oe_pilaantunut(skin)) return spoiled_note(), 0;
    if (skin.hide.stage == SKIN_RAW) return first_do(ACTION_CLEAN_SKIN, ACTION_DEHAIR), 0;
    if (puuhausvammaus(CRE_PLAYER, 37, 4, txt_toimia(ACTION_DEHAIR))) return 0;
    Tyhjaa_Tarvikelista();
    line(OID_CUTTING, 1, 0.0f, 0, 0);
    line(OID_SOAKING_PLACE, 0, 0.0f, 0, 0);
    if (!take_for_step(slot, skin, ACTION_DEHAIR)) return 0;
    // Base minutes are 3 per unit of weight plus 5. An emergency quadruples them and forces the
    // roll to 1.
    int base = (int)(3.0f * skin.weight) + 5;
    int roll = Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_THIRD);
    if (PVAM_EMERGENCY) base *= 4, roll = 1;
    const int minutes = tyoaikamuutos(base, 100, roll);
    ItemStruct bare = skin;
    renamed(bare, "De-haired %s-skin", nullptr);
    bare.id = OID_SKIN_DEHAIRED;
    // The de-haired skin has no fur and no winter material. It is set to soak, the first tanning
    // stage.
    bare.hide.fur = 0;
    bare.hide.stage = SKIN_SOAK;
    bare.spoil = STEP_SPOIL_DAYS;
    bare.material &= ~(uint32_t)MAT_WINTER;
    // The soaking skin's object is made before the work, so a failure costs no time.
    const int bare_obj = object_room(Esineesta_Uniikki(bare), skin);
    if (!bare_obj) return 0;
    if (!spend(minutes, 0, Toiminta(ACTION_DEHAIR), 0, 0)) {
        step_broken(skin);
        return 0;
    }
    Poista_Kaytetyt_Tarvikkeet();
    ClearDTEMP();
    DTEMP.type = DT_WORK;
    DTEMP.x = (uint16_t)PlayerX;
    DTEMP.y = (uint16_t)PlayerY;
    DTEMP.count = 1;
    DTEMP.id = (uint32_t)bare_obj;
    DTEMP.day = (uint16_t)Plr.daynumber;
    // The soak is done after half the skin's weight in days, rounded up. A skin of 3 is ready two
    // days on.
    DTEMP.ready_day = (uint16_t)(Plr.daynumber + (int)std::ceil(skin.weight / 2.0f));
    // A negative record means there is no room on the map.
    const int rec = SetDTEMP(-1);
    if (rec < 0) {
        // No room on the map for the soaking skin: she keeps it in her pack.
        Lisaa_Jaon_Loput((int)DTEMP.id, 1, 1, -1);   // it left her pack for the work: a full pack keeps it
        return 1;
    }
    Note(":The skin is now left to soak in the water to make the hair loosen and fall off easily.");
    char note[200];
    snprintf(note, sizeof note, "_This process should be complete %s.", DataReadyDesc(rec));
    Note(note);
    return 1;
}

// One step of the tanning process by the skin's stage.
struct TanStep {
    // requirement and exertion go to puuhausvammaus. learn is the roll's learning rate, gap goes
    // to qualist_initstagegap, and flags go to spend.
    int action, requirement, exertion, learn, gap;
    unsigned flags;
    const char *word;              // the product's first word; null for the last step
    const char *start, *done;      // message keys, or notes when they begin with a mark
};
// Rows are picked by the skin's stage: a blank row, then soak, tanning, rinse and soften.
// HIDEWORK_pretan refuses stages outside SKIN_SOAK to SKIN_SOFTEN.
static const TanStep TAN_STEPS[5] = {
    {0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {ACTION_SOAK_SKIN, 48, 4, LEARN_FIFTH, 5, 0, "Soaked",
     ":You sink the dry skin into the water for its' flexibility to return.",
     ":The skin is now left to soak completely until it can be worked on."},
    {ACTION_APPLY_TANNING, 48, 2, LEARN_NORMAL, 2, SPF_HELPERS | SPF_HELPERS1, "Tanning", "HIDEWORK_TANNING_START",
     "HIDEWORK_TANNING_DONE"},
    {ACTION_RINSE_SKIN, 48, 4, LEARN_THIRD, 5, SPF_HELPERS | SPF_HELPERS1, "Rinsed", "HIDEWORK_RINSE_START",
     "HIDEWORK_RINSE_DONE"},
    {ACTION_SOFTEN_SKIN, 37, 6, LEARN_TWELVE, 2, SPF_HELPERS | SPF_HELPERS1, nullptr, "HIDEWORK_SOFTEN_START",
     "HIDEWORK_SOFTEN_DONE"},
};

// Texts beginning with ':' are shown as written. Any other text is a message key.
static void say(const char *text) { Note(text[0] == ':' ? text : MSG(text)); }

// The step's material lines and base minutes for a skin of the weight.
static int tan_lines(int stage, float w) {
    // The list is cleared first, then filled with the stage's lines. The stage's base minutes are
    // returned.
    const int cw = (int)std::ceil(w);
    Tyhjaa_Tarvikelista();
    switch (stage) {
    case SKIN_SOAK: line(OID_SOAKING_PLACE, 0, 0.0f, 0, 0); return cw + 5;
    case SKIN_TANNING:
        line(OID_WATER, 0, w * 0.5f, 1, 0);
        line(OID_TANNING, 0, w * 0.1f, 1, 0);
        return 3 * cw + 15;
    case SKIN_RINSE: line(OID_WATER, 0, w * 0.5f, 1, 0); return 2 * cw + 10;
    default:
        line(OID_WORKBENCH, 0, 0.0f, 0, 0);
        line(OID_BEATER, 1, 0.0f, 0, 0);
        // Softening, the default stage, takes 35 minutes per started two units of weight, plus 10.
        // A skin of 3.5 gives 80.
        return 35 * (int)std::ceil(w / 2.0f) + 10;
    }
}

int HIDEWORK_pretan() {
    int slot;
    ItemStruct skin;
    if (!choose_skin("Select a skin to tan", "tan", slot, skin)) return 0;
    if (skin.id != OID_SKIN_RAW && skin.id != OID_SKIN_CURED && skin.id != OID_SKIN_DEHAIRED) return not_suitable(), 0;
    if (oe_pilaantunut(skin)) return spoiled_note(), 0;
    int stage = skin.hide.stage;
    // A cured skin always starts at the soak, whatever stage it records.
    if (skin.id == OID_SKIN_CURED) stage = SKIN_SOAK;
    if (stage == SKIN_RAW && skin.id == OID_SKIN_RAW) return first_do(ACTION_CLEAN_SKIN, ACTION_TAN_SKIN), 0;
    // Stages outside the four tanning steps have no row to use.
    if (stage < SKIN_SOAK || stage > SKIN_SOFTEN) return not_suitable(), 0;
    ItemStruct work = skin;
    if (work.id == OID_SKIN_DEHAIRED) work.hide.fur = 0;
    const TanStep &st = TAN_STEPS[stage];
    if (puuhausvammaus(CRE_PLAYER, st.requirement, st.exertion, txt_toimia(st.action))) return 0;
    // The lines are set before the skin is removed, because the skin's weight and stage decide
    // them.
    const int base = tan_lines(stage, skin.weight);
    Poista_PlrItem(slot, 1);
    char note[300];
    snprintf(note, sizeof note, "#Tanning process now requires you to %s.", txt_toimia(st.action));
    Note(note);
    if (!Kay_Tarvikelista(Toiminta(st.action))) {
        Palauta_Kaytetyt_Tarvikkeet();
        give_back(skin);
        return 0;
    }
    const int rating = Tarvikelista_Tyokalukelpoisuus(-1);
    QualityListStruct q;
    qualist_init(q, 1);
    q.mat_limit = (uint8_t)ItemGet_laatu(&skin);
    qualist_initstagegap(q, st.gap, skin);
    const int roll = Kayta_Taitoa(0, 0, "HIDEWORKING", st.learn);
    const int time_roll = Kayta_Taitoa(0, 0, "HIDEWORKING", LEARN_NONE);
    qualist_add(q, craftquality(plr_hide_level(), roll));
    const int minutes = tyoaikamuutos(base, rating, time_roll);
    say(st.start);
    Heading();
    AsetaPonnistelu(CRE_PLAYER, st.exertion);
    // grade starts at the skin's own quality. Any grade from 1 to 5 present in the list replaces
    // it.
    int grade = ItemGet_laatu(&skin);
    for (int g = 1; g <= 5; g++)
        if (q.count[g]) grade = g;
    // The step's product: the fur or leather of the last step, or the skin in its next stage.
    ItemStruct next = work;
    int next_obj = 0;
    // The softening step has no word. It hands out the finished fur or leather instead of a
    // next-stage skin.
    if (!st.word) {
        ItemStruct made = TeeParkkinahka(work, skin.weight, grade);
        ItemSet_laatutieto(1, made);
        qualist_inititem(q, made);
        if (!product_room(q, skin)) return 0;
    } else {
        renamed(next, "%s %s-skin", st.word);
        next.spoil = STEP_SPOIL_DAYS;
        next.hide.worked = 0;
        // The skin moves to the next stage. A cured skin becomes a raw-kind skin from here, so
        // later steps read its stage instead of jumping back to soak.
        next.hide.stage = (uint8_t)(stage + 1);
        if (next.id == OID_SKIN_CURED) next.id = OID_SKIN_RAW;
        ItemSet_laatu(grade, next);
        ItemSet_laatutieto(1, next);
        if (!(next_obj = object_room(Luo_Esineen_Itempos(next), skin))) return 0;
    }
    if (!spend(minutes, 0, Toiminta(st.action), 0, st.flags)) {
        step_broken(skin);
        return 0;
    }
    Poista_Kaytetyt_Tarvikkeet();
    say(st.done);
    // The finished piece is handed out and the tanning course task is checked. No work record is
    // left.
    if (!st.word) {
        aikaansaantirutiini(CRE_PLAYER, q, 2, PlayerX, PlayerY, 0);
        world_services.course_task_check(TASK_TANNED);
        return 1;
    }
    ClearDTEMP();
    DTEMP.type = DT_WORK;
    DTEMP.x = (uint16_t)PlayerX;
    DTEMP.y = (uint16_t)PlayerY;
    DTEMP.id = (uint32_t)next_obj;
    DTEMP.count = 1;
    DTEMP.day = (uint16_t)Plr.daynumber;
    // The next step can begin after 60 minutes per started two units of weight, plus 30. A skin of
    // 3 waits 150 minutes.
    DTEMP.ready_minute = Plr.minutes + (uint32_t)(std::ceil(skin.weight / 2.0f) * 60.0f + 30.0f);
    const int rec = SetDTEMP(-1);
    if (rec < 0) {
        // No room on the map to leave it: the skin waits in her pack for its next step.
        Lisaa_Jaon_Loput((int)DTEMP.id, 1, 1, -1);   // it left her pack for the work: a full pack keeps it
        return 1;
    }
    snprintf(note, sizeof note,
             "_This step is complete %s. After that, continue tanning the skin until the whole process is finished off.",
             DataReadyDesc(rec));
    Note(note);
    return 1;
}
