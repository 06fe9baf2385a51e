// Played: a game that ended badly (she sneaked, fought, read a track on the world map and froze to
// death in the middle of a turn), then another game loaded in the same run. Its first turns go as the
// same save's in a program just started: this test run again alone, in a process of its own.
#include "core/loader_fixture.h"
#include "creatures/beside_her.h"

#include <filesystem>

#include "creatures/perception.h"
#include "creatures/tracks.h"
#include "maps/movement.h"

namespace {

const char *const FRESH_SAVE = "OXA_NEXT_GAME_SAVE";   // the child run's save; it tells its play in a file beside it

uint64_t fnv(const void *p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; i++) h = (h ^ ((const uint8_t *)p)[i]) * 1099511628211ull;
    return h;
}

class NextGame : public oxatest::PlayingTest {
protected:
    void SetUp() override { LoaderScreenTest::SetUp(); }   // each run loads its own game
    std::string at(const char *name) const { return dir->path() + "/" + name; }
    static void copy(const std::string &from, const std::string &to) {
        ASSERT_EQ(system(("rm -rf " + to + " && cp -r " + from + " " + to).c_str()), 0);
    }
    // The save loaded as the outer loop loads a game after the start menu; `seen` is what the load left.
    void load(const std::string &save, std::ostream *seen = nullptr) {
        copy(save, at("AINO"));
        REAL_QUIT = 0;
        fresh_stream();
        ASSERT_EQ(loader(), 0);
        if (seen) *seen << "exits " << Exit_Checking << ", placing " << KARTANLATAUSTAPA << " " << KARTANLATAUS_X << ","
                        << KARTANLATAUS_Y << ", stealth " << STEALTH_REASONABLE << "\n";
        var_clear();
        LOADER_RUN = 0;
        srand(20261207);
        first_pass();
    }
    std::string load_and_play(const std::string &save) {
        std::ostringstream fp;
        load(save, &fp);
        for (int k : {SDLK_h, SDLK_PERIOD, SDLK_PERIOD}) command({k});
        fp << Plr.mapname << " " << PlayerX << "," << PlayerY << ", minute " << Plr.minutes << ", record "
           << fnv(&Plr, sizeof Plr) << ", pool " << fnv(Data, sizeof Data) << ", creatures " << fnv(Cre, sizeof Cre)
           << ", stream " << fnv(oxa_rand::state, sizeof oxa_rand::state) << "+" << oxa_rand::front << "\n";
        const std::string log = notes();
        return fp.str() + log.substr(log.size() > 1500 ? log.size() - 1500 : 0);
    }
    std::string in_a_fresh_run(const char *save) {
        const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
        setenv(FRESH_SAVE, at(save).c_str(), 1);
        const int status = system((std::filesystem::read_symlink("/proc/self/exe").string() + " --gtest_filter=" +
                                   t->test_suite_name() + "." + t->name() + " >" + at("fresh.txt.log")).c_str());
        unsetenv(FRESH_SAVE);
        EXPECT_EQ(status, 0) << dir->read_file("fresh.txt.log");
        return dir->read_file((std::string(save) + ".played").c_str());
    }
    // Down in the wilderness she sneaks and kicks a hare that left its track by her; up on the world
    // map she reads the track, then rests in the cold until she freezes to death.
    void a_game_that_ends_badly() {
        load(at("as_made"));
        for (int k : {SDLK_RETURN, SDLK_PERIOD, SDLK_h}) command({k});
        ASSERT_EQ(LURK, 1) << notes();
        PlayerDir = 0;
        oxatest::creature_east_of_her(600);
        set_data(DT_TRACKS, PlayerX + 1, PlayerY, (int)Creature.speciescode, 1);
        const int track = get_datatype(DT_TRACKS, PlayerX + 1, PlayerY);
        ASSERT_GE(track, 0);
        Data[track].spent_minutes = Plr.minutes;
        tracks_forget();
        command({SDLK_PERIOD});
        command({SDLK_0, SDLK_RIGHT, SDLK_b});
        ExitEnviron(PlayerX, PlayerY, 1);
        command({SDLK_PERIOD});
        int tracking = 0;
        while (tracking < PLR_SKILLS - 1 && strncmp(Plr.skill_name[tracking], "TRACKING", PLR_SKILLNAME) != 0) tracking++;
        const size_t before = notes().size();
        command({SDLK_s, (SDL_Keycode)skill_keys(tracking)[0], SDLK_SPACE, SDLK_SPACE});
        ASSERT_NE(notes().find("You notice here", before), std::string::npos) << notes().substr(before);
        command({SDLK_PERIOD});
        Plr.body_temperature = 29.5f;
        command({SDLK_PERIOD});
        ASSERT_EQ(REAL_QUIT, -1) << "she froze to death";
    }
};

TEST_F(NextGame, PlaysItsFirstTurnsAsInAFreshRun) {
    if (const char *save = getenv(FRESH_SAVE)) {
        std::ofstream(std::string(save) + ".played") << load_and_play(save);
        return;
    }
    copy(at("AINO"), at("as_made"));
    load(at("as_made"));
    const oxatest::WorldCell v = oxatest::her_village();
    PlayerX = v.x, PlayerY = v.y;
    ASSERT_EQ(Save(SAVE_EXPLICIT), 1);
    copy(at("AINO"), at("on_the_village_cell"));
    ASSERT_GT(walk_into_her_village(), 0);
    ASSERT_EQ(Save(SAVE_EXPLICIT), 1);
    copy(at("AINO"), at("in_the_village"));

    for (const char *save : {"on_the_village_cell", "in_the_village"}) {
        const std::string fresh = in_a_fresh_run(save);
        a_game_that_ends_badly();
        EXPECT_EQ(load_and_play(at(save)), fresh) << save;
    }
}

}  // namespace
