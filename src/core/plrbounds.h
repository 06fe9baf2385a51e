// src/core/plrbounds.h -- the figures of the player record that have bounds, in one table: a load sets
// a saved figure within its row and names it, and every writer of a figure keeps it within the same row.
#pragma once

enum PlrFigureType { PFT_U8, PFT_I32, PFT_U32, PFT_F32 };

struct PlrBound {
    int offset;   // in the player record, as the character file holds it
    PlrFigureType type;
    double lo, hi;
    double otherwise;   // what a float that is no number becomes
    const char *what;   // the figure as the load's note names it
};

extern const PlrBound PLR_BOUNDS[];
extern const int PLR_BOUND_COUNT;

// The row of the figure at offset; nullptr when the figure has no bounds.
const PlrBound *plr_bound(int offset);
// Sets the figure of the row within its bounds; false when it lay outside them.
bool plr_bound_keep(const PlrBound &row);
// Adds change to the whole-number figure at offset, held within its row.
void plr_bound_add(int offset, int change);
