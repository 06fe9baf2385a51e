// The message log line format and the topic debug logs.
#include "common/harness.h"

#include "core/oxa.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "core/notes.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

using oxatest::TempDir;

namespace {

// Each test runs in its own temporary folder with a character folder "Hero", a fixed clock and a
// fixed world place, so message-log lines come out the same every run.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = new TempDir();
        mkdir((dir->path() + "/Hero").c_str(), 0755);
        copy_bounded(CharacterFile, sizeof CharacterFile, "Hero");
        memset(&Plr, 0, sizeof Plr);
        Plr.day = 5;
        Plr.month = 3;
        Plr.year = 1;
        Plr.hour = 14;
        // These read back as the place field {03E801F4}: 1000 is 0x03E8 and 500 is 0x01F4.
        Plr.world_x = 1000;
        Plr.world_y = 500;
        // Topic logs start switched off, so only topics with a leading '!' are written until a
        // test sets DEBUGLOG.
        DEBUGLOG = 0;
    }
    void TearDown() override {
        // The character name and player record are cleared because the folder they point into goes
        // away with dir.
        CharacterFile[0] = 0;
        memset(&Plr, 0, sizeof Plr);
        delete dir;
    }
    TempDir *dir = nullptr;
};

TEST_F(LogTest, MessageLogLineHasColourDateMarkAndPlace) {
    // Colour 168,0,0 reads (A80000). Day 5, month 3, year 1 and hour 14 read 531e, with the hour
    // in one character, 14 as e.
    logmsg(168, 0, 0, '!', "You can't swim!");
    logmsg(96, 0, 96, '"', "-- my own note");
    EXPECT_EQ(dir->read_file("Hero/msglog.txt"),
              "(A80000):531e:[!]{03E801F4}      | You can't swim!\n"
              "(600060):531e:[\"]{03E801F4}      | -- my own note\n");
}

TEST_F(LogTest, ClockValuesOutsideTheDigitsStayOneCharacter) {
    Plr.day = 200;
    Plr.hour = 255;
    logmsg(0, 0, 0, 'A', "x");
    std::string line = dir->read_file("Hero/msglog.txt");
    // Day 200 and hour 255 each still take one character, Z, so the fields after them keep their
    // places.
    EXPECT_EQ(line.substr(0, 14), "(000000):Z31Z:");
    // The text separator stays at column 33 whatever the clock holds.
    EXPECT_EQ(line.find('|'), 33u);
}

TEST_F(LogTest, NoCharacterNoLog) {
    CharacterFile[0] = 0;
    logmsg(0, 0, 0, 'A', "nowhere");
    EXPECT_FALSE(dir->exists("Hero/msglog.txt"));
}

TEST_F(LogTest, DebugTopicsAreWrittenOnlyWhileLoggingOrWithBang) {
    debuglog("combat", "hidden");
    EXPECT_FALSE(dir->exists("debug_combat.txt"));
    // A leading '!' writes the topic even with logging off. A trailing '!', as in "setplant!", is
    // expected to write nothing even with logging on.
    debuglog("!quests", "always");
    std::string q = dir->read_file("debug_!quests.txt");
    EXPECT_NE(q.find("Day/H:M 5/14:0 always\n"), std::string::npos) << q;
    DEBUGLOG = 1;
    debuglog("combat", "shown");
    debuglog("vegetation", "never");
    debuglog("setplant!", "never");
    EXPECT_NE(dir->read_file("debug_combat.txt").find("shown"), std::string::npos);
    EXPECT_FALSE(dir->exists("debug_vegetation.txt"));
    EXPECT_FALSE(dir->exists("debug_setplant!.txt"));
    std::string all = dir->read_file("debug_all.txt");
    EXPECT_NE(all.find("  always\n"), std::string::npos);
    EXPECT_NE(all.find("  shown\n"), std::string::npos);
    std::string last = dir->read_file("debug_lastentry.txt");
    // The last-entry file holds only the newest entry: a 25-character stamp, two spaces, the text
    // and a newline.
    EXPECT_EQ(last.size(), 25u + 2 + strlen("shown") + 1) << last;
    // Logging the text "remove" deletes the topic's file.
    debuglog("combat", "remove");
    EXPECT_FALSE(dir->exists("debug_combat.txt"));
    // The slash in the topic name becomes '_', so the file stays in the working folder.
    debuglog("../escape", "kept in the working folder");
    EXPECT_TRUE(dir->exists("debug_.._escape.txt"));
}

// Digits vary with the clock: each run of them reads '#'.
static std::string without_digits(const std::string &text) {
    // "Day/H:M 5/14:0" becomes "Day/H:M #/#:#", so a multi-digit run such as 14 masks to a single
    // #, the same as a one-digit run.
    std::string out;
    for (char c : text)
        if (!(c >= '0' && c <= '9')) out += c;
        else if (out.empty() || out.back() != '#') out += '#';
    return out;
}

// Lines logged together leave the files the lines logged one by one leave: the topic's file, the
// all-file (the "all" topic writing its two lines per entry into it) and the last entry, cut or grown.
TEST_F(LogTest, LinesLoggedTogetherLeaveTheFilesOfLinesLoggedOneByOne) {
    const char *const shortening[] = {"first", "a second, longer line", "third"};
    const char *const growing[] = {"a", "bb", "the longest line of them all"};
    const char *const removing[] = {"kept", "remove", "after"};
    struct Case { const char *topic; const char *const *texts; bool logging; } cases[] = {
        {"party!", shortening, false}, {"party!", growing, false}, {"all", shortening, true},
        {"combat", growing, false},    {"combat", growing, true},   {"combat!", removing, false},
    };
    const char *files[] = {"debug_party!.txt", "debug_all.txt", "debug_lastentry.txt", "debug_combat.txt",
                           "debug_combat!.txt"};
    for (const Case &c : cases) {
        std::string one_by_one[5], together[5];
        for (int pass = 0; pass < 2; pass++) {
            // Each pass starts in a fresh folder. The long opening line makes the last-entry file
            // shrink or grow with the lines logged after it.
            TempDir d;
            DEBUGLOG = c.logging;
            debuglog("party!", "an opening line longer than any of the lines after it");
            if (pass == 0)
                for (int i = 0; i < 3; i++) debuglog(c.topic, c.texts[i]);
            else
                debuglog_lines(c.topic, c.texts, 3);
            for (int f = 0; f < 5; f++) (pass ? together : one_by_one)[f] = without_digits(d.read_file(files[f]));
        }
        for (int f = 0; f < 5; f++) EXPECT_EQ(together[f], one_by_one[f]) << c.topic << " " << files[f];
    }
}

}  // namespace
