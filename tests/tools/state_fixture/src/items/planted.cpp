// planted for the census of state (ctest state_check_plants)
#include "items/planted.h"

#include <atomic>

int listed_count;                         // listed: passes
static int planted_count = 0;             // no row: fails
thread_local int per_thread;              // no row: fails
static std::atomic<int> waiting{0};       // no row: fails
int first_of_two, second_of_two = 3;      // the second has no row: fails
static int (*hook)(int) = nullptr;        // no row: fails
static struct {
    int x, y;
} spot;                                   // no row: fails
const int FIXED = 4;                      // constant: not counted
static constexpr int LIMIT = 9;           // constant: not counted
static const char *const NAMES[] = {"a", "b"};   // constant: not counted
extern int declared_elsewhere;            // a declaration: not counted
struct Kind {
    int member;
};

static int helper(int a) { return a + LIMIT; }

const char *said(int n) {
    static char line[40];                 // listed: passes
    static const int WIDTH = 40;          // constant: not counted
    static int calls;                     // no row: fails
    calls++;
    (void)WIDTH;
    return n ? line : NAMES[helper(n) % 2];
}
