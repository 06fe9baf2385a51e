// src/society/restock.cpp -- restocking a village by its culture: the share and count tables, the
// goods used up while the player was away, and the classes of goods made anew and stored as the
// village's property.
#include "society/restock.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "activities/harvest.h"
#include "activities/herblore.h"
#include "base/ownlib.h"
#include "core/datafunc.h"
#include "core/obj_func.h"
#include "core/records.h"
#include "core/player.h"
#include "creatures/outfit.h"
#include "creatures/weaponchoice.h"
#include "items/itemdefs.h"
#include "items/items.h"
#include "items/itemwear.h"
#include "items/materials.h"
#include "activities/mending.h"
#include "maps/mapunit.h"
#include "maps/maps.h"
#include "society/village.h"
#include "worldgen/culturegoods.h"

// ---- the culture tables ----

enum { CULTURE_COLUMNS = 13 };     // codes 0 to 11, then every other code

// Per-person share of each goods class, one row per RS_ row and one column per culture code as
// picked by column(). restock_target multiplies the head count by the share and truncates. A 0
// means the class makes nothing for that culture: 20 people of culture 0 get a food target of 40
// but a salt target of 0.
static const float SHARE[RS_ROWS][CULTURE_COLUMNS] = {
    /* fur      */ {0.6f, 0.1f, 0.5f, 0.3f, 0.4f, 0, 0.5f, 0.8f, 1, 0.7f, 0.5f, 0.5f, 0.5f},
    /* salt     */ {0, 0.2f, 0, 0, 0.15f, 0.1f, 0, 0, 0, 0, 0, 0, 0},
    /* food     */ {2, 1.6f, 1.7f, 2.8f, 1.6f, 0.1f, 1.8f, 1.5f, 4, 2.5f, 1.0f, 1.0f, 1.0f},
    /* fish     */ {0.5f, 1.8f, 1.5f, 2.6f, 1.1f, 5, 1.4f, 0.8f, 0, 1.5f, 0.5f, 0.5f, 0.5f},
    /* armour   */ {0, 0.1f, 0, 0.08f, 0.09f, 0, 0.07f, 0, 0, 0, 0, 0.1f, 0},
    /* clothing */ {0.11f, 0.2f, 0.11f, 0.14f, 0.16f, 0, 0.13f, 0, 0, 0, 0, 0.1f, 0},
    /* war      */ {0.1f, 0.3f, 0.1f, 0.15f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.2f, 0.1f},
    /* bows     */ {0.15f, 0.1f, 0.15f, 0.13f, 0.1f, 0.07f, 0.07f, 0.2f, 0.18f, 0.12f, 0.07f, 0.2f, 0.07f},
    /* shields  */ {0.15f, 0.2f, 0, 0.1f, 0.15f, 0, 0, 0, 0, 0, 0, 0.2f, 0},
    /* fishing  */ {0.35f, 0.2f, 0.35f, 0.25f, 0.15f, 0.35f, 0.25f, 0.15f, 0, 0.3f, 0, 0, 0},
    /* smith    */ {0, 0.3f, 0.1f, 0.25f, 0.25f, 0.15f, 0.15f, 0, 0, 0, 0, 0.15f, 0},
    /* pot      */ {0.125f, 0.2f, 0.14f, 0.16f, 0.2f, 0.1f, 0.16f, 0, 0, 0, 0, 0.16f, 0},
    /* rope     */ {0.16f, 0.14f, 0.2f, 0.14f, 0.2f, 0.2f, 0.16f, 0.25f, 0.25f, 0.25f, 0, 0.16f, 0},
    /* sickle   */ {0.12f, 0.1f, 0.2f, 0.14f, 0.14f, 0, 0.16f, 0, 0, 0, 0, 0, 0},
    /* shovel   */ {0.12f, 0.08f, 0.2f, 0.14f, 0.14f, 0, 0.16f, 0, 0, 0, 0, 0, 0},
};

// Fixed counts that do not grow with the head count. restock_valuables compares a random draw
// against the treasure row. The household and timber classes pass these values to random() as the
// bound for a stack's size.
static const int COUNT[RN_ROWS][CULTURE_COLUMNS] = {
    /* tub      */ {1, 2, 2, 2, 2, 0, 2, 0, 0, 0, 0, 1, 0},
    /* bowl     */ {3, 1, 2, 3, 1, 3, 2, 2, 2, 2, 0, 2, 0},
    /* boards   */ {3, 15, 5, 10, 15, 3, 10, 0, 0, 0, 0, 5, 0},
    /* stakes   */ {0, 0, 10, 0, 15, 0, 10, 15, 10, 0, 0, 0, 0},
    /* slender  */ {10, 3, 10, 5, 0, 15, 0, 5, 15, 5, 0, 5, 0},
    /* logs     */ {3, 0, 5, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0},
    /* treasure */ {1, 3, 1, 2, 2, 1, 3, 2, 1, 2, 1, 2, 1},
};

// Codes 0 to 11 keep their own column. Any other code, negatives included, reads the last column,
// so an unknown culture still gets shares rather than an out-of-range read.
static int column(int culture) { return culture >= 0 && culture <= 11 ? culture : CULTURE_COLUMNS - 1; }

// A row outside the table yields 0, which every caller treats as a class that makes nothing.
float restock_share(int row, int culture) {
    return row >= 0 && row < RS_ROWS ? SHARE[row][column(culture)] : 0.0f;
}

int restock_count(int row, int culture) { return row >= 0 && row < RN_ROWS ? COUNT[row][column(culture)] : 0; }

// trunc(people x share); the shares are written in tenths and hundredths, so a product that lands a
// hair under a whole number in binary is that whole number.
static int people_times(int people, float share) {
    // Non-positive input returns 0 at once. The 1e-4 nudge matters for float shares: 10 people
    // times 0.7f is 6.99999988, which plain truncation would make 6; with the nudge it becomes 7.
    if (people <= 0 || share <= 0) return 0;
    return (int)((double)people * (double)share + 1e-4);
}

int restock_target(int people, int row, int culture) { return people_times(people, restock_share(row, culture)); }

// ---- how many ----

// The first stocking of a rate class: half the target and a random part of the other half.
static int first_units(int target) { return target / 2 + random(target / 2); }

// Toward the target at the rate: nothing when it is reached or the rate is 0; never past it.
static int toward(int target, int held, int rate) {
    // Example: target 20, held 17 and rate 5 give 3, so held reaches exactly 20; held of 20 or
    // more gives 0.
    if (target <= held || rate <= 0) return 0;
    return held + rate > target ? target - held : rate;
}

int restock_fur_units(int people, int culture, int days, int held) {
    const int target = restock_target(people, RS_FUR, culture);
    // Checked after the target is computed; a culture with no fur share gets nothing, its first
    // stocking included.
    if (people <= 0 || restock_share(RS_FUR, culture) <= 0) return 0;
    // RESTOCK_FIRST is a sentinel day count for the village's first stocking; held is ignored
    // then.
    if (days == RESTOCK_FIRST) return first_units(target);
    // One unit per five people per whole week: 23 people over 30 days make 4 x 4 = 16 units,
    // capped by toward() at the target. Fewer than 5 people or fewer than 7 days give rate 0 and
    // nothing.
    return toward(target, held, (people / 5) * (days / 7));
}

int restock_food_units(int people, int culture, int fish, int days, int held) {
    if (people <= 0) return 0;
    // The fish flag picks the fish row instead of the food row; both use the rate rule below.
    const int target = restock_target(people, fish ? RS_FISH : RS_FOOD, culture);
    if (days == RESTOCK_FIRST) return first_units(target);
    // Unlike fur, small villages still get one unit per week: 7 people over 21 days give a rate of
    // 1 x 3 = 3.
    const int rate = (people / 5 > 1 ? people / 5 : 1) * (days / 7);
    return toward(target, held, rate);
}

int restock_salt_units(int people, int culture, int days, int held) {
    // By the table only cultures 1, 4 and 5 have a salt share, so the 1-to-5 range and the share
    // test together leave those three.
    if (people <= 0 || culture < 1 || culture > 5 || restock_share(RS_SALT, culture) <= 0) return 0;
    const int target = restock_target(people, RS_SALT, culture);
    if (days == RESTOCK_FIRST) return first_units(target);
    // Salt comes slowly, counted per 40 days: 20 people over 80 days give 4 x 2 = 8 units.
    return toward(target, held, (people / 5) * (days / 40));
}

RestockArmourUnits restock_armour_units(int people, int culture, int days, int held_armour, int held_clothing) {
    RestockArmourUnits n{0, 0};
    // A first stocking gets past the 90-day test only if RESTOCK_FIRST is at least 90. Culture
    // codes outside 0 to 11 get nothing here, even though column() would give them shares.
    if (people <= 0 || days < 90 || culture < 0 || culture > 11) return n;
    if (restock_share(RS_ARMOUR, culture) <= 0 && restock_share(RS_CLOTHING, culture) <= 0) return n;
    // Both targets are capped whatever the size: 50 people of culture 1 reach 5 armour and 10
    // clothing by share, but stock at most 3 and 7.
    const int armour = std::min(restock_target(people, RS_ARMOUR, culture), 3);
    const int clothing = std::min(restock_target(people, RS_CLOTHING, culture), 7);
    if (days == RESTOCK_FIRST) return {armour, clothing};
    // One unit per five people per 20 days. Under 20 days or under 5 people the rate is 0 and
    // nothing is made.
    const int rate = (days / 20) * (people / 5);
    if (rate == 0) return n;
    // A class without a target makes nothing, as every other class: its goods never pile up.
    auto units = [rate](int target, int held) {
        if (target == 0) return 0;
        // A class already over its target yields 0 through the max, never a negative count.
        return held + rate <= target ? rate : std::max(target - held, 0);
    };
    return {units(armour, held_armour), units(clothing, held_clothing)};
}

int restock_smith_units(int people, int culture, int days, int held) {
    const int target = restock_target(people, RS_SMITH, culture);
    // A zero target covers both a zero share and a head count too small to reach one whole unit.
    if (people <= 0 || target == 0) return 0;
    if (days == RESTOCK_FIRST) return first_units(target);
    const int rate = (people / 5) * (days / 20);
    // The same capping as toward(), written out: held 8, target 10 and rate 4 give 2.
    return held + rate <= target ? rate : std::max(target - held, 0);
}

int restock_fishing_units(int people, int culture) {
    // Gear is half the target plus a random part of the other half, so a target under 2 yields
    // nothing.
    const int half = restock_target(people, RS_FISHING, culture) / 2;
    return half + random(half);
}

RestockWeaponUnits restock_weapon_units(int people, int culture, int days, int held_war, int held_bows) {
    RestockWeaponUnits n{0, 0, 0};
    if (people <= 0) return n;
    const int war = restock_target(people, RS_WAR, culture), bows = restock_target(people, RS_BOW, culture);
    if (days == RESTOCK_FIRST) {
        // About 90 percent of the target plus a random part of 20 percent. A war target of 10
        // gives 9 plus random(2), through the same nudged truncation as the targets.
        n.war = people_times(war, 0.9f) + random(people_times(war, 0.2f));
        n.bows = people_times(bows, 0.9f) + random(people_times(bows, 0.2f));
        // Shields are made only at the first stocking; later passes leave n.shields at 0.
        n.shields = random(restock_target(people, RS_SHIELD, culture));
        return n;
    }
    // Later passes grow war weapons and bows at one unit per five people per 20 days, each toward
    // its own target.
    const int rate = (days / 20) * (people / 5);
    auto units = [rate](int target, int held) {
        if (target == 0 || rate == 0) return 0;
        return held + rate > target ? std::max(target - held, 0) : rate;
    };
    n.war = units(war, held_war);
    n.bows = units(bows, held_bows);
    return n;
}

// ---- storing and the tally ----

const char *const RESTOCK_GOODS_NAME[RG_GOODS] = {
    "furs", "flour", "everyday food", "prepared fish", "salt", "armour", "clothing", "fishing gear", "boats",
    "smith-made tools", "war weapons", "bows", "arrows", "shields", "treasure", "household things", "timber",
};

// Counts from the latest socinventory run: units stored per RG_ goods index, plus what consumption
// spoiled or used and what foodreserves drew. It is file-wide and read through restock_tally.
static RestockTally tally;

const RestockTally &restock_tally() { return tally; }

// Every new thing goes to the village's store through here.
static void store(int goods, int object, int n, int x, int y) {
    // Nothing is stored or tallied when a maker returned 0 or a count came out 0. The tally
    // therefore counts only goods handed to varastoi.
    if (object <= 0 || n <= 0) return;
    varastoi(object, n, 1, x, y);
    // The tally grows by units, not records: a stack of 12 arrows adds 12.
    tally.stored[goods] += n;
}

// The object with the culture's quality, as a stored item.
static int with_quality(int object, int wealth) {
    // An object of 0 passes through as 0 so that store() drops it.
    if (object <= 0) return 0;
    return Luo_Esineen_Itempos(kultvaraModObj(object, wealth));
}

// The quality rule of smith-made tools and war weapons.
static int smith_quality(int culture) {
    const int wealth = kult_varallisuus(culture);
    const bool smiths = culture == 0 || culture == 3 || culture == 4 || culture == 6;
    // Cultures 0, 3, 4 and 6 with wealth of at most 3 draw a quality as random(3) + 3 instead of
    // using their wealth. Every other culture uses its wealth as it is.
    return wealth <= 3 && smiths ? random(3) + 3 : wealth;
}

// The village's people and culture; false when the class has nothing to do.
static bool village_of(int soc, int &people, int &culture) {
    // Invalid society ids, empty villages and villages GetGlobVil cannot load all return false.
    // The culture is read from globVil after GetGlobVil fills it.
    if (soc < 1) return false;
    people = socpopulation(soc);
    if (people <= 0 || !GetGlobVil(soc)) return false;
    culture = globVil.culture;
    return true;
}

// ---- what the village holds ----

static bool item_record(const DataStruct &d) { return d.type == DT_ITEM && d.count > 0; }

static ItemStruct item_of(const DataStruct &d) {
    ItemStruct it;
    // The item is looked up by the record's id alone; the record's count and position play no
    // part.
    ObjToItem(it, (int)d.id);
    return it;
}

static bool has_word(const ItemStruct &it, const char *word) {
    // The name array may be full with no terminator, so it is copied upper-cased into a buffer one
    // byte longer and ended there. Words must be given in upper case, and the match is a
    // substring: MAIL also matches any name that merely contains it.
    char name[sizeof it.name + 1];
    for (size_t i = 0; i < sizeof it.name; i++) name[i] = (char)toupper((unsigned char)it.name[i]);
    name[sizeof it.name] = 0;
    return strstr(name, word) != nullptr;
}

static bool skill_is(const ItemStruct &it, const char *word) {
    // Copied and terminated the same way, but compared exactly, so AXE does not match a longer
    // skill name.
    char skill[sizeof it.skill + 1];
    memcpy(skill, it.skill, sizeof it.skill);
    skill[sizeof it.skill] = 0;
    return strcmp(skill, word) == 0;
}

// Records of the whole pool that match, or their summed counts.
template <class F> static int pool_records(F match) {
    // A stack of 20 arrows counts once here but 20 in pool_units. Armour, clothing, bows and tools
    // are held as record counts; food, arrows and war weapons are held as units.
    int n = 0;
    for (const DataStruct &d : Data)
        if (item_record(d) && match(item_of(d))) n++;
    return n;
}
template <class F> static int pool_units(F match) {
    int n = 0;
    for (const DataStruct &d : Data)
        if (item_record(d) && match(item_of(d))) n += d.count;
    return n;
}

// The harvest year that the goods pool writes into a crop's container (0 unknown), kept in a byte.
static int harvest_year(const ItemStruct &it) { return it.harvestyear; }

// ---- used up while the player was away ----

// Squares of world cell x, y on the current local map.
static bool in_cell(const DataStruct &d, int x, int y) {
    // A world cell spans ZOOM_SIDE squares, laid out from AREA_CENTRE around the player's own
    // cell: the cell one step east of the player starts at AREA_CENTRE + ZOOM_SIDE.
    const int x0 = AREA_CENTRE + ZOOM_SIDE * (x - (int)Plr.world_x);
    const int y0 = AREA_CENTRE + ZOOM_SIDE * (y - (int)Plr.world_y);
    return d.x >= x0 && d.x < x0 + ZOOM_SIDE && d.y >= y0 && d.y < y0 + ZOOM_SIDE;
}

static void consumption(int people, int x, int y, int days) {
    // On the big map nothing is used up or spoiled.
    if (bigmap()) return;
    // Budgets for the absence. Food is 5 percent of the head count per day, so 20 people over 30
    // days use 30 food units. One fur goes per 20 days, and one bow and one melee weapon per 90
    // days.
    int food = (int)((double)days * 0.05 * people), fur = days / 20, bows = days / 90, melee = days / 90;
    for (int i = 0; i < DATA_MAX; i++) {
        const DataStruct &d = Data[i];
        if (!item_record(d) || !in_cell(d, x, y)) continue;
        const ItemStruct it = item_of(d);
        // Spoiled or stale items go whole and are counted apart; they pay nothing toward the
        // budgets.
        if (oe_pilaantunut(it) || oe_ummehtunut(it)) {
            CrunchData(i);
            tally.spoiled++;
            continue;
        }
        bool used = false;
        // Only non-plant food counts as food. One record can pay toward several budgets in the
        // same step.
        if (food > 0 && it.type == IT_FOOD && !onko_kasvikuntaa(it)) food--, tally.used_food++, used = true;
        if (fur > 0 && OnkoEsineId(it, 412)) fur--, tally.used_fur++, used = true;
        if (bows > 0 && onko_JOUSIPYSSY(it)) bows--, tally.used_bows++, used = true;
        if (melee > 0 && onko_MELEEASE(it)) melee--, tally.used_melee++, used = true;
        // A single unit goes even when the record paid toward more than one budget.
        if (used) datapos_deccount(i, 1);
    }
}

// ---- the classes ----

void restock_fur(int soc, int x, int y, int days) {
    int people, c;
    if (!village_of(soc, people, c)) return;
    // On later passes the furs already nearby cap the new ones; a first stocking counts from zero.
    const int held = days == RESTOCK_FIRST ? 0 : esineids_around(412, 232, 232, 1000);
    const int n = restock_fur_units(people, c, days, held);
    // Each unit is its own stored item from the culture's fur maker.
    for (int i = 0; i < n; i++) store(RG_FUR, KULTTUURIESINE_Turkis(c, 0), 1, x, y);
}

void restock_grain(int soc, int x, int y, int days) {
    int people, c;
    // No flour is milled on passes of 2 days or less, or while 2 or more flour items lie nearby.
    if (!village_of(soc, people, c) || days <= 2 || esineids_around(OID_FLOUR, 232, 232, 1000) >= 2) return;
    for (int i = 0; i < DATA_MAX; i++) {
        const DataStruct &d = Data[i];
        if (!item_record(d)) continue;
        const ItemStruct crop = item_of(d);
        // Weight is unit weight times the record's count. Only grain records heavier than 10 are
        // milled, and the pass returns after the first one, so at most one sack is made.
        const float weight = crop.weight * (float)d.count;
        if (crop.id != OID_GRAIN || weight <= 10.0f) continue;
        // The sack of flour is made before the grain goes: with no room for it the grain stays.
        const int sack = Luo_Esinesakki(Jauha_Siemenesine(crop, weight), weight);
        if (sack <= 0) return;
        // The grain record goes entirely, whatever its count, and becomes one sack.
        CrunchData(i);
        store(RG_FLOUR, sack, 1, x, y);
        return;
    }
}

// What is left of a unit partly used (Kuluta_Item) is nothing when it weighs no more than this.
static constexpr float USED_UP = 0.05f;

// The rest of a record goes back on its square as a record of its own, owned as it was.
static void put_back(const DataStruct &was, int object) {
    if (object <= 0) return;
    // A remainder taken from village-owned stock stays village-owned; any other remainder is
    // placed as an ordinary record.
    if (was.owner == SOC_OWNER) set_socowned_data(DT_ITEM, was.x, was.y, object, 1);
    else set_data(DT_ITEM, was.x, was.y, object, 1);
}

void foodreserves(int soc, int, int, int days) {
    int people, c;
    // Reserves are eaten only on later passes, never at the first stocking.
    if (!village_of(soc, people, c) || days == RESTOCK_FIRST) return;
    // Budgets by weight: roots 0.25 per person per day, flour and pods 0.05 each. 20 people over
    // 10 days eat 50 of roots, 10 of flour and 10 of pods. A one-day pass eats no flour or pods.
    double roots = 0.25 * people * days;
    double flour = days == 1 ? 0 : people * 0.05 * days, pods = flour;
    mark_pool_pass();
    for (int i = 0; i < DATA_MAX; i++) {
        if (data_filled[i] || !item_record(Data[i])) continue;
        // A copy, because the steps below change or remove Data[i] while its item and owner are
        // still needed.
        const DataStruct was = Data[i];
        const ItemStruct it = item_of(was);
        if (!onko_kasvikuntaa(it)) continue;
        if (it.id == OID_ROOT && roots > 0 && it.weight > 0) {
            tally.reserves++;
            if ((double)was.count * it.weight > roots) {
                // Whole units are taken, rounding up, so the budget can drop below 0. A budget of
                // 50 with unit weight 3 takes 17 units and leaves -1, which ends root eating for
                // this pass.
                const int units = (int)std::ceil(roots / it.weight);
                datapos_deccount(i, units);
                roots -= units * (double)it.weight;
            } else {
                CrunchData(i);
                roots -= (double)was.count * it.weight;
            }
        } else if (it.id == OID_SEED || it.id == OID_GRAIN) {
            const int year = harvest_year(it);
            // Seed and grain from an earlier harvest year go from month 5 on. Year 0 means unknown
            // and is kept. The player's year is cut to a byte to match the stored one, so year 300
            // compares as 44.
            if (Plr.month >= 5 && year != 0 && year < (int)(uint8_t)Plr.year) {
                CrunchData(i);
                tally.reserves++;
            }
        } else if (it.id == OID_FLOUR || it.id == OID_POD) {
            double &budget = it.id == OID_FLOUR ? flour : pods;
            // Counted once per record touched, not once per unit taken.
            if (budget > 0 && it.weight > 0) tally.reserves++;
            // item_record(Data[i]) is read again each turn because datapos_deccount lowers the
            // live count; it.weight comes from the copy.
            while (budget > 0 && item_record(Data[i]) && it.weight > 0) {
                if (it.weight > budget) {
                    // The rest of the unit is made before the unit goes: with no room for it the
                    // unit stays whole.
                    const int rest = Kuluta_Item((int)was.id, (float)budget, 0);
                    // The loop stops with the unit whole only when no remainder could be made and
                    // more than USED_UP would be lost. Unit weight 1 and a budget of 0.97 leave
                    // 0.03, so the unit goes even without a remainder; put_back ignores a 0
                    // object.
                    if (rest <= 0 && it.weight - (float)budget > USED_UP) break;
                    datapos_deccount(i, 1);
                    put_back(was, rest);
                    budget = 0;
                } else {
                    datapos_deccount(i, 1);
                    budget -= it.weight;
                }
            }
        }
    }
}

void restock_food(int soc, int x, int y, int days) {
    int people, c;
    if (!village_of(soc, people, c)) return;
    const bool first = days == RESTOCK_FIRST;
    // Held amounts are units summed over the whole pool, not only nearby.
    const int fish_held = first ? 0 : pool_units([](const ItemStruct &it) { return OnkoEsineId(it, 531); });
    const int food_held = first ? 0 : pool_units([](const ItemStruct &it) { return OnkoEsineId(it, 530); });
    const int fish = restock_food_units(people, c, 1, days, fish_held);
    const int food = restock_food_units(people, c, 0, days, food_held);
    // Stacks of a random size until the units are made.
    auto make = [&](int goods, int n, int (*maker)(int)) {
        for (int i = 0; i < n; i++) {
            const int obj = maker(c);
            if (obj > 0) {
                const int k = random(n - i) + 1;
                store(goods, obj, k, x, y);
                i += k;
            }
        }
    };
    make(RG_FISH, fish, KULTTUURIESINE_ValmistettuKala);
    make(RG_FOOD, food, KULTTUURIESINE_Arkiruoka);
}

void restock_lux(int soc, int x, int y, int days) {
    int people, c;
    if (!village_of(soc, people, c)) return;
    // On later passes nearby salt caps the new sacks.
    const int held = days == RESTOCK_FIRST ? 0 : esineids_around(OID_SALT, 232, 232, 1000);
    const int n = restock_salt_units(people, c, days, held);
    for (int i = 0; i < n; i++) store(RG_SALT, Luo_Suolasakki(), 1, x, y);
}

static bool armour_name(const ItemStruct &it) {
    return has_word(it, "IRON") || has_word(it, "LAMELLAR") || has_word(it, "MAIL") || has_word(it, "LEATHER");
}

void restock_armours(int soc, int x, int y, int days) {
    int people, c;
    // Checked here too, so a short absence does not even scan the pool.
    if (!village_of(soc, people, c) || days < 90) return;
    int held_armour = 0, held_clothing = 0;
    if (days != RESTOCK_FIRST) {
        // Armour and clothing are both IT_ARMOUR records, told apart by words in the name and
        // counted as records.
        held_armour = pool_records([](const ItemStruct &it) { return it.type == IT_ARMOUR && armour_name(it); });
        held_clothing = pool_records([](const ItemStruct &it) { return it.type == IT_ARMOUR && !armour_name(it); });
    }
    const RestockArmourUnits n = restock_armour_units(people, c, days, held_armour, held_clothing);
    // The piece makers get code 11 for culture 11 and 12 for every other culture; quality still
    // follows the village's own wealth.
    const int wealth = kult_varallisuus(c), code = c == 11 ? 11 : 12;
    for (int i = 0; i < n.armour; i++) {
        const int heavy = random(2);
        int obj = 0;
        // Each branch makes a fresh draw. When none hits, obj stays 0 and store() drops it, so an
        // armour unit may yield nothing.
        if (random(100) < 25) obj = KULTTUURIESINE_headarmour(code, heavy);
        else if (random(100) < 20) obj = KULTTUURIESINE_spotarmour(code, heavy);
        else if (random(100) < 10) obj = KULTTUURIESINE_bodyarmour(code, heavy);
        store(RG_ARMOUR, with_quality(obj, wealth), 1, x, y);
    }
    for (int i = 0; i < n.clothing; i++) {
        int obj = 0;
        // Values 3 and 4 both give Paallyspaita, and 5 and 6 give Aluspaita; any value past 6
        // falls to Housut.
        switch (random(9)) {
        // Value 0 splits again: random(3) == 0 gives Pikkuasuste, otherwise Kengat.
        case 0: obj = random(3) == 0 ? Pikkuasuste(random(3)) : Kengat(random(2), c); break;
        case 1: obj = Paallysmekko(random(2), c); break;
        case 2: obj = Miesten_Paahine(random(2), c); break;
        case 3: case 4: obj = Paallyspaita(random(2), c); break;
        case 5: case 6: obj = Aluspaita(random(2), c); break;
        default: obj = Housut(random(2), c); break;
        }
        store(RG_CLOTHING, with_quality(obj, wealth), 1, x, y);
    }
}

void restock_tools(int soc, int x, int y, int days) {
    int people, c;
    if (!village_of(soc, people, c)) return;
    const int wealth = kult_varallisuus(c);
    int held = 0;
    if (days == RESTOCK_FIRST) {
        const int gear = restock_fishing_units(people, c);
        for (int i = 0; i < gear; i++) store(RG_FISHING, with_quality(KULTTUURIESINE_Kalastustarvike(c), wealth), 1, x, y);
        // A punt and a paddle come only with some fishing gear, more than 15 people and a culture
        // from 1 to 6.
        if (gear > 0 && people > 15 && c >= 1 && c <= 6) {
            store(RG_BOAT, object("PUNT", 1), 1, x, y);
            store(RG_BOAT, object("PADDLE", 1), 1, x, y);
        }
    } else {
        // On later passes the smith-made stock is counted as records of shovels, pots and items
        // whose skill is AXE, DAGGER or KNIFE.
        held = pool_records([](const ItemStruct &it) {
            return it.id == OID_SHOVEL_TOOL || it.id == OID_POT || skill_is(it, "AXE") || skill_is(it, "DAGGER") || skill_is(it, "KNIFE");
        });
    }
    const int n = restock_smith_units(people, c, days, held);
    for (int i = 0; i < n; i++) {
        const int quality = smith_quality(c);   // the quality is drawn before the thing
        store(RG_SMITH, with_quality(KULTTUURIESINE_Sepan_tekemat(c), quality), 1, x, y);
    }
}

// Cultures 8 and 7 have fixed bow qualities and 9 draws one; every other culture uses its wealth.
static int bow_quality(int c) {
    if (c == 8) return 4;
    if (c == 9) return random(3) + 3;
    if (c == 7) return 5;
    return kult_varallisuus(c);
}

void restock_weapons(int soc, int x, int y, int days) {
    int people, c;
    if (!village_of(soc, people, c)) return;
    int held_bows = 0, held_war = 0, arrows = 0;
    if (days != RESTOCK_FIRST) {
        // Bows are counted as records, arrows and war weapons as summed units. Shields are left
        // out of the war weapons by name or by skill.
        held_bows = pool_records([](const ItemStruct &it) { return onko_JOUSIPYSSY(it) != 0; });
        arrows = pool_units([](const ItemStruct &it) { return onko_NUOLI(it) != 0; });
        held_war = pool_units([](const ItemStruct &it) { return onko_MELEEASE(it) && !has_word(it, "SHIELD") && !skill_is(it, "SHIELD"); });
    }
    const RestockWeaponUnits n = restock_weapon_units(people, c, days, held_war, held_bows);
    for (int i = 0; i < n.war; i++) {
        const int quality = smith_quality(c);   // the quality is drawn before the thing
        store(RG_WAR, with_quality(KULTTUURIESINE_Sota_ase(c), quality), 1, x, y);
    }
    // Looked up once; every shield made is this object at the culture's wealth.
    const int shield = object("ROUNDSHIELD", 1);
    for (int i = 0; i < n.shields; i++) store(RG_SHIELD, with_quality(shield, kult_varallisuus(c)), 1, x, y);
    for (int i = 0; i < n.bows; i++) {
        const int bow_q = bow_quality(c);   // the quality is drawn before the bow
        const int bow = with_quality(KULTTUURIESINE_Jousi(c), bow_q);
        // A bow that could not be made brings no arrows.
        if (bow <= 0) continue;
        store(RG_BOW, bow, 1, x, y);
        // Arrows are topped up to 15 for each bow due this pass, counting the arrows already held.
        // The first bow made fills the whole need unless the arrow maker fails. With 2 bows and 12
        // held arrows, stacks of random(10) + 10 are added until 30 is reached.
        while (arrows < 15 * n.bows) {
            const int k = random(10) + 10, arrow = KULTTUURIESINE_Nuoli(c);
            if (arrow <= 0) break;
            store(RG_ARROW, arrow, k, x, y);
            arrows += k;
        }
    }
}

void restock_valuables(int soc, int x, int y, int days) {
    int people, c;
    // Treasure comes only at the first stocking and only to villages of 6 or more people.
    if (days != RESTOCK_FIRST || !village_of(soc, people, c) || people < 6) return;
    // The culture's treasure count acts as a chance in ten: culture 1, with count 3, goes on only
    // when random(10) gives less than 3.
    if (random(10) >= restock_count(RN_TREASURE, c)) return;
    // At least one basket, random(3) + 1 in all.
    for (int i = random(3) + 1; i > 0; i--) store(RG_TREASURE, KULTTUURIESINE_Aarrekoru(c), 1, x, y);
}

void restock_basictools(int soc, int x, int y, int days) {
    int people, c;
    if (days != RESTOCK_FIRST || !village_of(soc, people, c) || people <= 3) return;
    const int tub = restock_count(RN_TUB, c), bowl = restock_count(RN_BOWL, c);
    // Each kind's stack size is a random draw with a capped bound: pot, rope, sickle and shovel by
    // the culture's share target, tub and bowl by the count table.
    const struct {
        const char *name;
        int n;
    } things[] = {
        {"POT", random(std::min(restock_target(people, RS_POT, c), 2) + 1)},
        {"WOODEN TUB", random(std::min(tub + 1, 3))},
        {"WOODEN BOWL", random(bowl <= 3 ? bowl + 1 : 3)},
        {"LEATHER ROPE", random(std::min(restock_target(people, RS_ROPE, c), 3) + 1)},
        {"SICKLE", random(std::min(restock_target(people, RS_SICKLE, c), 1) + 1)},
        {"WOODEN SHOVEL", random(std::min(restock_target(people, RS_SHOVEL, c), 1) + 1)},
    };
    // Kinds drawn at 0 are skipped; every other kind is stored as one stack.
    for (const auto &t : things)
        if (t.n > 0) store(RG_HOUSEHOLD, object(t.name, 1), t.n, x, y);
}

void restock_materials(int soc, int x, int y, int days) {
    int people, c;
    // Culture codes above 11 get no timber, though negative codes pass this test.
    if (days != RESTOCK_FIRST || !village_of(soc, people, c) || people <= 3 || c > 11) return;
    static const struct {
        const char *name;
        int row;
    } timber[] = {{"BOARD", RN_BOARD}, {"WOODEN STAKE", RN_STAKE}, {"SLENDER TREE TRUNK", RN_SLENDER}, {"LOG", RN_LOG}};
    for (const auto &t : timber) {
        // Each timber kind gets a random stack bounded by its count-table value for the culture.
        const int n = random(restock_count(t.row, c));
        if (n > 0) store(RG_TIMBER, object(t.name, 1), n, x, y);
    }
}

// ---- the whole restock ----

void socinventory(int soc, int x, int y, int days, int first) {
    // The tally is cleared first, so a run for an invalid society leaves it all zero.
    memset(&tally, 0, sizeof tally);
    if (soc < 1) return;
    // A first stocking replaces days with RESTOCK_FIRST and skips consumption. Otherwise
    // consumption runs before any class, so goods used up while away are gone before the held
    // counts are taken.
    if (first) days = RESTOCK_FIRST;
    else consumption(socpopulation(soc), x, y, days);
    restock_fur(soc, x, y, days);
    restock_grain(soc, x, y, days);
    foodreserves(soc, x, y, days);
    restock_food(soc, x, y, days);
    restock_lux(soc, x, y, days);
    restock_armours(soc, x, y, days);
    restock_tools(soc, x, y, days);
    restock_weapons(soc, x, y, days);
    // Treasure, household things and timber come only at the first stocking; each class also
    // checks this itself.
    if (days != RESTOCK_FIRST) return;
    restock_valuables(soc, x, y, days);
    restock_basictools(soc, x, y, days);
    restock_materials(soc, x, y, days);
}
