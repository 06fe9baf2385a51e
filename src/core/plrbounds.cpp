// src/core/plrbounds.cpp
#include "core/plrbounds.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/player.h"
#include "core/plrfield.h"
#include "core/records.h"

// The felt temperature follows the temperature check: the coldest air a load keeps (-90) gives each of
// the 16 parts that can feel cold at most 17 of the cold sum (10 - 16 x 17 = -262); a room with a fire
// on every square of the 5 x 5 block round her, each square adding half of the total so far, heats her
// spot to some 538,000, and her clothing's surplus adds at most 282. Water thrown on the sauna stones
// warms her a degree a turn over the body's own limit of 42 until the minute's body tick holds it again.
enum { FELT_LOWEST = -300, FELT_HIGHEST = 540000 };
constexpr double BODY_HIGHEST = 60.0;

#define FIGURE(field) (int)offsetof(PlayerStruct, field)

// In the order the load's note names them.
const PlrBound PLR_BOUNDS[] = {
    {FIGURE(hour), PFT_U8, 0, 23, 0, "hour"},
    {FIGURE(minute), PFT_U8, 0, 59, 0, "minute"},
    {FIGURE(day), PFT_U8, 1, 30, 0, "day"},
    {FIGURE(month), PFT_U8, 1, 12, 0, "month"},
    {FIGURE(facing), PFT_U8, 0, 7, 0, "facing"},
    {FIGURE(daynumber), PFT_U32, 0, DAYNUMBER_MAX, 0, "day number"},
    {FIGURE(day_counter2), PFT_U32, 0, DAYNUMBER_MAX, 0, "day counter"},
    {FIGURE(felt_temperature), PFT_I32, FELT_LOWEST, FELT_HIGHEST, 0, "felt temperature"},
    {FIGURE(forest_spirit), PFT_I32, -100, 100, 0, "forest spirit"},
    {FIGURE(water_spirit), PFT_I32, -100, 100, 0, "water folk"},
    {FIGURE(thirst), PFT_I32, 0, 1000000, 0, "thirst"},
    {FIGURE(hunger), PFT_I32, -1, 1000000, 0, "hunger"},
    {FIGURE(energy), PFT_U32, 0, 1000000, 0, "energy"},
    {FIGURE(air_temperature), PFT_F32, -90, 70, 0, "air temperature"},
    {FIGURE(body_temperature), PFT_F32, 0, BODY_HIGHEST, 37, "body temperature"},
    {FIGURE(body_temperature_change), PFT_F32, -10, 10, 0, "body temperature change"},
    {PB_SLEEPINESS, PFT_I32, -1000000, 1000000, 0, "sleepiness"},
    {PB_FATIGUE, PFT_F32, 0, 100, 0, "fatigue"},
    {PB_INJURY, PFT_U32, 0, 1000000, 0, "injury"},
    {PB_LOAD, PFT_F32, 0, 100000, 0, "load"},
    {PB_BLOODLOSS, PFT_U32, 0, 1000000, 0, "blood loss"},
    {PB_BODYWEIGHT, PFT_I32, 1, 100000, 0, "body weight"},
    {PB_FREEWORN, PFT_F32, 0, 100000, 0, "worn weight"},
    {FIGURE(robbery_load), PFT_F32, 0, 100000, 0, "robbery load"},
};
const int PLR_BOUND_COUNT = (int)(sizeof PLR_BOUNDS / sizeof PLR_BOUNDS[0]);

#undef FIGURE

const PlrBound *plr_bound(int offset) {
    for (const PlrBound &b : PLR_BOUNDS)
        if (b.offset == offset) return &b;
    return nullptr;
}

template <class T> static bool keep(const PlrBound &b) {
    const T v = plr_get<T>(b.offset);
    if ((double)v >= b.lo && (double)v <= b.hi) return true;
    plr_set<T>(b.offset, (T)((double)v < b.lo ? b.lo : b.hi));
    return false;
}

bool plr_bound_keep(const PlrBound &b) {
    switch (b.type) {
    case PFT_U8: return keep<uint8_t>(b);
    case PFT_I32: return keep<int32_t>(b);
    case PFT_U32: return keep<uint32_t>(b);
    case PFT_F32:
        if (!std::isfinite(plr_get<float>(b.offset))) {
            plr_set<float>(b.offset, (float)b.otherwise);
            return false;
        }
        return keep<float>(b);
    }
    return true;
}

void plr_bound_add(int offset, int change) {
    const PlrBound *b = plr_bound(offset);
    if (!b || b->type == PFT_F32) return;
    long long v = plr_get<int32_t>(offset);
    if (b->type == PFT_U8) v = plr_get<uint8_t>(offset);
    if (b->type == PFT_U32) v = plr_get<uint32_t>(offset);
    v += change;
    if (v < (long long)b->lo) v = (long long)b->lo;
    if (v > (long long)b->hi) v = (long long)b->hi;
    if (b->type == PFT_U8) plr_set<uint8_t>(offset, (uint8_t)v);
    else if (b->type == PFT_U32) plr_set<uint32_t>(offset, (uint32_t)v);
    else plr_set<int32_t>(offset, (int32_t)v);
}
