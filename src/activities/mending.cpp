// Small item services: mending a worn piece of clothing with hide or leather and a knife, cutting a
// length off a rope or cord and tying two pieces together, the stockpile and robber tests, and goods
// given a drawn quality grade.
#include "activities/mending.h"

#include "core/commandcodes.h"
#include "creatures/skills.h"
#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/player.h"
#include "core/records.h"
#include "core/spend.h"
#include "base/strupr.h"
#include "creatures/body.h"
#include "creatures/condition.h"
#include "creatures/weaponchoice.h"
#include "core/creatures.h"
#include "items/inventory.h"
#include "items/invsel.h"
#include "items/items_int.h"
#include "activities/making.h"
#include "items/matching.h"
#include "items/materials.h"
#include "items/quality.h"
#include "items/vessels.h"
#include "core/notes.h"
#include "base/ui.h"
#include "core/maintenance.h"
#include "core/tekstit.h"
#include "items/culturegoods.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

// ACT_MEND is passed to txt_toimia for the injury check's wording. FACT_LEATHER and FACT_FUR index
// Esinetieto after luo_esinetieto has filled it, and FACT_YES is the value there that makes a
// piece count as that material. TYING_MAX_FEET caps a joined length, and DT_STOCKPILE is the Data
// record type tested by stockpile_match.
enum {
    ACT_MEND = 370, TYING_MAX_FEET = 255, FACT_LEATHER = 3, FACT_FUR = 5, FACT_YES = 5,
    DT_STOCKPILE = 'q',
};

// A slot counts only when it is in range and holds an object with a positive count, so the
// negative codes selslot returns fail here too.
static bool valid_slot(int slot) {
    return slot >= 0 && slot < PLR_SLOTS && Plr.inv_obj[slot] > 0 && Plr.inv_count[slot] > 0;
}

// A text with its "%s" and "%u" marks filled in order by the given words (never used as a format).
static const char *fill_words(const char *text, std::initializer_list<const char *> words) {
    // Each "%s" or "%u" takes the next word in order, and marks left over once the words run out
    // are copied as they stand. For example, "%u ft %s" with {"12", "rope"} gives "12 ft rope".
    // The result is written into sbuf() and cut short at SBUF_SIZE - 1 characters.
    char *out = sbuf();
    size_t n = 0;
    auto w = words.begin();
    for (const char *p = text; *p && n + 1 < SBUF_SIZE;) {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'u') && w != words.end()) {
            for (const char *q = *w++; *q && n + 1 < SBUF_SIZE; q++) out[n++] = *q;
            p += 2;
        } else {
            out[n++] = *p++;
        }
    }
    out[n] = 0;
    return out;
}

static const char *lower_name(const ItemStruct &it) {
    char name[41];
    item_name(it, name);
    return StrLwr(name);
}

// Empties the requirement list and its current entry, then adds one entry: the id, the amount
// (also kept as first_amount) and the count. Callers either run it through Kay_Tarvikelista or add
// further entries first.
static void one_line_list(int id, float amount, int count) {
    Tyhjaa_Tarvikelista();
    Tyhjaa_Tarvike();
    Tarvike.id = (uint32_t)id;
    Tarvike.amount = Tarvike.first_amount = amount;
    Tarvike.count = (uint32_t)count;
    Lisaa_Tarvike();
}

// ---- mending -------------------------------------------------------------------------------------

int mend_minutes(const ItemStruct &item) {
    // Gives 25 minutes for each unit of missing weight, rounded up, with at least 20. The small
    // subtraction keeps an exact product from rounding one higher. For example, 1.2 missing gives
    // 30 minutes, and 0.5 missing gives 12.5, then 13, then 20.
    const float missing = item.fullweight - item.weight;
    const int minutes = (int)std::ceil(missing * 25.0f - 0.0001f);
    return minutes <= 24 ? 20 : minutes;
}

// Answers 1 only when a piece was mended and a turn used; every refusal or break answers 0 with
// nothing consumed.
int Korjaa_Vaatteita() {
    const int slot = selslot("Select a piece clothing to repair", "repair", SEL_WRONG_TYPE, IT_ARMOUR, 0);
    if (slot == INVSEL_NOTHING) Note(nothingto("repair"));
    if (!valid_slot(slot)) return 0;
    if (puuhausvammaus(CRE_PLAYER, 16, 3, txt_toimia(ACT_MEND))) return 0;
    int pos = Plr.inv_obj[slot];
    ItemStruct item = ObjToItem(pos);
    luo_esinetieto(pos);
    int material = 0;
    if (Esinetieto[FACT_FUR] == FACT_YES) material = OID_FUR;
    // Leather is tested after fur, so a piece flagged as both asks for leather.
    if (Esinetieto[FACT_LEATHER] == FACT_YES) material = OID_LEATHER;
    // A zero whole weight is refused here, which also keeps the division below from dividing by
    // zero.
    if (!material || item.fullweight <= 0) {
        Note(MSG("REPAIR_CANT"));
        return 0;
    }
    TARGET_ITEM = pos;
    // Gives the condition as a percentage rounded up; only 40 to 95 can be mended. For example,
    // 1.8 of 2.0 gives 90 and is mended, 1.95 gives 98 and needs no repair yet, and 0.7 gives 35
    // and is worn out.
    const int condition = (int)std::ceil(item.weight / item.fullweight * 100.0f - 0.0001f);
    if (condition > 95) {
        Note(fill_words("+There's really no need to repair your %s yet.", {lower_name(item)}));
        return 0;
    }
    if (condition < 40) {
        Note(fill_words("!Unfortunately this %s has been worn out beyond repair.", {lower_name(item)}));
        return 0;
    }
    if (!Slotista_Uniikki(slot)) return 0;   // no room for the piece's own record: nothing is mended
    // Slotista_Uniikki may give the piece an object of its own, so the slot is read again.
    pos = Plr.inv_obj[slot];
    int minutes = mend_minutes(item);
    // The material asked for is the missing weight's worth of fur or leather.
    one_line_list(material, item.fullweight - item.weight, 0);   // empties the lists first
    lisaa_KasityoLista_kielletty(pos);
    Tarvike.remove = 1;
    // The removal mark is set on the list's first entry, the material added above, so that it is
    // used up by the work.
    Tarvikelista[0].remove = 1;
    Tyhjaa_Tarvike();
    // The knife is linked to itself and carries no removal mark, so it is needed but kept.
    Tarvike.id = OID_KNIFE;
    Tarvike.linked = OID_KNIFE;
    Lisaa_Tarvike();
    if (!Kay_Tarvikelista("REPAIR A PIECE OF CLOTHING")) return 0;
    Tarvikelista_Tyokalukelpoisuus(-1);
    AsetaPonnistelu(CRE_PLAYER, 3);
    // Tarvikelista_Tyokalukelpoisuus sets GLOB_TK_kelpoisuus from the listed tools, and the
    // working time is adjusted by it.
    minutes = tyoaikamuutos(minutes, GLOB_TK_kelpoisuus, 2);
    // When the time spending breaks off, the materials set aside are given back; they are only
    // removed once it succeeds.
    if (!realbasicspend(minutes, 0, "REPAIRING", 0)) {
        Palauta_Kaytetyt_Tarvikkeet();
        return 0;
    }
    Poista_Kaytetyt_Tarvikkeet();
    // The mended piece: clothing again from its own record, name and whole weight kept.
    ItemStruct mended = ObjToItem(pos);
    const ItemStruct kept = mended;
    // ka_vaate rebuilds the clothing values, and then the name, whole weight and status are
    // restored from the copy. The weight becomes 97% of the whole, which is above the 95
    // threshold, so the piece cannot be mended again at once.
    ka_vaate(mended, 1, 1);
    memcpy(mended.name, kept.name, sizeof mended.name);
    mended.fullweight = kept.fullweight;
    mended.weight = kept.fullweight * 0.97f;
    mended.status = kept.status;
    ItemToObjpos(mended, pos);
    Note(fill_words("+You finish repairing your %s.", {lower_name(mended)}));
    laske_Load(CRE_PLAYER);
    Statistics();
    TurnUsed = 1;
    return 1;
}

// ---- tying equipment -----------------------------------------------------------------------------

static int tying_length(const ItemStruct &it) { return get_Item_pituus(it); }

static int choose_tying(const char *title, const char *verb, const char *refusal, bool join) {
    const int slot = selslot(title, verb, SEL_NO_INUSE | SEL_WRONG_TYPE, IT_TOOL, 0);
    if (slot == INVSEL_NOTHING) Note(nothingto(verb));
    if (!valid_slot(slot)) return -1;
    const ItemStruct it = ObjToItem(Plr.inv_obj[slot]);
    // Anything that is not tying equipment is refused, and when joining, withes are refused as
    // well.
    if (!OnkoEsineId(it, OID_TYING) || (join && it.id == OID_WITHE)) {
        Note(MSG("NOT_SUITABLE_ITEM"));
        Note(refusal);
        return -1;
    }
    return slot;
}

// The piece as a stored item with its unit told in feet.
static int store_piece(ItemStruct it, int feet, float weight) {
    // Sets both the length and the maximum length to the given feet, and both weights to the given
    // weight; callers correct the whole weight afterwards. Count units become feet. Answers 0 when
    // there is no room for the object.
    set_Item_pituus(feet, it);
    set_Item_maxpituus(feet, it);
    it.weight = it.fullweight = weight;
    if (it.unitkind == UK_COUNT) it.unitkind = UK_FEET;
    it.status = 0;
    return Luo_Esineen_Itempos(it);
}

int TYING_shorten() {
    const int slot = choose_tying("Select a tying equipment you want to shorten?", "shorten",
                                  "_You can shorten only tying equipment such as ropes and cords.", false);
    if (slot < 0) return 0;
    const ItemStruct it = ObjToItem(Plr.inv_obj[slot]);
    const int length = tying_length(it);
    // Nothing shorter than two feet can give a piece and keep one: a length of 0 would divide by 0.
    if (length < 2) {
        Note(fill_words("!One ft %s is too short to be shortened anymore.", {lower_name(it)}));
        return 0;
    }
    char feet[16];
    snprintf(feet, sizeof feet, "%d", length);
    Note(fill_words("?How much of this %u ft %s you want to cut?", {feet, lower_name(it)}));
    // The answer is capped at one foot short of the whole, so a piece of at least one foot always
    // remains.
    const int cut = AskCount(length - 1);
    if (cut < 1 || cut > length - 1) return 0;
    // Only ropes need a cutting tool; other tying equipment is cut without one.
    if (it.id == OID_ROPE) {
        one_line_list(OID_CUTTING, 0, 1);
        if (!Kay_Tarvikelista("Cut tying equipment")) return 0;
    }
    // The two pieces' objects are found before the work: with no room for one nothing is cut.
    const float piece_weight = std::round(cut * (it.weight / (float)length) * 10000.0f) / 10000.0f;
    const float piece_full = std::round(cut * (it.fullweight / (float)length) * 10000.0f) / 10000.0f;
    const int piece = store_piece(it, cut, piece_weight);
    ItemStruct rest_it = it;
    const int rest = piece ? store_piece(rest_it, length - cut, it.weight - piece_weight) : 0;
    if (!piece || !rest) return 0;
    if (!realbasicspend(0, 30, "Shortening tying equipment", SPF_SECONDS)) return 0;
    // Checked again after the time is spent, since the slot may have changed in the meantime.
    if (!valid_slot(slot) || ObjToItem(Plr.inv_obj[slot]).id != it.id) return 0;
    // Whole weights follow the same split as the weights.
    ItemStruct p = ObjToItem(piece), r = ObjToItem(rest);
    p.fullweight = piece_full;
    r.fullweight = it.fullweight - piece_full;
    ItemToObjpos(p, piece);
    ItemToObjpos(r, rest);
    // The two pieces are the one she carried: a full pack keeps them both.
    Poista_PlrItem(slot, 1);
    Lisaa_Jaon_Loput(piece, 1, 1, -1);
    Lisaa_Jaon_Loput(rest, 1, 1, -1);
    char cutfeet[16];
    snprintf(cutfeet, sizeof cutfeet, "%d", cut);
    Note(fill_words("=You cut %u ft piece from the %s.", {cutfeet, lower_name(r)}));
    laske_Load(CRE_PLAYER);
    TurnUsed = 1;
    return 1;
}

int TYING_join() {
    const char *refusal = "_You can join only tying equipment such as ropes and cords.";
    const int a = choose_tying("Select tying equipment to join with another?", "join", refusal, true);
    if (a < 0) return 0;
    const ItemStruct first = ObjToItem(Plr.inv_obj[a]);
    char feet[16];
    snprintf(feet, sizeof feet, "%d", tying_length(first));
    Note(fill_words("+You are about to join %u ft %s to another piece of tying equipment.", {feet, lower_name(first)}));
    Note(fill_words("?Now select another %s to join them together.", {lower_name(first)}));
    const int b = choose_tying("What to join with the selected tying equipment?", "join", refusal, true);
    if (b < 0) return 0;
    const ItemStruct second = ObjToItem(Plr.inv_obj[b]);
    char n1[41], n2[41];
    // The kinds are compared by their names as item_name writes them.
    if (strcmp(item_name(first, n1), item_name(second, n2)) != 0) {
        Note("!Only the same kind of tying equipment can be joined together.");
        return 0;
    }
    // The same slot may be chosen twice only when its stack holds at least two.
    if (a == b && Plr.inv_count[a] < 2) {
        Note("!Huh? You can't join it to itself.");
        return 0;
    }
    // For example, 200 ft and 60 ft make 260, which is over the cap and is refused before any
    // water or time is spent.
    const int total = tying_length(first) + tying_length(second);
    if (total > TYING_MAX_FEET) {
        Note("!Maximum tying equipment length is 255 feet. This combination would exceed it.");
        return 0;
    }
    const bool rope = second.id == OID_ROPE;
    // Leather or bark needs wetting: 2.0 water for a rope, 0.5 for anything else.
    const bool wetted = (second.material & (MAT_LEATHER | MAT_BARK)) != 0;
    if (wetted) {
        one_line_list(OID_WATER, rope ? 2.0f : 0.5f, 0);
        if (!Kay_Tarvikelista("Join tying equipment")) return 0;
    }
    // The joined piece's object is found before the work; a refusal or a break gives the water back.
    const int joined = store_piece(second, total, first.weight + second.weight);
    if (!joined || !basicspend(rope ? 10 : 1, "Joining tying equipment")) {
        if (wetted) Palauta_Kaytetyt_Tarvikkeet();
        return 0;
    }
    if (wetted) Poista_Kaytetyt_Tarvikkeet();
    ItemStruct j = ObjToItem(joined);
    j.fullweight = first.fullweight + second.fullweight;
    ItemToObjpos(j, joined);
    const int first_pos = Plr.inv_obj[a], second_pos = Plr.inv_obj[b];
    // From one slot, two are removed from the stack. Otherwise, compaction waits until both
    // removals are done, so slot b still names its own item when it is reduced.
    if (a == b) {
        Poista_PlrItem(a, 2);
    } else {
        Poista_PlrItem_NoCrunch(a, 1);
        Poista_PlrItem_NoCrunch(b, 1);
        CrunchItems();
    }
    (void)first_pos;
    (void)second_pos;
    Lisaa_Jaon_Loput(joined, 1, 1, -1);   // the two she carried, as one: a full pack keeps it
    char tfeet[16];
    snprintf(tfeet, sizeof tfeet, "%d", total);
    Note(fill_words("=After tying the two %s together you now got %u ft %s.",
                    {StrLwr(mon(n2)), tfeet, lower_name(j)}));
    laske_Load(CRE_PLAYER);
    TurnUsed = 1;
    return 1;
}

// ---- stockpiles and robbers ----------------------------------------------------------------------

static bool bow_or_arrow(const ItemStruct &it) { return onko_JOUSIPYSSY(it) || onko_NUOLI(it); }

static bool skill_is(const ItemStruct &it, const char *word) {
    char skill[sizeof it.skill + 1];
    memcpy(skill, it.skill, sizeof it.skill);
    skill[sizeof it.skill] = 0;
    return strcmp(skill, word) == 0;
}

// The mask bits are tried in a fixed order, and the first bit that applies decides the answer,
// except 0x20, which falls through when the item is neither a bow nor an arrow. For example, mask
// 0x22 with a sword skips 0x20 and matches on 0x2 as a weapon.
int stocktype_match(const ItemStruct &item, unsigned mask) {
    if (mask & 0x80) return OnkoEsineId(item, OID_PRESERVED_FISH) ? 1 : 0;
    if (mask & 0x40) return OnkoEsineId(item, OID_PRESERVED_MEAT) ? 1 : 0;
    if (mask & 0x10) {
        char name[41];
        item_name(item, name);
        return item.subtype == 1 || item.subtype == 2 || item.subtype == 13 || strstr(StrLwr(name), "trident") ? 1 : 0;
    }
    if ((mask & 0x20) && bow_or_arrow(item)) return 1;
    if (mask & 0x2) return item.type == IT_WEAPON ? 1 : 0;
    if (mask & 0x200) return item.id == OID_FLOUR || item.id == OID_GRAIN ? 1 : 0;
    if (mask & 0x100) return item.type == IT_ARMOUR ? 1 : 0;
    if (mask & 0x400) {
        static const unsigned ids[] = {100, 101, 102, 104, 105, 310, 331};
        for (unsigned id : ids)
            if (item.id == id) return 1;
        return item.type == IT_WEAPON && (skill_is(item, "DAGGER") || skill_is(item, "KNIFE")) ? 1 : 0;
    }
    return 0;
}

// A nonzero owner field is matched as an object id first; otherwise the id field is used as a
// stocktype mask. A record with zero in both matches nothing.
int stockpile_match(const ItemStruct &item, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= DATA_MAX) return 0;
    const DataStruct &d = Data[dataIndex];
    if (d.type != DT_STOCKPILE) return 0;
    if (d.owner != 0 && OnkoEsineId(item, d.owner)) return 1;
    if (d.id != 0) return stocktype_match(item, d.id);
    return 0;
}

// ---- goods with a grade --------------------------------------------------------------------------

ItemStruct kultvaraModObj(int object, int wealthClass) {
    // Works on a copy: the stored object is left as it is, and only the returned item carries the
    // quality drawn for the wealth class along with its quality flag.
    ItemStruct it = ObjToItem(object);
    ItemSet_laatu(varalaatu(wealthClass), it);
    ItemSet_laatutieto(1, it);
    return it;
}
