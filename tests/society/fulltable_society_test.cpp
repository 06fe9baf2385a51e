// With no room left in the object table a village makes nothing and loses nothing: Aino's barter, the
// restock of her village after days away and its field's harvest; and what she is owed (a course's gift,
// a quest's reward) waits until there is room.
#include "core/loader_fixture.h"
#include "common/object_table.h"
#include "society/villager_beside.h"

#include "core/tehtavat.h"
#include "items/invlist.h"
#include "quests/courses.h"
#include "society/village.h"
#include "worldgen/localgen.h"

namespace {

class FullTableSociety : public oxatest::PlayingTest {
protected:
    ~FullTableSociety() override { oxatest::free_objects(filled); }
    std::vector<int> filled;
};

TEST_F(FullTableSociety, ABarterWithAFullTableChangesNothing) {
    const int n = oxatest::villager_beside_her(walk_into_her_village());
    ASSERT_GE(n, 0);
    for (int s = 0; s < CRE_PACK; s++) Cre[n].pack[s] = s ? 0 : object("Flat rye bread", 1), Cre[n].packcount[s] = s ? 0 : 4;
    Cre[n].packbits[0] = npcitemtradable[0] = 2;   // his only goods for sale
    const PlayerStruct her = Plr;
    const CreatureStruct him = Cre[n];
    filled = oxatest::fill_object_table();
    oxatest::KeyFeeder typing;   // his bread for her salt, her fourth thing: "Ok. It's a deal."
    typing.key((SDL_Keycode)'C', KMOD_SHIFT).key(SDLK_RETURN).key(SDLK_t).key(SDLK_1).key(SDLK_a).key(SDLK_RETURN);
    typing.key(SDLK_SPACE).key(SDLK_1).key(SDLK_d).key(SDLK_SPACE).key(SDLK_1);
    typing.key(SDLK_SPACE).key(SDLK_SPACE).key(SDLK_SPACE).key(SDLK_ESCAPE);
    int r;
    typing.typed([&] { return turn_pass(&r); });
    EXPECT_EQ(memcmp(Cre[n].pack, him.pack, sizeof him.pack) | memcmp(Cre[n].packcount, him.packcount, sizeof him.packcount), 0);
    EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj) | memcmp(Plr.inv_count, her.inv_count, sizeof her.inv_count), 0);
    EXPECT_NE(notes().find("There is no room for more objects"), std::string::npos) << notes();
    EXPECT_EQ(Plr.minutes, her.minutes);
}

// Ten days away: the grain the village would grind and the sack of flour it would eat from.
TEST_F(FullTableSociety, ARestockWithAFullTableKeepsTheGrain) {
    ASSERT_GT(walk_into_her_village(), 0);
    oxatest::step_away_from_creatures();   // nobody's doings keep her from zooming out
    int kept[2];
    for (int i : {0, 1}) {   // 20 lb of grain, and a sack of flour heavier than ten days' eating
        ItemStruct it;
        hae_esine(it, i ? OID_FLOUR : OID_GRAIN).weight = i ? 90.0f : 1.0f;
        set_data(DT_ITEM, PlayerX, PlayerY, kept[i] = Esineesta_Uniikki(it), i ? 1 : 20);
    }
    command({SDLK_RETURN});
    command({SDLK_SPACE, SDLK_PERIOD});
    Plr.daynumber += 10;
    filled = oxatest::fill_object_table();
    oxatest::down_to_her_field();   // down again where she stands, into her village
    int units = 0;
    for (const DataStruct &d : Data) units += d.type == DT_ITEM && ((int)d.id == kept[0] || (int)d.id == kept[1]) ? d.count : 0;
    EXPECT_EQ(units, 21) << notes();
}

// A ripe field of her village four cells off: nothing is reaped and the year's harvest waits.
TEST_F(FullTableSociety, AFieldHarvestWithAFullTableKeepsTheField) {
    const oxatest::WorldCell v = oxatest::her_village();
    maailma_alltime[mapidx(v.x + 4, v.y)] = 251;
    Plr.month = 9;   // harvest time
    filled = oxatest::fill_object_table();
    PlayerX = v.x, PlayerY = v.y;
    ASSERT_TRUE(CheckExits() && GetMappie(0)) << loader_last_note();
    EXPECT_NE(Mapinfo_HarvestYear(v.x + 4, v.y), Plr.year);
    ASSERT_EQ(load_zoommap(v.x + 4, v.y), 1);
    int ripe = 0;
    for (const DataStruct &d : Zoom.data) ripe += d.type == DT_PLANT && fielddata_korjuukypsa(d) && cultivated_crop((int)d.id);
    EXPECT_GT(ripe, 0) << "the ripe crops stand";
}

// What she is owed waits for room, and she is told: a course's rod, a villager's knife for her help.
TEST_F(FullTableSociety, WhatSheIsOwedWaitsForRoom) {
    const int n = oxatest::villager_beside_her(walk_into_her_village());
    ASSERT_GE(n, 0);
    QuestStruct q{};
    q.id = 90211, q.kind = 3, q.questMode = 1, q.generated = 1, q.giverUid = Cre[n].socialid;
    strcpy(q.talk[0].options[0].coded, "Thank you.|TALKLINE 1:Thanks.");
    snprintf(q.talk[1].actionTags, sizeof q.talk[1].actionTags, "[rwd_item:%d] [claim reward] [completed]", object("Small knife", 1));
    ASSERT_TRUE(SaveQuest(&q));
    Cre[n].quest = q.id, Cre[n].questexpiry = 0;
    ASSERT_EQ(Tee_Gamecourse_1(), 1);
    Plr.course_index = 7;               // the rod's task, those before it done
    command({SDLK_F5, SDLK_ESCAPE});   // the task screen puts it before her: the rod is due
    const std::vector<int> keys[] = {{SDLK_F5, SDLK_ESCAPE}, {'C', SDLK_RETURN, SDLK_g, SDLK_1, SDLK_SPACE, SDLK_ESCAPE, SDLK_ESCAPE}};
    for (int row : {0, 1}) {
        auto owed = [&] { return row ? loadQuest(q.id, q) && !q.talk[1].said : Tehtava_Tapahtuma == COURSE_EVENT_ROD; };
        auto play = [&] {
            oxatest::KeyFeeder typing;
            for (int k : keys[row]) typing.key((SDL_Keycode)k, k == 'C' ? KMOD_SHIFT : 0);
            typing.typed([] { return turn_pass(nullptr); });
        };
        filled = oxatest::fill_object_table();
        const PlayerStruct her = Plr;
        const size_t before = notes().size();
        play();
        const std::string told = notes().substr(before);   // once
        EXPECT_TRUE(owed() && told.find("no room") != told.npos && told.find("no room") == told.rfind("no room")) << row << told;
        EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj) | (Plr.minutes != her.minutes), 0) << row;
        oxatest::free_objects(filled);
        filled.clear();
        play();   // with room it is hers
        EXPECT_FALSE(owed()) << row << notes();
    }
    RemoveQuest(q.id);
}

}  // namespace
