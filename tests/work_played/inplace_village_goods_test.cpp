// tests/work_played/inplace_village_goods_test.cpp -- played in her village with the object table full:
// a village's things picked up, dropped unpaid, hauled, let go, pushed or taken back in a talk stay as
// they were, marks and debts alike, and she is told once.
#include <functional>
#include <tuple>

#include "common/object_table.h"
#include "core/loader_fixture.h"
#include "society/villager_beside.h"
#include "../items/row_letters.h"

#include "core/vilrecord.h"
#include "items/materials.h"
#include "items/ownership.h"

namespace {

class InPlaceFullTable : public oxatest::PlayingTest {
protected:
    enum { SHIFTED = 1 << 16 };   // a key of a row's command typed with shift
    ~InPlaceFullTable() override { oxatest::free_objects(filled); }
    std::vector<int> filled;
    // The table filled, its maintenance run (it clears what nothing refers to), and filled again.
    void fill_table() {
        filled = oxatest::fill_object_table();
        oxatest::KeyFeeder().key(SDLK_SPACE).key(SDLK_SPACE).typed([] { return object_maintenance(); });
        for (int i : oxatest::fill_object_table()) filled.push_back(i);
    }
    // A thing of the village, named for its row, laid at her feet as the village lays its goods.
    static void lay_theirs(const char *name) {
        ItemStruct theirs = ConstantObj[definition_by_name("Knife")];
        SET_ITEM_TEXT(theirs.name, name);
        set_socowned_data(DT_ITEM, PlayerX, PlayerY, Esineesta_Uniikki(theirs), 1);
    }
    static SDL_Keycode ground(const char *name) { return oxatest::ground_letter(PlayerX, PlayerY, name); }
};

TEST_F(InPlaceFullTable, AVillagesGoodsWithNoRoomStayAsTheyWere) {
    const int soc = walk_into_her_village();
    ASSERT_GT(soc, 0);
    set_data(DT_ITEM, PlayerX, PlayerY, object("Stone", 1), 1);   // never a single thing to choose at her feet
    auto watched = [soc] {   // a villager beside her, who sees what she takes
        return oxatest::villager_beside_her(soc, [](const CreatureStruct &c) { return c.quest == 0; }) >= 0;
    };
    SDL_Keycode toward = SDLK_ESCAPE;   // the key toward a free square beside her
    auto beside = [&] {
        for (auto [key, dx, dy] : {std::tuple{SDLK_UP, 0, -1}, {SDLK_DOWN, 0, 1}, {SDLK_LEFT, -1, 0}, {SDLK_RIGHT, 1, 0}})
            if (entry_square_free(PlayerX + dx, PlayerY + dy)) return toward = key, true;
        return false;
    };
    const struct {
        const char *work;
        std::function<bool()> ready;             // the thing where the row wants it, played with room
        std::function<std::vector<int>()> keys;  // the command
        bool talk;                               // a talk goes on around the refusal: her time and the map are its own
    } rows[] = {
        {"picking up a village's thing", [&] { return lay_theirs("Village bowl"), true; },
         [&] { return std::vector<int>{SDLK_g, ground("Village bowl"), SDLK_SPACE}; }, false},
        {"dropping an unpaid one",
         [&] {
             lay_theirs("Village jug");
             if (!watched()) return false;
             command({SDLK_g, ground("Village jug"), SDLK_SPACE});
             return oxatest::carried_letter("Village jug") != SDLK_ESCAPE;
         },
         [] { return std::vector<int>{SDLK_d, oxatest::carried_letter("Village jug"), SDLK_SPACE}; }, false},
        {"hauling a village's thing", [&] { return lay_theirs("Village tub"), true; },
         [&] { return std::vector<int>{SDLK_m, ground("Village tub"), SDLK_SPACE}; }, false},
        {"letting the hauled goods go",
         [&] {
             lay_theirs("Village sled");
             return watched() && (command({SDLK_m, ground("Village sled"), SDLK_SPACE}), Plr.movement_mode == 9);
         },
         [] { return std::vector<int>{SDLK_m}; }, false},
        {"pushing a village's thing", [&] { return lay_theirs("Village log"), beside(); },
         [&] { return std::vector<int>{SDLK_p, toward, ground("Village log"), SDLK_SPACE}; }, false},
        {"the village taking its goods back in a talk",
         [&] {
             lay_theirs("Village axe");
             if (!watched()) return false;
             command({SDLK_g, ground("Village axe"), SDLK_SPACE});
             command({SDLK_SPACE});   // the world answers before its collector would come to talk
             if (!GetGlobVil(soc) || !globVil.hasdebt) return false;
             globVil.reclaimlevel = 2;   // the village's patience has run out: the talk opens on her debt
             SaveGlobVil();
             return watched();
         },
         // "I am not able to pay. Take what is yours."
         [] { return std::vector<int>{'C' | SHIFTED, SDLK_RETURN, SDLK_SPACE, SDLK_4, SDLK_SPACE}; }, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.work);
        ASSERT_TRUE(r.ready()) << notes();
        command({SDLK_SPACE});   // the world answers her last work before the table fills
        fill_table();
        const PlayerStruct her = Plr;
        std::vector<DataStruct> map(Data, Data + DATA_MAX);
        std::vector<ItemStruct> objects(PlayerObj, PlayerObj + PLAYEROBJ_COUNT);
        GetGlobVil(soc);
        const VillageStruct village = globVil;
        const std::string told = notes();
        oxatest::KeyFeeder typing;
        for (int k : r.keys()) typing.key((SDL_Keycode)(k & ~SHIFTED), (k & SHIFTED) ? KMOD_SHIFT : 0);
        typing.key(SDLK_SPACE).key(SDLK_SPACE);   // the maintenance's notes
        int res;
        typing.typed([&] { return turn_pass(&res); });
        const std::string now = notes().substr(told.size());
        const std::string room = "There is no room for more objects";
        const size_t first = now.find(room);
        EXPECT_TRUE(first != std::string::npos && now.find(room, first + 1) == std::string::npos) << now;
        EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj) | memcmp(Plr.inv_count, her.inv_count, sizeof her.inv_count), 0);
        EXPECT_EQ(memcmp(PlayerObj, objects.data(), sizeof(ItemStruct) * PLAYEROBJ_COUNT), 0) << "no mark changed";
        GetGlobVil(soc);
        EXPECT_EQ(memcmp(globVil.debt, village.debt, sizeof village.debt), 0) << "no debt line changed";
        if (!r.talk) {
            EXPECT_EQ(Plr.minutes, her.minutes) << now;
            EXPECT_EQ(Plr.movement_mode, her.movement_mode);
            EXPECT_EQ(memcmp(Data, map.data(), sizeof(DataStruct) * DATA_MAX), 0) << "no record of the map changed";
        }
        oxatest::free_objects(filled);
        filled.clear();
    }
}

}  // namespace
