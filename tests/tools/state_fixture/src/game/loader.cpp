// planted for the census of state (ctest state_check_plants)
#include "items/planted.h"

int cleared_here, cleared_below, never_cleared;

static void forget_more() { cleared_below = 0; }

void forget_the_game_before() {
    cleared_here = 0;
    forget_more();
}

void var_clear() { listed_count = 0; }
