// planted for the census of makers (ctest room_check_plants); not compiled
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
