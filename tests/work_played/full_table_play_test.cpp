// tests/work_played/full_table_play_test.cpp -- played: with the object table full even after its
// maintenance, a work that makes a thing changes nothing: Aino butchers a hare, angles at a lake.
#include <functional>

#include "common/lake_shore.h"
#include "common/object_table.h"
#include "core/loader_fixture.h"
#include "creatures/beside_her.h"
#include "../items/row_letters.h"

namespace {

class AinoFullTable : public oxatest::PlayingTest {
protected:
    void SetUp() override {
        PlayingTest::SetUp();
        dir->copy_asset("messages/eng_traps_fishing.txt");
    }
    // Every creature of the area sent away: one coming into sight would break off the work.
    static void nobody_about() {
        for (DataStruct &d : Data)
            if (d.type == DT_CREATURE && d.id >= CRE_DATAID && d.id < CRE_DATAID + CRE_COUNT &&
                Cre[d.id - CRE_DATAID].kind != CK_HUMAN)
                Cre[d.id - CRE_DATAID].kind = CK_NONE, d.type = 0;
    }
    // A hare killed beside her; its creature slot.
    static int hare_beside() {
        const int hare = oxatest::creature_east_of_her(600);
        Cre[hare].weight = 8.0f;
        KillCreature(hare, 0);
        return hare;
    }
    // The table filled, its maintenance run (it clears what nothing refers to), and filled again.
    static std::vector<int> table_full() {
        std::vector<int> filled = oxatest::fill_object_table();
        oxatest::KeyFeeder().key(SDLK_SPACE).key(SDLK_SPACE).typed([] { return object_maintenance(); });
        for (int i : oxatest::fill_object_table()) filled.push_back(i);
        return filled;
    }
};

TEST_F(AinoFullTable, WithNoRoomForItsProductAWorkChangesNothing) {
    oxatest::down_to_her_field();
    nobody_about();
    int fishing = 0;
    while (fishing < PLR_SKILLS && strncmp(Plr.skill_name[fishing], "FISHING", 7) != 0) fishing++;
    ASSERT_LT(fishing, PLR_SKILLS);
    int hare = -1;
    const struct {
        const char *work;
        std::function<bool()> ready;             // her place and her gear, played
        std::function<std::vector<int>()> keys;  // the command
        std::function<bool()> kept;              // what the work would have used up is there
        const char *never;                       // a note the work would give
    } rows[] = {
        {"butchering a hare", [&] { return (hare = hare_beside()) >= 0; }, [] { return std::vector<int>{SDLK_b, SDLK_SPACE}; },
         [&] { return Cre[hare].mode == CM_CARCASS && datatype_around(DT_CARCASS, PlayerX, PlayerY); },
         "edible cuts of hare meat"},
        {"angling with a rod",
         [&] {   // down on a dry square beside open water of the nearest world cell with fish in it
             oxatest::step_away_from_creatures();
             for (int k : {SDLK_RETURN, SDLK_PERIOD}) command({k});
             int wx = 0, wy = 0;
             if (!bigmap() || !oxatest::to_a_fish_water_shore(wx, wy)) return false;
             for (int k : {SDLK_RETURN, SDLK_PERIOD}) command({k});
             if (bigmap() || !oxatest::to_a_square_by_open_water(wx, wy)) return false;
             command({SDLK_PERIOD});
             nobody_about();
             set_data(DT_ITEM, PlayerX, PlayerY, object("Fishing rod", 1), 1);
             command({SDLK_g, oxatest::ground_letter(PlayerX, PlayerY, "Fishing rod"), SDLK_SPACE});
             return oxatest::carried_letter("Fishing rod") != SDLK_ESCAPE;
         },
         [&] {
             return std::vector<int>{SDLK_s, skill_keys(fishing)[0], SDLK_1, oxatest::carried_letter("Fishing rod"), SDLK_SPACE};
         },
         [] { return true; }, "You catch"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.work);
        ASSERT_TRUE(r.ready()) << notes();
        const std::vector<int> filled = table_full();
        const PlayerStruct her = Plr;
        const std::string told = notes();
        oxatest::KeyFeeder typing;
        for (int k : r.keys()) typing.key((SDL_Keycode)k, 0);
        typing.key(SDLK_SPACE).key(SDLK_SPACE);   // the maintenance's notes
        int res;
        typing.typed([&] { return turn_pass(&res); });
        const std::string now = notes().substr(told.size());
        EXPECT_NE(now.find("There is no room for more objects"), std::string::npos) << now;
        EXPECT_EQ(now.find(r.never), std::string::npos) << now;
        EXPECT_EQ(Plr.minutes, her.minutes) << now;
        EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj) | memcmp(Plr.inv_count, her.inv_count, sizeof her.inv_count), 0);
        EXPECT_TRUE(r.kept());
        oxatest::free_objects(filled);
    }
}

}  // namespace
