// src/activities/survival.cpp -- building a fire, cutting branches and twigs, making a hole in the
// ice, and lighting a carried light.
#include "activities/survival.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "activities/actions.h"
#include "activities/activities.h"
#include "activities/magic.h"
#include "creatures/skills.h"
#include "activities/spirits.h"
#include "core/commandcodes.h"
#include "base/debuglog.h"
#include "base/ownlib.h"
#include "base/ui.h"
#include "maps/burning.h"
#include "maps/spiritdata.h"
#include "core/datafunc.h"
#include "core/harnrule.h"
#include "core/notes.h"
#include "core/obj_func.h"
#include "core/player.h"
#include "core/records.h"
#include "core/spend.h"
#include "core/tekstit.h"
#include "core/weather.h"
#include "creatures/body.h"
#include "creatures/breaches.h"
#include "creatures/condition.h"
#include "core/creatures.h"
#include "items/items.h"
#include "items/matching.h"
#include "items/materials.h"
#include "items/quality.h"
#include "items/inventory.h"
#include "maps/area.h"
#include "maps/mapquery.h"
#include "maps/maps.h"
#include "maps/mapunit.h"
#include "maps/movement.h"
#include "maps/picker.h"
#include "maps/rooms.h"
#include "maps/sight.h"
#include "maps/water.h"
#include "core/tehtavat.h"
#include "core/worldservices.h"

// CH_ values are compared with map characters read or picked here, MEANS_ values are passed to
// taikakeino_tuttu, and the rest are thresholds and the fixed starting fuel that SURVIVAL_fire
// uses.
enum {
    CH_FIREPLACE_A = 4, CH_FIREPLACE_B = 5, CH_BIRCH = 10,
    MEANS_FOREST_FIRE = 25, MEANS_FOREST_COVER = 225,
    ICE_FIRE_MIN = 50,             // ice this thick bears a fire
    FIREPLACE_FUEL_MIN = 10,
    PLAYER_FIRE_FUEL = 10,
};

// ---- helpers ------------------------------------------------------------------------------------

static bool within_one(int x, int y, int px, int py) { return abs(x - px) <= 1 && abs(y - py) <= 1; }

// A pool record of the type within one square of the player; -1 none.
static int record_beside_player(int type) {
    // Scans every record up to data_end and returns the first match. within_one also accepts
    // diagonals and the player's own square, so the search covers the 3x3 block around the player.
    for (int i = 0, end = data_end(); i < end; i++) {
        const DataStruct &d = Data[i];
        if (d.type == type && within_one(d.x, d.y, PlayerX, PlayerY)) return i;
    }
    return -1;
}

// The pack slot of a lit light other than `except`; -1 none.
static int lit_light_slot(int except) {
    // Skipping `except` lets light() ask whether some other light is burning. A state of 1 is the
    // lit state that light() writes.
    for (int s = 0; s < PLR_SLOTS; s++) {
        if (s == except || Plr.inv_count[s] <= 0 || Plr.inv_obj[s] == 0) continue;
        const ItemStruct it = ObjToItem(Plr.inv_obj[s]);
        if (it.type == IT_TOOL && it.subtype == ST_LIGHT && it.state == 1) return s;
    }
    return -1;
}

// The pieces of an object id lying within one square of x, y.
static int pieces_around(unsigned id, int x, int y) {
    int n = 0;
    // Adds the counts of all item records in the 3x3 block whose object resolves to `id`, so a
    // stack of seven counts as seven pieces.
    for (int i = 0, end = data_end(); i < end; i++) {
        const DataStruct &d = Data[i];
        if (d.type != DT_ITEM || !within_one(d.x, d.y, x, y)) continue;
        if (ObjToItem((int)d.id).id == id) n += d.count;
    }
    return n;
}

// A material list of one line of a requirement id: one tool, the best at hand, kept.
static void one_line(int id) {
    // Both the list and the working entry are cleared first, so only this one line of the
    // requirement is checked. With all three counts at 1, a single unit is asked for.
    Tyhjaa_Tarvikelista();
    Tyhjaa_Tarvike();
    Tarvike.id = (uint32_t)id;
    Tarvike.linked = (uint32_t)id;
    Tarvike.count = Tarvike.first_count = Tarvike.max_count = 1;
    Lisaa_Tarvike();
}

// Fills the one %s of fmt into a 300-character buffer, and snprintf cuts longer text short.
static void note_f(const char *fmt, const char *what) {
    char line[300];
    snprintf(line, sizeof line, fmt, what);
    Note(line);
}

// ---- fire -----------------------------------------------------------------------------------------

void SetFireBurning(int x, int y, int fuel) {
    if (!in_grid(x, y)) return;   // a square a damaged work record names is no place for a fire
    // The loop does not stop at the first match. When a square holds several remains records, the
    // last one wins, and its id and day carry over into the new fire.
    int remains = -1;
    for (int i = 0, end = data_end(); i < end; i++) {
        const DataStruct &d = Data[i];
        if (d.type == DT_FIRE_REMAINS && d.x == x && d.y == y) remains = i;
    }
    // Negative fuel is stored as 0. Fuel above 65535 is capped to fit the 16-bit count, so 70000
    // becomes 65535.
    if (fuel < 0) fuel = 0;
    ClearDTEMP();
    DTEMP.type = DT_FIRE;
    DTEMP.x = (uint16_t)x;
    DTEMP.y = (uint16_t)y;
    DTEMP.count = (uint16_t)(fuel > 65535 ? 65535 : fuel);
    DTEMP.id = remains >= 0 ? Data[remains].id : 0;
    const int heat = lampoarvo(x, y, 0);
    // The heat reading is clamped to 0..255 to fit the 8-bit flags field.
    DTEMP.flags = (uint8_t)(heat < 0 ? 0 : heat > 255 ? 255 : heat);
    // A fire lit on old remains keeps their day, while a fire on a fresh square takes the current
    // day number.
    DTEMP.day = remains >= 0 ? Data[remains].day : (uint16_t)Plr.daynumber;
    DTEMP.spent_minutes = Plr.minutes;
    SetDTEMP(-1);
    // Goods near the fire get the unclamped-at-the-top fuel value as minutes of smoking care.
    SmokePreparingGoods(x, y, fuel);
}

// The lighting roll: a plain success roll, sure beside a fire, warm embers or a lit light.
static int lighting_roll() {
    // The roll is always made, but each helper nearby overrides it with a critical success. The
    // order of checks is fire, then embers, then a lit light, and only the first two call
    // breachrun_mischief.
    int roll = SuccessRoll(0, 50);
    if (record_beside_player(DT_FIRE) >= 0) {
        Note("_The nearby fire helps to start this one.");
        breachrun_mischief(0, ACTION_BUILD_FIRE, 5);
        return SR_CRITSUCCESS;
    }
    for (int i = 0, end = data_end(); i < end; i++) {
        const DataStruct &d = Data[i];
        if (d.type != DT_FIRE_REMAINS || !within_one(d.x, d.y, PlayerX, PlayerY)) continue;
        // Remains help only when they are closer than 2 and RemainsHeat is above 10. Cold ashes
        // fall through to the light check.
        if (koordinaattien_vali(d.x, d.y, PlayerX, PlayerY) < 2 && RemainsHeat(d.x, d.y) > 10) {
            Note("_Embers from the nearby burnt-out fire helps to start this one.");
            breachrun_mischief(0, ACTION_BUILD_FIRE, 5);
            return SR_CRITSUCCESS;
        }
    }
    const int slot = lit_light_slot(-1);
    if (slot >= 0) {
        note_f("_You use the %s to start the fire.", ekuvaus(Plr.inv_obj[slot], 1, 0));
        return SR_CRITSUCCESS;
    }
    return roll;
}

int SURVIVAL_fire() {
    // A nonzero answer from puuhausvammaus ends the action before any location is picked. Every
    // path of this function returns 0.
    if (puuhausvammaus(CRE_PLAYER, 48, 0, txt_toimia(ACTION_BUILD_FIRE))) return 0;
    // Emergency is read once, before the picker, and later quadruples the lighting time.
    const int emergency = PVAM_EMERGENCY;
    const int c = ValitseLokaatio(PICK_DIRECTION | PICK_UNSEEN, "where to build a fire");
    if (!c) return 0;
    const int x = GeneralX, y = GeneralY;
    // A fireplace square skips the open-ground and ice test. Other squares that are not open must
    // carry ice: 0 gives the open-space notes, and 30 gives the thin-ice note.
    const bool fireplace = c == CH_FIREPLACE_A || c == CH_FIREPLACE_B;
    if (!fireplace && !terrain_flag(c, TF_OPEN)) {
        const int ice = ice_thickness_true(x, y);
        if (ice <= 0) {
            Note("!You can't build a fire over there.");
            Note("_There should be an open space or a fireplace.");
            return 0;
        }
        if (ice < ICE_FIRE_MIN) {
            Note("!Trying to build a fire on such a thin ice is not a good idea.");
            return 0;
        }
    }
    // Called with an empty tag, PolttoTarkistus gives the fuel amount. Called with "[light]", it
    // gives -1, 0 or -2 for what is still lacking, and any other value lets the fire go ahead.
    const int fuel = PolttoTarkistus(x, y, 0, "");
    if (fuel <= 0) {
        Note("!There's nothing to set on fire.");
        Note("_Place some firewood over there first and then try to build a fire.");
        return 0;
    }
    switch (PolttoTarkistus(x, y, 0, "[light]")) {
    case -1: Note(MSG("FIRE_NEEDS_MORE_KINDLING")); return 0;
    case 0: Note(MSG("FIRE_NEEDS_FIREWOOD")); return 0;
    case -2: Note(MSG("FIRE_NEEDS_KINDLING")); return 0;
    default: break;
    }
    // Outside a fireplace, breachrun_mischief runs only when the square holds no earlier fire
    // remains. A fireplace needs at least FIREPLACE_FUEL_MIN of fuel instead.
    if (!fireplace) {
        if (get_datatype(DT_FIRE_REMAINS, x, y) < 0) breachrun_mischief(0, ACTION_BUILD_FIRE, 2);
    } else if (fuel < FIREPLACE_FUEL_MIN) {
        Note("!Fireplace needs to be filled with more firewood in order to get it heated up properly.");
        return 0;
    }
    const int roll = lighting_roll();
    // If d6 gives 3, the time is 7 minutes, or 28 in an emergency. A result of 9 would give 1,
    // which the floor raises to 2.
    int minutes = 10 - d6(roll);
    if (minutes < 2) minutes = 2;
    if (emergency) minutes *= 4;
    Heading();
    // A failed try costs its minutes as well.
    if (!realbasicspend(minutes, 0, "building a fire", 0)) return 0;
    // Failure is judged only after the minutes are spent, so a failed try still costs time.
    if (roll < SR_SUCCESS) {
        Note(MSG("FIRE_FAILED"));
        return 0;
    }
    Note(MSG("FIRE_MADE"));
    // Attracting the spirit needs the means to be known and exactly 7 spruce twig pieces around
    // the fire square. Six or eight pieces do not count.
    if (taikakeino_tuttu(MEANS_FOREST_FIRE, 0) && pieces_around(OID_SPRUCE_TWIG, x, y) == 7) {
        set_SpiritData_attract(x, y, SPIRIT_FOREST_MAID);
        world_services.course_task_check(11);
    }
    if (taikakeino_tuttu(MEANS_FOREST_COVER, 0)) taikatarkistus_metsanpeittonuotio(x, y);
    SetFireBurning(x, y, PLAYER_FIRE_FUEL);
    world_services.course_task_check(4);
    Heading();
    UPDATE_SCREEN = 1;
    return 0;
}

// ---- branches and twigs -------------------------------------------------------------------------

int SURVIVAL_branches() {
    if (puuhausvammaus(CRE_PLAYER, 8, 2, txt_toimia(ACTION_CUT_BRANCHES))) return 0;
    // The square ahead is tried first, and the player is asked for a direction only when that
    // square is not a tree. The test is repeated below because the picked square may not be a tree
    // either.
    int x = PlayerX + Heds_x(PlayerDir), y = PlayerY + Heds_y(PlayerDir);
    if (!terrain_flag(get_mapchar(x, y), TF_TREE)) {
        if (!OtaKohta_Suunta("preferred tree")) return 0;
        x = GeneralX;
        y = GeneralY;
    }
    const int c = get_mapchar(x, y);
    if (!terrain_flag(c, TF_TREE)) {
        Note("!There's no tree!");
        return 0;
    }
    const bool spruce = terrain_flag(c, TF_SPRUCE) != 0;
    const char *product = spruce ? "SPRUCE TWIG" : "BRANCH";
    const char *called = spruce ? "spruce twigs" : "branches";
    // Cutting needs one tool of the OID_CUTTING_OR_HAND line. If the list check fails, anything
    // already taken is put back.
    one_line(OID_CUTTING_OR_HAND);
    if (!Kay_Tarvikelista(Toiminta(ACTION_CUT_BRANCHES))) {
        Palauta_Kaytetyt_Tarvikkeet();
        return 0;
    }
    // The base of 10 minutes is scaled by the rating of the tool chosen from the list.
    const int minutes = tyoaikamuutos(10, Tarvikelista_Tyokalukelpoisuus(-1), SR_SUCCESS);
    AsetaPonnistelu(CRE_PLAYER, 2);
    // A birch with a leaf level below 5 gives branches. A level above 49 gives leafy twigs.
    // Anything in between keeps branches, with the note chosen by month: level 30 in month 9 gives
    // the "too old" note.
    if (c == CH_BIRCH) {
        const int leaves = birch_leaf_level();
        if (leaves < 5) {
            Note("_The birch is leafless, so mere branches can be collected.");
        } else if (leaves > 49) {
            product = "BIRCH TWIG";
            called = "leafy birch twigs";
        } else if (Plr.month > 8) {
            Note("_Leaves of the birch are too old for collecting leafy birch twigs anymore.");
        } else {
            Note("_Leaves of the birch aren't big enough to collect leafy birch twigs just yet.");
        }
    }
    // If the minutes are not all spent, the tool taken from the list is returned.
    if (!realbasicspend(minutes, 0, txt_toimia(ACTION_CUT_BRANCHES), 0)) {
        Palauta_Kaytetyt_Tarvikkeet();
        return 0;
    }
    const int row = object(product, 1);
    // The pieces land on the player's own square, not on the tree's square, and a ground record is
    // made only for a positive object row.
    if (row > 0) set_data(DT_ITEM, PlayerX, PlayerY, row, 10 + random(10));
    note_f("+You finished cutting the %s. They are lying beside you on the ground.", called);
    UPDATE_SCREEN = 1;
    return 0;
}

// ---- a hole in the ice ----------------------------------------------------------------------------

int SURVIVAL_icehole() {
    if (non_outdoor()) return 0;
    int x = PlayerX, y = PlayerY;
    // The player's own square is used only when it already has a visible icehole record. Otherwise
    // a direction is asked for.
    const int here = get_datatype(DT_ICEHOLE, x, y);
    if (here < 0 || !See(x, y)) {
        if (!OtaKohta_Suunta("where to make a hole")) return 0;
        x = GeneralX;
        y = GeneralY;
    }
    const int thickness = ice_thickness_true(x, y);
    if (thickness <= 0) {
        Note("!There's no ice!");
        return 0;
    }
    // The injury check comes after the ice is confirmed, so a square without ice gives its note
    // first.
    if (puuhausvammaus(CRE_PLAYER, 36, 5, txt_toimia(ACTION_ICE_HOLE))) return 0;
    const int emergency = PVAM_EMERGENCY;
    one_line(OID_ICE_BREAKER);
    // Ice thinner than 10 needs no tool, and the time is figured with a full rating of 100.
    int rating = 100;
    if (thickness >= 10) {
        if (!Kay_Tarvikelista(Toiminta(ACTION_ICE_HOLE))) {
            Palauta_Kaytetyt_Tarvikkeet();
            return 0;
        }
        rating = Tarvikelista_Tyokalukelpoisuus(-1);
    }
    // Thickness 50 gives a base of 2 minutes before tool scaling, and anything under 20 gives 0. A
    // zero result is replaced by 20 to 40 seconds, in steps of 10.
    int minutes = tyoaikamuutos(thickness / 20, rating, SR_SUCCESS);
    int seconds = minutes == 0 ? 2 * (10 + 5 * random(3)) : 0;
    // Emergency replaces the seconds with 9 per minute and triples the minutes. For example, 2
    // minutes become 6 minutes and 18 seconds.
    if (emergency) {
        seconds = 9 * minutes;
        minutes *= 3;
    }
    AsetaPonnistelu(CRE_PLAYER, 5);
    if (!realbasicspend(minutes, seconds, txt_toimia(ACTION_ICE_HOLE), 0)) {
        if (thickness >= 10) Palauta_Kaytetyt_Tarvikkeet();   // thin ice took no tool
        return 0;
    }
    // The ice breaks only after all the time is spent.
    do_break_ice(x, y);
    Note("You made a hole in the ice.");
    UPDATE_SCREEN = 1;
    return 0;
}

// ---- a carried light ----------------------------------------------------------------------------

void light(int slot, int on) {
    // Empty or out-of-range slots are ignored without any note.
    if (slot < 0 || slot >= PLR_SLOTS || Plr.inv_count[slot] <= 0 || Plr.inv_obj[slot] == 0) return;
    // A light of the catalogue gets its own record first: the row itself is never lit.
    if ((Plr.inv_obj[slot] < OBJ_PLAYER_FIRST || Plr.inv_obj[slot] > OBJ_PLAYER_LAST) && !Slotista_Uniikki(slot)) return;
    // `it` is a working copy. Every branch, including putting out, burnt out and a failed
    // lighting, is written back at the end through Temp_Item.
    ItemStruct it = ObjToItem(Plr.inv_obj[slot]);
    char name[41];
    item_name(it, name);
    char line[160];
    if (!on) {
        snprintf(line, sizeof line, "You put out your %s.", name);
        Note(line);
        it.state = 0;
    } else if (it.spoil == 0) {
        snprintf(line, sizeof line, "Your %s has burnt out and can't be lighted.", name);
        Note(line);
        it.state = 0;
    } else {
        bool lit = true;
        // Another lit light in the pack lights this one for free. Otherwise one fire requirement
        // is checked under the title "light a <name>". On failure the materials go back and the
        // state stays as stored.
        if (lit_light_slot(slot) < 0) {
            one_line(OID_FIRE);
            char title[100];
            snprintf(title, sizeof title, "light a %s", name);
            if (!Kay_Tarvikelista(title)) {
                Palauta_Kaytetyt_Tarvikkeet();
                lit = false;
            }
        }
        if (lit) {
            snprintf(line, sizeof line, "You light your %s.", name);
            Note(line);
            it.state = 1;
        }
    }
    // item_to_plrobj writes the edited copy back into the slot's record.
    Temp_Item = it;
    item_to_plrobj(slot);
}

// The whole Data array is walked, not only up to data_end.
void SmokePreparingGoods(int x, int y, int minutes) {
    for (DataStruct &d : Data) {
        // Only work records flagged '{' within 19 squares on each axis, and in the same room by
        // onkohuoneessa_koordinaatti, get the minutes. For example, day 100 plus 10 minutes gives
        // 110, capped at 65535.
        if (d.type != DT_WORK || d.flags != '{') continue;
        if (abs(d.x - x) > 19 || abs(d.y - y) > 19) continue;
        if (!onkohuoneessa_koordinaatti(x, y, d.x, d.y)) continue;
        const int care = (int)d.day + minutes;
        d.day = (uint16_t)(care > 65535 ? 65535 : care);
    }
}
