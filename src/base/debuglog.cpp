// The topic debug logs of the working folder.
#include "base/debuglog.h"

#include "base/ownlib.h"
#include "base/sbuf.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

int DEBUGLOG, DEBUG_INFO, QUEST_LOGGER;
void (*debuglog_clock)(int *day, int *hour, int *minute);

// "debug_lastentry.txt", kept open from one line to the next while its name leads to it.
static void rewrite_last_entry(const char *stamp, const char *text) {
    static HeldFile last;
    long long was = 0;
    const int fd = held_file_open(last, "debug_lastentry.txt", was);
    if (fd < 0) return;
    iovec parts[4] = {{const_cast<char *>(stamp), strlen(stamp)}, {const_cast<char *>("  "), 2},
                      {const_cast<char *>(text), strlen(text)}, {const_cast<char *>("\n"), 1}};
    size_t len = 0;
    for (const iovec &p : parts) len += p.iov_len;
    // A file no longer than the new line already ends where it ends.
    if (pwritev(fd, parts, 4, 0) == (ssize_t)len && was > (long long)len && ftruncate(fd, (off_t)len) != 0) {
        // the old line's tail stays behind it: a debug file, read by a person
    }
}

// The stamps of a line written now: the local time (null when unknown) and the game clock.
struct LineTime {
    struct tm local;
    const struct tm *lt;
    int day, hour, minute;
};

static void line_time(LineTime &t) {
    time_t now = time(nullptr);
    t.lt = localtime_r(&now, &t.local);
    t.day = t.hour = t.minute = 0;
    if (debuglog_clock) debuglog_clock(&t.day, &t.hour, &t.minute);
}

// The fixed 25-character form of asctime, line feed included; empty without a time.
static void asc_stamp(char *stamp, size_t size, const LineTime &t) {
    stamp[0] = 0;
    if (t.lt) strftime(stamp, size, "%a %b %e %H:%M:%S %Y\n", t.lt);
}

static void topic_line(FILE *f, const LineTime &t, const char *text) {
    fprintf(f, "{%d:%d} Day/H:M %d/%d:%d %s\n", t.lt ? t.lt->tm_min : 0, t.lt ? t.lt->tm_sec : 0, t.day, t.hour,
            t.minute, text);
}

// The topic's file, or false when the topic isn't logged; a topic names a file of the working folder
// and never a path elsewhere.
static bool topic_path(const char *topic, char *path, size_t size) {
    if (!strchr(topic, '!') && !DEBUGLOG) return false;
    if (strstr(topic, "vegetation") || strstr(topic, "setplant")) return false;
    char safe[100];
    copy_bounded(safe, sizeof safe, topic);
    for (char *c = safe; *c; ++c)
        if (*c == '/' || *c == '\\') *c = '_';
    bprintf(path, size, "debug_%s.txt", safe);
    return true;
}

void debuglog(const char *topic_in, const char *text_in) {
    const char *topic = topic_in ? topic_in : "";
    const char *text = text_in ? text_in : "";
    char path[160];
    if (!topic_path(topic, path, sizeof path)) return;
    if (!strcmp(text, "remove")) {
        remove(path);
        return;
    }
    LineTime t;
    line_time(t);
    if (FILE *f = append_file(path)) {
        topic_line(f, t, text);
        fflush(f);
    }
    char stamp[64];
    asc_stamp(stamp, sizeof stamp, t);
    // The last entry alone: the line is written over the file's start and the file cut after it.
    // Emptied first, the file would free its block and take a new one at every line.
    rewrite_last_entry(stamp, text);
    if (FILE *f = append_file("debug_all.txt")) {
        fprintf(f, "%s  %s\n", stamp, text);
        fflush(f);
    }
}

void debuglog_lines(const char *topic_in, const char *const *texts, int n) {
    const char *topic = topic_in ? topic_in : "";
    char path[160];
    if (n <= 0 || !topic_path(topic, path, sizeof path)) return;
    for (int i = 0; i < n; i++)
        if (texts[i] && !strcmp(texts[i], "remove")) {   // the lines one by one, the file removed between
            for (int k = 0; k < n; k++) debuglog(topic, texts[k]);
            return;
        }
    // Each file is flushed once, after all its lines; the "all" topic shares its handle with the file
    // every line goes to, so its two lines of each entry keep their order.
    FILE *f = append_file(path);
    FILE *all = strcmp(path, "debug_all.txt") ? append_file("debug_all.txt") : f;
    char stamp[64] = "";
    const char *text = "";
    for (int i = 0; i < n; i++) {
        text = texts[i] ? texts[i] : "";
        LineTime t;
        line_time(t);
        asc_stamp(stamp, sizeof stamp, t);
        if (f) topic_line(f, t, text);
        if (all) fprintf(all, "%s  %s\n", stamp, text);
    }
    if (f) fflush(f);
    rewrite_last_entry(stamp, text);
    if (all && all != f) fflush(all);
}
