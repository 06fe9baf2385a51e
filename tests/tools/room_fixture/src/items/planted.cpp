// planted for the census of the answers of no room (ctest room_check_plants); not compiled
static int listed(const ItemStruct &a) { return Luo_Esineen_Itempos(a); }
static void unlisted() {
    ObjToPlayerObj(3);
}
static void reasoned(CreatureStruct &c) {
    // a comment naming Luo_Esineen_Itempos(x) is no call
    new_creature_to_DATA(c);
}
int Esineesta_Uniikki(const ItemStruct &item) { return store_at_blank(item); }
static void one_line(const ItemStruct &x) { give(Esineesta_Uniikki(x)); }
static void gone() {}
// its row counts one call
static void added_to(const ItemStruct &a) {
    keep(Luo_Esineen_Itempos(a));
    keep(Luo_Esineen_Itempos(a));
}
// calls at column 0: a statement not indented, one after another on its line and a macro's body
static void flush_left(int n) {
ObjToPlayerObj(n);
keep; ObjToPlayerObj(n);
#define KEEP_OWN(n) \
ObjToPlayerObj(n)
}
// a caller of a function that answers no room, not a maker
static void ignores(int pos) { debtreturn(pos, 1, 0); }
// a helper watched in this file alone
static int take_one(int slot) { return slot; }
static int uses_own(int slot) { return take_one(slot); }
int ObjToPlayerObj(int n) { return n; }
int debtreturn(int pos, int count, int here) { return pos; }
int Luo_Esineen_Itempos(const ItemStruct &a) { return 1; }
int new_creature_to_DATA(CreatureStruct &c) { return 1; }
