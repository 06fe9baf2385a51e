// Utilities: the random stream, bits, text helpers, wildcard matching, angles and files.
#include "common/harness.h"
#include "base/ownlib.h"
#include "base/strupr.h"
#include "base/wholefile.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using oxatest::TempDir;

// Seeds the stream, then interleaves 20 uniform and 20 spread draws, so two calls with one seed
// must agree on all 40 values.
static std::vector<int> draw_sequence(int seed) {
    randomize(seed);
    std::vector<int> v;
    for (int i = 0; i < 20; i++) {
        v.push_back(random(7));
        v.push_back(gausrnd(3, 9));
    }
    return v;
}

TEST(RandomStream, SeededSequenceRepeats) {
    EXPECT_EQ(draw_sequence(1234), draw_sequence(1234));
    EXPECT_NE(draw_sequence(1234), draw_sequence(4321));
}

TEST(RandomStream, DrawCountsOfTheRedrawRule) {
    // random(0) draws nothing; random(1) always makes eleven draws.
    randomize(77);
    // The first value rand() gives straight after seeding with 77. random(0) must leave the stream
    // at this same place.
    int expected_next = rand();
    randomize(77);
    EXPECT_EQ(random(0), 0);
    EXPECT_EQ(rand(), expected_next);

    randomize(77);
    // Moves the stream past eleven values by hand. The twelfth is what rand() must give after
    // random(1) has done its own draws.
    for (int i = 0; i < 11; i++) rand();
    expected_next = rand();
    randomize(77);
    EXPECT_EQ(random(1), 0);
    EXPECT_EQ(rand(), expected_next);
}

TEST(RandomStream, RangesAndSpreads) {
    randomize(5);
    int counts[2] = {0, 0};
    // 4000 draws of random(2) should split about evenly. Each side may be 200 away from 2000.
    for (int i = 0; i < 4000; i++) {
        int r = random(2);
        ASSERT_TRUE(r == 0 || r == 1);
        counts[r]++;
    }
    EXPECT_NEAR(counts[0], 2000, 200);
    for (int i = 0; i < 1000; i++) {
        // A negative bound still gives 0 to 2, as a bound of 3 would. gausrnd(10, 6) stays from
        // the base 10 up to 10 plus the spread.
        int r = random(-3);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2);
        int g = gausrnd(10, 6);
        ASSERT_GE(g, 10);
        ASSERT_LE(g, 16);
    }
    EXPECT_EQ(gausrnd(10, 0), 10);
    // Spreads that would divide by zero give no spread at all.
    EXPECT_EQ(gausrnd(5, -1), 5);
    EXPECT_EQ(slopernd(5, -1, -1), 5);
}

TEST(Bits, FieldsAndFlags) {
    // Bits 3 to 5 of 255 take the value 2: bits 3 and 5 are cleared and bit 4 stays set, so 255 -
    // 8 - 32 = 215. Reading the same field gives 2 again.
    EXPECT_EQ(aseta_bittiarvo(3, 5, 255, 2), 215);
    EXPECT_EQ(ota_bittiarvo(3, 5, 215), 2);
    EXPECT_EQ(aseta_bittiarvo(0, 1, 0, 7), 3);   // a value wider than its field is cut to it
    EXPECT_EQ(flag(6, 1), 0);
}

TEST(Text, WildcardMatching) {
    struct {
        const char *pattern, *text;
        int match;
    } cases[] = {
        {"*ing", "RUNNING", 1}, {"*ING", "sing", 1},  {"*ing", "singer", 0}, {"b?t", "bat", 1},
        {"b?t", "bt", 0},       {"b?t", "bats", 0},   {"*", "", 1},          {"", "", 1},
        {"", "a", 0},           {"a*b*c", "aXbYc", 1}, {"a*b*c", "aXbY", 0},  {"*a*", "banana", 1},
    };
    // The "*ING" and "sing" case shows that matching ignores letter case. '?' stands for exactly
    // one character, and an empty pattern matches only empty text.
    for (auto &c : cases) EXPECT_EQ(wildcmp(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
    EXPECT_EQ(wildcmp("Bench", StrUpr("Table")), 0) << "a text handed over in StrUpr's own buffer";
    EXPECT_FALSE(same_upper(StrUpr("Bench"), "Table"));
    std::string huge(5000, 'a');   // both are cut to their buffers, never overrun
    EXPECT_EQ(wildcmp("*", huge.c_str()), 1);
}

TEST(Text, DiaeresisCaseMapping) {
    const char upper_in[] = {(char)132, (char)142, (char)228, 'a', 0};
    const unsigned char *u = (const unsigned char *)StrUpr(upper_in);
    EXPECT_EQ(u[0], 196);
    EXPECT_EQ(u[1], 196);
    EXPECT_EQ(u[2], 196);
    EXPECT_EQ(u[3], 'A');
    const char lower_in[] = {(char)153, (char)148, (char)214, 'B', 0};
    const unsigned char *l = (const unsigned char *)StrLwr(lower_in);
    EXPECT_EQ(l[0], 246);
    EXPECT_EQ(l[1], 246);
    EXPECT_EQ(l[2], 246);
    EXPECT_EQ(l[3], 'b');
    std::string huge(2000, 'x');
    // A 2000-character input comes back cut to 499 characters, so the result never runs past
    // StrUpr's buffer.
    EXPECT_EQ(strlen(StrUpr(huge.c_str())), 499u);
}

TEST(Text, SmallHelpers) {
    // pct rounds up: 1 of 3 is 33.3 and gives 34. Results are held from 0 to 100, and a zero whole
    // gives 0 rather than dividing by it.
    EXPECT_EQ(pct(1, 3), 34);
    EXPECT_EQ(pct(5, 2), 100);
    EXPECT_EQ(pct(300, 100), 100);
    EXPECT_EQ(pct(7, 100), 7);
    EXPECT_EQ(pct(5, 0), 0);
    EXPECT_EQ(pct(-5, 10), 0);
    char words[] = "a big brown bear";
    // The pointer points into the given text at its last two words. A single word comes back
    // whole.
    EXPECT_STREQ(StrPtr_TwoLastWords(words), "brown bear");
    char one[] = "bear";
    EXPECT_STREQ(StrPtr_TwoLastWords(one), "bear");
}

TEST(Angles, CompassSectors) {
    // Sectors are 45 degrees wide, with edges between 22.9 and 23, 67 and 68, and 337 and 338. The
    // number goes down as the angle grows, and sector 0 wraps across 0 degrees.
    EXPECT_EQ(Kulma_Ilmansuunnaksi(22.9f), 0);
    EXPECT_EQ(Kulma_Ilmansuunnaksi(23), 7);
    EXPECT_EQ(Kulma_Ilmansuunnaksi(67), 7);
    EXPECT_EQ(Kulma_Ilmansuunnaksi(68), 6);
    EXPECT_EQ(Kulma_Ilmansuunnaksi(337), 1);
    EXPECT_EQ(Kulma_Ilmansuunnaksi(338), 0);
    EXPECT_NEAR(calcAngle(0, 0, 0, 5), 90.0f, 0.001f);   // south, with y growing downwards
    EXPECT_NEAR(calcAngle(0, 0, -5, 0), 180.0f, 0.001f);
    EXPECT_NEAR(calcAngle(0, 0, 0, -5), 270.0f, 0.001f);
}

TEST(Files, LineReadingSkipsComments) {
    TempDir dir;
    dir.write_file("lines.txt", "// one\n## two\nthree\r\nfour");
    FILE *f = fopen("lines.txt", "r");
    ASSERT_NE(f, nullptr);
    char buf[64];
    // Lines starting with "//" or "##" are skipped, and the "\r\n" ending is removed. The last
    // line is returned even without a newline, and after it the reader gives null.
    ASSERT_NE(fgetstr(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "three");
    ASSERT_NE(fgetstr(buf, sizeof buf, f), nullptr);
    EXPECT_STREQ(buf, "four");
    EXPECT_EQ(fgetstr(buf, sizeof buf, f), nullptr);
    fclose(f);
}

TEST(Files, CopyTruncatesAndReportsFailure) {
    TempDir dir;
    dir.write_file("short.txt", "abc");
    dir.write_file("long.txt", "0123456789");
    // Copying over a longer file leaves only the source's bytes, not the old tail. A missing
    // source creates no destination file.
    EXPECT_TRUE(copyfile("short.txt", "long.txt"));
    EXPECT_EQ(dir.read_file("long.txt"), "abc");
    EXPECT_FALSE(copyfile("missing.txt", "other.txt"));
    EXPECT_FALSE(dir.exists("other.txt"));
    EXPECT_FALSE(copyfile("short.txt", "no/such/folder/x.txt"));
}

TEST(Files, ListingRemovingAndFolders) {
    TempDir dir;
    dir.write_file("debug_b.txt", "");
    dir.write_file("debug_a.txt", "");
    dir.write_file("keep.txt", "");
    // Names come back in name order, not in the order the files were written. After own_findclose
    // there is no current name.
    ASSERT_EQ(own_firstfile("debug_*.txt"), 0);
    EXPECT_STREQ(own_finddata_name(), "debug_a.txt");
    EXPECT_EQ(own_nextfile(), 0);
    EXPECT_STREQ(own_finddata_name(), "debug_b.txt");
    EXPECT_EQ(own_nextfile(), -1);
    own_findclose();
    EXPECT_EQ(own_finddata_name(), nullptr);
    // Only the names matching the pattern are removed; keep.txt stays.
    wild_remove("debug_*.txt");
    EXPECT_EQ(own_firstfile("debug_*.txt"), -1);
    EXPECT_TRUE(own_isfile("keep.txt"));
    EXPECT_TRUE(own_mkdir("Hero"));
    // Making a folder that already exists reports false. gotfolder matches folders only, so the
    // file keep.txt does not count.
    EXPECT_FALSE(own_mkdir("Hero"));
    EXPECT_TRUE(gotfolder("He*"));
    EXPECT_FALSE(gotfolder("keep*"));
}

TEST(Files, WholeRecordsOrNothing) {
    TempDir dir;
    int32_t rec[4] = {1, 2, 3, 4};
    // The record is written whole, with no ".tmp" file left behind.
    ASSERT_TRUE(write_atomic("rec.dat", rec, sizeof rec));
    EXPECT_FALSE(dir.exists("rec.dat.tmp"));
    int32_t back[4] = {0, 0, 0, 0};
    ASSERT_TRUE(read_exact("rec.dat", back, sizeof back));
    EXPECT_EQ(memcmp(rec, back, sizeof rec), 0);

    dir.write_file("short.dat", std::string(15, 'x'));
    int32_t untouched[4] = {9, 9, 9, 9};
    // 15 bytes cannot fill the 16-byte record. The read fails and leaves the buffer as it was.
    EXPECT_FALSE(read_exact("short.dat", untouched, sizeof untouched));
    EXPECT_EQ(untouched[0], 9);
    EXPECT_FALSE(read_exact("missing.dat", untouched, sizeof untouched));
    EXPECT_FALSE(write_atomic("no/such/folder/rec.dat", rec, sizeof rec));
}

// A file written over again and again: cut after shorter text, grown by longer, and made anew when
// its name is removed or replaced between two writes, across working folders.
TEST(Files, WrittenOverFollowsItsName) {
    struct Step { const char *before, *text; } steps[] = {
        {nullptr, "a longer first text"}, {nullptr, "short"}, {nullptr, "longer than short"},
        {"remove", "made again"}, {"replace", "over the other file"}, {"folder", "new"}, {nullptr, "x"},
    };
    // The folder lives on the heap so the "folder" step can end it and open a fresh one partway
    // through the loop.
    TempDir *dir = new TempDir;
    for (const Step &s : steps) {
        if (s.before && !strcmp(s.before, "remove")) remove("over.txt");
        if (s.before && !strcmp(s.before, "replace")) {
            dir->write_file("other.txt", "an other file, long enough to be cut");
            // The name now belongs to a different, longer file. The next write must still leave
            // exactly its own text under that name.
            ASSERT_EQ(rename("other.txt", "over.txt"), 0);
        }
        if (s.before && !strcmp(s.before, "folder")) {
            delete dir;
            dir = new TempDir;
            dir->write_file("over.txt", "the other folder's file");
        }
        // Each write is checked against the whole file, so a shorter text must cut off the longer
        // one before it.
        ASSERT_TRUE(write_over("over.txt", s.text, strlen(s.text))) << s.text;
        EXPECT_EQ(dir->read_file("over.txt"), s.text);
    }
    delete dir;
    EXPECT_FALSE(write_over("no/such/folder/over.txt", "x", 1));
}

// A whole file up to its bound, across the reader's chunks; one byte more, or no file, is nothing. One
// view kept across the files holds each as it is (never the tail of a longer one before it), and a
// file holds the bytes only when it is them to its end, read across the comparer's pieces.
TEST(Files, WholeFileWithinItsBound) {
    TempDir dir;
    // Each case gives the file size, the bound, and whether the read succeeds. 600000 bytes spans
    // many reader chunks, and 16384 against a bound of 16383 is refused by one byte.
    struct Case { size_t size, max; bool read; } cases[] = {
        {0, 0, true}, {10, 10, true}, {11, 10, false}, {600000, 600000, true}, {40000, 40000, true},
        {40000, 39999, false}, {16384, 16383, false},
    };
    FileView view;
    for (const Case &c : cases) {
        std::string text(c.size, 'a');
        // Letters cycle from a to z, so a misplaced or repeated chunk would change the content.
        for (size_t i = 0; i < c.size; i++) text[i] = (char)('a' + i % 26);
        dir.write_file("whole.txt", text);
        // Both outputs start non-empty, to show that a refused read empties them.
        std::string got = "stale";
        std::vector<uint8_t> bytes(3, 7);
        EXPECT_EQ(read_whole("whole.txt", got, c.max), c.read) << c.size << " of " << c.max;
        EXPECT_EQ(read_whole("whole.txt", bytes, c.max), c.read);
        EXPECT_EQ(got, c.read ? text : std::string());
        EXPECT_EQ(bytes.size(), c.read ? c.size : 0u);
        // The 40000-byte case follows the 600000-byte one in the same view. The view must show the
        // new file alone, not the old file's tail.
        EXPECT_EQ(view_whole("whole.txt", view, c.max), c.read);
        EXPECT_EQ(std::string(view.begin(), view.end()), c.read ? text : std::string());
        const std::string path = dir.path() + "/whole.txt";
        // file_holds is tried on every file, including those over the bound.
        EXPECT_TRUE(file_holds(path.c_str(), text.data(), text.size())) << c.size;
        // An empty file has no last byte to flip, so the mismatch checks are skipped.
        if (c.size == 0) continue;
        std::string other = text;
        other.back() ^= 1;
        EXPECT_FALSE(file_holds(path.c_str(), other.data(), other.size())) << c.size;
        // One byte short, one flipped byte, or one byte too many each fail: the file must match
        // the bytes to its very end.
        EXPECT_FALSE(file_holds(path.c_str(), text.data(), text.size() - 1)) << c.size;
        other = text + "z";
        EXPECT_FALSE(file_holds(path.c_str(), other.data(), other.size())) << c.size;
    }
    std::string got = "stale";
    EXPECT_FALSE(read_whole("missing.txt", got, 100));
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(view_whole("missing.txt", view, 100));
    EXPECT_TRUE(view.empty());
    // A missing file holds nothing, not even zero bytes.
    EXPECT_FALSE(file_holds((dir.path() + "/missing.txt").c_str(), "", 0));
}
