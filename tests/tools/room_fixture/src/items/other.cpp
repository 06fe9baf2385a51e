// planted for the census (ctest room_check_plants); not compiled: a helper of the same name as another
// file's watched one is not watched here
static int take_one(int slot) { return slot; }
static int pours(int slot) { return take_one(slot); }
