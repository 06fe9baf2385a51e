// src/creatures/deathdrop.cpp -- a creature drops what it holds, carries or wears on its square.
#include "creatures/deathdrop.h"

#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/creatures.h"
#include "creatures/predicates.h"



ItemStruct claim_ItemTo_npc(ItemStruct item, int creature) {
    // The claim bit is always cleared. An out-of-range slot or a creature of culture 11 gets
    // nothing else changed.
    item.ownerflags &= (uint8_t)~OWN_CLAIM;
    if (creature < 0 || creature >= CRE_COUNT || Cre[creature].culture == 11) return item;
    // OWN_CLEARS wipes all ownership. Otherwise, for a community member the unpaid, taken and
    // claim bits and both owner words are cleared, and ownersoc becomes the creature's community.
    if (item.ownerflags & OWN_CLEARS) {
        item.owner = 0;
        item.ownersoc = 0;
        item.ownerflags = 0;
        item.ownerword1 = item.ownerword2 = 0;
    } else if (is_socmember(creature)) {
        item.ownerflags &= (uint8_t)~(OWN_UNPAID | OWN_TAKEN | OWN_CLAIM);
        item.ownerword1 = item.ownerword2 = 0;
        item.ownersoc = Cre[creature].community;
    }
    return item;
}

// Puts count of the item at pool position position on the creature's square as a claimed copy. A
// position of 0 or a count below 1 does nothing.
void NpcDropItem(int creature, int position, int count) {
    if (creature < 0 || creature >= CRE_COUNT || position == 0 || count < 1) return;
    const ItemStruct item = claim_ItemTo_npc(ObjToItem(position), creature);
    int pos = Esineesta_Uniikki(item);
    if (pos == 0) pos = position;   // no room for the claimed copy: the thing itself, never nothing
    set_data(DT_ITEM, cre_x(creature), cre_y(creature), pos, count);
}

// Drops the armour in wornSlot on the creature's square with its weight and price cut by d = (10 +
// random(80)) / 100. A random value of 40 gives d = 0.5, so 12 kg becomes 6 kg.
void DropCrArmor(int creature, int wornSlot) {
    if (creature < 0 || creature >= CRE_COUNT || wornSlot < 0 || wornSlot >= CRE_WORN) return;
    const int worn = Cre[creature].worn[wornSlot];
    if (worn == 0) return;
    ItemStruct item = ObjToItem(worn);
    const float d = (float)(10 + random(80)) / 100.0f;
    item.weight -= item.weight * d;
    item.price -= item.price * d;
    const int pos = Esineesta_Uniikki(item);
    if (pos != 0) NpcDropItem(creature, pos, 1);
}
