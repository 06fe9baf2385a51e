// Played: a game that ended badly (she fought, sneaked among the villagers, read a track on the world
// map and froze to death in the middle of a turn), then another game loaded in the same run. Its first
// turns go as the same save's first turns in a program just started, which is run beside the test.
#include "core/loader_fixture.h"
#include "creatures/beside_her.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/ownlib.h"
#include "creatures/tracks.h"
#include "creatures/perception.h"
#include "maps/movement.h"
#include "worldgen/encounter.h"

extern char **environ;

namespace {

const char *const FRESH_SAVE = "OXA_NEXT_GAME_SAVE";   // set in the child run: the save it loads
const char *const FRESH_OUT = "OXA_NEXT_GAME_OUT";     // and where it writes what it played

uint64_t fnv(const void *p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; i++) h = (h ^ ((const uint8_t *)p)[i]) * 1099511628211ull;
    return h;
}

class NextGame : public oxatest::PlayingTest {
protected:
    void SetUp() override { LoaderScreenTest::SetUp(); }   // each run loads its own game

    std::string folder(const char *name) const { return dir->path() + "/" + name; }
    void copy_folder(const std::string &from, const std::string &to) const {
        const std::string cmd = "rm -rf " + to + " && cp -r " + from + " " + to;
        ASSERT_EQ(system(cmd.c_str()), 0) << cmd;
    }
    // A game loaded as the outer loop loads one: what the load left, then her first turns.
    std::string load_and_play(const std::string &save) {
        copy_folder(save, folder("AINO"));
        REAL_QUIT = 0;   // as the start menu leaves it
        fresh_stream();
        EXPECT_EQ(loader(), 0);
        std::ostringstream fp;
        fp << "loaded: exits " << Exit_Checking << ", placing " << KARTANLATAUSTAPA << " " << KARTANLATAUS_X << ","
           << KARTANLATAUS_Y << ", stealth " << STEALTH_REASONABLE << "\n";
        var_clear();
        LOADER_RUN = 0;
        srand(20261207);
        first_pass();
        command({SDLK_h});
        command({SDLK_PERIOD});
        command({SDLK_PERIOD});
        fp << "played: " << Plr.mapname << " " << PlayerX << "," << PlayerY << " facing " << PlayerDir << ", minute "
           << Plr.minutes << ", record " << fnv(&Plr, sizeof Plr) << ", pool " << fnv(Data, sizeof Data)
           << ", creatures " << fnv(Cre, sizeof Cre) << ", stream " << fnv(oxa_rand::state, sizeof oxa_rand::state)
           << "+" << oxa_rand::front << "\n";
        const std::string log = notes();
        fp << log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
        return fp.str();
    }
    // The same save in a program just started: this test run again alone, in a process of its own.
    std::string in_a_fresh_run(const std::string &save) {
        const std::string out = folder("fresh.txt");
        const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string("--gtest_filter=") + t->test_suite_name() + "." + t->name();
        setenv(FRESH_SAVE, save.c_str(), 1);
        setenv(FRESH_OUT, out.c_str(), 1);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, (out + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        char *argv[] = {(char *)"/proc/self/exe", (char *)filter.c_str(), nullptr};
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, "/proc/self/exe", &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        unsetenv(FRESH_SAVE);
        unsetenv(FRESH_OUT);
        int status = 0;
        EXPECT_EQ(spawned, 0);
        if (spawned == 0) waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir->read_file("fresh.txt.log");
        return dir->read_file("fresh.txt");
    }
    // A game that ends in odd states: down in the wilderness she sneaks, watches a hare leave its
    // track by her and kicks it; back up on the world map she reads that track and, out in the cold
    // too long, freezes to death while she rests.
    void a_game_that_ends_badly(const std::string &save) {
        copy_folder(save, folder("AINO"));
        REAL_QUIT = 0;   // as the start menu leaves it
        fresh_stream();
        ASSERT_EQ(loader(), 0);
        var_clear();
        LOADER_RUN = 0;
        first_pass();
        command({SDLK_RETURN});
        command({SDLK_PERIOD});
        ASSERT_FALSE(bigmap());
        command({SDLK_h});
        ASSERT_EQ(LURK, 1) << notes();
        PlayerDir = 0;
        oxatest::creature_east_of_her(600);   // a hare, which crossed there a moment ago
        ClearDTEMP();
        DTEMP.type = DT_TRACKS;
        DTEMP.x = (uint16_t)(PlayerX + 1);
        DTEMP.y = (uint16_t)PlayerY;
        DTEMP.id = (uint32_t)Creature.speciescode;
        DTEMP.count = 1;
        DTEMP.spent_minutes = Plr.minutes;
        DTEMP.day = (uint16_t)Plr.daynumber;
        ASSERT_GE(SetDTEMP(-1), 0);
        tracks_forget();
        command({SDLK_PERIOD});
        command({SDLK_0, SDLK_RIGHT, SDLK_b});   // at its body
        command({SDLK_PERIOD});
        ExitEnviron(PlayerX, PlayerY, 1);
        command({SDLK_PERIOD});
        ASSERT_TRUE(bigmap());
        int tracking = -1;
        for (int s = 0; s < PLR_SKILLS && tracking < 0; s++)
            if (strncmp(Plr.skill_name[s], "TRACKING", PLR_SKILLNAME) == 0) tracking = s;
        ASSERT_GE(tracking, 0);
        const size_t before = notes().size();
        command({SDLK_s, (SDL_Keycode)skill_keys(tracking)[0], SDLK_SPACE, SDLK_SPACE});
        ASSERT_NE(notes().substr(before).find("You notice here"), std::string::npos) << notes().substr(before);
        command({SDLK_PERIOD});
        Plr.body_temperature = 29.5f;   // she rested too long out in the cold
        command({SDLK_PERIOD});
        ASSERT_EQ(REAL_QUIT, -1) << "she froze to death";
    }
};

TEST_F(NextGame, PlaysItsFirstTurnsAsInAFreshRun) {
    if (const char *save = getenv(FRESH_SAVE)) {   // the child run: the save alone
        std::ofstream(getenv(FRESH_OUT)) << load_and_play(save);
        return;
    }
    // Her saves: as she was made, on her village's cell of the world map, and inside the village.
    copy_folder(folder("AINO"), folder("as_made"));
    fresh_stream();
    ASSERT_EQ(loader(), 0);
    var_clear();
    LOADER_RUN = 0;
    srand(20261207);
    first_pass();
    const oxatest::WorldCell v = oxatest::her_village();
    ASSERT_NE(v.x, 0);
    PlayerX = v.x;
    PlayerY = v.y;
    ASSERT_EQ(Save(SAVE_EXPLICIT), 1);
    copy_folder(folder("AINO"), folder("on_the_village_cell"));
    ASSERT_GT(walk_into_her_village(), 0);
    ASSERT_EQ(Save(SAVE_EXPLICIT), 1);
    copy_folder(folder("AINO"), folder("in_the_village"));

    for (const char *save : {"on_the_village_cell", "in_the_village"}) {
        const std::string fresh = in_a_fresh_run(folder(save));
        a_game_that_ends_badly(folder("as_made"));
        EXPECT_EQ(load_and_play(folder(save)), fresh) << save;
    }
}

}  // namespace
