// tests/activities/spirits_play_test.cpp -- played: Aino, alone in the wilds at midnight, meets the
// spirit of the forest she called to the ant nest; with many contacts behind
// her she feels the spirits at night; she performs the sleep ritual from the rituals page.
#include "core/loader_fixture.h"

#include "activities/spirits.h"
#include "core/maintenance.h"
#include "core/player.h"
#include "core/plrbounds.h"
#include "core/plrfield.h"
#include "core/weatherengine.h"
#include "core/woundslots.h"
#include "creatures/body.h"
#include "creatures/physical.h"
#include "game/clockupkeep.h"
#include "maps/mapquery.h"
#include "presentation/input_feeder.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

class AinoSpirits : public oxatest::PlayingTest {
protected:
    // Down into a forest cell of the wilds near her, far from every village, with nobody about.
    void into_the_wilds() {
        const int hx = PlayerX, hy = PlayerY;
        bool found = false;
        for (int d = 6; d <= 80 && !found; d++)
            for (int y = hy - d; y <= hy + d && !found; y++)
                for (int x = hx - d; x <= hx + d && !found; x++) {
                    if (std::abs(x - hx) != d && std::abs(y - hy) != d) continue;
                    const int c = get_alltime_maailmachar(x, y);
                    if (terrain_flag(c, TF_WATER) || !terrain_flag(c, TF_OPEN) || is_settled_area(x, y, 5)) continue;
                    PlayerX = x, PlayerY = y, found = true;
                }
        ASSERT_TRUE(found) << "a cell of the wilds near her";
        command({SDLK_RETURN});
        command({SDLK_PERIOD});
        ASSERT_FALSE(bigmap());
        for (DataStruct &d : Data)
            if (d.type == DT_CREATURE && d.id >= CRE_DATAID && d.id < CRE_DATAID + CRE_COUNT) {
                Cre[d.id - CRE_DATAID].kind = CK_NONE;
                d.type = 0;
            }
    }
    // The clock a few seconds before the hour turns to h.
    static void just_before(int h) {
        Plr.hour = (uint8_t)(h == 0 ? 23 : h - 1);
        Plr.minute = 59;
        Juoksevat_sekuntit = 48;
    }
    // Saved, and loaded again as the program loads her: the load finds no figure out of range.
    void saved_and_loaded() {
        ASSERT_EQ(Save(SAVE_EXPLICIT), 1);
        var_clear();
        oxatest::reset_loader_tables();
        fresh_stream();
        ASSERT_EQ(loader(), 0);
        EXPECT_EQ(std::string(loader_load_notes()).find("out of range"), std::string::npos) << loader_load_notes();
        var_clear();
        LOADER_RUN = 0;
        first_pass();
    }
    static int spirit_on_map(int species) {
        for (const DataStruct &d : Data)
            if (d.type == DT_CREATURE && d.id >= CRE_DATAID && d.id < CRE_DATAID + CRE_COUNT &&
                Cre[d.id - CRE_DATAID].kind == CK_SPIRIT && Cre[d.id - CRE_DATAID].speciescode == (uint32_t)species)
                return (int)d.id - CRE_DATAID;
        return -1;
    }
};

TEST_F(AinoSpirits, TheSpiritOfTheForestSheCalledComesAtMidnight) {
    into_the_wilds();
    set_mapchar(PlayerX + 1, PlayerY, 29);   // an ant nest beside her
    set_SpiritData_attract(PlayerX, PlayerY, SPIRIT_OF_FOREST);   // as her silver in the nest calls it
    just_before(0);
    for (int i = 0; i < 5 && spirit_on_map(702) < 0; i++) command({SDLK_PERIOD});
    ASSERT_GE(spirit_on_map(702), 0) << notes();
    EXPECT_NE(notes().find("You feel strong presence of the spirits."), std::string::npos) << notes();
    EXPECT_GE(get_SpiritData_meetgap(702), 0);
    EXPECT_LT(get_SpiritData_meetgap(702), 3) << "met tonight";
}

TEST_F(AinoSpirits, AfterManyContactsSheFeelsTheSpiritsAtNight) {
    into_the_wilds();
    Plr.forest_spirit = Plr.water_spirit = 0;
    Plr.spirit_contacts = 20;
    just_before(1);
    for (int i = 0; i < 5 && Plr.spirit_contacts; i++) command({SDLK_PERIOD, SDLK_SPACE});
    EXPECT_EQ(Plr.spirit_contacts, 0);
    EXPECT_NE(notes().find("You feel at ease."), std::string::npos) << notes();
}

TEST_F(AinoSpirits, SheSingsTheSleepRitualOnceANight) {
    into_the_wilds();
    dir->copy_asset("SLEEPP.RIT");
    Plr.forest_spirit = 0;
    Plr.ritual_counter[4] = 0;
    const uint32_t before = Plr.minutes;
    // Her ritual list holds the hunting incantation, not learned yet, and the sleep ritual.
    uint8_t *rec = reinterpret_cast<uint8_t *>(&Plr);
    rec[1232] = 6;
    rec[1282] = 1;
    rec[1233] = 4;
    oxatest::KeyFeeder typing;
    typing.key(SDLK_RETURN).key(SDLK_DOWN).key(SDLK_RETURN).key(SDLK_SPACE);   // a key after its verses
    int r = 0;
    typing.typed([&] { return r = invocation(); });
    EXPECT_EQ(r, 1);
    EXPECT_GE(Plr.minutes - before, 10u);
    EXPECT_EQ(Plr.ritual_counter[4], 200);
    EXPECT_EQ(Plr.forest_spirit, 0) << "performed by the page itself: no ritual toll";
    EXPECT_EQ(notes().find("Doing this ritual feels meaningless."), std::string::npos) << notes();
    // Leaving the page does nothing.
    oxatest::KeyFeeder leaving;
    leaving.key(SDLK_ESCAPE);
    leaving.typed([&] { return r = invocation(); });
    EXPECT_EQ(r, 0);
}

// Her standings with the forest spirit and the water folk stay within the bounds the load keeps: a
// ritual that would take them past a bound holds them at it, and the next load finds nothing out of range.
TEST_F(AinoSpirits, RitualsHoldHerStandingsWithinTheBoundsTheLoadKeeps) {
    into_the_wilds();
    dir->copy_asset("NSAFE.RIT");
    const struct {
        const char *what;
        int ritual, counter, start;
        bool floor;
    } rows[] = {
        {"the night-safety ritual after a month of them", 16, 0, -98, true},
        {"a favoured ritual's thanks", 7, 9, 99, false},
    };
    const PlrBound *standings[] = {plr_bound((int)offsetof(PlayerStruct, forest_spirit)),
                                   plr_bound((int)offsetof(PlayerStruct, water_spirit))};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        uint8_t *rec = reinterpret_cast<uint8_t *>(&Plr);
        rec[1232] = (uint8_t)r.ritual;   // her ritual list: this one, learned
        rec[1233] = 0;
        rec[1282] = 0;
        Plr.ritual_counter[r.ritual] = (uint8_t)r.counter;
        for (const PlrBound *b : standings) {
            ASSERT_NE(b, nullptr);
            plr_set<int32_t>(b->offset, r.start);
        }
        oxatest::KeyFeeder typing;
        typing.key(SDLK_RETURN).key(SDLK_SPACE);   // a key after its verses
        typing.typed([&] { return invocation(); });
        for (const PlrBound *b : standings) EXPECT_EQ(plr_get<int32_t>(b->offset), r.floor ? b->lo : b->hi) << b->what;
        saved_and_loaded();
    }
}

#define AT(field) (int)offsetof(PlayerStruct, field)

// Every figure the load bounds, driven past its bound by the writer play calls, stays within its row.
TEST_F(AinoSpirits, EveryWriterHoldsHerFiguresWithinTheBoundsTheLoadKeeps) {
    static void (*const hard_minutes)() = [] { Plr.minute = 10; AsetaPonnistelu(-1, 5); MinuteTick(20, 0); };
    const struct { int offset; void (*write)(); } played[] = {   // from a start near the bound it goes past
        {AT(thirst), [] { Plr.thirst = 999990; hard_minutes(); }},
        {PB_SLEEPINESS, [] { plr_set<int32_t>(PB_SLEEPINESS, 999990); hard_minutes(); }},
        {AT(body_temperature), [] { Plr.body_temperature = 5; Plr.body_temperature_change = -10; hard_minutes(); }},
        {AT(air_temperature), [] { GlobWeather.temperature = 127; hard_minutes(); }},   // a weather file may say so
        {PB_INJURY, [] { plr_set<uint32_t>(PB_INJURY, 999990); SetInjury(50, BP_THIGH, 2, 0, 2); }},
        {PB_BLOODLOSS, [] { plr_set<uint32_t>(PB_BLOODLOSS, 999990); SetInjury(5, BP_THIGH, 2, 50, 2); }},
        {AT(daynumber), [] { Plr.daynumber = DAYNUMBER_MAX; daily_maintenance(); }},
        {AT(day_counter2), [] { Plr.day_counter2 = DAYNUMBER_MAX; daily_maintenance(); }},
    };
    // The rows whose writers hold them within their bounds by construction:
    const int kept[] = {
        AT(hour), AT(minute), AT(day), AT(month), AT(facing),   // the clock's steps carried on; one of eight ways
        AT(felt_temperature), AT(body_temperature_change),      // the temperature check, from air held in its row
        AT(hunger), AT(energy),   // the upgrade's marker -1; eating holds it at most 5000, the minute step at least 0
        PB_FATIGUE, PB_BODYWEIGHT,                              // the fatigue setter's 0..100; set whole, 130
        PB_LOAD, PB_FREEWORN, AT(robbery_load),                 // counted whole from her pack; the robbery's kept
        AT(forest_spirit), AT(water_spirit),                    // added through the row by her rituals, played above
    };
    ASSERT_EQ(PLR_BOUND_COUNT, (int)(std::size(played) + std::size(kept)));
    for (int i = 0; i < PLR_BOUND_COUNT; i++) {
        int seen = (int)std::count(std::begin(kept), std::end(kept), PLR_BOUNDS[i].offset);
        for (const auto &p : played) seen += p.offset == PLR_BOUNDS[i].offset;
        EXPECT_EQ(seen, 1) << PLR_BOUNDS[i].what;
    }
    for (const auto &p : played) {
        const PlrBound *b = plr_bound(p.offset);
        SCOPED_TRACE(b->what);
        p.write();
        EXPECT_TRUE(plr_bound_keep(*b));
        saved_and_loaded();
    }
}

}  // namespace
