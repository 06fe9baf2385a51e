// src/activities/puuharun.cpp -- the activity interpreter: one tick of a creature's current activity
// (see puuharun.h). A target that vanished cancels the activity so
// that the life routine chooses again in the same tick; a finished one uses the tick.
#include "activities/puuharun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "activities/cooking.h"
#include "activities/survival.h"
#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/spend.h"
#include "creatures/animals.h"
#include "creatures/body.h"
#include "core/creatures.h"
#include "creatures/cremove.h"
#include "creatures/deathdrop.h"
#include "creatures/describe.h"
#include "creatures/life.h"
#include "creatures/lifeask.h"
#include "creatures/perception.h"
#include "creatures/physical.h"
#include "activities/activities.h"
#include "activities/butchery.h"
#include "activities/hidework.h"
#include "creatures/bodyrec.h"
#include "creatures/weaponchoice.h"
#include "creatures/predicates.h"
#include "creatures/people.h"
#include "creatures/crefile.h"
#include "creatures/death.h"
#include "creatures/puuha.h"
#include "creatures/breaches.h"
#include "creatures/zoomservices.h"
#include "items/inventory.h"
#include "items/items.h"
#include "activities/mending.h"
#include "base/ui.h"
#include "core/worldservices.h"
#include "items/vildebt.h"
#include "maps/vilplace.h"
#include "core/tehtavat.h"
#include "maps/area.h"
#include "creatures/crestep.h"
#include "maps/facing.h"
#include "maps/mapquery.h"
#include "maps/mapunit.h"
#include "maps/marker.h"
#include "maps/movement.h"
#include "maps/sight.h"
#include "maps/water.h"
#include "base/debuglog.h"
#include "core/notes.h"
#include "core/tekstit.h"
#include "core/player.h"
#include "activities/food.h"
#include "activities/harvest.h"
#include "items/plantlife.h"
#include "maps/squareevents.h"
#include "activities/timber.h"

// The raw meat or fish of a pack slot, ten pieces at the most, roasted by the fire: the raw pieces
// leave the pack and as many roasted ones take their place.
static void roast_pack_meat(int n, int slot) {
    CreatureStruct &c = Cre[n];
    const int count = c.packcount[slot] < 10 ? c.packcount[slot] : 10;
    const int roasted = Kokkaa(n, COOK_ROAST, "", 1, (int)c.pack[slot]);
    if (roasted <= 0) return;
    Poista_NpcItem(n, slot, count);
    if (!new_AddCrPack(n, roasted, count, 0)) NpcDropItem(n, roasted, count);
}
// A creature at a carcass skins it first, while it can be skinned, then cuts it up.
static int cut_carcass(int n, int dp) {
    // The same skinning call is made twice, first with 0 and then with 1. While the first call
    // gives nonzero, the tick's answer is the second call's result, so cutting up the carcass
    // begins only once the first call gives zero.
    if (HIDEWORK_skin(n, dp, 0)) return HIDEWORK_skin(n, dp, 1);
    return CutCorpse(n, dp, 0);
}
// Activity 70, a person coming to talk about its quest: -1 the activity ends, 0 the talk was started
// (or there is nothing to start), 1 it walks on toward the player.
static int quest_talk_turn(int n) {
    CreatureStruct &c = Cre[n];
    // Gives -1, which ends the activity, when the talk flag is already gone. It also gives -1 when
    // the creature belongs to a community and the current world cell is not that community's
    // centre.
    if (!(c.stateflags & SF_QUESTTALK) || (is_socmember(n) && !isloc_soccenter((int)c.community, IsoX(), IsoY())))
        return -1;
    int x, y;
    // The creature is off the map, more than one square from the player, or the player is asleep
    // or spending time. In any of these cases it only keeps walking.
    if (!creature_square(n, x, y) || koordinaattien_vali(x, y, PlayerX, PlayerY) > 1 || PLAYER_SLEEPING || SPENDING)
        return 1;
    if (!c.quest) return 0;
    // A single static record is reused and is loaded afresh on every call.
    static QuestStruct q;
    // A quest created on day 10 that was never accepted is still talked about up to day 17. On day
    // 18 it fails this test, the flag is cleared, and the activity ends.
    if (loadQuest(c.quest, q) && !q.closed && (q.accepted || Plr.daynumber <= q.createdDayNumber + 7)) {
        kaanna_NPC_kohti(n, PlayerX, PlayerY);
        cre_say(n, "NPC_TALKS");
        Pause();
        world_services.talk_quest(n);
        return 0;
    }
    // Clearing the flag stops the creature from setting out toward the player again for a stale or
    // closed quest.
    c.stateflags &= ~SF_QUESTTALK;
    return -1;
}

static void dbg(const char *text) {
    if (DEBUG_INFO) DebugNote(text);
}

// The time-out: the activity ends and the next one moves up.
static int time_out(int n) {
    CreatureStruct &c = Cre[n];
    // Activity 151 running out of time sets moral bit 19 to 2. The robbery handler sets the same
    // bit to 3 when goods were held back.
    if (c.Puuha[0] == 151) {
        c.moralebits[19] = 2;
        laumamoraali(n);
    }
    // A sleeper whose sleep times out is woken before the activity ends.
    if (c.Puuha[0] == 4 && c.mode == CM_ASLEEP) HerataNPC(n);
    char line[64];
    snprintf(line, sizeof line, "puuha %d timeout", c.Puuha[0]);
    dbg(line);
    c.Puuha[0] = 0;
    Keskeyta_Puuha(n, 0);
    // Gives 1: the time-out uses up the tick.
    return 1;
}

static int sleep_handler(int n) {
    CreatureStruct &c = Cre[n];
    // The hour cannot exceed 23, so the waking hour is at most 24. The tick gives 0 so that the
    // life routine chooses again at once.
    if (!onko_hyva_nukkua(n)) {
        c.wakinghour = (uint8_t)(Plr.hour + 1);   // 24 at 23 o'clock: it is compared with the hour + 1
        Keskeyta_Puuha(n, 0);
        return 0;
    }
    // Sleep gets no time during the creature's waking hours, and 1000 ticks otherwise. A companion
    // or a leashed creature never gets sleep time.
    c.PuuhaAika[0] = onko_NPC_hereillaoloaika(n) ? 0 : 1000;
    if (onko_NPC_kumppani(n) || onko_NPC_lieassa(n)) c.PuuhaAika[0] = 0;
    const int p = crestep_pos(n);
    // A human standing on a water square cancels its sleep.
    if (is_human(n) && p >= 0 && terrain_flag(get_mapchar(Data[p].x, Data[p].y), TF_WATER)) {
        Keskeyta_Puuha(n, 0);
        return 0;
    }
    AsetaPonnistelu(n, 0);
    // With no sleep time, the count is set to -1 and the time-out runs here, instead of through
    // the timer step's decrement.
    if (c.PuuhaAika[0] == 0) {
        c.PuuhaAika[0] = -1;
        return time_out(n);
    }
    if (c.mode != CM_ASLEEP && p >= 0) {
        const int ch = get_mapchar(Data[p].x, Data[p].y);
        // On any of these three map characters the code is only cleared. The timer step then finds
        // code 0 and ends the activity.
        if (ch == '.' || ch == 22 || ch == '-') {
            c.Puuha[0] = 0;
        } else {
            // The creature comes down to the ground. Its mode is kept in the restore slot before
            // it switches to asleep with no waking hour set.
            Laskeudu(n);
            cre_spare(c, SPARE_RESTOREMODE) = c.mode;
            c.mode = CM_ASLEEP;
            c.wakinghour = 0;
        }
    }
    return -1;   // the normal timer step follows
}

static int near1(int n, int x, int y) {
    const int p = crestep_pos(n);
    // This is false when the creature has no position on the map.
    return p >= 0 && koordinaattien_vali(Data[p].x, Data[p].y, x, y) <= 1;
}

static void eat_carcass_portion(int n, int cdp) {
    const int m = creature_slot_of(Data[cdp].id);
    if (m < 0) return;
    CreatureStruct &carcass = Cre[m];
    // A creature at height 100 comes down before it eats.
    if (Cre[n].korkeus == 100) Laskeudu(n);
    // a portion of one pound of its meat
    ItemStruct meat = Lihaesine(carcass.species, 1.0f, carcass);
    const ravinto_struct v = ravinto(meat);
    Ravitse(n, v, meat, 1.0f, 0);
    // a bird not yet skinned sheds its feathers where it is eaten
    if (onko_NPC_lintu(m) && !is_carcass_skinned(carcass)) {
        const int p = crestep_pos(n);
        // Three feathers drop on the eater's own square, not the carcass's.
        if (p >= 0)
            for (int k = 0; k < 3; k++) feather_drop(m, Data[p].x, Data[p].y, 0);
    }
    carcass.eaten &= (uint8_t)~1;
    // Each tick eats one pound. A 3.5-pound carcass goes to 2.5, 1.5 and 0.5, and the fourth bite
    // leaves -0.5, which removes it.
    carcass.weight -= 1.0f;
    if (carcass.weight <= 0.0f) {
        // The position is read before CrunchData clears the record, because the decay step still
        // needs it.
        const int x = Data[cdp].x, y = Data[cdp].y;
        CrunchData(cdp);
        Keskeyta_Puuha(n, -1);
        CarcassDecayComplete(m, x, y);
        return;
    }
    // An eater with a full energy reserve stops, even with meat left.
    if (Cre[n].energy >= maxenergiavaranto(n)) Keskeyta_Puuha(n, -1);
}

// Finds the food record the activity aims at: on the target square with the target object number.
static int food_record(int x, int y, int obj) {
    // This is a linear scan of the whole data pool, and the first match wins.
    for (int i = 0; i < DATA_MAX; i++) {
        const DataStruct &d = Data[i];
        if (d.x == x && d.y == y && (d.type == DT_ITEM || d.type == DT_PLANT) && (int)d.id == obj) return i;
    }
    return -1;
}

static int eat_food(int n, int dp) {
    CreatureStruct &c = Cre[n];
    const int tx = c.PuuhaX[0], ty = c.PuuhaY[0];
    // The creature walks every tick, and the tick goes on to the timer step until it stands
    // exactly on the target square.
    Kulje_Paikkaan(n, tx, ty);
    const int p = crestep_pos(n);
    if (p < 0 || Data[p].x != tx || Data[p].y != ty) return -1;
    const int f = food_record(tx, ty, c.PuuhaKohde[0]);
    if (f < 0) {
        Keskeyta_Puuha(n, 0);
        return -1;
    }
    if (c.korkeus == 100) Laskeudu(n);
    if (Data[f].type == DT_ITEM) {
        ItemStruct item = ObjToItem((int)Data[f].id);
        if (!NPCruokaitem(n, 0, item)) {
            Keskeyta_Puuha(n, 0);
            return -1;
        }
        float amount = item.weight;
        const int bone = item.id == OID_BONE;
        // When random(5) gives 1, a bone gives up one hundredth of its full weight, but never less
        // than 0.01. A bone of full weight 50 gives 0.5, and one of 0.5 gives 0.01. Otherwise
        // nothing is eaten and the activity stays, so it gnaws again next tick.
        if (bone) amount = random(5) == 1 ? (item.fullweight / 100.0f > 0.01f ? item.fullweight / 100.0f : 0.01f) : 0.0f;
        if (amount <= 0.0f) return 1;
        // TARGET_ITEM is set to the object before the data record is drawn down.
        TARGET_ITEM = (int)Data[f].id;
        // the whole item goes, or only what was gnawed off the one bone; what cannot be taken off
        // the stack (no room for its rest) is not eaten
        if (kuluta_datapos(f, amount) <= 0.0f) {
            Keskeyta_Puuha(n, 0);
            return -1;
        }
        cre_say(n, "DO_EAT");
        const ravinto_struct v = ravinto(item);
        Ravitse(n, v, item, amount, 0);
        Keskeyta_Puuha(n, 0);
        // A bewitched wolf that eats bread is released and the player's state gets bit 2. No
        // further activity is queued for it.
        if (onko_vironsusi(n) && strstr(item.name, "bread")) {
            paasta_noiduttuelain(n);
            Plr.BewitchedWolfState = (uint8_t)(Plr.BewitchedWolfState | 2u);
            return 1;
        }
        Lisaa_Puuha(n, 2, 3);
        ravinnonhankinta(n, dp, 1);
        return 1;
    }
    // a plant: grazed as it is picked, a ripe one as its fruit, an unripe one a whole plant at a time;
    // a plant that gives nothing feeds nothing
    if (HarvestBranch(n, f, onko_KASVI_korjuukypsa(f) ? HARVEST_PICK : HARVEST_WHOLE, 0) == HARVEST_OK) {
        // Energy goes up by 100 and is capped at 32000 to fit the 16-bit field, then capped again
        // at the creature's maximum reserve.
        c.energy = (int16_t)(c.energy + 100 > 32000 ? 32000 : c.energy + 100);
        if (c.energy > maxenergiavaranto(n)) c.energy = (int16_t)maxenergiavaranto(n);
    }
    Keskeyta_Puuha(n, 0);
    Lisaa_Puuha(n, 2, 2);
    ravinnonhankinta(n, dp, 1);
    return 1;
}

// A prey or game target: its creature, or its carcass when it died; -1 and the activity ended when
// neither is there.
static int hunt_target(int n, int code, int &prey) {
    CreatureStruct &c = Cre[n];
    // A living prey creature is looked up first. Its carcass is looked up only when no such
    // creature is found.
    prey = cre_of_socid((unsigned)c.PuuhaKohde[0]);
    if (prey >= 0) return 1;
    const int carcass = carcass_of_socid((unsigned)c.PuuhaKohde[0]);
    if (carcass >= 0) {
        // The hunt is ended before the carcass activity is set, so the new activity replaces the
        // hunt. Activity 55 leads to eating the carcass, and activity 69 leads to handling it.
        Keskeyta_Puuha(n, -1);
        if (code == 55) aseta_ruhonsyonti(n, carcass);
        else aseta_ruhonkasittely(n, carcass, 0);
        return 0;
    }
    Keskeyta_Puuha(n, 0);
    dbg(code == 55 ? "Saalistus ohi - ei löydetty koordinaatteja" : "Metsästys ohi - ei löydetty koordinaatteja");
    return 0;
}

static int go_home(int n) {
    // Code 65 does nothing on the world map; only the timer runs.
    if (bigmap()) return -1;
    CreatureStruct &c = Cre[n];
    const int p = crestep_pos(n);
    if (p < 0) return -1;
    int wx, wy;
    square_worldcell(Data[p].x, Data[p].y, &wx, &wy);
    const int hx = c.PuuhaX[0], hy = c.PuuhaY[0];
    // More than 64 squares from the player, with a home cell outside the zoom area, the creature
    // is moved home directly and its social record is removed.
    if (koordinaattien_vali(Data[p].x, Data[p].y, PlayerX, PlayerY) > 64 && !bigloc_on_zoomarea(hx, hy)) {
        c.memberbits &= (uint8_t)~MB_GOHOME;
        if (!cr_teleport(n, hx, hy)) return -1;   // no home map takes it: the timer runs on
        Poista_SotuOlento(c.socialid);
        return 1;
    }
    // When the creature's world cell is the home cell, the journey is over.
    if (wx == hx && wy == hy) {
        c.memberbits &= (uint8_t)~MB_GOHOME;
        Keskeyta_Puuha(n, 0);
        return -1;
    }
    // Each leg aims 25 squares along each axis toward the home cell. A creature at (10,40) in cell
    // (3,5) with home (4,5) aims at (35,40), clamped to the area bounds.
    const int tx = Data[p].x + (hx > wx ? 25 : hx < wx ? -25 : 0), ty = Data[p].y + (hy > wy ? 25 : hy < wy ? -25 : 0);
    Kulje_Paikkaan(n, tx < AREA_MIN ? AREA_MIN : tx > AREA_MAX ? AREA_MAX : tx, ty < AREA_MIN ? AREA_MIN : ty > AREA_MAX ? AREA_MAX : ty);
    char line[64];
    snprintf(line, sizeof line, "headhome -> %d,%d (cr %d)", tx, ty, n);
    dbg(line);
    return -1;
}

// One handler by code: 0 or 1 is the tick's answer; -1 goes on to the timer step.
static int run_handler(int n, int dp, int code) {
    CreatureStruct &c = Cre[n];
    const int p = crestep_pos(n);
    // A creature with no position reads as standing at (0,0).
    const int cx = p >= 0 ? Data[p].x : 0, cy = p >= 0 ? Data[p].y : 0;
    switch (code) {
    case 1: {
        // The heading turns by -1, 0 or +1 and wraps within 0 to 7. For example, 7 + 1 becomes 0
        // and 0 - 1 becomes 7.
        int h = c.Suunta + random(3) - 1;
        if (h < 0) h = 7;
        if (h > 7) h = 0;
        c.Suunta = h;
        Elain_Eteenpain(dp);
        // At height 100, with under 10 ticks left and above a tree, the creature goes to height
        // 200. Its time is set to 0, so the timer step ends the activity this tick.
        if (c.korkeus == 100 && c.PuuhaAika[0] < 10) {
            const int q = crestep_pos(n);
            if (q >= 0 && terrain_flag(get_mapchar(Data[q].x, Data[q].y), TF_TREE)) {
                c.korkeus = 200;
                c.PuuhaAika[0] = 0;
            }
        }
        return -1;
    }
    case 50: {
        const int y = c.PuuhaY[0] + random(3) - 1;   // the row is drawn before the column
        Kulje_Paikkaan(n, c.PuuhaX[0] + random(3) - 1, y);
        // A tame animal or companion calls only when its call counter says so. Each call also
        // makes noise at its square, and the counter is then rearmed with 2 + random(5).
        if ((onko_NPC_kesyelain(n) || onko_NPC_kumppani(n)) && aantelylaskuri(n, 0)) {
            if (!is_human(n)) cre_say(n, "SOUND_NORMAL");
            else Olento_Huutaa(n, "Come here!");
            const int q = crestep_pos(n);
            if (q >= 0) aseta_maailmaan_meteli(Data[q].x, Data[q].y, 3, n);
            aantelylaskuri(n, 2 + random(5));
        }
        const int q = crestep_pos(n);
        // The search ends once the player sees the creature within 4 squares.
        if (q >= 0 && See(Data[q].x, Data[q].y) && koordinaattien_vali(Data[q].x, Data[q].y, PlayerX, PlayerY) <= 4)
            Keskeyta_Puuha(n, 0);
        return -1;
    }
    case 52: {
        const int cdp = carcass_of_socid((unsigned)c.PuuhaKohde[0]);
        if (cdp < 0) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        Kulje_Paikkaan(n, Data[cdp].x, Data[cdp].y);
        if (near1(n, Data[cdp].x, Data[cdp].y)) eat_carcass_portion(n, cdp);
        return -1;
    }
    case 53:
        return eat_food(n, dp);
    case 55: {
        int prey;
        if (!hunt_target(n, 55, prey)) return 0;
        if (onko_NPC_lintu(n)) {
            // A bird must already be at height 100 or manage to take off. A ground animal drops
            // prey that is poor for it.
            if (c.korkeus != 100 && !(OSAAKO_LENTAA(n) && Lenna(n))) {
                Keskeyta_Puuha(n, 0);
                return 0;
            }
        } else if (huono_saalis_maaelaimelle(n, prey)) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        const int q = crestep_pos(prey);
        if (q < 0) {
            Keskeyta_Puuha(n, -1);
            return 0;
        }
        // Within 10 squares the hunter attacks; farther off it walks toward the prey.
        if (koordinaattien_vali(cx, cy, Data[q].x, Data[q].y) < 10) cre_attacks(n, prey, 0);
        else Kulje_Paikkaan(n, Data[q].x, Data[q].y);
        return -1;
    }
    case 69: {
        int prey;
        if (!hunt_target(n, 69, prey)) return 0;
        const int q = crestep_pos(prey);
        // Prey at height 100 or 200 can only be hunted while the check on bow use allows it. Prey
        // standing in open water ends the hunt.
        const bool up = Cre[prey].korkeus == 100 || Cre[prey].korkeus == 200;
        if (q < 0 || (up && !NPC_jousi_perusteltu(n, 0)) || crestep_open_water(Data[q].x, Data[q].y)) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        if (koordinaattien_vali(cx, cy, Data[q].x, Data[q].y) < 10) cre_attacks(n, prey, 0);
        else Kulje_Paikkaan(n, Data[q].x, Data[q].y);
        return -1;
    }
    case 68: {
        const int cdp = carcass_of_socid((unsigned)c.PuuhaKohde[0]);
        if (cdp < 0) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        Kulje_Paikkaan(n, Data[cdp].x, Data[cdp].y);
        if (near1(n, Data[cdp].x, Data[cdp].y)) {
            dbg("Ruhoa käsitellään.");
            // When the carcass can no longer be skinned or cut, the activity ends.
            if (!cut_carcass(n, cdp)) Keskeyta_Puuha(n, 0);
        }
        return -1;
    }
    case 70: {
        const int r = quest_talk_turn(n);
        // An ended talk cancels with -1. Any answer of 0 or less gives the tick back with 0.
        if (r < 0) Keskeyta_Puuha(n, -1);
        if (r <= 0) return 0;
        askel_kohti_paikkaa(n, PlayerX, PlayerY);
        return -1;
    }
    case 80: case 81: {
        // the record aimed at must still be an item on the square where it was seen
        const int r = c.PuuhaKohde[0];
        // The unsigned cast turns a negative index into an out-of-range one. A PuuhaX of 0 means
        // no square was recorded, so the record may be anywhere.
        const bool there = (unsigned)r < (unsigned)DATA_MAX && Data[r].type == DT_ITEM &&
                           (!c.PuuhaX[0] || (Data[r].x == c.PuuhaX[0] && Data[r].y == c.PuuhaY[0]));
        const int soc = (int)c.community;
        // When the community no longer wants the record back, the activity ends and the
        // community's reclaim check runs again.
        if (code == 80 && !(there && socwants_reclaim_dp(r, soc))) {
            Keskeyta_Puuha(n, -1);
            soc_reclaim_check(soc);
            return 0;
        }
        if (code == 81 && !(there && robber_wanted_item(ObjToItem((int)Data[r].id)))) {
            Keskeyta_Puuha(n, -1);
            return 0;
        }
        if (askel_kohti_paikkaa(n, Data[r].x, Data[r].y)) {
            const int obj = (int)Data[r].id, count = Data[r].count;
            if (code == 80) {
                // The community's item debt is reduced by the whole count before the pickup.
                remitemdebt(soc, (unsigned)obj, (unsigned)count);
                new_cr_pickup(n, r, count, 1);
            } else {
                // A robber takes the whole stack if it can carry it, and otherwise only one item.
                new_cr_pickup(n, r, cancarry(n, obj, count) ? count : 1, 0);
            }
            Keskeyta_Puuha(n, -1);
        }
        return -1;
    }
    case 100: case 101: {
        // Code 100 searches within 100 squares for marker 95, and code 101 within 50 squares for
        // marker 19.
        const Paikka t = HaePaikka_Karttamerkki(cx, cy, code == 100 ? 100 : 50, code == 100 ? 95 : 19, code == 100 ? 95 : 19);
        // With no marker found, the code is cleared and the timer step then ends the activity.
        if (!t.x) {
            c.Puuha[0] = 0;
            return -1;
        }
        // For code 100 the time is reset to 100 on every tick, so the journey does not time out.
        if (code == 100) c.PuuhaAika[0] = 100;
        if (Kulje_Paikkaan(n, t.x, t.y)) c.Puuha[0] = 0;
        return -1;
    }
    case 60:
        if (DEBUG_INFO) {
            char line[64];
            snprintf(line, sizeof line, "#%d Menepaikkaan: %d,%d", n, c.PuuhaX[0], c.PuuhaY[0]);
            DebugNote(line);
        }
        if (Kulje_Paikkaan(n, c.PuuhaX[0], c.PuuhaY[0])) {
            dbg("Menepaikkaan reached - cancel now");
            Keskeyta_Puuha(n, 0);
        }
        return -1;
    case 200:
        Kulje_Paikkaan(n, c.PuuhaX[0], c.PuuhaY[0]);
        // Once the player is more than 36 squares away, bit 16 is cleared and the creature is
        // removed. This handler always uses the tick.
        if (p >= 0 && koordinaattien_vali(Data[p].x, Data[p].y, PlayerX, PlayerY) > 36) {
            c.memberbits &= (uint8_t)~16;
            Poista_Olento(n);
        }
        return 1;
    case 65:
        return go_home(n);
    case 110:
        if (c.PuuhaTila[0] == PUUHA_WAITED) {
            // When the waiting spot is the player's square, the creature keeps facing the player
            // and the activity does not end.
            if (c.PuuhaX[0] == PlayerX && c.PuuhaY[0] == PlayerY) {
                kaanna_NPC_kohti(n, PlayerX, PlayerY);
                return 1;
            }
            // Otherwise a fire is lit at the spot if no fire is there already, and the activity
            // ends.
            if (!datatype_around(DT_FIRE, c.PuuhaX[0], c.PuuhaY[0])) SetFireBurning(c.PuuhaX[0], c.PuuhaY[0], 200);
            Keskeyta_Puuha(n, 0);
            return -1;
        }
        if (Kulje_Paikkaan(n, c.PuuhaX[0], c.PuuhaY[0])) {
            // On arrival the creature waits 10 ticks. Tee_Puuha counts these down before this
            // handler sees PUUHA_WAITED.
            c.PuuhaAika[0] = 10;
            c.PuuhaTila[0] = PUUHA_WAITING;
        }
        return -1;
    case 130: {
        const int slot = npc_got_ESINE(n, 495);
        // A result of -1000 means the creature has no such item, which ends the activity.
        if (slot == -1000) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        const Paikka f = HaePaikka_Datamerkki(cx, cy, 30, DT_FIRE, DT_FIRE);
        // With no fire within 30 squares, activity 110 is queued and then 130 again, each with
        // 100.
        if (!f.x) {
            Keskeyta_Puuha(n, 0);
            Lisaa_Puuha(n, 110, 100);
            Lisaa_Puuha(n, 130, 100);
            return 0;
        }
        if (Kulje_Paikkaan(n, f.x, f.y) || near1(n, f.x, f.y)) {
            kaanna_NPC_kohti(n, f.x, f.y);
            // A fresh arrival waits 25 ticks. After the wait, the slot's meat is roasted and
            // activity 130 is queued again.
            if (c.PuuhaTila[0] == 0) {
                c.PuuhaAika[0] = 25;
                c.PuuhaTila[0] = PUUHA_WAITING;
            } else if (c.PuuhaTila[0] == PUUHA_WAITED) {
                roast_pack_meat(n, slot);
                Keskeyta_Puuha(n, 0);
                Lisaa_Puuha(n, 130, 100);
            }
        }
        return -1;
    }
    case 120: case 121: case 122:
        if (bigmap()) {
            Keskeyta_Puuha(n, 0);
            return 0;
        }
        if (near1(n, c.PuuhaX[0], c.PuuhaY[0])) {
            // Beside the target, one timber step runs each tick, and a nonzero result ends the
            // work.
            if (timber_creature_step(n, code, c.PuuhaX[0], c.PuuhaY[0])) Keskeyta_Puuha(n, 0);
        } else {
            Kulje_Paikkaan(n, c.PuuhaX[0], c.PuuhaY[0]);
        }
        return -1;
    case 140:
        PUUHAUS_HuolehdiRuoista(n);
        return -1;
    case 150:
        PUUHASE_rosmous(n);
        return -1;
    case 151:
        // her load grew since the robbery was settled: she kept something back
        if (rob_items(-1, n, 1)) {
            Keskeyta_Puuha(n, -1);
            c.moralebits[19] = 3;
            laumamoraali(n);
            return -1;
        }
        kaanna_NPC_kohti(n, PlayerX, PlayerY);
        NPC_wield(n);
        return -1;
    case 4:
        return sleep_handler(n);
    default:
        return -1;
    }
}

// Handlers run in this order. When a handler changes the code to one listed later, that handler
// also runs in this tick; a code listed earlier waits for the next tick.
static const int handler_order[] = {80, 70, 81, 151, 1, 52, 68, 53, 150, 55, 69, 100, 50, 60, 200, 65, 110, 130, 101, 120, 121, 122, 140, 4};

int Tee_Puuha(int dp) {
    // An index out of range, or a record that is not a creature, gives 0.
    if ((unsigned)dp >= (unsigned)DATA_MAX || Data[dp].type != DT_CREATURE) return 0;
    const int n = creature_slot_of(Data[dp].id);
    if (n < 0) return 0;
    CreatureStruct &c = Cre[n];
    if (c.Puuha[0] == 0) return 0;
    if (DEBUG_INFO) {
        char line[80];
        snprintf(line, sizeof line, "Tee_Puuha (dp %d) Cre[%d].Puuha[0] = %d", dp, n, c.Puuha[0]);
        DebugNote(line);
    }
    // A wait of 25 returns 1 on ticks 1 to 24. On tick 25 the count reaches 0, the state becomes
    // PUUHA_WAITED, and the handler runs in that same tick.
    if (c.PuuhaTila[0] == PUUHA_WAITING) {
        c.PuuhaAika[0]--;
        if (c.PuuhaAika[0] > 0) return 1;
        c.PuuhaTila[0] = PUUHA_WAITED;
    }
    // A sleeping creature whose activity is not sleep is woken, and that takes the whole tick.
    if (c.mode == CM_ASLEEP && c.Puuha[0] != 4) {
        HerataNPC(n);
        return 1;
    }
    // the handlers in their order; one that replaces the current code hands the tick on to the new
    // code's handler when that comes later in the order
    for (int k = 0; k < (int)(sizeof handler_order / sizeof handler_order[0]); k++) {
        if (c.Puuha[0] != handler_order[k]) continue;
        const int r = run_handler(n, dp, handler_order[k]);
        if (r >= 0) return r;
        // When the record no longer holds this creature, it has left the map and the tick ends.
        if (Data[dp].type != DT_CREATURE || creature_slot_of(Data[dp].id) != n) return 1;   // it left the map
    }
    c.PuuhaAika[0]--;
    // A time of 1 falls to 0 here and the activity times out.
    if (c.PuuhaAika[0] < 1) return time_out(n);
    if (c.Puuha[0] == 0) {
        if (DEBUG_INFO) {
            char line[40];
            snprintf(line, sizeof line, "#%d puuha on 0", n);
            DebugNote(line);
        }
        Keskeyta_Puuha(n, 0);
    }
    return 1;
}
