// src/creatures/warmth.cpp -- the player's warmth: the body table of the parts, the felt temperature
// the temperature check drives, the warmth said and frostbite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/ownlib.h"
#include "base/ui.h"
#include "core/notes.h"
#include "core/plrbounds.h"
#include "core/records.h"
#include "core/tekstit.h"
#include "core/weather.h"
#include "core/weatherengine.h"
#include "creatures/body.h"
#include "creatures/physical.h"
#include "items/wearing.h"
#include "maps/burning.h"

// Rebuilt from scratch by each temperature check on land, one row per body part; frostbite reads
// its frost_level and comfort_limit. Checks in water modes leave it as the last land check filled
// it.
KehoStruct keho[KEHO_PARTS];

// The cause of death in the player record, kept by the body module.
enum { PLR_DEATHCAUSE = 5032 };
// Writes the cause as raw bytes at a fixed byte offset into Plr, not through a named field, in the
// machine's own byte order.
static void plr_set_death_cause(int32_t cause) { memcpy((char *)&Plr + PLR_DEATHCAUSE, &cause, sizeof cause); }

// Holds the last warmth text shown. A new text is noted only when it differs, so an unchanged
// warmth is not said again each check.
static char last_warmth_note[100];
// Minute of the last frostbite roll; frostbite runs at most once per 60 game minutes.
static uint32_t last_frostbite_check;

// Clearing both makes the next warmth text always show, since every text starts with ':'. It also
// restarts the hourly frostbite gate from minute zero.
void weather_notes_reset() {
    last_warmth_note[0] = 0;
    last_frostbite_check = 0;
}

// Comfort and frostbite limits of the body parts.
static const int part_limits[KEHO_PARTS][2] = {
    {-5, -15},  {-100, -100}, {-12, -15}, {0, -15}, {5, -12},  {5, -12}, {0, -15}, {5, -12}, {12, -10},
    {3, -20},   {3, -20},     {0, -15},   {0, -15}, {5, -12},  {0, -15}, {5, -12}, {12, -10}};

// ---- the temperature check ----------------------------------------------------------------------

// Body temperature held at most at `cap`: a value at or above it becomes it.
static void hold_at_most(float cap) {
    if (Plr.body_temperature >= cap) Plr.body_temperature = cap;
}

// GlobWeather.water_temp is read in tenths: W=125 gives w=12, so body temperature is capped at
// 35.5 and falls 0.0833 per minute. Band w 17..18 sets 36.8 outright instead of capping, and above
// 18 there is no loss but a 36.5 cap.
static void water_decides() {
    int W = GlobWeather.water_temp, w = W / 10;
    float change;
    if (W < 30 || w < 6) { hold_at_most(34.0f); change = -0.4f; }
    else if (w <= 10) { hold_at_most(34.5f); change = -0.1333f; }
    else if (w <= 13) { hold_at_most(35.5f); change = -0.0833f; }
    else if (w <= 16) { hold_at_most(36.5f); change = -0.06f; }
    else if (w <= 18) { Plr.body_temperature = 36.8f; change = -0.04166f; }
    else { hold_at_most(36.5f); change = 0.0f; }
    // Movement mode 4 halves whatever loss the band chose; mode 2 keeps it whole.
    if (Plr.movement_mode == 4) change *= 0.5f;
    Plr.body_temperature_change = change;
}

// Change of body temperature per minute for a felt temperature, with the limits it applies.
static float body_change(int F) {
    // A reference, so the lifts to 35.0 below change the player's real body temperature.
    float &bt = Plr.body_temperature;
    // Above 90 the body rises with no cap at all.
    if (F > 90) return 0.1f;
    if (F > 70) { hold_at_most(41.0f); return 0.0333f; }
    if (F > 50) { hold_at_most(40.0f); return 0.01667f; }
    if (F > 35) { hold_at_most(39.0f); return 0.01111f; }
    if (F > 24) { hold_at_most(38.0f); return 0.00833f; }
    // Felt temperatures 15..24 are the neutral band: no change and no cap.
    if (F >= 15) return 0.0f;
    if (F < -29) { hold_at_most(36.0f); return -0.2f; }
    if (F <= -20) { hold_at_most(36.5f); return -0.1f; }
    if (F <= -10) { hold_at_most(37.0f); return -0.05f; }
    if (F <= -5) { hold_at_most(37.0f); return -0.0333f; }
    if (F <= 0) { hold_at_most(38.0f); return -0.01667f; }
    if (F <= 5) { hold_at_most(38.0f); return -0.01111f; }
    // For 5 < F <= 10, a body between 34.5 and 35 is lifted to 35, and any other is capped at 39.
    // For 10 < F < 15, the lift starts lower, at 33.5: F=12 with bt 34.0 becomes 35.0 and then
    // cools 0.00556 per minute.
    if (F <= 10) {
        if (bt >= 34.5f && bt < 35.0f) bt = 35.0f;
        else hold_at_most(39.0f);
        return -0.00833f;
    }
    if (bt >= 33.5f && bt < 35.0f) bt = 35.0f;
    return -0.00556f;
}

// The highest body temperature that may still rise at air temperature t. Above it, the check turns
// a non-negative change into -0.0333. Example: t=-12 gives 37.0, so a body at 37.2 cools. At 15
// and above it returns 1000 and never stops a rise.
static float greatest_rise(float t) {
    if (t < -30) return 35.8f;
    if (t < -20) return 36.3f;
    if (t < -15) return 36.7f;
    if (t < -10) return 37.0f;
    if (t <= 0) return 37.7f;
    if (t < 5) return 38.2f;
    if (t < 10) return 38.7f;
    if (t < 15) return 39.2f;
    return 1000.0f;
}

// Prefixes ':' to the description and compares it with the last one noted, so only a change of
// wording reaches the notes.
static void warmth_note() {
    TextRGB colour = {171, 171, 171};
    char text[100];
    snprintf(text, sizeof text, ":%s", PlrWarmthDesc(1, colour));
    if (strcmp(text, last_warmth_note) != 0) {
        copy_bounded(last_warmth_note, sizeof last_warmth_note, text);
        Note(text);
    }
}

// The hourly gate comes before the coldest<0 test, so calls from the water path with -1 still use
// up the hour.
static void frostbite(int coldest) {
    if (Plr.minutes - last_frostbite_check < 60) return;
    last_frostbite_check = Plr.minutes;
    if (coldest < 0) return;
    int q = random(KEHO_PARTS);
    int lc = keho[coldest].frost_level & 0xff, lq = keho[q].frost_level & 0xff;
    // A random part q replaces the coldest one only when both are at level 1, or both at 2 or
    // more. With coldest at level 3 and q at level 0, the coldest part is used.
    int part = ((lc == 1 && lq == 1) || (lc >= 2 && lq >= 2)) ? q : coldest;
    int level = keho[part].frost_level & 0xff;
    // No harm when felt temperature is at or above the part's comfort limit, or when the part has
    // no frost level.
    if (Plr.felt_temperature >= keho[part].comfort_limit || level < 1) return;
    copy_bounded(vMSG_wounded_bodypart, sizeof vMSG_wounded_bodypart, BODYPART(part, -1));
    if (level == 1) {
        Note(MSG("FROSTBITE_COLD"));
        return;
    }
    char key[32];
    // Levels above 4 share the level-4 message key.
    snprintf(key, sizeof key, "FROSTBITE:%d", level > 4 ? 4 : level);
    Note(MSG(key));
    Pause();
    RandomBodypart(2, -1);
    RandomBodypart(2, -1);
    // A level-L frostbite makes an injury of 1..10 at severity L-1 on that part.
    SetInjury(random(10) + 1, part, level - 1, 0, 6);
    plr_set_death_cause(-107);
}

void LampotilaTarkastus() {
    Plr.air_temperature = (float)GlobWeather.temperature;
    // Runs the air temperature through its bound entry, found by the field's offset in
    // PlayerStruct.
    plr_bound_keep(*plr_bound((int)offsetof(PlayerStruct, air_temperature)));
    // Movement modes 2 and 4 take their change from the water and skip the body table.
    if (Plr.movement_mode == 2 || Plr.movement_mode == 4) {
        water_decides();
    } else {
        if (Plr.air_temperature > (float)Plr.felt_temperature) Plr.felt_temperature = (int)Plr.air_temperature;
        // Zeroed so cold_excess and frost_level from an earlier check never survive into this one.
        memset(keho, 0, sizeof keho);
        float t = Mittaa_Lampotila(PlayerX, PlayerY);
        int cold_sum = 0, surplus = 0, coldest = -1, coldest_excess = -1;
        for (int p = 0; p < KEHO_PARTS; p++) {
            KehoStruct &k = keho[p];
            // Three points of insulation per armour point, capped at 40: armour 10 gives 30,
            // armour 15 gives 45 and is held at 40.
            int ins = 3 * PlrArmour(p, 6);
            k.insulation = ins > 40 ? 40 : ins;
            k.comfort_limit = part_limits[p][0];
            k.frostbite_limit = part_limits[p][1];
            // Insulation lowers the temperature a part can stand before it counts as cold.
            k.felt_limit = k.comfort_limit - k.insulation;
            if ((float)k.felt_limit > t) {
                // Example: comfort 5, insulation 0, t=-20 gives felt_limit 5 and e=25. That adds
                // (25/3=8)*0.5=4 to cold_sum and starts at level 2.
                int e = (int)(fabsf(t - (float)k.felt_limit) - (float)k.insulation);
                k.cold_excess = e;
                // The sum is truncated to int at every step, so half points can be lost: e=9 adds
                // 1.5, and from 0 that gives 1.
                cold_sum = (int)((float)cold_sum + (float)(e / 3) * 0.5f);
                int level = e > 45 ? 4 : e > 30 ? 3 : e > 10 ? 2 : e > 5 ? 1 : 0;
                // Levels above 1 survive only when t is at or below the part's frostbite limit,
                // below -15, and the body is under 35.0; otherwise the level drops to 1.
                if (level > 0 && ((float)t > (float)k.frostbite_limit || t >= -15.0f ||
                                  Plr.body_temperature >= 35.0f))
                    level = 1;
                k.frost_level = level;
                // The >= makes a later part win ties for coldest.
                if (e >= coldest_excess) {
                    coldest_excess = e;
                    coldest = p;
                }
            } else if (k.insulation > 0) {
                // Warm, insulated parts build up surplus. Example: felt_limit -7 with insulation
                // 12 adds |(-7)-12|/5 = 3.
                surplus += abs(k.felt_limit - k.insulation) / 5;
            }
        }
        int F;
        // Any cold part makes felt temperature 10 minus cold_sum. Otherwise it is t-10+surplus,
        // never below t: t=5 with surplus 3 gives -2, which is raised to 5.
        if (cold_sum > 0) {
            F = 10 - cold_sum;
        } else {
            F = (int)(t - 10 + (float)surplus);
            if ((float)F < t) F = (int)t;
        }
        float change = body_change(F);
        if (change >= 0 && Plr.body_temperature > greatest_rise(t)) change = -0.0333f;
        Plr.body_temperature_change = change;
        // Felt temperature moves half the gap each check, truncated toward zero: felt 0 toward F=9
        // moves by 4.
        int dist = (F - Plr.felt_temperature) / 2;
        Plr.felt_temperature += dist;
        warmth_note();
        // SLEEP_INTERRUPT is cleared only if it holds this check's own value 5, so other values
        // set elsewhere stay.
        if (Plr.body_temperature <= 35.0f) SLEEP_INTERRUPT = 5;
        else if (SLEEP_INTERRUPT == 5) SLEEP_INTERRUPT = 0;
        frostbite(coldest);
        Nayta_Perustarpeet(1);
        return;
    }
    // The water path shares the tail. With -1, frostbite only advances its hourly timer.
    warmth_note();
    if (Plr.body_temperature <= 35.0f) SLEEP_INTERRUPT = 5;
    else if (SLEEP_INTERRUPT == 5) SLEEP_INTERRUPT = 0;
    frostbite(-1);
    Nayta_Perustarpeet(1);
}
