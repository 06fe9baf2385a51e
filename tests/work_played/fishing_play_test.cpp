// tests/activities/fishing_play_test.cpp -- played: Aino makes a fishing rod from the make menu of a
// slender trunk and the cord laid beside her, goes down beside the nearest fish water and angles from
// the shore through the skills screen.
#include <string>

#include "common/lake_shore.h"
#include "core/loader_fixture.h"
#include "core/spend.h"
#include "core/player.h"
#include "items/invlist.h"
#include "maps/maps.h"
#include "../items/row_letters.h"

namespace {

class AinoFishing : public oxatest::PlayingTest {
protected:
    void SetUp() override {
        PlayingTest::SetUp();
        for (const char *f : {"diy_fishing.txt", "diy_tying.txt", "menudef_make.txt", "messages/eng_traps_fishing.txt"})
            dir->copy_asset(f);
    }
    // Every creature of the area sent away: one coming into sight would break off the work.
    static void nobody_about() {
        for (DataStruct &d : Data)
            if (d.type == DT_CREATURE && d.id >= CRE_DATAID && d.id < CRE_DATAID + CRE_COUNT) {
                Cre[d.id - CRE_DATAID].kind = CK_NONE;
                d.type = 0;
            }
    }
    static int carried(const char *name) {
        int n = 0;
        for (int s = 0; s < PLR_SLOTS; s++)
            if (Plr.inv_obj[s] && oxatest::item_name_of(Plr.inv_obj[s]) == name) n += Plr.inv_count[s];
        return n;
    }
    static void at_once(std::initializer_list<int> ks) { oxatest::keys_at_once(ks); }
};

TEST_F(AinoFishing, SheMakesARodAndAnglesAtTheLake) {
    command({SDLK_RETURN});
    command({SDLK_PERIOD});   // the next pass makes the local map
    ASSERT_FALSE(bigmap()) << notes();
    nobody_about();
    ASSERT_EQ(carried("Fishing rod"), 0);
    // She steps west onto the ten feet of cord laid there and takes it up; a slender trunk is felled
    // beside her.
    {
        oxatest::KeyFeeder typing;
        typing.key(SDLK_KP_4, KMOD_CTRL);
        int r;
        typing.typed([&] { return turn_pass(&r); });
    }
    command({SDLK_g, oxatest::ground_letter(PlayerX, PlayerY, "Cord"), SDLK_SPACE});
    ASSERT_EQ(carried("Cord"), 1) << notes();
    ASSERT_GE(set_data(DT_ITEM, PlayerX, PlayerY, object("Slender tree trunk", 1), 1), 0);
    // The make menu's fishing gear, the rod; the trunk and her knife are found, she chooses the cord and
    // goes without a feather.
    at_once({SDLK_PLUS, SDLK_f, SDLK_1, oxatest::carried_letter("Cord", 6), SDLK_ESCAPE, SDLK_SPACE});
    ASSERT_EQ(carried("Fishing rod"), 1) << notes();

    // Up onto the world map, and down again on the land cell beside the nearest fish water.
    oxatest::step_away_from_creatures();
    command({SDLK_RETURN});
    command({SDLK_PERIOD});
    ASSERT_TRUE(bigmap()) << notes();
    int lake_x = 0, lake_y = 0;
    ASSERT_TRUE(oxatest::to_a_fish_water_shore(lake_x, lake_y)) << "fish water near her home";
    command({SDLK_RETURN});
    command({SDLK_PERIOD});
    ASSERT_FALSE(bigmap()) << notes();
    // A dry square of the lake's own cell with open water beside it.
    ASSERT_TRUE(oxatest::to_a_square_by_open_water(lake_x, lake_y)) << "a shore in the lake's cell";
    command({SDLK_PERIOD});
    nobody_about();

    // The skills screen, fishing, active fishing, and the rod she made.
    int fishing = -1;
    for (int s = 0; s < PLR_SKILLS; s++)
        if (strncmp(Plr.skill_name[s], "FISHING", 7) == 0) fishing = s;
    ASSERT_GE(fishing, 0);
    const char key = skill_keys(fishing)[0];
    const std::string before = notes();
    at_once({SDLK_s, key, SDLK_1, oxatest::carried_letter("Fishing rod"), SDLK_SPACE});
    const std::string told = notes().substr(before.size());
    EXPECT_EQ(told.find("You can't fish with that!"), std::string::npos) << told;
    EXPECT_NE(told.find("You cast your line into the water"), std::string::npos) << told;
    EXPECT_EQ(carried("Fishing rod"), 1) << "the rod stays hers";
}

}  // namespace
