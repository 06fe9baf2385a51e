// F7 in Aino's game lists her wounds as every item list is listed: the cursor and Enter, or a click on
// a row, open the treatment of the wound on that row.
#include "core/loader_fixture.h"
#include "presentation/input_feeder.h"

#include "core/notes.h"
#include "creatures/physical.h"
#include "creatures/wounds.h"
#include "game/turnloop.h"
#include "presentation/hyper.h"
#include "presentation/windows.h"

#include <cctype>

namespace {

class WoundsList : public oxatest::PlayingTest {
protected:
    void SetUp() override {
        oxatest::PlayingTest::SetUp();
        dir->link_asset("truegfx");
        dir->copy_asset("GAME.NFO");
        lataa_gui_grafiikka();
        getbackgrounds();
        get_topics();
    }
};

TEST_F(WoundsList, TheCursorAndEnterOrAClickOnARowOpenItsTreatment) {
    Side = 1;
    const int cut = SetInjury(3, BP_HAND, 1, 0, 2);
    Side = 2;
    const int bruise = SetInjury(4, BP_THIGH, 1, 0, 1);
    // The rows stand in slot order: the second row is the later slot.
    std::string second = HAAVA_kuvaus(-1, cut > bruise ? cut : bruise);
    for (char &c : second) c = (char)tolower((unsigned char)c);
    const struct {
        const char *how;
        bool click;
    } rows[] = {{"Down and Enter", false}, {"a click on the row", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.how);
        const size_t seen = notes().size();
        ignore_lastnote();   // the same note again is shown again
        oxatest::KeyFeeder f;
        f.key(SDLK_F7);
        if (row.click) f.click(200, 60 + 11 + 5);
        else f.key(SDLK_DOWN).key(SDLK_RETURN);
        f.key(SDLK_ESCAPE);   // the treatment menu
        int r;
        TYPED(turn_pass(&r));
        EXPECT_NE(notes().substr(seen).find("treat the " + second), std::string::npos) << notes().substr(seen);
    }
}

}  // namespace
