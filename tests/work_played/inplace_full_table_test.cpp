// tests/work_played/inplace_full_table_test.cpp -- played: with the object table full even after its
// maintenance, every command that changes a thing of her pack or a village's goods in place changes
// nothing: no record of the table, no slot, no mark or debt line, no minute, and she is told once.
#include <functional>
#include <tuple>

#include "common/object_table.h"
#include "core/loader_fixture.h"
#include "society/villager_beside.h"
#include "../items/row_letters.h"
#include "activities/making.h"
#include "core/magicknow.h"
#include "core/vilrecord.h"
#include "items/invsel.h"
#include "items/itemdefs.h"
#include "items/materials.h"
#include "items/ownership.h"
#include "maps/mapunit.h"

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
    // A thing of the village, named for its row, laid at her feet as the village lays its goods.
    static void lay_theirs(const char *name) {
        ItemStruct theirs = ConstantObj[definition_by_name("Knife")];
        SET_ITEM_TEXT(theirs.name, name);
        set_socowned_data(DT_ITEM, PlayerX, PlayerY, Esineesta_Uniikki(theirs), 1);
    }
    static SDL_Keycode ground(const char *name) { return oxatest::ground_letter(PlayerX, PlayerY, name); }
    static std::vector<int> table_full() {
        std::vector<int> filled = oxatest::fill_object_table();
        oxatest::KeyFeeder().key(SDLK_SPACE).key(SDLK_SPACE).typed([] { return object_maintenance(); });
        for (int i : oxatest::fill_object_table()) filled.push_back(i);
        return filled;
    }
};

// A row: the command's name, where it is played, what she is given for it (false when play could not set
// it up) and her keys, the maintenance's two notes among them.
enum Where { HER_PACK, VILLAGE, VILLAGE_TALK };   // a talk goes on around the refusal: her time and the map are its own
struct InPlaceRow {
    const char *command;
    Where where;
    std::function<bool()> ready;
    std::function<std::vector<int>()> keys;
};

TEST_F(InPlaceFullTable, EveryCommandOnAThingOfHerPackChangesNothing) {
    const int soc = walk_into_her_village();   // her own things are worked there as well as its goods
    ASSERT_GT(soc, 0);
    set_data(DT_ITEM, PlayerX, PlayerY, object("Stone", 1), 1);   // never a single thing to choose at her feet
    int slot = -1;
    auto watched = [soc] {   // a villager beside her, who sees what she takes
        return oxatest::villager_beside_her(soc, [](const CreatureStruct &c) { return c.quest == 0; }) >= 0;
    };
    SDL_Keycode toward = SDLK_ESCAPE;   // the key toward a free square beside her
    auto beside = [&] {
        for (auto [key, dx, dy] : {std::tuple{SDLK_UP, 0, -1}, {SDLK_DOWN, 0, 1}, {SDLK_LEFT, -1, 0}, {SDLK_RIGHT, 1, 0}})
            if (entry_square_free(PlayerX + dx, PlayerY + dy)) return toward = key, true;
        return false;
    };
    const InPlaceRow rows[] = {
        {"pick up a village's thing", VILLAGE, [&] { return lay_theirs("Village bowl"), true; },
         [&] { return std::vector<int>{SDLK_g, ground("Village bowl"), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"pick up a snare the forest has blessed", VILLAGE,
         [&] {
             opi_taikakeino(89, 0);
             set_mapchar(PlayerX, PlayerY, 29);
             if (give("Loop snare", 1) < 0) return false;
             command({SDLK_d, oxatest::carried_letter("Loop snare"), SDLK_SPACE});
             for (const DataStruct &d : Data)
                 if (d.type == DT_ITEM && d.x == PlayerX && d.y == PlayerY && ObjToItem((int)d.id).id == OID_LOOP_SNARE &&
                     d.day == Plr.daynumber) {   // the nest took it today
                     Plr.daynumber += 3;         // three days gone
                     return true;
                 }
             return false;
         },
         [&] { return std::vector<int>{SDLK_g, ground("Loop snare"), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"drop an unpaid one", VILLAGE,
         [&] {
             lay_theirs("Village jug");
             if (!watched()) return false;
             command({SDLK_g, ground("Village jug"), SDLK_SPACE});
             return oxatest::carried_letter("Village jug") != SDLK_ESCAPE;
         },
         [] { return std::vector<int>{SDLK_d, oxatest::carried_letter("Village jug"), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"haul a village's thing", VILLAGE, [&] { return lay_theirs("Village tub"), true; },
         [&] { return std::vector<int>{SDLK_m, ground("Village tub"), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"let the hauled goods go", VILLAGE,
         [&] {
             lay_theirs("Village sled");
             return watched() && (command({SDLK_m, ground("Village sled"), SDLK_SPACE}), Plr.movement_mode == 9);
         },
         [] { return std::vector<int>{SDLK_m, SDLK_SPACE, SDLK_SPACE}; }},
        {"push a village's thing", VILLAGE, [&] { return lay_theirs("Village log"), beside(); },
         [&] { return std::vector<int>{SDLK_p, toward, ground("Village log"), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"the village taking its goods back in a talk", VILLAGE_TALK,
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
         [] { return std::vector<int>{'C', SDLK_RETURN, SDLK_SPACE, SDLK_4, SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"eat one of three loaves", HER_PACK,
         [&] {
             Plr.stomach = 0, Plr.energy = 400;
             return (slot = give("Rye bread", 3, [](ItemStruct &it) { it.weight = it.fullweight = 1.0f; })) >= 0;
         },
         [&] { return std::vector<int>{SDLK_e, menu_letter(slot, IT_FOOD), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
        {"eat a loaf of the catalogue, as a creature's pack hands it over", HER_PACK,
         [&] { return (slot = Lisaa_Inventoryyn(object("Flat rye bread", 1), 1, 0, -1)) >= 0; },
         [&] { return std::vector<int>{SDLK_e, menu_letter(slot, IT_FOOD), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
        {"drink from one of three cups", HER_PACK,
         [&] {
             Plr.thirst = 5000;
             ItemStruct water = ObjToItem(Plr.inv_obj[slot_of("Water")]);
             water.weight = water.fullweight = 3.0f;
             return (slot = Lisaa_Inventoryyn(Luo_Esineen_Itempos(water), 3, 0, -1)) >= 0;
         },
         [&] { return std::vector<int>{SDLK_q, menu_letter(slot, IT_CONTAINER), SDLK_SPACE, SDLK_SPACE}; }},
        {"empty a cup", HER_PACK, [&] { return slot_of("Water") >= 0; },
         [&] {
             return std::vector<int>{SDLK_a, letter("Water", SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), 'E', SDLK_SPACE,
                                     SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"pour a cup into her pot", HER_PACK, [&] { return slot_of("Pot") >= 0; },
         [&] {
             return std::vector<int>{SDLK_a, letter("Pot", SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), 'P',
                                     letter("Water", SEL_VESSELS | SEL_WRONG_TYPE, 0), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"cut a cord for a snare", HER_PACK,
         [&] { return give("Cord", 2, [](ItemStruct &it) { set_Item_pituus(10, it); }) >= 0; },
         [&] {
             Ecraftvar(nullptr, OID_CORD, "");   // the screen the cord line opens
             return std::vector<int>{'M', 'T', '8', letter("Cord", Edat.options, Edat.filter), SDLK_SPACE, SDLK_SPACE,
                                     SDLK_ESCAPE, SDLK_ESCAPE};
         }},
        {"mend one of two shirts", HER_PACK, [&] { return give("Leather shirt", 2, [](ItemStruct &it) { it.weight = 4.5f; }) >= 0; },
         [&] {
             return std::vector<int>{'M', 'C', 'R', letter("Leather shirt", SEL_WRONG_TYPE, 0), SDLK_SPACE, SDLK_SPACE,
                                     SDLK_ESCAPE};
         }},
        {"wear one of two caps", HER_PACK, [&] { return give("Leather cap", 2) >= 0; },
         [&] { return std::vector<int>{'W', letter("Leather cap", 83, 0), SDLK_SPACE, SDLK_SPACE, SDLK_SPACE}; }},
        {"wield one of three knives", HER_PACK, [&] { return give("Small knife", 3) >= 0; },
         [&] {
             return std::vector<int>{SDLK_w, letter("Small knife", SEL_NO_INUSE, invmask(IT_WEAPON, IT_TOOL)), SDLK_SPACE,
                                     SDLK_SPACE};
         }},
        {"stroke one of two charms", HER_PACK,
         [&] { return Lisaa_Inventoryyn(Luo_Esineen_Itempos(Luo_janiksenkapala()), 2, 0, -1) >= 0; },
         [&] {
             const std::string charm = oxatest::item_name_of(Luo_Esineen_Itempos(Luo_janiksenkapala()));
             return std::vector<int>{SDLK_a, letter(charm.c_str(), SEL_VESSELS, invmask(IT_TOOL, IT_CONTAINER)), SDLK_SPACE,
                                     SDLK_SPACE, SDLK_ESCAPE};
         }},
        {"throw one of three stones", HER_PACK, [&] { return give("Stone", 3) >= 0; },
         [&] { return std::vector<int>{SDLK_t, letter("Stone", 48, 0), SDLK_SPACE, SDLK_SPACE, SDLK_ESCAPE}; }},
    };
    static std::vector<ItemStruct> table;
    static std::vector<DataStruct> map;
    for (const InPlaceRow &r : rows) {
        SCOPED_TRACE(r.command);
        ASSERT_TRUE(r.ready()) << notes();
        if (r.where != HER_PACK) command({SDLK_SPACE});   // the world answers her last work before the table fills
        const std::vector<int> keys = r.keys();
        const std::vector<int> filled = table_full();
        const PlayerStruct her = Plr;
        table.assign(PlayerObj, PlayerObj + PLAYEROBJ_COUNT);
        map.assign(Data, Data + DATA_MAX);
        GetGlobVil(soc);
        const VillageStruct village = globVil;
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
        if (r.where != VILLAGE_TALK) EXPECT_EQ(Plr.minutes, her.minutes) << now;
        EXPECT_EQ(memcmp(Plr.inv_obj, her.inv_obj, sizeof her.inv_obj), 0) << now;
        EXPECT_EQ(memcmp(Plr.inv_count, her.inv_count, sizeof her.inv_count), 0) << now;
        int changed = 0;
        for (int i = 0; i < PLAYEROBJ_COUNT; i++) changed += memcmp(&PlayerObj[i], &table[i], sizeof(ItemStruct)) != 0;
        EXPECT_EQ(changed, 0) << now;
        if (r.where != HER_PACK) {
            GetGlobVil(soc);
            EXPECT_EQ(memcmp(globVil.debt, village.debt, sizeof village.debt), 0) << "no debt line changed";
        }
        if (r.where == VILLAGE) {
            EXPECT_EQ(Plr.movement_mode, her.movement_mode);
            EXPECT_EQ(memcmp(Data, map.data(), sizeof(DataStruct) * DATA_MAX), 0) << "no record of the map changed";
        }
        oxatest::free_objects(filled);
    }
}

}  // namespace
