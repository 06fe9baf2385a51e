// src/creatures/wounds.cpp -- the twenty wound slots of every body, body parts and their names,
// hit locations by aiming zone, recording injuries and illnesses of the player, and falls.
#include "creatures/wounds.h"

#include <cstdio>

#include "base/ownlib.h"
#include "base/strupr.h"
#include "creatures/body.h"
#include "creatures/physical.h"
#include "core/notes.h"
#include "core/tekstit.h"
#include "core/plrbounds.h"

// Side drawn by the last RandomBodypart: 3 for an unpaired part, 1 or 2 for a paired one.
// SetInjury reads this value, not BODYPART_side, and stores anything outside 1..3 as 3.
uint8_t Side = 3;
// A copy of Side made at the end of each RandomBodypart; fall passes it on to HAAVOITA.
uint8_t BODYPART_side = 3;
// While nonzero, the next zone roll in RandomBodypart takes the zone number itself as the part;
// that call then clears it, so it acts on one draw only.
int BODYPART_KILLZONE;
// The text functions below return these buffers, and each call overwrites its buffer. That is why
// HAAVA_kuvaus, DescripeWound and fall copy BODYPART's result before they format.
char s_bodypart[100], s_wounddesc[200], s_haavateksti[100];
char InjuryCause[100];

// Indexed by part number; bodypart_plain turns an index outside 0..BODYPARTS-1 into "body".
static const char *const bodypart[BODYPARTS] = {
    "skull", "eye", "face", "neck", "shoulder", "upper arm", "elbow", "forearm", "hand", "thorax",
    "abdomen", "hip", "groin", "thigh", "knee", "calf", "foot", "tail", "wing",
};

// The row is the wound kind (1..6) and the column is the level 1..3. Row 0 stands for an empty
// slot.
static const char *const new_w_desc[7][3] = {
    {"", "", ""},
    {"Bruise", "Fracture", "Crush"},
    {"Shallow cut", "Serious cut", "Deep cut"},
    {"Minor puncture", "Serious puncture", "Deep puncture"},
    {"Minor burn", "Serious burn", "Grievous burn"},
    {"Minor frost", "Frostbite", "Severe frostbite"},
    {"Shallow tear", "Serious bite", "Grievous bite"},
};

// Code is matched against the illness kind stored in a slot; list names the illness in wound
// lines, healing names it in DescripeWound.
struct Illness { int code; const char *list, *healing; };
static const Illness illnesses[] = {
    {10, "Influenza", "Influenza"}, {11, "Plague", "Plague"}, {20, "Nausea", "Nausea"},
    {21, "Stomach-ache", "Stomach-ache"}, {23, "Poisoning", "Poisoning"},
    {24, "Deadly poisoning", "Deadly poisoning"}, {25, "Hallucinating", "Nausea and altered consciousness"},
};

const char *bodypart_plain(int part) { return part >= 0 && part < BODYPARTS ? bodypart[part] : "body"; }

int bodypart_paired(int part) {
    // The paired parts are the eye, shoulder through hand, hip, and thigh through foot; only these
    // get a drawn left or right side.
    return part == 1 || (part >= 4 && part <= 8) || part == 11 || (part >= 13 && part <= 16);
}

// Types 0, 1 and 7 all give a blunt wound. A type at or above ILL_FIRST passes through unchanged
// as an illness code, and any other unknown type falls back to blunt.
int wound_kind_of_type(int type) {
    switch (type) {
    case 0: case 1: case 7: return WK_BLUNT;
    case 2: return WK_CUT;
    case 3: return WK_TEAR;
    case 4: return WK_PUNCTURE;
    case 5: return WK_BURN;
    case 6: return WK_FROST;
    default: return type >= ILL_FIRST ? type : WK_BLUNT;
    }
}

// Out-of-range levels are clamped, so kind 2 at level 5 gives "Deep cut". Kind 0 or an illness
// kind gives an empty string.
const char *wound_name(int kind, int level) {
    if (kind < 1 || kind > 6) return "";
    if (level < 1) level = 1;
    if (level > 3) level = 3;
    return new_w_desc[kind][level - 1];
}

const char *illness_name(int code) {
    for (const Illness &i : illnesses)
        if (i.code == code) return i.list;
    // An illness code not in the table still gets a name rather than an empty line.
    return "Vague ailment";
}

static const char *illness_healing_name(int code) {
    for (const Illness &i : illnesses)
        if (i.code == code) return i.healing;
    return "Ailment";
}

// ---- the slots ----

void wound_put(int who, int slot, const WoundSlot &w) {
    // who == -1 writes the player's bytes, which alone keep a treatment value. A creature slot
    // drops w.treatment.
    if (!body_valid(who) || slot < 0 || slot >= WOUND_SLOTS) return;
    if (who == -1) {
        plr_bytes(PB_W_KIND)[slot] = w.kind;
        plr_bytes(PB_W_LEVEL)[slot] = w.level;
        plr_bytes(PB_W_PART)[slot] = w.part;
        plr_bytes(PB_W_INJURY)[slot] = w.injury;
        plr_bytes(PB_W_BLEEDING)[slot] = w.bleeding;
        plr_bytes(PB_W_SIDE)[slot] = w.side;
        plr_bytes(PB_W_TREATMENT)[slot] = w.treatment;
    } else {
        CreatureStruct &c = Cre[who];
        c.woundkind[slot] = w.kind;
        c.woundlevel[slot] = w.level;
        c.woundpart[slot] = w.part;
        c.woundinjury[slot] = w.injury;
        c.woundbleeding[slot] = w.bleeding;
        c.woundside[slot] = w.side;
    }
}

// A creature's sums read its slot bytes straight: a slot counts while its kind is not zero.
static int creature_slot_sum(int who, const uint8_t *values) {
    // Values in slots whose kind is zero are left out, even if stale bytes remain there.
    const uint8_t *kind = Cre[who].woundkind;
    int sum = 0;
    for (int s = 0; s < WOUND_SLOTS; s++)
        if (kind[s]) sum += values[s];
    return sum;
}

int body_injury_sum(int who) {
    // Creature indices are summed straight from the table; any other body, the player included,
    // goes through wound_get, and a slot it fails to read is skipped.
    if (who >= 0 && who < CRE_COUNT) return creature_slot_sum(who, Cre[who].woundinjury);
    int sum = 0;
    WoundSlot w;
    for (int s = 0; s < WOUND_SLOTS; s++)
        if (wound_get(who, s, w) && w.kind) sum += w.injury;
    return sum;
}

int body_bleeding_sum(int who) {
    if (who >= 0 && who < CRE_COUNT) return creature_slot_sum(who, Cre[who].woundbleeding);
    int sum = 0;
    WoundSlot w;
    for (int s = 0; s < WOUND_SLOTS; s++)
        if (wound_get(who, s, w) && w.kind) sum += w.bleeding;
    return sum;
}

// ---- hit locations ----

struct Band { int upto, part; };
// Each band covers the rolls from the previous upto plus one through its own upto. For example,
// rolls 17..20 in zone 0 give part 1. A part may appear in several bands.
static const Band zone0[] = {{16, 0}, {20, 1}, {27, 2}, {43, 3}, {75, 4}, {79, 5}, {81, 6}, {86, 7}, {87, 11},
                             {93, 8}, {97, 9}, {98, 10}, {100, 11}};
static const Band zone1[] = {{1, 0}, {2, 1}, {3, 11}, {5, 2}, {7, 3}, {21, 4}, {33, 5}, {39, 6}, {69, 7},
                             {89, 8}, {95, 5}, {97, 9}, {98, 10}, {100, 11}};
static const Band zone2[] = {{2, 0}, {4, 1}, {6, 2}, {8, 3}, {16, 4}, {24, 5}, {28, 6}, {32, 7}, {34, 8},
                             {39, 4}, {55, 9}, {67, 10}, {84, 11}, {85, 12}, {86, 11}, {95, 13}, {97, 14}, {100, 15}};
// This table stops at 95, which is why RandomBodypart draws zone 3 rolls again while they are
// above 95.
static const Band zone3[] = {{2, 7}, {4, 8}, {6, 9}, {11, 10}, {25, 11}, {28, 12}, {32, 11}, {63, 13}, {75, 14},
                             {89, 15}, {95, 16}};

template <size_t N> static int from_bands(const Band (&t)[N], int roll) {
    for (const Band &b : t)
        if (roll <= b.upto) return b.part;
    // A roll past the last upto falls to the last band's part.
    return t[N - 1].part;
}

int bodypart_from_roll(int zone, int roll) {
    switch (zone) {
    case 0: return from_bands(zone0, roll);
    case 1: return from_bands(zone1, roll);
    case 3: return from_bands(zone3, roll);
    // Any zone other than 0, 1 and 3 uses the zone 2 table.
    default: return from_bands(zone2, roll);
    }
}

// n is a creature for body-shape checks, or the part itself when zone is 1000. Side is reset first
// so an unpaired result always reads 3.
int RandomBodypart(int zone, int n) {
    Side = 3;
    int part;
    bool paired;
    if (zone == 1000) {
        part = n;   // the second argument is the part: only the side is drawn, as for a human body
        paired = bodypart_paired(part);
    } else {
        int r = random(100) + 1;
        if (zone == 3)
            while (r > 95) r = random(100) + 1;
        part = bodypart_from_roll(zone, r);
        if (BODYPART_KILLZONE) part = zone;
        paired = bodypart_paired(part);
        // On a snake, skull through shoulder become skull and everything lower becomes abdomen,
        // with no side.
        if (body_is_snake(n)) {
            part = part <= 4 ? BP_SKULL : BP_ABDOMEN;
            paired = false;
        } else if (body_is_bird(n) && !(part >= 6 && part <= 10)) {
            if (part >= 14 && part <= 16) part = BP_KNEE, paired = true;
            else if (part >= 11 && part <= 13) part = BP_ABDOMEN, paired = false;
            else if (part == 4 || part == 5) part = BP_THORAX, paired = false;
            else if (part == 1) paired = true;
            else paired = false;
        } else if (body_is_animal(n) && part == BP_GROIN) {
            part = BP_ABDOMEN;
            paired = false;
        }
    }
    if (paired) Side = (uint8_t)(random(2) + 1);
    BODYPART_side = Side;
    BODYPART_KILLZONE = 0;
    return part;
}

// Player wounds (n == -1) and humans keep the plain names. Other creatures get leg, hoof and paw
// names, and kind 21 then overrides parts 4..16 with thorax, wing and shank names; parts 9 and 10
// keep theirs.
const char *BODYPART(int part, int n) {
    const char *name = bodypart_plain(part);
    if (n != -1 && body_cre(n) && !body_is_human(n)) {
        if (part == 5 || part == 7) name = "FORELEG";
        else if (part == 13 || part == 15) name = "HINDLEG";
        else if (part == 8 || part == 16) name = body_is_hoofed(n) ? "HOOF" : "PAW";
        else if (part == 12) name = "ABDOMEN";
        if (body_cre(n)->kind == 21 && part >= 4 && part <= 16) {
            if (part == 4) name = "THORAX";
            else if (part >= 5 && part <= 8) name = "WING";
            else if (part == 11 || part >= 13) name = "SHANK";
            else if (part == 12) name = "ABDOMEN";
        }
    }
    char key[64];
    // For example, a hoofed foot looks up "BODYPART:HOOF", while a plain part looks up its
    // lowercase table word such as "BODYPART:upper arm".
    snprintf(key, sizeof key, "BODYPART:%s", name);
    const char *text = MSG(key);
    if (!text[0] || strstr(text, "BODYPART") || text[0] == '!')
        copy_bounded(s_bodypart, sizeof s_bodypart, StrLwr(name));   // a key without a text: the word itself
    else
        copy_bounded(s_bodypart, sizeof s_bodypart, text);
    return s_bodypart;
}

// ---- recording the player's injuries ----

int SetInjury(int points, int part, int level, int bleeding, int type) {
    const int kind = wound_kind_of_type(type);
    const bool illness = kind >= ILL_FIRST && kind <= ILL_LAST;
    // Points are clamped to a byte because each slot stores injury as uint8_t.
    if (points < 0) points = 0;
    if (points > 255) points = 255;
    int empty = -1;
    WoundSlot w;
    for (int s = 0; s < WOUND_SLOTS; s++) {
        wound_get(-1, s, w);
        if (w.kind == 0) {
            if (empty < 0) empty = s;
            continue;
        }
        // Once an empty slot has been seen, later slots are never merged into, so a match lying
        // past a gap gets a new slot instead.
        if (empty >= 0 || w.kind != kind) continue;
        if (illness) {
            // For example, injury 250 plus 10 points caps at 255, and the total grows only by the
            // 5 actually added.
            const int grown = w.injury + points > 255 ? 255 : w.injury + points;
            plr_bound_add(PB_INJURY, grown - w.injury);
            w.injury = (uint8_t)grown;
            wound_put(-1, s, w);
            return s;
        }
        // Repeated frost on one spot keeps the larger level and the larger injury; its bleeding is
        // not added.
        if (kind == WK_FROST && w.part == part && w.side == Side) {
            if (level > w.level) w.level = (uint8_t)level;
            if (points > w.injury) {
                plr_bound_add(PB_INJURY, points - w.injury);
                w.injury = (uint8_t)points;
            }
            wound_put(-1, s, w);
            return s;
        }
    }
    // With every slot taken, the last slot is reused.
    const int slot = empty >= 0 ? empty : WOUND_SLOTS - 1;
    // A used slot written over first leaves the totals, so they stay the sums of the slots.
    wound_get(-1, slot, w);
    if (w.kind) {
        const uint32_t inj = plr_get<uint32_t>(PB_INJURY), bl = plr_get<uint32_t>(PB_BLOODLOSS);
        // Subtractions stop at zero instead of wrapping the unsigned totals.
        plr_set<uint32_t>(PB_INJURY, inj >= w.injury ? inj - w.injury : 0);
        plr_set<uint32_t>(PB_BLOODLOSS, bl >= w.bleeding ? bl - w.bleeding : 0);
    }
    w.kind = (uint8_t)kind;
    // A part outside the table is recorded as thorax.
    w.part = (uint8_t)(part >= 0 && part < BODYPARTS ? part : BP_THORAX);
    w.bleeding = (uint8_t)(bleeding < 0 ? 0 : bleeding > 255 ? 255 : bleeding);
    w.injury = (uint8_t)points;
    // Only level 0 is raised to 1; other levels are stored as given, and wound_name clamps them
    // when printing.
    w.level = (uint8_t)(level == 0 ? 1 : level);
    w.side = Side >= 1 && Side <= 3 ? Side : 3;
    // An illness starts with treatment equal to its level; wounds start at 0.
    w.treatment = illness ? w.level : 0;
    wound_put(-1, slot, w);
    plr_bound_add(PB_BLOODLOSS, w.bleeding);
    plr_bound_add(PB_INJURY, points);
    return slot;
}

// ---- wound lines ----

const char *HAAVA_kuvaus(int n, int slot) {
    WoundSlot w;
    if (!wound_get(n, slot, w) || w.kind == 0) return "";
    // An illness returns the table string itself, not the buffer.
    if (w.kind >= ILL_FIRST) return illness_name(w.kind);
    char line[300];
    char part[100];
    copy_bounded(part, sizeof part, BODYPART(w.part, n));
    // For example, kind 2, level 3, side 1 on part 4 gives "Deep cut in right shoulder". Side 0
    // prints as left here, and the whole line is cut to what s_haavateksti holds.
    snprintf(line, sizeof line, "%s in %s%s", wound_name(w.kind, w.level),
             w.side == 1 ? "right " : (w.side == 2 || w.side == 0) ? "left " : "", part);
    // The bleeding note is added for creatures only, never for the player.
    if (n != -1 && w.bleeding) {
        char tail[200];
        snprintf(tail, sizeof tail, " (%s)", MSG("WOUND_DESC_BLEEDING"));
        strncat(line, tail, sizeof line - strlen(line) - 1);
    }
    copy_bounded(s_haavateksti, sizeof s_haavateksti, line);
    return s_haavateksti;
}

const char *DescripeWound(int kind, int part, int level, int side) {
    if (kind >= ILL_FIRST) {
        copy_bounded(s_wounddesc, sizeof s_wounddesc, illness_healing_name(kind));
        return s_wounddesc;
    }
    char p[100];
    copy_bounded(p, sizeof p, BODYPART(part, -1));
    // Unlike HAAVA_kuvaus, side 0 prints no side here, and part names are always the human ones.
    snprintf(s_wounddesc, sizeof s_wounddesc, "%s in %s%s", wound_name(kind, level),
             side == 1 ? "right " : side == 2 ? "left " : "", p);
    return s_wounddesc;
}

// ---- falls ----

void fall(int feet) {
    if (feet < 5) {
        Note(":You safely fall a few feet.");
        return;
    }
    // For example, 5 feet gives 1 meter, which is raised to 2.
    int meters = feet / 3;
    if (meters == 1) meters = 2;
    const int part = RandomBodypart(2, -1);
    char line[200];
    char p[100];
    copy_bounded(p, sizeof p, BODYPART(part, -1));
    snprintf(line, sizeof line, "!You fall %d meters and get your %s knocked on the way down!", meters, p);
    Note(line);
    snprintf(InjuryCause, sizeof InjuryCause, "Hurt after %d meters fall", meters);
    int impact = 0;
    // One draw of random(6)+1 for each full ten feet, so a fall of 25 feet adds two draws, and a
    // fall under 10 feet gives impact 0.
    for (int i = 0; i < feet / 10; i++) impact += random(6) + 1;
    HAAVOITA(-1, 0, impact, part, BODYPART_side, CAUSE_FALL);
}
