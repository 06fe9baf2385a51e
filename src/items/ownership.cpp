// src/items/ownership.cpp -- village ownership of goods (see ownership.h).
#include "items/ownership.h"

#include <cstdio>
#include <cstring>

#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/player.h"
#include "core/creatures.h"
#include "items/items.h"
#include "maps/kulttuuri.h"
#include "maps/mapunit.h"
#include "maps/marker.h"
#include "base/debuglog.h"
#include "core/notes.h"
#include "items/vildebt.h"
#include "core/vilrecord.h"

// Each list holds society ids packed from the front and ends at the first 0, with each id at most
// once. GOT_recount rebuilds the unpaid and taken lists, while the packed and move lists change
// only through their SET, CLR and clr calls.
int GOT_UNPAID[OWNLIST_MAX], GOT_TAKEN[OWNLIST_MAX], GOT_PACKED[OWNLIST_MAX];
int MOVE_UNPAID[OWNLIST_MAX], MOVE_TAKEN[OWNLIST_MAX];
int BURGLARYSOC = 0;

// ---- who owns what ----

OwnerStruct own_item(const ItemStruct &item) {
    // The society is copied even when the goods are free. With ownersoc 7 and OWN_FREE set, soc is
    // 7 and free is 1, so keeper_of still answers 0.
    OwnerStruct o{};
    o.soc = item.ownersoc;
    o.free = (uint8_t)(item.ownersoc == 0 || (item.ownerflags & OWN_FREE));
    return o;
}

OwnerStruct own_datapos(int index) {
    OwnerStruct o{};
    o.free = 1;
    // The unsigned cast also sends a negative index to the free answer: -1 becomes larger than
    // DATA_MAX.
    if ((unsigned)index >= (unsigned)DATA_MAX || Data[index].type != DT_ITEM) return o;
    const DataStruct &d = Data[index];
    const int wx = kohtaIsoX(d.x), wy = kohtaIsoY(d.y);
    // the cell's society is looked up only for goods marked as the village's
    const unsigned soc = d.owner == SOC_OWNER ? Mapinfo_socID(wx, wy) : 0;
    if (soc) {
        // When get_alltime_kulttuuri answers 11 for the cell, the goods count as free even though
        // the cell has a society.
        if (get_alltime_kulttuuri(wx, wy) == 11) return o;
        o.soc = soc;
        o.free = 0;
        return o;
    }
    // A record not marked SOC_OWNER, or one on a cell with no society, takes its owner from the
    // item definition's own marks.
    return own_item(ObjToItem((int)d.id));
}

// The owner's society when it is a village somebody still lives in.
static int keeper_of(const OwnerStruct &o) {
    // Only an owned, non-free society with a positive population is answered; anything else gives
    // 0.
    if (o.free || o.soc == 0) return 0;
    return socpopulation((int)o.soc) > 0 ? (int)o.soc : 0;
}

int own_datapos_keeper(int index) { return keeper_of(own_datapos(index)); }

OwnerStruct own_bigmaploc(int x, int y) {
    OwnerStruct o{};
    o.free = 1;
    uint32_t nearest = 0;
    int best = 6;
    // While the table is held only its village records are looked at, listed once for every lookup.
    const int *listed = nullptr;
    // A non-negative n means listed holds n indices into ZoomExtra; a negative n means every
    // record is scanned.
    const int n = zoomextra_villages(&listed);
    for (int k = 0; k < (n >= 0 ? n : ZOOMEXTRA_COUNT); k++) {
        const ZoomExtraStruct &z = ZoomExtra[n >= 0 ? listed[k] : k];
        if (z.x == 0 || z.socid == 0) continue;
        if (z.x == x && z.y == y) {
            // The -1000 id stops the scan. A nearer record seen before it can still be used by the
            // fallback below.
            if (z.socid == (uint32_t)-1000) break;
            o.soc = z.socid;
            o.free = 0;
            return o;
        }
        const int d = koordinaattien_vali(x, y, z.x, z.y);
        // Only records closer than 6 count, and the strict test keeps the first of two records at
        // equal distance.
        if (d < best) {
            best = d;
            nearest = z.socid;
        }
    }
    const int c = get_alltime_maailmachar(x, y);
    // The nearest village claims the cell only on world characters 47 or 251. For example, a cell
    // 3 away from soc 12 with character 47 belongs to 12; with any other character it stays free.
    if ((c == 47 || c == 251) && nearest && nearest != (uint32_t)-1000) {
        o.soc = nearest;
        o.free = 0;
    }
    return o;
}

int own_bigmaploc_keeper(int x, int y) { return keeper_of(own_bigmaploc(x, y)); }

int debtminlimit(int soc, int minutes) {
    if (!GetGlobVil(soc)) return 0;
    for (const VillageDebtLine &d : globVil.debt) {
        if (!d.active) continue;
        // The long cast keeps the difference signed, so a line stamped later than the clock also
        // counts. With a clock of 1000, a line at 700 and minutes 200, the gap is 300 and the
        // answer is 1.
        const long gap = (long)Plr.minutes - (long)d.minute;
        if (gap > minutes || -gap > minutes) return 1;
    }
    return 0;
}

// ---- the lists ----

static int list_has(const int *list, int soc) {
    // The scan stops at the first 0, which is why list_remove keeps the entries packed.
    for (int i = 0; i < OWNLIST_MAX && list[i]; i++)
        if (list[i] == soc) return 1;
    return 0;
}

static int list_add(int *list, int soc) {
    // A duplicate returns its existing index. A full list without the id returns OWNLIST_MAX and
    // is left unchanged.
    for (int i = 0; i < OWNLIST_MAX; i++) {
        if (list[i] == soc) return i;
        if (list[i] == 0) {
            list[i] = soc;
            return i;
        }
    }
    return OWNLIST_MAX;
}

static void list_remove(int *list, int soc) {
    // The kept entries are copied down in order, then the leftover tail is zeroed. Removing 5 from
    // 5,9,5,3 gives 9,3,0,0.
    int k = 0;
    for (int i = 0; i < OWNLIST_MAX && list[i]; i++)
        if (list[i] != soc) list[k++] = list[i];
    for (; k < OWNLIST_MAX && list[k]; k++) list[k] = 0;
}

// Society 0 is always false here, because 0 also marks the end of a list.
int GOT_UNPAID_ofsoc(int soc) { return soc != 0 && list_has(GOT_UNPAID, soc); }
int GOT_TAKEN_ofsoc(int soc) { return soc != 0 && list_has(GOT_TAKEN, soc); }
int GOT_PACKED_ofsoc(int soc) { return soc != 0 && list_has(GOT_PACKED, soc); }
int GOT_MOVETAKEN_ofsoc(int soc) { return soc != 0 && list_has(MOVE_TAKEN, soc); }
int GOT_MOVEUNPAID_ofsoc(int soc) { return soc != 0 && list_has(MOVE_UNPAID, soc); }
int SET_UNPAID_ofsoc(int soc) { return list_add(GOT_UNPAID, soc); }
int SET_TAKEN_ofsoc(int soc) { return list_add(GOT_TAKEN, soc); }
int SET_MOVETAKEN_ofsoc(int soc) { return list_add(MOVE_TAKEN, soc); }
int SET_MOVEUNPAID_ofsoc(int soc) { return list_add(MOVE_UNPAID, soc); }
void SET_PACKED_ofsoc(int soc) { list_add(GOT_PACKED, soc); }
void CLR_PACKED_ofsoc(int soc) { list_remove(GOT_PACKED, soc); }
void GOT_UNPAID_clr() { memset(GOT_UNPAID, 0, sizeof GOT_UNPAID); }
void GOT_TAKEN_clr() { memset(GOT_TAKEN, 0, sizeof GOT_TAKEN); }
void GOT_PACKED_clr() { memset(GOT_PACKED, 0, sizeof GOT_PACKED); }
void MOVETAKEN_clr() {
    memset(MOVE_TAKEN, 0, sizeof MOVE_TAKEN);
    memset(MOVE_UNPAID, 0, sizeof MOVE_UNPAID);
}

// The recount runs first, so the unpaid and taken answers reflect the pack as it is now.
int GOT_PROPERTY_ofsoc(int soc) {
    if (soc == 0) return 0;
    GOT_recount(soc);
    return GOT_UNPAID_ofsoc(soc) || GOT_TAKEN_ofsoc(soc) || GOT_PACKED_ofsoc(soc) || GOT_MOVETAKEN_ofsoc(soc) ||
           GOT_MOVEUNPAID_ofsoc(soc);
}

void GOT_recount(int soc) {
    if (soc == 0) return;
    bool unpaid = false, taken = false;
    for (int s = 0; s < PLR_SLOTS; s++) {
        const int n = Plr.inv_obj[s];
        if (n <= 0 || Plr.inv_count[s] <= 0) continue;
        // Her own things are stored records, read where they lie; anything else through the loader,
        // which remembers the last definition it read.
        ItemStruct other;
        // The reference into other is valid only for this iteration.
        const ItemStruct &item =
            n >= OBJ_PLAYER_FIRST && n <= OBJ_PLAYER_LAST ? PlayerObj[n - OBJ_PLAYER_FIRST] : ObjToItem(other, n);
        if (item.ownersoc != (uint32_t)soc || (item.ownerflags & OWN_FREE)) continue;
        // An item marked both taken and unpaid counts only as taken.
        if (item.ownerflags & OWN_TAKEN) taken = true;
        else if (item.ownerflags & OWN_UNPAID) unpaid = true;
    }
    // Each list is set to what the pack shows, so a society with nothing left is removed.
    if (unpaid) list_add(GOT_UNPAID, soc);
    else list_remove(GOT_UNPAID, soc);
    if (taken) list_add(GOT_TAKEN, soc);
    else list_remove(GOT_TAKEN, soc);
}

// ---- picking up and giving back ----


bool debt_returnable(int position, int here_only) {
    if (position <= 0) return false;
    const ItemStruct item = ObjToItem(position);
    if (!(item.ownerflags & OWN_UNPAID) || (item.ownerflags & OWN_FREE) || item.ownersoc == 0) return false;
    // Bit 0 of here_only also requires the place stored in ownerword1 and ownerword2 to be the
    // player's current one.
    return !(here_only & 1) || (item.ownerword1 == IsoX() && item.ownerword2 == IsoY());
}

GoodsPos debtreturn(int position, int count, int here_only) {
    // The answer {0, true} means nothing changed; it is not a lack of room.
    if (count <= 0 || !debt_returnable(position, here_only)) return {0, true};
    // The goods the village has again are a record of their own: with no room for it the debt stays.
    if (!objects_room(1)) return {0, false};
    ItemStruct item = ObjToItem(position);
    if (DEBUG_INFO) {
        char line[200];
        snprintf(line, sizeof line, "remove debt item: %s (%d) * %d", ekuvaus(position, 1, 0), position, count);
        DebugNote(line);
    }
    if (!remitemdebt((int)item.ownersoc, (unsigned)position, (unsigned)count)) return {0, true};
    // Only the copy loses OWN_UNPAID. It is stored as a new record, and the caller keeps the
    // returned position.
    item.ownerflags &= (uint8_t)~OWN_UNPAID;
    const int stored = Luo_Esineen_Itempos(item);
    if (DEBUG_INFO) {
        char line[200];
        snprintf(line, sizeof line, "creates new item: %s (%d)", ekuvaus(stored, 1, 0), stored);
        DebugNote(line);
    }
    return {stored, true};
}

void replacedebtitem(int soc, int oldpos, int newpos) {
    // No debt is added when the old line cannot be removed, so the goods are never owed twice.
    if (remitemdebt(soc, (unsigned)oldpos, 1)) additemdebt(soc, newpos, 1);
}
