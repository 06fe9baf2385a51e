// tests/maps/draw_items_test.cpp -- the items pass: stacks drawn as shifted copies, the depth order
// of creatures and the player, ice holes, diving creatures and tracks under things.
#include "common/harness.h"
#include "maps/maptest.h"
#include "maps/tile_strips.h"

#include "base/debuglog.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/creatures.h"
#include "core/player.h"
#include "maps/area.h"
#include "presentation/mapthings.h"
#include "maps/mapunit.h"
#include "presentation/painter.h"
#include "presentation/show.h"
#include "presentation/tiles.h"

#include <SDL2/SDL_image.h>
#include <sys/stat.h>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Tests the items pass, which paints the map's records onto MapMainTexture. SetUp writes tile
// strips of plain shapes on the key colour, loads them, lays a ground patch around the player at
// 232,232 and makes ConstantObj[7] an item drawn with the one-dot tile. Each test puts records
// into Data through place, calls draw() to clear the buffers and run Items(0) into the main map
// texture, then reads single pixels back with at() at offsets from a square's reference point
// given by refx/refy. The last test also checks the fire scale functions and the coat tints
// directly, without drawing.
const SDL_Color KEY = oxatest::TILE_KEY;
using oxatest::rgb;

// Every frame of the strip is painted alike by paint(x, y).
void tile(const char *name, int w, int h, int frames, std::function<SDL_Color(int, int)> paint) {
    // The frame index is dropped, so every frame of the strip holds the same picture.
    oxatest::write_tile_strip(name, w, h, frames, [&](int, int x, int y) { return paint(x, y); });
}

class ItemsPass : public oxatest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // One pixel at the anchor of a small tile: each copy of a stack leaves one dot.
        tile("it-dot", 32, 32, 1, [](int x, int y) { return (x == 16 && y == 16) ? rgb(250, 0, 0) : KEY; });
        // Creatures: a block that reaches 25 pixels up and 20 to the left of their reference point.
        tile("blocky", 64, 64, 19, [](int x, int y) { return (x >= 12 && x <= 32 && y >= 7 && y <= 32) ? rgb(200, 200, 0) : KEY; });
        // The player's tile is a small blue square right at the reference point, so a pixel there
        // shows whether the player or something drawn later ends up on top.
        tile("pc-male", 64, 64, 27, [](int x, int y) { return (x >= 30 && x <= 34 && y >= 28 && y <= 34) ? rgb(0, 0, 250) : KEY; });
        // Its red channel is 0, so any red read on an ice hole can only come from lightening.
        tile("ter-icehole", 64, 64, 1, [](int x, int y) { return (x >= 30 && x <= 34 && y >= 30 && y <= 34) ? rgb(0, 0, 0 + 40) : KEY; });
        // The strips are written first and only then loaded.
        NewGfx_loadtiledata();
        memset(&Plr, 0, sizeof Plr);
        strcpy(Plr.mapname, "ZOOMMAP");
        Environ = 2;
        memset(Data, 0, sizeof Data);
        memset(Cre, 0, sizeof Cre);
        // A ground patch of 35 by 35 squares around the player at 232,232: enough for every square
        // the tests draw on, from 234 to 239.
        for (int y = 215; y < 250; y++)
            for (int x = 215; x < 250; x++) {
                const size_t i = mapidx(x, y);
                maailma[i] = maailma_work[i] = CH_GROUND;
                maailma_attrib[i] = '4';
            }
        view_rows_written(215, 249);
        PlayerX = PlayerY = 232;
        PlayerDir = 0;
        mapdimInit(800, 600, 1.0f);
        // Item records placed with id 7 are drawn from this template, so each copy of a stack
        // leaves one red dot at its shifted anchor.
        ClrItemstruct(ConstantObj[7]);
        ConstantObj[7].type = IT_TOOL;
        copy_bounded(ConstantObj[7].tile, sizeof ConstantObj[7].tile, "it-dot");
        CleanMapDrawBuffers();
    }
    // The template and the loaded tiles are cleared so the next test starts from SetUp again.
    void TearDown() override {
        ClrItemstruct(ConstantObj[7]);
        NewGfx_freetiledata();
        ScreenTest::TearDown();
    }
    static int place(int type, int x, int y, uint32_t id, int count = 1) { return place_record(type, x, y, id, count); }
    // Reads one pixel of the main map texture and drops the alpha byte, giving 0xRRGGBB; the tests
    // read 0 as nothing drawn there. The target is put back to the window afterwards.
    static uint32_t at(int x, int y) {
        uint32_t p = 0;
        SDL_Rect r = {x, y, 1, 1};
        SDL_SetRenderTarget(ren, MapMainTexture);
        SDL_RenderReadPixels(ren, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        SDL_SetRenderTarget(ren, nullptr);
        return p & 0xFFFFFF;
    }
    // Squares are 18 pixels wide and 20 high, with the player's square 30 columns and rows in. For
    // example refx(234) = 18 × (234 − 232 + 30) − 8 = 568 and refy(232) = 20 × 30 − 9 = 591.
    static int refx(int x) { return 18 * (x - PlayerX + 30) - 8; }
    static int refy(int y) { return 20 * (y - PlayerY + 30) - 9; }
    // The buffers are cleared before each draw, so a redraw after changing a record starts empty.
    void draw() {
        CleanMapDrawBuffers();
        SDL_SetRenderTarget(ren, MapMainTexture);
        Items(0);
        SDL_SetRenderTarget(ren, nullptr);
    }
};

TEST_F(ItemsPass, StacksOfTenShowTenCopiesAndLargerStacksNine) {
    const int d = place(DT_ITEM, 234, 232, 7, 10);
    draw();
    // Copy 0 is shifted by the last entry of the tables (3, 0); copy 9 by the first (-2, -5).
    EXPECT_EQ(at(refx(234) + 3, refy(232)), 0xFA0000u);
    EXPECT_EQ(at(refx(234) - 2, refy(232) - 5), 0xFA0000u);
    // From eleven on, only nine copies are drawn, so the dot of the tenth shift, (−2, −5), stays
    // black.
    Data[d].count = 11;
    draw();
    EXPECT_EQ(at(refx(234) + 3, refy(232)), 0xFA0000u);
    EXPECT_EQ(at(refx(234) - 2, refy(232) - 5), 0u) << "nine copies: the tenth shift is not used";
    Data[d].count = 1;
    draw();
    EXPECT_EQ(at(refx(234), refy(232)), 0xFA0000u) << "a single thing is not shifted";
    // Drawing an item also marks its square: 1 in esine_maailma and '!' in the attribute layer.
    EXPECT_EQ(esine_maailma[mapidx(234, 232)], 1);
    EXPECT_EQ(maailma_attrib[mapidx(234, 232)], '!');
}

TEST_F(ItemsPass, CreaturesInTheRowBelowCoverThePlayer) {
    copy_bounded(Cre[2].tilename, sizeof Cre[2].tilename, "blocky");
    Cre[2].kind = 5;
    Cre[2].mode = CM_ASLEEP;   // asleep: no jitter
    Cre[2].Suunta = -1;
    // The record's id CRE_DATAID + 2 points it at slot 2 of Cre.
    const int d = place(DT_CREATURE, 232, 233, CRE_DATAID + 2);
    draw();
    // The creature's reference point lies 20 pixels below the player's, and its block reaches 25
    // pixels up, so the block covers the player's reference pixel only if it is drawn after her.
    EXPECT_EQ(at(refx(232), refy(232)), 0xC8C800u) << "the creature below is drawn after the player";
    Data[d].x = 233;
    Data[d].y = 232;
    draw();
    EXPECT_EQ(at(refx(232), refy(232)), 0x0000FAu) << "one in the player's own row is drawn before";
    // A drawn creature marks its square with '&' in the attribute layer.
    EXPECT_EQ(maailma_attrib[mapidx(233, 232)], '&');

    Cre[2].mode = 3;
    // A height of −100 counts as under water.
    Cre[2].korkeus = -100;   // diving
    draw();
    EXPECT_EQ(at(refx(233) - 2, refy(232) - 2), 0u) << "a diving creature is not drawn";
    DEBUG_INFO = 1;
    draw();
    DEBUG_INFO = 0;
    // Awake, it jitters by a pixel: read inside its block.
    EXPECT_EQ(at(refx(233) - 2, refy(232) - 2), 0xC8C800u) << "but the debug details show it";
}

TEST_F(ItemsPass, IceHolesByTheirFlags) {
    // Items(128) is called here instead of draw(), and the target is set by hand each time.
    const int d = place(DT_ICEHOLE, 234, 232, 0);
    Data[d].flags = 51;
    CleanMapDrawBuffers();
    SDL_SetRenderTarget(ren, MapMainTexture);
    Items(128);
    EXPECT_EQ(at(refx(234), refy(232)), 0u) << "flags 51: not drawn";
    Data[d].flags = 20;   // lightened by 180 toward white
    CleanMapDrawBuffers();
    SDL_SetRenderTarget(ren, MapMainTexture);
    Items(128);
    const uint32_t p = at(refx(234), refy(232));
    // The tile's red is 0; red above 150 shows the lightening by 180 took effect.
    EXPECT_GT((p >> 16) & 255, 150u);
}

TEST_F(ItemsPass, TracksAreNotDrawnUnderThingsAndBadRecordsAreSkipped) {
    copy_bounded(ConstantCre[600].tilename, sizeof ConstantCre[600].tilename, "blocky");
    place(DT_ITEM, 234, 232, 7, 1);
    // A track record whose id 600 names the ConstantCre template that was just given the blocky
    // tile.
    const int t = place(DT_TRACKS, 234, 232, 600, 3);
    Data[t].extra = 100;
    draw();
    EXPECT_EQ(at(refx(234), refy(232)), 0xFA0000u);
    EXPECT_EQ(at(refx(234) - 10, refy(232) - 10), 0u) << "no track where an item lies";
    Data[t].x = 235;   // on a square of its own the track shows (turned by its flags byte)
    draw();
    int ink = 0;
    // Samples a 21 by 21 grid every 3 pixels within 30 of the reference point and counts the
    // pixels that are not black.
    for (int dy = -30; dy <= 30; dy += 3)
        for (int dx = -30; dx <= 30; dx += 3) ink += at(refx(235) + dx, refy(232) + dy) != 0;
    EXPECT_GT(ink, 20);
    EXPECT_EQ(esine_maailma[mapidx(235, 232)], 0) << "tracks never mark their square";

    // None of these ids lead anywhere; the draw must go through them and leave their squares
    // empty.
    place(DT_TRACKS, 236, 232, 5000, 3);               // names no template
    place(DT_CARCASS, 237, 232, CRE_DATAID + 900);     // names no creature
    place(DT_CREATURE, 238, 232, 999999999u);
    place(DT_PAUSED_BUILDING, 239, 232, 70000);        // names no terrain char
    draw();
    EXPECT_EQ(at(refx(237), refy(232)), 0u);
    // ConstantCre is not reset by SetUp or TearDown, so the tile name set above is cleared by
    // hand.
    ConstantCre[600].tilename[0] = 0;
}

TEST_F(ItemsPass, CarcassesTakeTheirTintAndAnEmptyTrapLetsGo) {
    // The yellow block modulated by the tint: eaten, skinned, burnt, or the coat when untouched.
    struct Case { const char *what; std::function<void(CreatureStruct &)> make; int r, g; } cases[] = {
        {"untouched", [](CreatureStruct &) {}, 200, 200},
        {"half eaten", [](CreatureStruct &c) { c.fatigue = 100.0f; c.weight = 50.0f; }, 200 * 230 / 255, 200 * 110 / 255},
        {"skinned", [](CreatureStruct &c) { c.Puuha[1] = 301; c.PuuhaTila[1] = 100; }, 200 * 250 / 255, 200 * 20 / 255},
        {"burnt", [](CreatureStruct &c) { c.Puuha[0] = 300; c.weight = 10.0f; c.PuuhaAika[0] = 40; }, 200 * 150 / 255,
         200 * 130 / 255},
    };
    place(DT_CARCASS, 234, 232, CRE_DATAID + 3);
    for (auto &c : cases) {
        // The slot is cleared for each case so one case's fields do not carry into the next.
        memset(&Cre[3], 0, sizeof Cre[3]);
        copy_bounded(Cre[3].tilename, sizeof Cre[3].tilename, "blocky");
        c.make(Cre[3]);
        draw();
        const uint32_t p = at(refx(234), refy(232));
        EXPECT_NEAR((int)(p >> 16 & 255), c.r, 2) << c.what;
        EXPECT_NEAR((int)(p >> 8 & 255), c.g, 2) << c.what;
    }

    // A trap that caught something holds nobody on its square: drawing it lets it go.
    const int empty = place(DT_TRAP, 236, 232, 392);
    // Both traps are set alike; the only difference is the creature standing on the second one's
    // square.
    Data[empty].flags = 2;
    Data[empty].extra = 'e';
    const int held = place(DT_TRAP, 238, 232, 392);
    Data[held].flags = 2;
    Data[held].extra = 'e';
    copy_bounded(Cre[4].tilename, sizeof Cre[4].tilename, "blocky");
    Cre[4].mode = CM_ASLEEP;
    place(DT_CREATURE, 238, 232, CRE_DATAID + 4);
    draw();
    EXPECT_EQ(Data[empty].extra, 0);
    EXPECT_EQ(Data[held].extra, 'e') << "one holding its catch stays shut";
}

TEST_F(ItemsPass, FireScalesAndCoatColours) {
    // With the clock at 10000, each ready time maps to the scale listed; a ready time of 0 gives
    // 0.55.
    Plr.minutes = 10000;
    struct { uint32_t ready; float scale; } fires[] = {
        {0, 0.55f}, {9990, 0.3f}, {9970, 0.4f}, {9955, 0.45f}, {9941, 0.5f}, {9940, 0.55f},
        {9880, 0.6f}, {9580, 0.85f}, {9460, 1.0f}, {9400, 1.1f}, {10030, 0.4f}};
    for (auto &f : fires) EXPECT_FLOAT_EQ(Fire_TileScale((int)f.ready), f.scale) << f.ready;
    const int r = place(DT_FIRE_REMAINS, 234, 232, 0);
    struct { uint32_t minutes; float scale; } remains[] = {{59, 0.4f}, {60, 0.5f}, {419, 0.95f}, {420, 1.0f}};
    for (auto &m : remains) {
        // Remains read their age in minutes from the record's id: 59 gives 0.4, 60 gives 0.5, 419
        // gives 0.95, 420 gives 1.0.
        Data[r].id = m.minutes;
        EXPECT_FLOAT_EQ(RemainsOfFire_TileScale(r), m.scale) << m.minutes;
    }
    // An index outside the pool gives the full scale of 1.0.
    EXPECT_FLOAT_EQ(RemainsOfFire_TileScale(-1), 1.0f);
    EXPECT_FLOAT_EQ(RemainsOfFire_TileScale(DATA_MAX), 1.0f);

    // A dog of coat 0 and strength 2 is darkened by 12 x 2 + 12; a reindeer of coat 6 lightened by 2 x 2.
    Cre[5].speciescode = 618;
    // socialid holds the strength above the low three bits and the coat in those bits: (2 << 3) |
    // 0 = 16, strength 2 and coat 0.
    Cre[5].socialid = (2 << 3) | 0;
    TILEOPTION_BlackAlpha = 255;
    activate_CreTileCustomRGB(5);
    EXPECT_EQ(TILEOPTION_BlackAlpha, 36);
    Cre[5].speciescode = 619;
    Cre[5].socialid = (2 << 3) | 6;
    activate_CreTileCustomRGB(5);
    EXPECT_EQ(TILEOPTION_Lighten, 4);
    Cre[5].speciescode = 609;   // cattle, coat 3: the blended yellow
    Cre[5].socialid = (1 << 3) | 3;
    activate_CreTileCustomRGB(5);
    EXPECT_EQ(TILEOPTION_customRGBblendAlpha, 10);
    EXPECT_EQ(TILEOPTION_g, 255);
    // Indices outside the creature table are called only to show they are passed over.
    activate_CreTileCustomRGB(-1);
    activate_CreTileCustomRGB(CRE_COUNT);
    // The global tile options are set back to fixed values so the tints set above do not reach
    // later draws.
    SetTILEOPTIONs(tileoptionStruct{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 1.0f});
}

}  // namespace
