// src/presentation/mapthings.cpp -- the items pass: the data pool of the current map drawn row by row so
// that things in front cover things behind, with the player figure in its place among them.
#include "presentation/mapthings.h"

#include "activities/activities.h"
#include "items/plantlife.h"
#include "activities/tracking.h"
#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/spend.h"
#include "core/creatures.h"
#include "core/player.h"
#include "core/crefunc.h"
#include "creatures/crefile.h"
#include "core/carcassdesc.h"
#include "creatures/outfit.h"
#include "items/items.h"
#include "presentation/itemtiles.h"
#include "maps/area.h"
#include "maps/mapunit.h"
#include "maps/marker.h"
#include "maps/movement.h"
#include "presentation/painter.h"
#include "maps/sight.h"
#include "maps/trapdata.h"
#include "base/debuglog.h"
#include "presentation/show.h"
#include "presentation/tiles.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// Bit 2 is set on squares where a fire drew its remains underneath. fire_marks records those
// squares, and clear_fire_marks zeroes every byte in their rectangle, not only that bit.
uint8_t maailma_attrib2[MAP_BYTES];
// A tile to draw under the current record, with its own options. read_and_draw draws it once and
// empties it, and draw_record also empties it around each record.
char tiledeco_undertile[32];
tileoptionStruct undertile_TILEOPTIONs;

// Marks of the items pass are cleared where they were set, not over the whole layer.
struct MarkRect {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    void add(int x, int y) {
        if (x < x0) x0 = x;
        if (x > x1) x1 = x;
        if (y < y0) y0 = y;
        if (y > y1) y1 = y;
    }
    void clear(uint8_t *layer) {
        for (int y = y0; y <= y1; y++) memset(&layer[mapidx(x0, y)], 0, (size_t)(x1 - x0 + 1));
        *this = MarkRect();
    }
};
static MarkRect esine_marks, fire_marks;

void clear_fire_marks() { fire_marks.clear(maailma_attrib2); }

// Copy i of a multi-copy record takes entry 9 - i. Copies never exceed 10, so the index stays
// between 0 and 9.
static const int tile_siirto_x[10] = {-2, 0, -3, -4, 0, 3, -3, -4, 0, 3};
static const int tile_siirto_y[10] = {-5, -4, -3, -1, -4, -3, -1, 2, 1, 0};

// ---- services of the rule modules, as the drawing needs them ------------------------------------

// A track is drawn when the player has noticed it and stands near it.
static int player_sees_track(const DataStruct &d) {
    // The pool index comes from the record's address; a reference outside Data gives 0.
    if (&d < Data || &d >= Data + DATA_MAX) return 0;
    return PlrSeeTrackDATA((int)(&d - Data));
}
// count divided by the minutes since ready_minute, capped at 100. For example, 600 over 20 minutes
// gives 30. A ready minute now or in the future gives 0.
static int remains_heat(const DataStruct &d) {
    const long since = (long)Plr.minutes - (long)d.ready_minute;
    if (since <= 0) return 0;
    const long h = d.count / since;
    return (int)(h > 100 ? 100 : h);
}
// Codes 2 to 5 give green, blue, yellow and white; any other code gives red.
static void marker_colour(int code, int &r, int &g, int &b) {
    switch (code) {
    case 2: r = 0; g = 200; b = 0; break;
    case 3: r = 90; g = 150; b = 230; break;
    case 4: r = 240; g = 220; b = 40; break;
    case 5: r = 255; g = 255; b = 255; break;
    default: r = 230; g = 30; b = 30;
    }
}
static int fighting(const CreatureStruct &c) { return c.mode == 2 || c.mode == 99; }
static int fleeing(const CreatureStruct &c) { return c.mode == 4 || c.mode == 5 || c.mode == 7; }
// A creature's picture: its own tile name, else the picture of its graphic.
static const char *creature_tile(const CreatureStruct &c) { return tilename_of_graphic(c); }
// The item's tile (its own, else chosen by its symbol and name); an item without one, or whose tile
// is not drawn yet, is drawn as a plain thing (a missing tile is logged once).
static const char *item_tile(const ItemStruct &it) {
    const char *name = ITEM_tilename(it);
    if (!name[0]) return "it-item";
    if (tile_index_cached(name) >= 0) return name;
    static char logged[64][sizeof it.tile + 1];
    static int nlogged;
    for (int i = 0; i < nlogged; i++)
        if (strcmp(logged[i], name) == 0) return "it-item";
    if (nlogged < 64) copy_bounded(logged[nlogged++], sizeof logged[0], name);
    char text[80];
    snprintf(text, sizeof text, "no tile %s: drawn as it-item", name);
    debuglog("_system", text);
    return "it-item";
}

// A creature id of a pool record names a creature slot only when it lies inside the table.
static int creature_slot(uint32_t id) {
    // For example, CRE_DATAID + 3 gives slot 3, and ids below CRE_DATAID give -1.
    const long slot = (long)id - CRE_DATAID;
    return (slot >= 0 && slot < CRE_COUNT) ? (int)slot : -1;
}

// ---- scales and colours -------------------------------------------------------------------------

float RemainsOfFire_TileScale(int position) {
    // A position outside the pool gives full size.
    if (position < 0 || position >= DATA_MAX) return 1.0f;
    const DataStruct &d = Data[position];
    long m = 0;
    // For a burning fire, the minutes are id minus count, not below 0, plus the minutes since
    // spent_minutes; for remains they are id. Steps of 60 minutes then grow the scale from 0.4 to
    // 1.0, so 150 gives 0.6.
    if (d.type == DT_FIRE) {
        long planned = (long)d.id - (long)d.count;
        m = (planned > 0 ? planned : 0) + (long)Plr.minutes - (long)d.spent_minutes;
    } else if (d.type == DT_FIRE_REMAINS) {
        m = d.id;
    }
    if (m < 60) return 0.4f;
    if (m < 120) return 0.5f;
    if (m < 180) return 0.6f;
    if (m < 240) return 0.7f;
    if (m < 300) return 0.8f;
    if (m < 360) return 0.9f;
    if (m < 420) return 0.95f;
    return 1.0f;
}

float Fire_TileScale(int ready_minute) {
    // A zero ready minute gives a fixed 0.55. Otherwise the scale grows with the distance in
    // minutes either way from now: under an hour in four steps, then by hour, so 130 minutes gives
    // 0.6 and 10 hours or more gives 1.1.
    if (ready_minute == 0) return 0.55f;
    const long d = labs((long)Plr.minutes - (long)ready_minute);
    if (d < 16) return 0.3f;
    if (d < 31) return 0.4f;
    if (d < 46) return 0.45f;
    if (d < 60) return 0.5f;
    static const float by_hour[10] = {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f};
    const long hrs = d / 60;
    return hrs >= 10 ? 1.1f : by_hour[hrs];
}

void activate_CreTileCustomRGB(int creature) {
    if (creature < 0 || creature >= CRE_COUNT) return;
    const CreatureStruct &cr = Cre[creature];
    const int sp = (int)cr.speciescode;
    const int kind = sp == SPECIES_DOG ? 0 : sp == SPECIES_SHEEP ? 1 : sp == SPECIES_REINDEER ? 2 : (sp == SPECIES_COW || sp == SPECIES_PIG) ? 3 : -1;
    // Only dogs, sheep, reindeer, cows and pigs get a coat; any other species leaves the options
    // untouched.
    if (kind < 0) return;
    // The low three bits of socialid pick the coat row, and the next three bits, s, set its
    // strength. For example, socialid 26 gives c 2 and s 3, so a dog gets ADD with alpha 48 and
    // red 128.
    const int c = cr.socialid & 7, s = (cr.socialid >> 3) & 7;
    const int A = 12 * s + 12, B = 5 * s + 5, D = 10 * s + 12, E = 5 * s + 12, L = 2 * s;
    enum { DARK, BLEND, ADD, LIGHT };
    struct Coat { int how, alpha, r, g, b; };
    const Coat table[8][4] = {
        {{DARK, A, 0, 0, 0}, {DARK, D, 0, 0, 0}, {DARK, D, 0, 0, 0}, {ADD, A, 128, 0, 0}},
        {{BLEND, A, 160, 64, 0}, {BLEND, D, 60, 0, 0}, {BLEND, D, 60, 0, 0}, {ADD, A, 160, 64, 0}},
        {{ADD, A, 128, 0, 0}, {ADD, A, 60, 0, 0}, {ADD, A, 60, 0, 0}, {ADD, A, 128, 0, 0}},
        {{BLEND, A, 86, 101, 115}, {ADD, A, 0, 0, 115}, {ADD, A, 0, 0, 115}, {BLEND, B, 255, 255, 0}},
        {{ADD, B, 255, 255, 0}, {BLEND, E, 0, 47, 76}, {BLEND, E, 0, 47, 76}, {ADD, B, 255, 255, 0}},
        {{BLEND, A, 0, 47, 76}, {BLEND, E, 0, 47, 76}, {BLEND, E, 0, 47, 76}, {ADD, A, 0, 47, 76}},
        {{BLEND, A, 110, 44, 0}, {BLEND, D, 110, 44, 0}, {LIGHT, L, 0, 0, 0}, {BLEND, A, 110, 44, 0}},
        {{LIGHT, L, 0, 0, 0}, {LIGHT, L, 0, 0, 0}, {LIGHT, L, 0, 0, 0}, {LIGHT, L, 0, 0, 0}},
    };
    const Coat &k = table[c][kind];
    switch (k.how) {
    case DARK: TILEOPTION_BlackAlpha = k.alpha; break;
    case LIGHT: TILEOPTION_Lighten = k.alpha; break;
    case ADD: TILEOPTION_customRGBalpha = (uint8_t)k.alpha; break;
    case BLEND: TILEOPTION_customRGBblendAlpha = (uint8_t)k.alpha; break;
    }
    // Only the colour methods set the colour; DARK and LIGHT set a single strength.
    if (k.how == ADD || k.how == BLEND) {
        TILEOPTION_r = k.r;
        TILEOPTION_g = k.g;
        TILEOPTION_b = k.b;
    }
}

// ---- the options each drawing starts from ------------------------------------------------------

// Every option a map drawing reads set as for a plain picture: no size, colour, shade, turn, shift or
// jitter of whatever was drawn or only read before. Each record and the player figure start from it,
// and leave it behind them, whichever way they end.
static void plain_options() {
    tileoptionStruct o{};
    o.Alpha = o.WhiteAlpha = o.BlackAlpha = o.RedAlpha = o.BlueAlpha = 255;
    o.scale = 1.0f;
    SetTILEOPTIONs(o);
    tile_x_siirto = tile_y_siirto = 0;
}

// ---- the player figure ----------------------------------------------------------------------------

static void draw_figure(int k) {
    // k == 1 draws only the direction tile of the player.
    if (k == 1) {
        if (OXATILEID_pcdirs >= 0) DrawOxaTile(OXATILEID_pcdirs, PlayerDir, 0, 30, 30, 0);
        return;
    }
    if (SPENDING > 0) TILEOPTION_rndbounce = 1;
    // The frame starts from PlayerDir. Posture 1 selects frame 8, mode 2 adds 11 and mode 4 adds
    // 19, so direction 3 in mode 2 uses frame 14. Skis go under the figure and the flee mark over
    // it.
    const int mode = Plr.movement_mode;
    if (mode == 7 && OXATILEID_it_skis >= 0) DrawOxaTile(OXATILEID_it_skis, PlayerDir + 1, 0, 30, 30, 0);
    const int tile = Plr.sex == 2 ? OXATILEID_pc_female : OXATILEID_pc_male;
    int frame = PlayerDir;
    if (Plr.posture == 1) frame = 8;
    else if (mode == 2) frame += 11;
    else if (mode == 4) frame += 19;
    if (LURK) {
        TILEOPTION_customRGBalpha = 96;
        TILEOPTION_r = 0;
        TILEOPTION_g = 128;
        TILEOPTION_b = 0;
    }
    if (tile >= 0) DrawOxaTile(tile, frame, 0, 30, 30, 0);
    // Bounce is switched off before the flee mark so the mark is not jittered.
    TILEOPTION_rndbounce = 0;
    if (RUNNING && OXATILEID_flee >= 0) DrawOxaTile(OXATILEID_flee, 0, 0, 30, 30, 0);
}

// Plain options before and after, so the figure neither takes options from a record nor passes its
// own on.
void DrawPC(int k) {
    plain_options();
    draw_figure(k);
    plain_options();
}

// ---- one record -----------------------------------------------------------------------------------

struct Drawing {
    const char *tile = nullptr;    // tile name; nullptr draws nothing
    int frame = 0, fallback = 0;
    int copies = 1;
    int outline = 0;
    bool figure = false;           // creatures, tracks and world figures: one copy or the tracks' copies
    const char *marks[4] = {nullptr, nullptr, nullptr, nullptr};
    bool redraw_terrain = false;   // a fire inside a fireplace: the fireplace goes over it
    int facing = -1;
    bool mark_square = true;       // tracks and building work leave esine_maailma alone
    int rotate_step = 0;           // tracks turned further per copy
};

// Takes the first free slot; a fifth mark is dropped.
static void add_mark(Drawing &dr, const char *name) {
    for (const char *&m : dr.marks)
        if (!m) {
            m = name;
            return;
        }
}

// Null for an index outside the table; null marks are skipped when drawn.
static const char *name_of(int index) { return (index >= 0 && index < OXATILE_MAX) ? OxaTiles[index].name : nullptr; }

// One record read and drawn; it may stop anywhere, its options set or not: draw_record clears them.
static void read_and_draw(int pos, int flag) {
    DataStruct &d = Data[pos];
    const int x = d.x, y = d.y;
    const size_t sq = mapidx(x, y);
    // ':' hides every record. 'Q' terrain hides all but creatures. '&', set where a creature was
    // drawn, leaves only creatures and carcasses.
    const int attr = maailma_attrib[sq];
    if (attr == ':') return;
    if (maailma[sq] == 'Q' && d.type != DT_CREATURE) return;
    if (attr == '&' && d.type != DT_CREATURE && d.type != DT_CARCASS) return;
    // Holes in the ice lie under the surface overlays: only the first pass draws them.
    const bool ice_hole = d.type == DT_ICEHOLE || d.type == DT_OPENWATER;
    // Flag 128 draws only ice holes and open water; any other flag draws everything else.
    if ((flag == 128) != ice_hole) return;

    // Counts above 10 become 9 and counts below 1 become 1, so 25 gives 9 copies and 0 gives 1.
    const int n = d.count <= 10 ? d.count : 9;
    Drawing dr;
    dr.copies = n < 1 ? 1 : n;
    ItemStruct it, shown;   // the record's item, and the one whose tile is drawn

    switch (d.type) {
    case DT_ITEM:
    case DT_WORK:
    case 7: {
        if (!AnyObjToObj((int)d.id)) return;
        // The record's item is copied out of Item before the vessel lookup, whose result is also
        // read from Item.
        it = Item;
        if (it.vessel && AnyObjToObj((int)it.vessel)) {
            shown = Item;
            dr.tile = item_tile(shown);
        } else {
            shown = it;
            dr.tile = item_tile(shown);
            switch (it.id) {
            case 408: dr.frame = 2; break;
            case 416: dr.frame = 1; if (maailma[sq] == 18) TILEOPTION_Y_MOVE = -18; break;
            case 434: dr.frame = 7; dr.fallback = 5; break;
            case 436: dr.frame = 6; dr.fallback = 4; break;
            case 437: dr.frame = 8; dr.fallback = 6; break;
            case 820: case 821: if (d.flags >= 1 && d.flags <= 8) dr.frame = d.flags; break;
            }
            if (it.type == IT_PLANT) {
                TILEOPTION_BlackAlpha = 60;
                dr.frame = 4;
                dr.fallback = 2;
                add_mark(dr, name_of(OXATILEID_flee));
            }
        }
        if (d.type == 7) dr.copies = 1;
        if (it.plantname >= 2) dr.outline = TILE_OUTLINE;   // a plant not identified
        if (d.type == DT_WORK && d.owner) TILEOPTION_Lighten = 64;
        break;
    }
    case DT_CREATURE: {
        const int c = creature_slot(d.id);
        if (c < 0) return;
        const CreatureStruct &cr = Cre[c];
        // The square is marked for later records of this pass even when the creature is not drawn.
        // layer_rows_written is told the one row that changed.
        maailma_attrib[sq] = '&';
        layer_rows_written(maailma_attrib, y, y);
        dr.figure = true;
        dr.tile = creature_tile(cr);
        const bool lying = cr.posture == 1 || cr.posture == 3 || cr.posture == 4;
        const bool asleep = cr.mode == CM_ASLEEP;
        if (!lying && !asleep) {
            if (fighting(cr)) add_mark(dr, "cur-agg");
            else if (fleeing(cr)) add_mark(dr, name_of(OXATILEID_flee));
        }
        if (lying || asleep) dr.frame = 8;
        if (asleep) add_mark(dr, "cur-zzz");
        bool half = false;
        const int ch = maailma[sq];
        // Creatures in open water or up a tree are drawn half, which adds 11 to the direction
        // frame, so direction 2 in water gives frame 13.
        if (terrain_flag(ch, TF_WATER) && avovesi(x, y) && cr.korkeus != 100 && !asleep && cr.posture != 4 && !onko_NPC_lintu(c))
            half = true;
        if (cr.korkeus > 0 && terrain_flag(ch, TF_TREE)) {
            half = true;
            tile_y_siirto = -8;
        }
        if (!asleep && !lying) {
            TILEOPTION_rndbounce = 1;
            if (cr.Suunta >= 0 && cr.Suunta <= 7) dr.frame = cr.Suunta + (half || cr.korkeus == 100 ? 11 : 0);
        }
        TILEOPTION_scale = (cr.sexage & 2) ? Cre_TileScale(c) : 1.0f;
        activate_CreTileCustomRGB(c);
        // Returning here leaves options set; draw_record clears them.
        if (cr.korkeus == -100 && !DEBUG_INFO) return;   // under water: seen only with the debug details
        if (cr.Suunta >= 0 && cr.Suunta <= 7) dr.facing = cr.Suunta;
        break;
    }
    case DT_FIRE: {
        dr.tile = "fire";
        TILEOPTION_scale = Fire_TileScale((int)d.ready_minute);
        dr.frame = random(3);
        VIEW_ANIMATES = 1;
        const int ch = maailma[sq];
        // On terrain 4, 5 or 41, the fire is capped at half size and the terrain is painted over
        // it afterward. Elsewhere the remains tile goes under it at its own scale, and the square
        // is flagged in maailma_attrib2.
        if (ch == 4 || ch == 5 || ch == 41) {
            if (TILEOPTION_scale > 0.5f) TILEOPTION_scale = 0.5f;
            dr.redraw_terrain = true;
        } else {
            copy_bounded(tiledeco_undertile, sizeof tiledeco_undertile, "remofire");
            undertile_TILEOPTIONs = GetTILEOPTIONs();
            undertile_TILEOPTIONs.scale = RemainsOfFire_TileScale(pos);
            maailma_attrib2[sq] |= 2;
            fire_marks.add(x, y);
        }
        break;
    }
    case DT_PLANT:
    case DT_HERB_B: {
        if (!AnyObjToObj((int)d.id)) return;
        it = shown = Item;
        dr.tile = item_tile(shown);
        // Plants are drawn as at most 8 copies.
        dr.copies = n > 8 ? 8 : (n < 1 ? 1 : n);
        if (it.plantname >= 2) dr.outline = TILE_OUTLINE;   // a plant not identified
        if (d.type == DT_HERB_B) {
            TILEOPTION_BlackAlpha = d.flags == 'd' ? 100 : 60;
            dr.frame = it.id == OID_MUSHROOM ? 3 : 5;
            dr.fallback = 1;
            break;
        }
        // The black shade is eight times the wilting value. With flags 0, a cereal uses frame 2
        // before 61 growth days and 3 after; any other plant uses 1 before 31 and 2 after.
        TILEOPTION_BlackAlpha = 8 * KASVIDATA_kuihtumisarvo(pos);
        if (d.flags == 0)
            dr.frame = it.id == OID_CEREAL ? (KASVIDATA_kasvupaivat(pos) < 61 ? 2 : 3) : (KASVIDATA_kasvupaivat(pos) < 31 ? 1 : 2);
        else
            dr.frame = it.id == OID_CEREAL ? 4 : ((it.state == 0 || Plr.daynumber <= (uint32_t)((it.state & 7) * 7 + d.ready_day)) ? 3 : 4);
        // A hidden mushroom is not drawn; other hidden plants show as prepared soil.
        if (d.day != 0 && !onko_KASVI_nakyvissa(pos)) {
            if (it.id == OID_MUSHROOM) return;
            dr.tile = "ter-prepsoil";
            TILEOPTION_Y_MOVE = 2;
            TILEOPTION_BlackAlpha = 64;
            dr.copies = 1;
            dr.frame = 0;
        }
        break;
    }
    case DT_TRACKS: {
        // Tracks are hidden when Environ is 1, under the player, on a square already marked this
        // pass, or when the player has not seen them.
        if (Environ == 1 || (x == PlayerX && y == PlayerY) || esine_maailma[sq] || !player_sees_track(d)) return;
        if (d.id >= (uint32_t)CONSTANTCRE_COUNT) return;
        dr.tile = creature_tile(ConstantCre[d.id]);
        dr.frame = 10;
        dr.figure = true;
        dr.mark_square = false;
        // For example, a 100-minute-old track starts at 205. With extra 25 it becomes ceil(102.5),
        // which is 103, and at distance 4 it becomes 83.
        int a = 255 - (int)(labs((long)d.spent_minutes - (long)Plr.minutes) / 2);
        a = a < 192 ? 192 : a > 255 ? 255 : a;
        if (d.extra < 50) {
            a = (int)std::ceil(a * d.extra / 50.0);
            if (a < 64) a = 64;
        }
        const int D = koordinaattien_vali(PlayerX, PlayerY, x, y);
        if (D == 3) a = (int)std::ceil(0.95 * a);
        else if (D == 4) a = (int)std::ceil(0.8 * a);
        else if (D == 5) a = (int)std::ceil(0.7 * a);
        TILEOPTION_Alpha = a;
        if (d.owner & 16) TILEOPTION_scale = 0.8f;
        if (d.owner & 32) TILEOPTION_scale = 1.2f;
        // The low three bits of flags pick the turn; flags above 7 turn each further copy 30
        // degrees more.
        static const int rot[8] = {90, 45, 0, -45, -90, -135, 180, 135};
        TILEOPTION_rotate = rot[d.flags & 7];
        if (d.flags > 7) dr.rotate_step = 30;
        // One copy per three counts, at least 1; more than 10 become 5, so count 36 gives 5.
        int copies = d.count / 3;
        if (copies < 1) copies = 1;
        if (copies > 10) copies = 5;
        dr.copies = copies;
        break;
    }
    case DT_ENCOUNTER: {
        if (!See_FigureInDistance(x, y, pos)) return;
        // An id of 1000 or more takes the creature index from owner instead.
        long t = d.id >= 1000 ? d.owner : (long)d.id;
        if (t < 0 || t >= CONSTANTCRE_COUNT) return;
        dr.tile = creature_tile(ConstantCre[t]);
        dr.figure = true;
        if (ConstantCre[t].sexage & 2) TILEOPTION_scale = 0.5f;
        break;
    }
    case DT_VISIBLE: {
        dr.tile = "cur-marker";
        int r, g, b;
        marker_colour((int)d.id, r, g, b);
        TILEOPTION_customrgb = 1;
        TILEOPTION_r = r;
        TILEOPTION_g = g;
        TILEOPTION_b = b;
        break;
    }
    case DT_TRAP: {
        static const struct { uint32_t id; const char *tile; } traps[] = {
            {392, "tr-lever"}, {394, "tr-deadf"}, {395, "tr-heavydf"}, {396, "tr-pitcover"}, {397, "tr-stpitcov"}};
        // An id not in the list keeps the default tile.
        dr.tile = "tr-sdeadf";
        for (auto &t : traps)
            if (t.id == d.id) dr.tile = t.tile;
        dr.copies = 1;
        if (d.flags & 2) {
            if (AnyObjToObj((int)d.id)) {
                shown = Item;
                dr.tile = item_tile(shown);
            }
            dr.frame = 1;
            add_mark(dr, "cur-traps");
        }
        // A trap marked 'e' with no creature on its square is released and drawn with frame 1.
        if (d.extra == 'd') add_mark(dr, "cur-traps");
        else if (d.extra == 0) dr.frame = 1;
        else if (d.extra == 'e' && get_datatype(DT_CREATURE, x, y) == -1) {
            PaastaAnsa(pos);   // it holds nobody any more: let it go
            dr.frame = 1;
        }
        else dr.frame = 0;
        break;
    }
    case DT_NET:
        if (!AnyObjToObj((int)d.id)) return;
        shown = Item;
        dr.tile = item_tile(shown);
        dr.copies = 1;
        break;
    case DT_CARCASS: {
        const int c = creature_slot(d.id);
        if (c < 0) return;
        dr.tile = creature_tile(Cre[c]);
        dr.frame = 8;
        dr.figure = true;
        // The blood tile is drawn at once, under the carcass.
        TileDraw_named("blood", 0, 0, view_col(x), view_row(y), 0);
        // Eaten, skinned and burnt carcasses take their tint; an untouched one keeps its coat.
        const auto channel = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
        bool tinted = false;
        const int eaten = pctEaten_carcass(c, nullptr, 0);
        if (eaten) {
            TILEOPTION_r = 230;
            TILEOPTION_g = TILEOPTION_b = channel(2 * (105 - eaten));
            tinted = true;
        }
        if (is_carcass_skinned(Cre[c])) {
            TILEOPTION_r = 250;
            TILEOPTION_g = TILEOPTION_b = 20;
            tinted = true;
        }
        const int burnt = pctBurnt_carcass(Cre[c], nullptr, 0);
        if (burnt) {
            TILEOPTION_r = channel(2 * (115 - burnt));
            TILEOPTION_g = TILEOPTION_b = channel(2 * (105 - burnt));
            tinted = true;
        }
        if (tinted) TILEOPTION_customrgb = 1;
        else activate_CreTileCustomRGB(c);
        if (Cre[c].sexage & 2) TILEOPTION_scale = Cre_TileScale(c);
        break;
    }
    case DT_ICEHOLE:
        // Flags above 50 hide the hole. The lightening is 100 plus 4 times flags, capped at 230,
        // so flags 20 gives 180.
        if (d.flags > 50) return;
        dr.tile = "ter-icehole";
        TILEOPTION_Lighten = 4 * d.flags + 100 > 230 ? 230 : 4 * d.flags + 100;
        dr.copies = 1;
        break;
    case DT_OPENWATER:
        dr.tile = "ter-icehole";
        dr.copies = 1;
        break;
    case DT_FIRE_REMAINS: {
        const int h = remains_heat(d);
        dr.copies = 1;
        TILEOPTION_scale = RemainsOfFire_TileScale(pos);
        dr.tile = "remofire";
        // Heat above 10 draws embers over the remains tile. Their scale is heat over 100, clamped
        // to 0.4 to 1.0, and their red is re-rolled on each drawing, so heat 30 gives scale 0.4
        // and red 94 plus random(90).
        if (h > 10) {
            copy_bounded(tiledeco_undertile, sizeof tiledeco_undertile, "remofire");
            undertile_TILEOPTIONs = GetTILEOPTIONs();
            dr.tile = "embers";
            float s = h / 100.0f;
            TILEOPTION_scale = s < 0.4f ? 0.4f : s > 1.0f ? 1.0f : s;
            TILEOPTION_customrgb = 1;
            TILEOPTION_r = h + 64 + random(90);
            VIEW_ANIMATES = 1;
            TILEOPTION_g = TILEOPTION_b = 255;
        }
        const int ch = maailma[sq];
        if (ch == 4 || ch == 5 || ch == 41) dr.redraw_terrain = true;
        break;
    }
    case DT_COUNTED:
        dr.tile = "blood";
        dr.copies = 1;
        break;
    case DT_PAUSED_BUILDING:
        // Ids above 255 are not drawn.
        if (d.id > 255) return;
        dr.tile = terrain_tilename((int)d.id);
        TILEOPTION_Lighten = 64;
        dr.copies = 1;
        dr.mark_square = false;
        break;
    default:
        return;
    }
    if (!dr.tile || !dr.tile[0]) return;

    int col = view_col(x), row = view_row(y);
    // When hallucinating, every record gets a random tint. One in 25 loses figure mode, and one in
    // 10 moves up to one cell and uses frame 8. All of this happens before the view check.
    if (Plr.hallucinating) {
        if (random(25) == 0) dr.figure = false;
        TILEOPTION_customRGBalpha = (uint8_t)random(128);
        TILEOPTION_r = random(255);
        TILEOPTION_g = random(255);
        TILEOPTION_b = random(255);
        if (random(10) == 0) {
            col += random(3) - 1;
            row += random(3) - 1;
            dr.frame = 8;
        }
    }
    if (!in_view(x, y)) return;

    // The under tile is drawn with its own saved options, and then the record's options come back.
    if (tiledeco_undertile[0]) {
        tileoptionStruct keep = GetTILEOPTIONs();
        SetTILEOPTIONs(undertile_TILEOPTIONs);
        TileDraw_named(tiledeco_undertile, 0, 0, col, row, 0);
        tiledeco_undertile[0] = 0;
        SetTILEOPTIONs(keep);
    }

    const int id = tile_index_cached(dr.tile);
    int frame = dr.frame;
    if (id >= 0 && frame >= OxaTiles[id].frames && dr.fallback) frame = dr.fallback;
    // Each copy is shifted by the offset tables and starts again from the record's options; the
    // last copy is followed by plain_options instead.
    if (!dr.figure) {
        const int copies = dr.copies;
        for (int i = 0; i < copies; i++) {
            tileoptionStruct keep = GetTILEOPTIONs();
            if (copies > 1) {
                tile_x_siirto = tile_siirto_x[9 - i];
                tile_y_siirto = tile_siirto_y[9 - i];
            }
            DrawOxaTile(id, frame, 0, col, row, dr.outline);
            if (i + 1 < copies) SetTILEOPTIONs(keep);
        }
    } else {
        const int copies = dr.copies;
        for (int i = 0; i < copies; i++) {
            tileoptionStruct keep = GetTILEOPTIONs();
            DrawOxaTile(id, frame, 0, col, row, 0);
            if (i + 1 < copies) {
                SetTILEOPTIONs(keep);
                TILEOPTION_rotate += dr.rotate_step;
            }
        }
    }
    // Reset first so the marks and overlays are drawn plain.
    plain_options();
    for (const char *m : dr.marks)
        if (m) TileDraw_named(m, 0, 0, col, row, 0);
    if (dr.redraw_terrain) piirra_maatile(x, y, 0, "", 0, 0, PAINT_STANDING);
    if (dr.facing >= 0 && OXATILEID_facedirs >= 0) DrawOxaTile(OXATILEID_facedirs, dr.facing, 0, col, row, 0);
    // The esine_maailma mark hides tracks on this square later in the pass. Any record except a
    // fire clears bit 2 of maailma_attrib2.
    if (dr.mark_square) {
        esine_maailma[sq] = 1;
        esine_marks.add(x, y);
        if (d.type != DT_FIRE) maailma_attrib2[sq] &= (uint8_t)~2;
        if (d.type != DT_CREATURE && d.type != DT_TRACKS && d.type != DT_ENCOUNTER && d.type != 30) {
            maailma_attrib[sq] = '!';
            layer_rows_written(maailma_attrib, y, y);
        }
    }
}

// Plain options and an empty under tile on both sides keep one record's settings out of the next,
// whichever return read_and_draw took.
static void draw_record(int pos, int flag) {
    plain_options();
    tiledeco_undertile[0] = 0;
    read_and_draw(pos, flag);
    plain_options();
    tiledeco_undertile[0] = 0;
}

// World map: traps, nets and dwellings the player left in visited cells.
static void world_marks() {
    // Collects at most 450 entries within half the view of the player. An entry with x 0, or with
    // no trap or dwelling bits, is skipped. Squares that read_and_draw would hide are skipped too.
    static int found[450];
    int count = 0;
    const int hw = mapDim.half_w, hh = mapDim.half_h;
    for (int i = 0; i < ZOOMEXTRA_COUNT && count < 450; i++) {
        const ZoomExtraStruct &z = ZoomExtra[i];
        if (z.x == 0 || (z.trapflags == 0 && z.dwelling == 0)) continue;
        if (abs(z.x - PlayerX) > hw || abs(z.y - PlayerY) > hh) continue;
        found[count++] = i;
    }
    for (int k = 0; k < count; k++) {
        const ZoomExtraStruct &z = ZoomExtra[found[k]];
        if (!in_grid(z.x, z.y) || !in_view(z.x, z.y)) continue;
        const size_t sq = mapidx(z.x, z.y);
        if (maailma[sq] == 'Q' || maailma_attrib[sq] == ':' || maailma_attrib[sq] == '&') continue;
        const int col = view_col(z.x), row = view_row(z.y);
        if (z.trapflags & 2) TileDraw_named("it-net", 0, 0, col, row, 0);
        if (z.trapflags & 4) TileDraw_named("cur-traps", 0, 0, col, row, 0);
        if (z.dwelling & 8) TileDraw_named("ter-kotacamp", 0, 0, col, row, 0);
        if (z.dwelling & 2) TileDraw_named("ter-shelter", 0, 0, col, row, 0);
        if (z.dwelling & 4) TileDraw_named("ter-snghouse", 0, 0, col, row, 0);
    }
}

// The previous pass's marks are cleared first. On the world map, flag 128 draws nothing.
void Items(int flag) {
    esine_marks.clear(esine_maailma);
    plain_options();
    const int world = bigmap();
    if (flag == 128 && world) return;
    if (world) world_marks();

    // Which records lie in each view row: one pass over the pool instead of one per row.
    const int hh = mapDim.half_h > 0 ? mapDim.half_h : 11;
    const int top = PlayerY - hh, rows = 2 * hh + 1;
    static int head[128], next[DATA_MAX];
    for (int r = 0; r < rows && r < 128; r++) head[r] = -1;
    const int last = data_end();
    // Walking the pool backward and prepending to each row's list keeps every row in pool order.
    // Items off the grid are crunched instead.
    for (int i = last - 1; i >= 0; i--) {
        DataStruct &d = Data[i];
        if (d.type == DT_UNUSED) continue;   // a place left by a creature gone from the map
        if (d.type == DT_ITEM && !in_grid(d.x, d.y)) {
            CrunchData(i);
            continue;
        }
        const int r = (int)d.y - top;
        if (r < 0 || r >= rows || r >= 128) continue;
        if (!in_grid(d.x, d.y)) continue;
        next[i] = head[r];
        head[r] = i;
    }
    // In each row, other records are drawn first, then creatures over them, and then the player
    // figure when flag is 0 and the row is the player's.
    for (int r = 0; r < rows && r < 128; r++) {
        for (int i = head[r]; i >= 0; i = next[i])
            if (Data[i].type != DT_CREATURE && Data[i].type != DT_FREED) draw_record(i, flag);
        for (int i = head[r]; i >= 0; i = next[i])
            if (Data[i].type == DT_CREATURE) draw_record(i, flag);
        if (flag == 0 && top + r == PlayerY) DrawPC(0);
    }
}
