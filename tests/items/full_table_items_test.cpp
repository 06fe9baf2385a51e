// tests/items/full_table_items_test.cpp -- an item work with the object table full, or with fewer free
// records than it stores: teeth taken from a skull, water poured from a cup into a pot.
#include "items/invsel_fixture.h"
#include "activities/vesselcmd.h"

#include <functional>

namespace {

class FullTableItems : public oxatest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        dir->copy_asset("messages/eng_vessels.txt");
        MSG_forget_index();
    }
    // Her pack with what each thing weighs.
    static std::string pack() {
        std::string out;
        for (int s = 0; s < PLR_SLOTS; s++)
            if (Plr.inv_obj[s])
                out += std::to_string(Plr.inv_count[s]) + " " + std::string(ObjToItem(Plr.inv_obj[s]).name) + " " +
                       std::to_string(ObjToItem(Plr.inv_obj[s]).weight) + "; ";
        return out;
    }
};

TEST_F(FullTableItems, WithNoRoomAnItemWorkChangesNothing) {
    ItemStruct knife = thing(IT_WEAPON, "Knife");
    SET_ITEM_TEXT(knife.skill, "KNIFE");
    give(knife);
    const struct {
        const char *work;
        int free;                        // records left free: fewer than the work stores
        std::function<int()> ready;      // her things given; the slot the work is on
        std::vector<SDL_Keycode> keys;   // her answers, and Space for the maintenance's note
        std::function<void(int)> run;
    } rows[] = {
        {"teeth from a skull", 0,
         [] {
             ItemStruct skull = thing(IT_VALUABLE, "Wolf skull", 2.0f, 407);
             SET_ITEM_TEXT(skull.skill, "wolf");
             skull.cover[0] = 4;
             return give(skull);
         },
         {SDLK_SPACE, SDLK_SPACE}, [](int slot) { applySkull_teeth(slot); }},   // the knife found for the cutting: go on
        {"pouring a cup into a pot", 2,
         [] {
             ItemStruct cup = thing(IT_CONTAINER, "Wooden cup", 0.0f, 351), pot = thing(IT_CONTAINER, "Pot", 0.0f, 331);
             cup.fullweight = 3.0f, pot.fullweight = 5.0f;
             ItemStruct water = thing(IT_CONTAINER, "Water", 3.0f, OID_WATER);
             water.vessel = (uint32_t)Esineesta_Uniikki(cup);
             give(water);
             return give(pot);
         },
         {SDLK_b, SDLK_SPACE}, [](int pot) { Kaada_Astiaan(pot); }},   // the cup of water
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.work);
        const int slot = r.ready();
        std::vector<int> filled = oxatest::fill_object_table();
        oxatest::free_objects(std::vector<int>(filled.end() - r.free, filled.end()));
        filled.resize(filled.size() - (size_t)r.free);
        const std::string before = pack();
        const uint32_t start = Plr.minutes;
        for (SDL_Keycode k : r.keys) oxatest::push_key(k);
        r.run(slot);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        oxatest::free_objects(filled);
        EXPECT_TRUE(noted("There is no room for more objects")) << notes();
        EXPECT_EQ(pack(), before) << notes();
        EXPECT_EQ(Plr.minutes, start);
        memset(Plr.inv_obj + 1, 0, sizeof Plr.inv_obj - sizeof Plr.inv_obj[0]);
        memset(Plr.inv_count + 1, 0, sizeof Plr.inv_count - sizeof Plr.inv_count[0]);
    }
}

}  // namespace
