// tests/common/lake_shore.h -- the player moved on the world map to a dry cell beside open water, or
// beside water that freezes, the nearest one found ring by ring out to 40 cells.
#pragma once
#include <cstdlib>

#include "core/player.h"
#include "maps/mapunit.h"
#include "maps/movement.h"
#include "maps/area.h"
#include "maps/mapquery.h"
#include "maps/maps.h"
#include "maps/marker.h"
#include "creatures/crestep.h"

namespace oxatest {

// With `reach` the water runs on east of the shore for that many cells.
inline bool to_a_lake_shore(int reach = 1) {
    const int hx = PlayerX, hy = PlayerY;
    for (int d = 1; d <= 40; d++)
        for (int y = hy - d; y <= hy + d; y++)
            for (int x = hx - d; x <= hx + d; x++) {
                if (std::abs(x - hx) != d && std::abs(y - hy) != d) continue;
                bool open = true;
                for (int k = 1; k <= reach; k++) open = open && worldmap_avovesi(x + k, y);
                if (terrain_flag(get_alltime_maailmachar(x, y), TF_WATER) || !open) continue;
                PlayerX = x;
                PlayerY = y;
                return true;
            }
    return false;
}

// The nearest water cell that freezes with dry land beside it (east, west, north, south, in that
// order) outside any village: the player is put on that land.
inline bool to_a_frozen_lake_shore() {
    static const int sides[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    const int hx = PlayerX, hy = PlayerY;
    for (int d = 1; d <= 40; d++)
        for (int y = hy - d; y <= hy + d; y++)
            for (int x = hx - d; x <= hx + d; x++) {
                if (std::abs(x - hx) != d && std::abs(y - hy) != d) continue;
                const int c = get_alltime_maailmachar(x, y);
                if (!terrain_flag(c, TF_WATER) || !terrain_jaatyy(c)) continue;
                for (const auto &s : sides) {
                    const int lx = x - s[0], ly = y - s[1];
                    if (terrain_flag(get_alltime_maailmachar(lx, ly), TF_WATER) || on_kyla(lx, ly, 1)) continue;
                    PlayerX = lx;
                    PlayerY = ly;
                    return true;
                }
            }
    return false;
}

inline constexpr int shore_sides[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};   // east, west, north, south
// On the world map: the player put on the dry land cell outside any village beside the nearest cell of
// fish water, out to 60 cells; that cell in wx, wy.
inline bool to_a_fish_water_shore(int &wx, int &wy) {
    enum { FISH_WATER = 128 };   // the terrain flag of a world cell with fish in it
    const int hx = PlayerX, hy = PlayerY;
    for (int d = 1; d <= 60; d++)
        for (int y = hy - d; y <= hy + d; y++)
            for (int x = hx - d; x <= hx + d; x++) {
                if (std::abs(x - hx) != d && std::abs(y - hy) != d) continue;
                if (!terrain_flag(get_alltime_maailmachar(x, y), FISH_WATER)) continue;
                for (const auto &s : shore_sides) {
                    const int lx = x - s[0], ly = y - s[1];
                    if (terrain_flag(get_alltime_maailmachar(lx, ly), TF_WATER) || on_kyla(lx, ly, 1)) continue;
                    PlayerX = lx, PlayerY = ly, wx = x, wy = y;
                    return true;
                }
            }
    return false;
}

// On a local map: the player put on a free dry square of world cell (wx, wy) with open water beside it.
inline bool to_a_square_by_open_water(int wx, int wy) {
    for (int y = AREA_MIN + 1; y < AREA_MAX; y++)
        for (int x = AREA_MIN + 1; x < AREA_MAX; x++) {
            if (kohtaIsoX(x) != wx || kohtaIsoY(y) != wy || !crestep_free_square(x, y) ||
                !terrain_flag(get_mapchar(x, y), TF_OPEN) || terrain_flag(get_mapchar(x, y), TF_WATER))
                continue;
            for (const auto &s : shore_sides)
                if (avovesi(x + s[0], y + s[1])) {
                    PlayerX = x, PlayerY = y;
                    return true;
                }
        }
    return false;
}

}  // namespace oxatest
