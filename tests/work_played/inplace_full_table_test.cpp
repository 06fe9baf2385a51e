// tests/work_played/inplace_full_table_test.cpp -- played: with the object table full even after its
// maintenance, every command that changes a thing of her pack in place changes nothing: no record of
// the table, no slot, no minute, and she is told once.
#include <functional>

#include "common/object_table.h"
#include "core/loader_fixture.h"
#include "../items/row_letters.h"
#include "activities/making.h"
#include "items/invsel.h"
#include "items/itemdefs.h"
#include "items/materials.h"

namespace {

class InPlaceFullTable : public oxatest::PlayingTest {
protected:
    void SetUp() override {
        PlayingTest::SetUp();
        for (const char *f : {"messages/eng_vessels.txt", "messages/eng_traps_fishing.txt", "diy_traps.txt", "diy_clothes.txt"})
            dir->copy_asset(f);
    }
    // `count` units of a thing of the catalogue row `name`, changed by `edit`, in a slot of her pack.
    static int give(const char *name, int count, const std::function<void(ItemStruct &)> &edit = {}) {
        ItemStruct it = ConstantObj[object(name, 1)];
        if (edit) edit(it);
        return Lisaa_Inventoryyn(Luo_Esineen_Itempos(it), count, 0, -1);
    }
    static int slot_of(const char *name) {
        for (int s = PLR_SLOTS - 1; s >= 0; s--)
            if (Plr.inv_obj[s] && oxatest::item_name_of(Plr.inv_obj[s]) == name) return s;
        return -1;
    }
    // The letter of her thing on an item screen of these options and this filter.
    static int letter(const char *name, unsigned options, unsigned filter) {
        InvGet_character(CRE_PLAYER, options);
        doInvList(filter, options);
        return oxatest::listed_letter(name, "row");
    }
    // The letter of a slot on a menu of the pack's things of one type, lettered from "a".
    static int menu_letter(int slot, int type) {
        int k = 0;
        for (int s = 0; s < slot; s++) k += Plr.inv_obj[s] && ObjToItem(Plr.inv_obj[s]).type == type;
        return 'a' + k;
    }
    // The key of a recipe on the make menu of a section.
    static int recipe_key(const char *section, const char *name) {
        Valinta_Tyhjaa();
        Lisaa_esine_menuvalinnat("diy_*.*", "", section);
        for (int i = 0; i < ValintojenMaara; i++)
            if (strstr(ValintaEntry[i].text, name)) return ValintaEntry[i].key;
        return SDLK_ESCAPE;
    }
    static std::vector<int> table_full() {
        std::vector<int> filled = oxatest::fill_object_table();
        oxatest::KeyFeeder().key(SDLK_SPACE).key(SDLK_SPACE).typed([] { return object_maintenance(); });
        for (int i : oxatest::fill_object_table()) filled.push_back(i);
        return filled;
    }
};

// A row: the command's name, what she is given for it (false when play could not set it up) and her
// keys, the maintenance's two notes among them.
struct InPlaceRow {
    const char *command;
    std::function<bool()> ready;
    std::function<std::vector<int>()> keys;
};

TEST_F(InPlaceFullTable, EveryCommandOnAThingOfHerPackChangesNothing) {
    oxatest::down_to_her_field();
    int slot = -1;
    const InPlaceRow rows[] = {
        {"eat one of three loaves",
         [&] {
             Plr.stomach = 0, Plr.energy = 400;
             return (slot = give("Rye bread", 3, [](ItemStruct &it) { it.weight = it.fullweight = 1.0f; })) >= 0;
         },
         [&] { return std::vector<int>{SDLK_e, menu_letter(slot, IT_FOOD), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
        {"eat a loaf of the catalogue, as a creature's pack hands it over",
         [&] { return (slot = Lisaa_Inventoryyn(object("Flat rye bread", 1), 1, 0, -1)) >= 0; },
         [&] { return std::vector<int>{SDLK_e, menu_letter(slot, IT_FOOD), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
        {"drink from one of three cups",
         [&] {
             Plr.thirst = 5000;
             ItemStruct water = ObjToItem(Plr.inv_obj[slot_of("Water")]);
             water.weight = water.fullweight = 3.0f;
             return (slot = Lisaa_Inventoryyn(Luo_Esineen_Itempos(water), 3, 0, -1)) >= 0;
         },
         [&] { return std::vector<int>{SDLK_q, menu_letter(slot, IT_CONTAINER), SDLK_SPACE, SDLK_SPACE}; }},
        {"empty a cup", [&] { return slot_of("Water") >= 0; },
         [&] {
             return std::vector<int>{SDLK_a, letter("Water", SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), 'E', SDLK_SPACE,
                                     SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"pour a cup into her pot", [&] { return slot_of("Pot") >= 0; },
         [&] {
             return std::vector<int>{SDLK_a, letter("Pot", SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), 'P',
                                     letter("Water", SEL_VESSELS | SEL_WRONG_TYPE, 0), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"cut a cord for a snare",
         [&] { return give("Cord", 2, [](ItemStruct &it) { set_Item_pituus(10, it); }) >= 0; },
         [&] {
             Ecraftvar(nullptr, OID_CORD, "");   // the screen the cord line opens
             return std::vector<int>{'M', 'T', '8', letter("Cord", Edat.options, Edat.filter), SDLK_SPACE, SDLK_SPACE,
                                     SDLK_ESCAPE, SDLK_ESCAPE};
         }},
        {"mend one of two shirts", [&] { return give("Leather shirt", 2, [](ItemStruct &it) { it.weight = 4.5f; }) >= 0; },
         [&] {
             return std::vector<int>{'M', 'C', 'R', letter("Leather shirt", SEL_WRONG_TYPE, 0), SDLK_SPACE, SDLK_SPACE,
                                     SDLK_ESCAPE};
         }},
        {"wear one of two caps", [&] { return give("Leather cap", 2) >= 0; },
         [&] { return std::vector<int>{'W', letter("Leather cap", 83, 0), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"wield one of three knives", [&] { return give("Small knife", 3) >= 0; },
         [&] {
             return std::vector<int>{SDLK_w, letter("Small knife", SEL_NO_INUSE, invmask(IT_WEAPON, IT_TOOL)), SDLK_SPACE,
                                     SDLK_SPACE};
         }},
        {"stroke one of two charms",
         [&] { return Lisaa_Inventoryyn(Luo_Esineen_Itempos(Luo_janiksenkapala()), 2, 0, -1) >= 0; },
         [&] {
             const std::string charm = oxatest::item_name_of(Luo_Esineen_Itempos(Luo_janiksenkapala()));
             return std::vector<int>{SDLK_a, letter(charm.c_str(), SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), SDLK_SPACE,
                                     SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"throw one of three stones", [&] { return give("Stone", 3) >= 0; },
         [&] { return std::vector<int>{SDLK_t, letter("Stone", 48, 0), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
    };
    static std::vector<ItemStruct> table;
    for (const InPlaceRow &r : rows) {
        SCOPED_TRACE(r.command);
        ASSERT_TRUE(r.ready()) << notes();
        const std::vector<int> keys = r.keys();
        const std::vector<int> filled = table_full();
        const PlayerStruct her = Plr;
        table.assign(PlayerObj, PlayerObj + PLAYEROBJ_COUNT);
        const std::string told = notes();
        oxatest::KeyFeeder typing;
        for (int k : keys) {
            if (k >= 'A' && k <= 'Z') typing.typed_keys({k});
            else typing.key((SDL_Keycode)k, 0);
        }
        int res;
        typing.typed([&] { return turn_pass(&res); });
        const std::string now = notes().substr(told.size());
        const size_t no_room = now.find("There is no room for more objects");
        EXPECT_NE(no_room, std::string::npos) << now;
        EXPECT_EQ(now.find("There is no room for more objects", no_room + 1), std::string::npos) << "told once: " << now;
        EXPECT_EQ(Plr.minutes, her.minutes) << now;
        EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj), 0) << now;
        EXPECT_EQ(memcmp(Plr.inv_count, her.inv_count, sizeof her.inv_count), 0) << now;
        int changed = 0;
        for (int i = 0; i < PLAYEROBJ_COUNT; i++) changed += memcmp(&PlayerObj[i], &table[i], sizeof(ItemStruct)) != 0;
        EXPECT_EQ(changed, 0) << now;
        oxatest::free_objects(filled);
    }
}

}  // namespace
