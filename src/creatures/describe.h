// src/creatures/describe.h -- what the player reads about a creature: the information box (its names,
// general description and a carcass's state are core's); a creature's pack and picking things up.
#pragma once
#include <cstddef>

#include "core/creatures.h"
#include "core/carcassdesc.h"  // NPC_yleiskuvaus, NPC_ruhokuvaus and the carcass's state
#include "core/crefunc.h"      // monnam, monnam_cre

// The creature whose carcass pool record n holds (its slot in m); none (m -1) when n is no carcass.
CreatureStruct *carcass_creature(int n, int &m);
// 1 when creature c could set to cutting carcass record n (nothing is cut).
int carcass_cuttable(int c, int n);
void NPC_inforuutu(int n);
// 1 when the creature's pack took the things, 0 when it could not carry them: the caller decides
// where they go instead (what a creature cannot carry it drops at its place), never loses them.
[[nodiscard]] int AddCrPack(int n, int obj, int count);
[[nodiscard]] int new_AddCrPack(int n, int obj, int count, int tag);
// The empty slots `count` units of one thing take in a creature's pack (255 to a slot).
int cr_pack_slots(int count);
// 1 when creature n carries `weight` more and its pack has `slots` empty slots: what new_AddCrPack
// takes there with no stack to join. Nothing changes.
[[nodiscard]] int cr_pack_room(int n, float weight, int slots);
int new_cr_pickup(int n, int pos, int count, int tag);
