// src/worldgen/party.cpp -- the party that moves with the player between the world map and a local
// area: who follows, the warning about those left behind, and the party stack in the player record.
#include <cstdio>
#include <cstring>

#include "core/config.h"
#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/creatures.h"
#include "core/crefunc.h"
#include "creatures/life.h"
#include "creatures/zoomservices.h"
#include "items/items.h"
#include "maps/mapunit.h"
#include "maps/movement.h"
#include "base/debuglog.h"
#include "core/notes.h"
#include "base/ui.h"
#include "worldgen/worldgen.h"

// Moves the player's party from one map to the next. companyzoomcheck gives a follow mark to each
// creature that can come along and warns about those that cannot. creature_swap then moves every
// marked creature into the player record's party stack, along with certain records on the player's
// square, and marks each moved map record 'X'. The two functions share COMPANYZOOMCHECKED: 1 means
// the check passed, so creature_swap only reruns the check, without asking, when it is 0. Both
// functions reset the flag to 0 on their way out.
int COMPANYZOOMCHECKED;

static void partylog(const char *format, int a, int b, int c) {
    char line[200];
    snprintf(line, sizeof line, format, a, b, c);
    debuglog("party!", line);
}

// "A", "A and B", "A, B and C".
static void add_name(char *list, size_t size, int count_before, const char *name, bool last) {
    if (count_before > 0) strncat(list, last ? " and " : ", ", size - strlen(list) - 1);
    strncat(list, name, size - strlen(list) - 1);
}

int companyzoomcheck(int ask) {
    // Only 64 names are kept, but counted includes every creature left behind, so the warning can
    // name fewer creatures than the count that triggered it.
    int left[DATA_MAX > 64 ? 64 : DATA_MAX];
    int nleft = 0, counted = 0;
    for (int i = 0; i < DATA_MAX; i++) {
        if (Data[i].type != DT_CREATURE) continue;
        const int c = creature_slot_of(Data[i].id);
        if (c < 0) continue;
        // The mark is cleared before any test, so a creature skipped below never keeps a mark from
        // an earlier move.
        cre_control(c) &= (uint8_t)~CTRL_FOLLOW;
        if (!come_along(c, 0)) continue;
        // Only pets, companions, led creatures and those freed from cover can come along; everyone
        // else stays without being named in the warning.
        if (!onko_NPC_kesyelain(c) && !onko_NPC_kumppani(c) && !(cre_control2(c) & CTRL2_LED) &&
            !(Cre[c].stateflags & SF_COVER_FREED))
            continue;
        if (canreachloc(c, PlayerX, PlayerY) && !is_tied(c)) {
            cre_control(c) |= CTRL_FOLLOW;
        } else if (onko_NPC_lieassa(c) && !is_tied(c)) {
            cre_control(c) |= CTRL_FOLLOW;
        } else {
            counted++;
            if (nleft < 64) left[nleft++] = c;
        }
    }
    // The question is asked only when the caller asks and the LEFT_BEHIND_CONFIRMATION setting is
    // on; otherwise the move goes ahead and 1 is returned.
    if (counted > 0 && ask && inivalyes("LEFT_BEHIND_CONFIRMATION")) {
        char names[600] = "";
        // For left creatures A, B and C, add_name builds "A, B and C": a comma before each name
        // after the first, and "and" before the last.
        for (int k = 0; k < nleft; k++) add_name(names, sizeof names, k, monnam(left[k], 0), k == nleft - 1);
        char note[800];
        snprintf(note, sizeof note, "#%s can not reach you and will be left behind.", names);
        Note(note);
        // Answering no returns 0 and leaves the flag at 0, so the next creature_swap runs the
        // check again.
        if (!KyllaEi("Are you sure you want to exit?")) {
            forget_follow_marks();   // she stays: those who would have followed carry no mark
            COMPANYZOOMCHECKED = 0;
            return 0;
        }
    }
    COMPANYZOOMCHECKED = 1;
    return 1;
}

// The first free entry of the party stack, or -1 when every entry holds something.
static int free_entry() {
    for (int k = 0; k < PLR_PARTY; k++)
        if (Plr.party[k].type == DT_UNUSED) return k;
    return -1;
}

// Writes one entry; the record is freed on the old map only once its entry is written.
static int take(DataStruct &d, int kind, uint32_t number, int count) {
    const int k = free_entry();
    if (k < 0) return -1;
    DataStruct &e = Plr.party[k];
    // The entry is cleared so no field from an earlier occupant survives.
    e = DataStruct{};
    e.type = (uint8_t)kind;
    e.id = number;
    e.count = (uint16_t)count;
    // The map record is marked taken only after its entry is written, so a full stack leaves it
    // untouched on this map.
    d.type = 'X';
    return k;
}

int creature_swap() {
    char mapname[sizeof Plr.mapname + 1];
    copy_bounded(mapname, sizeof mapname, Plr.mapname);
    char line[200], checked[200];
    snprintf(line, sizeof line, "curmap: %s isox,isoy: %d,%d mintick: %u", mapname, (int)Plr.world_x,
             (int)Plr.world_y, Plr.minutes);
    snprintf(checked, sizeof checked, "COMPANYZOOMCHECKED: %d", COMPANYZOOMCHECKED);
    const char *const opening[] = {"creature_swap()", line, checked};
    debuglog_lines("party!", opening, 3);
    if (Plr.movement_mode == 3) TRANSPORT = 1;
    if (DEBUG_INFO) {
        snprintf(line, sizeof line, "creature_swap() PlayerX,Y: %d,%d", PlayerX, PlayerY);
        DebugNote(line);
        for (const DataStruct &d : Data)
            if (d.type != DT_UNUSED && d.x == PlayerX && d.y == PlayerY) {
                snprintf(line, sizeof line, "T: %d D: %u", d.type, d.id);
                DebugNote(line);
            }
        if (TRANSPORT) DebugNote("TRANSPORT ON");
    }
    // If no check has passed for this move, it runs now without asking, so the follow marks are
    // current.
    if (COMPANYZOOMCHECKED == 0) companyzoomcheck(0);
    debuglog("party!", "parsing DATA");
    int result = 0;
    for (int i = 0; i < DATA_MAX; i++) {
        DataStruct &d = Data[i];
        const bool here = d.x == PlayerX && d.y == PlayerY;
        int k = 0;
        if (d.type == DT_CREATURE) {
            const int c = creature_slot_of(d.id);
            if (c < 0) continue;
            partylog("#%d cr DATA:%d -> crpos:%d", i, (int)d.id, c);
            if (is_tied(c)) {
                cre_control(c) &= (uint8_t)~CTRL_FOLLOW;
                continue;
            }
            if (!(cre_control(c) & CTRL_FOLLOW)) continue;
            debuglog("party!", "** bfdom ZOOMFOLLOW set");
            // While ZoomRenew is set, the marks are dropped and no creature moves.
            if (ZoomRenew) {
                cre_control(c) &= (uint8_t)~CTRL_FOLLOW;
                continue;
            }
            debuglog("party!", "*** add_cr");
            // Room is checked before the fight is ended, so a creature that cannot fit keeps
            // fighting on this map.
            if (free_entry() < 0) {
                result = -1;
                break;
            }
            cre_control(c) &= (uint8_t)~CTRL_FOLLOW;
            if (taisteleeko_NPC(c) || Cre[c].mode == 2 || Cre[c].mode == 99) Taistelu_OHI(c);
            // The entry stores the creature's RealCreaturePos, not the map record's id.
            k = take(d, DT_CREATURE, (uint32_t)RealCreaturePos[c], 1);
            partylog("added to party[%d] DATA: %d=RealCreaturePos(%d)", k, i, c);
        } else if (d.type == DT_ITEM && here && TRANSPORT) {
            if (DEBUG_INFO) {
                snprintf(line, sizeof line, "Transporting %s.", ObjToItem((int)d.id).name);
                DebugNote(line);
            }
            k = take(d, DT_ITEM, d.id, d.count);
        } else if (d.type == 52 && here && TRANSPORT) {
            const int c = creature_slot_of(d.id);
            // When no slot is found, the record's own id is stored instead.
            k = take(d, 52, c >= 0 ? (uint32_t)RealCreaturePos[c] : d.id, 1);
        } else if (d.type == 112 && here) {
            // Type 112 records enter the stack as creature entries, keeping their count.
            k = take(d, DT_CREATURE, d.id, d.count);
        } else if (d.type == 111 && here) {
            k = take(d, 111, d.id, d.count);
        } else {
            continue;
        }
        if (k < 0) {
            result = -1;
            break;
        }
        if (free_entry() < 0) {   // the 50th entry is filled: the rest stay on this map
            result = -1;
            break;
        }
    }
    if (result == -1) Note("Over the partystack!");
    forget_follow_marks();   // those the full stack left on this map keep no mark for the slot's next creature
    COMPANYZOOMCHECKED = 0;
    return result;
}
