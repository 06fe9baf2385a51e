// src/creatures/breaches.cpp -- village breaches, debt collection and robbers (see breaches.h).
#include "creatures/breaches.h"

#include <cstdio>
#include <cstring>

#include "core/datafunc.h"
#include "core/obj_func.h"
#include "base/ownlib.h"
#include "core/player.h"
#include "core/records.h"
#include "core/spend.h"
#include "core/creatures.h"
#include "creatures/cremove.h"
#include "creatures/decisions.h"
#include "creatures/describe.h"
#include "creatures/lifeask.h"
#include "creatures/people.h"
#include "creatures/perception.h"
#include "creatures/physical.h"
#include "creatures/predicates.h"
#include "creatures/puuha.h"
#include "core/worldservices.h"
#include "creatures/villagejudge.h"
#include "creatures/zoomservices.h"
#include "items/inventory.h"
#include "items/items.h"
#include "items/items.h"
#include "items/ownership.h"
#include "items/vessels.h"
#include "maps/facing.h"
#include "maps/mapunit.h"
#include "maps/marker.h"
#include "maps/movement.h"
#include "maps/sight.h"
#include "base/debuglog.h"
#include "core/notes.h"
#include "core/tekstit.h"
#include "items/vildebt.h"
#include "maps/vilplace.h"

// Filled by rob_items with one "description, " entry per item taken or, in a check run, per item
// that would be taken; each call starts it empty, and snprintf bounds each append so an
// overflowing list is cut short.
char rob_items_string[ROBITEMS_SIZE];
// rob_items with check set compares the player's load against this value and takes nothing when
// the load is not above it.
float &ROBBERY_LOAD = Plr.robbery_load;   // kept in her record: saved, loaded and new with her

static void dbg(const char *text) {
    if (DEBUG_INFO) DebugNote(text);
}

// Modes 2 and 99 both count as fighting; this picks the harsher banish shout and resets the alarm
// in clever_thievery.
static int fighting(int n) { return Cre[n].mode == 2 || Cre[n].mode == 99; }

// A creature with no square gets 1000, so every distance test in this file (<= 1, <= 2, <= 9, <=
// 64) fails for it.
static int plr_dist(int n) {
    int x, y;
    if (!creature_square(n, x, y)) return 1000;
    return koordinaattien_vali(x, y, PlayerX, PlayerY);
}

static bool sees_player(int n) {
    int x, y;
    return creature_square(n, x, y) && NPC_see(x, y, PlayerX, PlayerY, Cre[n].Suunta);
}

// The person turns to the player and opens a talk of that kind.
static void open_talk(int n, int kind) {
    kaanna_NPC_kohti(n, PlayerX, PlayerY);
    cre_say(n, "NPC_TALKS");
    Pause();
    world_services.talk_prepare(n, kind);
    world_services.talk_hold(8);
}

// ---- shouts ----

// The first four shouts have a byte each; the others a bit of the village's flags, which a new visit
// clears with the rest of them.
static bool said(unsigned kind) {
    // Kind 2 uses said[1]; kind 10 uses bit 1<<10 of flags. Kinds 32 and up always read as unsaid,
    // and set_said ignores them.
    if (kind >= 1 && kind <= 4) return globVil.said[kind - 1] != 0;
    return kind < 32 && (globVil.flags & (1u << kind));
}

static void set_said(unsigned kind, bool on) {
    if (kind >= 1 && kind <= 4) globVil.said[kind - 1] = on ? 1 : 0;
    else if (kind < 32) globVil.flags = on ? globVil.flags | (1u << kind) : globVil.flags & ~(1u << kind);
}

// Bits of flags: 1 only clears the kind's mark (kind 2 also clears 10) and returns 0 without
// shouting; 4 shouts even if already said; 2 needs the creature's square to pass See; 8 needs
// perception. Returns 1 only when Olento_Huutaa succeeded.
int aggtalk(int n, unsigned kind, unsigned char flags) {
    if (!ask_valid(n) || Cre[n].community == 0) return 0;
    const int soc = (int)Cre[n].community;
    if (!GetGlobVil(soc)) return 0;
    // The summary is filled before any return, because CHATMSG for kind 1 reads TARGET_REPSUMMARY
    // together with TARGET_NPC.
    socrepSummary(&TARGET_REPSUMMARY, globVil);
    if (flags & 1) {
        set_said(kind, false);
        if (kind == 2) set_said(10, false);
        SaveGlobVil();
        return 0;
    }
    if (said(kind) && !(flags & 4)) return 0;
    int x, y;
    if ((flags & 2) && (!creature_square(n, x, y) || !See(x, y))) return 0;
    if ((flags & 8) && !Cre[n].perception) return 0;
    char text[MSGBUF_SIZE] = "";
    switch (kind) {
    case 1: TARGET_NPC = n; copy_bounded(text, sizeof text, CHATMSG("DROP_OUR_GOODS")); break;
    case 2:
        copy_bounded(text, sizeof text, fighting(n) ? "Get away from here immediately!"
                                                    : "Leave now, or we will have to force you to leave!");
        break;
    case 3: copy_bounded(text, sizeof text, "You have begged for beating, troublemaker!"); break;
    case 4: copy_bounded(text, sizeof text, "Stop, you mischief-maker! I need to tell you something!"); break;
    case 10: copy_bounded(text, sizeof text, "Go away, now!"); break;
    // Any other kind reaches Olento_Huutaa with an empty text.
    default: break;
    }
    if (!Olento_Huutaa(n, text)) return 0;
    // Only a successful kind 4 shout while SPENDING is 1 changes it, to -2.
    if (kind == 4 && SPENDING == 1) SPENDING = -2;
    // The record is read again after the shout, so the mark is set and saved on the village as it
    // stands after Olento_Huutaa.
    GetGlobVil(soc);
    set_said(kind, true);
    SaveGlobVil();
    Pause();
    return 1;
}

// Under a trade ban the text comes from CHATMSG with the summary and TARGET_NPC set; otherwise it
// is the fixed invitation. Whether the shout succeeds is not checked.
void Shout_comebarter(int n) {
    if (!ask_valid(n) || !GetGlobVil((int)Cre[n].community)) return;
    char text[MSGBUF_SIZE];
    if (globVil.tradeban) {
        socrepSummary(&TARGET_REPSUMMARY, globVil);
        TARGET_NPC = n;
        copy_bounded(text, sizeof text, CHATMSG("TRADE_BANNED"));
    } else {
        copy_bounded(text, sizeof text, "When you've picked all the items you want, come chat with us and trade for the goods.");
    }
    Olento_Huutaa(n, text);
}

// ---- breach records ----

static bool cache(int soc) {
    if (!GetGlobVil(soc)) return false;
    updglobnewstick();
    return true;
}

// Only the first theft of a spell weighs in. Example: theftcount 250 with debtlevel 10 gives 260,
// clamped to 255. Later calls leave the count and day alone.
void breachrun_theft(int soc) {
    if (!cache(soc)) return;
    if (!globVil.theft) {
        // The dearer the debts she ran off with, the heavier the theft weighs.
        const int weight = globVil.debtlevel;
        globVil.theftcount = (uint8_t)(globVil.theftcount + weight > 255 ? 255 : globVil.theftcount + weight);
        globVil.theft = 1;
        globVil.theftday = (uint16_t)Plr.daynumber;
    }
    // Every call drops the running collection and its due minute, even when the theft was already
    // recorded.
    globVil.collect[0] = globVil.collect[1] = 0;
    globVil.duemin = 0;
    set_said(14, false);   // the debt told on this visit goes with the collection
    SaveGlobVil();
}

// Bit 1 counts one kind of violence and bit 2 the other, each stopping at 255; the violence flag
// is set even when kinds is 0.
void breachrun_violence(int soc, unsigned char kinds) {
    if (!cache(soc)) return;
    if ((kinds & 1) && globVil.violence1 < 255) globVil.violence1++;
    if ((kinds & 2) && globVil.violence2 < 255) globVil.violence2++;
    globVil.violence = 1;
    SaveGlobVil();
}

// No effect on a village that is already banishing her. The checks run in order, so the highest
// set bit wins: kinds 3 gives 30 days, and kinds 0 gives 3.
void breachrun_banish(int soc, int minutes, unsigned kinds) {
    if (!cache(soc) || globVil.banished) return;
    int days = 3;
    if (kinds & 1) days = 7;
    if (kinds & 2) days = 30;
    if (kinds & 4) days = 180;
    if (kinds & 8) days = 360;
    if (kinds & 16) days = 3650;
    const uint32_t end = Plr.daynumber + (uint32_t)days;
    // The end day is kept in 16 bits: daynumber 63000 plus 3650 gives 66650, which is stored as
    // 65535.
    globVil.banish_day = (uint16_t)(end > 65535 ? 65535 : end);
    globVil.banished = 1;
    // An existing banish_minute is kept; a negative minutes argument counts as 0.
    if (globVil.banish_minute == 0) globVil.banish_minute = Plr.minutes + (uint32_t)(minutes > 0 ? minutes : 0);
    // Both banish shouts are cleared so that the new banishment can be announced again.
    set_said(2, false);
    set_said(10, false);
    SaveGlobVil();
}

void breachrun_mischief(int soc, int kind, int weight) {
    // With soc 0, the village is taken from the owner of the big-map location she stands on.
    if (soc == 0) soc = (int)own_bigmaploc(IsoX(), IsoY()).soc;
    if (soc <= 0 || !cache(soc)) return;
    // Mischief counts only at the village centre or while some member sees her.
    if (!isloc_soccenter(soc, IsoX(), IsoY()) && socseeplr(soc) == CRE_NONE) return;
    // The record is loaded again after the two checks, so the edits below land on soc's record.
    GetGlobVil(soc);
    // The first mischief of a spell clears shout 4, so the "Stop" call can be given again.
    if (!globVil.mischief) set_said(4, false);
    // Only a count already running grows: a first mischief is weighed when the village settles it.
    if (globVil.mischiefcount > 0 && globVil.mischiefcount < 255) globVil.mischiefcount++;
    bool known = false;
    for (int i = 0; i < 4; i++) known = known || globVil.mischiefkind[i] == (uint16_t)kind;
    // A new kind goes to the front and pushes the others back, dropping slot 3. A kind already
    // listed keeps its old weight. Weights are clamped to the range 0 to 255: 300 gives 255 and -5
    // gives 0.
    if (!known) {
        for (int i = 3; i > 0; i--) {
            globVil.mischiefkind[i] = globVil.mischiefkind[i - 1];
            globVil.mischiefweight[i] = globVil.mischiefweight[i - 1];
        }
        globVil.mischiefkind[0] = (uint16_t)kind;
        globVil.mischiefweight[0] = (uint8_t)(weight < 0 ? 0 : weight > 255 ? 255 : weight);
    }
    globVil.mischief = 1;
    SaveGlobVil();
}

void breachrun_mischief_here(int kind, int weight) {
    // A location with no keeper (0) records nothing.
    const int keeper = own_bigmaploc_keeper(IsoX(), IsoY());
    if (keeper) breachrun_mischief(keeper, kind, weight);
}

bool banish_condition(int soc) { return isloc_soccenter(soc, IsoX(), IsoY()) || socmember_mindist(soc) <= 9; }

// Returns true only when the village has banished her and no theft is recorded yet. In that case
// the theft is recorded and vio_act stops there. The other paths return false and may record a
// theft. The function needs goods of soc in her hands and no murders.
bool clever_thievery(int n) {
    if (!is_socmember(n)) return false;
    const int soc = (int)Cre[n].community;
    if (!GOT_PROPERTY_ofsoc(soc) || !GetGlobVil(soc) || globVil.murders) return false;
    CreatureStruct &c = Cre[n];
    if (!globVil.mischief && !globVil.banished) {
        // With neither mischief nor banishment, a theft is recorded only when alarm bit 2 or bit 4
        // (mask 6) is up.
        if (globVil.theft || !(c.alarm & 6)) return false;
        // A fighting creature's alarm drops back to 1 before the theft is recorded.
        if (fighting(n)) c.alarm = 1;
        breachrun_theft(soc);
        return false;
    }
    if (fighting(n)) c.alarm = 1;
    if (globVil.theft) return false;
    if (globVil.banished) {
        breachrun_theft(soc);
        return true;
    }
    // With mischief but no banishment, carrying goods at the village centre is not yet theft.
    if (isloc_soccenter(soc, IsoX(), IsoY())) return false;
    breachrun_theft(soc);
    return false;
}

// ---- reactions ----

static bool step_and_talk(int n, int kind) {
    // One step toward her, then a talk only within 2 squares; callers clear their request flag
    // only when this returns true.
    askel_kohti_paikkaa(n, PlayerX, PlayerY);
    if (plr_dist(n) > 2) return false;
    open_talk(n, kind);
    return true;
}

// The rules are tried in priority order: murders, theft, violence, banishment, mischief, then talk
// requests and news. The function returns true when a rule took the creature's turn. It returns
// false when no rule applied, and also after a banishment expires or the one-minute grace is
// given.
bool vio_act(int n) {
    // Sleeping or lying creatures never react, and neither do they to an invisible, cloaked, prone
    // (posture 4) or sleeping player.
    if (!is_socmember(n) || Cre[n].mode == CM_ASLEEP || Cre[n].posture >= 3) return false;
    if (INVISIBLE || CLOAK || Plr.posture == 4 || PLAYER_SLEEPING) return false;
    CreatureStruct &c = Cre[n];
    const int soc = (int)c.community;
    if (clever_thievery(n)) return true;
    if (!GetGlobVil(soc)) return false;
    // Freedom is computed once here, before any rule runs, and is used by every rule below.
    const bool free = onko_NPC_vapaa_reagoimaan(n) != 0;
    // With murders the violence flag is dropped even for a busy creature, and the function returns
    // true whether or not it attacks.
    if (globVil.murders > 0) {
        globVil.violence = 0;
        SaveGlobVil();
        if (free) {
            NPC_hyokkaa(n, -1, 0);
            c.alarm = 0;
        }
        return true;
    }
    // The village is read again after a rule that ran something (which may have read or written it);
    // after a rule whose flag was not even up, the record read last is still the one in hand.
    const bool theft = globVil.theft != 0;
    if (theft) {
        // A theft whose goods are no longer with her is settled by after_theft, and its flag is
        // cleared; the later rules still run.
        if (!GOT_PROPERTY_ofsoc(soc)) {
            char line[40];
            snprintf(line, sizeof line, "after theft: %d", after_theft(soc));
            dbg(line);
            GetGlobVil(soc);
            globVil.theft = 0;
            SaveGlobVil();
        } else {
            if (free) {
                // Shout 1 needs the creature's square in sight. Whether the creature attacks
                // depends on debtlevel: 0 or 1 accepts role 1, and higher levels need role 2. The
                // nearest adult attacks in either case.
                aggtalk(n, 1, 2);
                GetGlobVil(soc);
                if (is_socnearestadult(n) || has_socrole_susp(n, globVil.debtlevel < 2 ? 1 : 2)) {
                    NPC_hyokkaa(n, -1, 0);
                    c.alarm |= 1;
                }
            }
            // An open theft ends the rules even when the creature is not free.
            return true;
        }
    }
    if (theft) GetGlobVil(soc);
    const bool violence = globVil.violence && free;
    if (violence) {
        if (has_socrole_susp(n, 2)) {
            NPC_hyokkaa(n, -1, 0);
            c.alarm |= 4;
            return true;
        }
        // With no member of soc within 15, the violence is put aside and handed to after_violence.
        if (socmember_mindist(soc) > 15) {
            GetGlobVil(soc);
            globVil.violence = 0;
            SaveGlobVil();
            after_violence(soc);
            return true;
        }
    }
    if (violence) GetGlobVil(soc);
    if (globVil.banished && free) {
        // Expiry: aggtalk with flag 1 only clears the banish shouts, it says nothing, and the
        // banishment fields are reset.
        if (Plr.daynumber >= globVil.banish_day) {
            aggtalk(n, 2, 1);
            GetGlobVil(soc);
            globVil.banished = 0;
            globVil.banish_day = 0;
            globVil.banish_minute = 0;
            SaveGlobVil();
            return false;
        }
        // While she is banished, violence and mischief are dropped, so only the banishment drives
        // reactions.
        globVil.violence = 0;
        globVil.mischief = 0;
        // Her grace starts at the minute of the first reaction if breachrun_banish left it unset.
        if (globVil.banish_minute == 0) globVil.banish_minute = Plr.minutes;
        SaveGlobVil();
        if (!said(2) && aggtalk(n, 2, 2)) {
            GetGlobVil(soc);
            // Told just as her time ran out: she gets one minute more, and the person goes on its way.
            if (Plr.minutes >= globVil.banish_minute) {
                globVil.banish_minute = Plr.minutes + 1;
                SaveGlobVil();
                return false;
            }
        }
        GetGlobVil(soc);
        // An attack comes only after the grace minute has passed, while she is at the centre or
        // near a member, and only from a role-2 creature; its shout 10 needs perception.
        if (Plr.minutes > globVil.banish_minute && banish_condition(soc) && has_socrole_susp(n, 2)) {
            aggtalk(n, 10, 8);
            NPC_hyokkaa(n, -1, 0);
            c.alarm |= 2;
        }
        return true;
    }
    const bool mischief = globVil.mischief && free;
    // Only a role-2 creature or the nearest adult within 64 squares deals with mischief; the
    // "Stop" shout is given once per spell.
    if (mischief && (has_socrole_susp(n, 2) || is_socnearestadult(n)) && plr_dist(n) <= 64) {
        if (!said(4)) aggtalk(n, 4, 8);
        // Talk kind 1000 opens within 2 squares; the mischief flag survives until that talk
        // actually opens.
        if (step_and_talk(n, 1000)) {
            GetGlobVil(soc);
            globVil.mischief = 0;
            SaveGlobVil();
        }
        return true;
    }
    // The village asks for a word with her when it has heard of her deeds from its neighbours.
    if (mischief) GetGlobVil(soc);
    if ((globVil.talkrequest || globVil.hasnews) && free && has_socrole_susp(n, 2)) {
        if (step_and_talk(n, 5)) {
            GetGlobVil(soc);
            globVil.talkrequest = 0;
            SaveGlobVil();
        }
        return true;
    }
    return false;
}

// Returns 1 only when the creature took a step toward her. It returns 0 outside the village
// centre, and when the creature cannot see her (it turns toward her instead). It also returns 0
// within 9 squares.
int PUUHA_varjosta(int n) {
    if (INVISIBLE || CLOAK || !ask_valid(n)) return 0;
    if (!isloc_soccenter((int)Cre[n].community, IsoX(), IsoY())) return 0;
    if (!sees_player(n)) {
        kaanna_NPC_kohti(n, PlayerX, PlayerY);
        return 0;
    }
    if (plr_dist(n) <= 9) return 0;
    askel_kohti_paikkaa(n, PlayerX, PlayerY);
    return 1;
}

// The first argument is unused. The level read here drives the branches below, and an open theft
// stops them.
int PUUHA_perinta(int, int n) {
    if (!ask_valid(n)) return 0;
    const int soc = (int)Cre[n].community;
    int level = perinta_taso(soc);
    if (INVISIBLE || !GetGlobVil(soc) || globVil.theft) return 0;
    if (level > 0) {
        // A collection with no goods of the village left to collect is switched off.
        if (!globVil.goods) {
            deaktivoi_perinta(soc);
            soc_reclaim_check(soc);
            return 0;
        }
        // Level 1 under a trade ban escalates at once to level 2, with collect[0] set to 2 and a
        // new armonaika.
        if (level == 1 && globVil.tradeban) {
            aktivoi_perinta(soc, 2);
            GetGlobVil(soc);
            globVil.collect[0] = 2;
            SaveGlobVil();
            perinta_armonaika(soc, 10, 3);
            level = 2;
        }
        // Above level 1 the creature's current task is cut off, leaving it free to collect.
        if (level > 1) Keskeyta_Puuha(n, -1);
        char line[32];
        snprintf(line, sizeof line, "perinta: %d", level);
        dbg(line);
    }
    GetGlobVil(soc);
    // Once the due minute passes, the shout is given only when collect[0] is 2. The due minute is
    // then cleared and the collection re-activated at the current level.
    if (globVil.duemin && Plr.minutes >= globVil.duemin) {
        int speaker = socseeplr(soc);
        if (speaker == CRE_NONE) speaker = socnearestnpc(soc);
        if (speaker != CRE_NONE && globVil.collect[0] == 2) {
            char text[64];
            copy_bounded(text, sizeof text, "You need to pay for those goods right now!");
            if (Olento_Huutaa(speaker, text)) Pause();
        }
        GetGlobVil(soc);
        globVil.duemin = 0;
        SaveGlobVil();
        aktivoi_perinta(soc, (unsigned char)level);
    }
    if (level == 1) return 0;
    if (level == 2) {
        // The creature counts as having reached her when already adjacent or when the step toward
        // her returned nonzero.
        if (plr_dist(n) <= 1 || askel_kohti_paikkaa(n, PlayerX, PlayerY)) {
            // While SPENDING is 1 the collector only interrupts it with 2 and takes no other
            // action.
            if (SPENDING == 1) {
                SPEND_INTERRUPT = 2;
                return 1;
            }
            GetGlobVil(soc);
            if (globVil.tradeban && !GOT_PROPERTY_ofsoc(soc)) after_theft(soc);
            GetGlobVil(soc);
            // Told of the debt on this visit already, in a talk of hers or of the collector's: no second one.
            if (!(globVil.visitstate() & 64) && !globVil.debttalked && (!globVil.tradeban || globVil.collect[0])) {
                globVil.debttalked = 1;   // one debt talk a visit
                SaveGlobVil();
                kaanna_NPC_kohti(n, PlayerX, PlayerY);
                cre_say(n, "NPC_TALKS");
                Pause();
                world_services.talk_debt(n);
            }
            return 1;
        }
        // A collector that cannot reach her within 1 square of the village centre keeps trying;
        // anywhere farther out, her not being reached counts as running off with the goods.
        if (locdist_soccenter(soc, IsoX(), IsoY()) <= 1) return 1;
        breachrun_theft(soc);
        return 1;
    }
    // At level 3 the theft is recorded at once; a level of 0 or above 3 returns 1 without acting.
    if (level == 3) breachrun_theft(soc);
    return 1;
}

// Finds the nearest item the village wants back. Distance ties keep the lower Data index. The
// target goes into task 80; with nothing left, reclaimflag is cleared instead.
void PUUHASE_reclaimnearest(int n) {
    int x, y;
    if (!ask_valid(n) || Cre[n].community == 0 || !creature_square(n, x, y)) return;
    const int soc = (int)Cre[n].community;
    int best = -1, bestd = 1 << 30;
    for (int i = 0; i < DATA_MAX; i++) {
        if (Data[i].type != DT_ITEM || !socwants_reclaim_dp(i, soc)) continue;
        const int d = koordinaattien_vali(x, y, Data[i].x, Data[i].y);
        if (d < bestd) bestd = d, best = i;
    }
    if (best < 0) {
        if (GetGlobVil(soc)) {
            globVil.reclaimflag = 0;
            SaveGlobVil();
        }
        return;
    }
    const int slot = Lisaa_Puuha(n, 80, 100);
    if (slot < 0) return;
    Cre[n].PuuhaKohde[slot] = best;
    Cre[n].PuuhaX[slot] = Data[best].x;
    Cre[n].PuuhaY[slot] = Data[best].y;
}

// ---- robbers ----

int PUUHASE_snatchnearest(int n) {
    int x, y;
    if (!ask_valid(n) || !creature_square(n, x, y)) return 0;
    int best = -1, bestd = 48;
    for (int i = 0; i < DATA_MAX; i++) {
        const DataStruct &d = Data[i];
        if (d.type != DT_ITEM || d.count == 0) continue;
        const int dist = koordinaattien_vali(x, y, d.x, d.y);
        if (dist >= bestd || !robber_wanted_item(ObjToItem((int)d.id)) || !cancarry(n, (int)d.id, 1)) continue;
        bestd = dist;
        best = i;
    }
    if (best < 0) return 0;
    const int slot = Lisaa_Puuha(n, 81, 100);
    if (slot < 0) return 0;
    Cre[n].PuuhaKohde[slot] = best;
    Cre[n].PuuhaX[slot] = Data[best].x;
    Cre[n].PuuhaY[slot] = Data[best].y;
    return 1;
}

int Ryostele(int n) {
    // Task 150 is added only within 64 squares of a visible player, and then the band is set to
    // its tasks.
    if (CLOAK || INVISIBLE || !ask_valid(n) || plr_dist(n) > 64) return 0;
    if (Lisaa_Puuha(n, 150, 255) < 0) return 0;
    laumapuuhaus(n);
    return 1;
}

// The band is done with its robbery and goes its way.
static void band_leaves(int n) {
    const uint32_t band = Cre[n].community;
    for (int m = 0; m < CRE_COUNT; m++) {
        if (Cre[m].kind == CK_NONE || (m != n && (band == 0 || Cre[m].community != band)) || !onko_NPC_rosvo(m)) continue;
        if (Cre[m].Puuha[0] == 150) Keskeyta_Puuha(m, 0);
        Cre[m].memberbits |= MB_LEAVE;
    }
}

void PUUHASE_rosmous(int n) {
    if (INVISIBLE || CLOAK || bigmap() || !ask_valid(n)) return;
    // Only the band leader sets the band's tasks, and it does so on every call.
    if (laumanjohtaja(n) == n) laumapuuhaus(n);
    // A player lying hidden is not walked up to: the robber only prowls round where she may be.
    if (!LURK && sees_player(n)) {
        int x, y;
        creature_square(n, x, y);
        // Distance is checked again after walking, since Kulje_Paikkaan may have brought the
        // robber next to her; the robbery talk then ends the band's robbery.
        if (koordinaattien_vali(x, y, PlayerX, PlayerY) > 1) Kulje_Paikkaan(n, PlayerX, PlayerY);
        if (plr_dist(n) <= 1) {
            kaanna_NPC_kohti(n, PlayerX, PlayerY);
            cre_say(n, "NPC_TALKS");
            Pause();
            world_services.talk_robbery(n);
            band_leaves(n);
        }
        return;
    }
    const int y = PlayerY - 10 + random(20);   // the row is drawn before the column
    Kulje_Paikkaan(n, PlayerX - 10 + random(20), y);
}

// Only victim -1 (the player) can be robbed. A nonzero check is a dry run: it fills
// rob_items_string and the count without removing anything, and it takes nothing while the load is
// at or under ROBBERY_LOAD. Returns the number of slots taken.
int rob_items(int victim, int n, unsigned char check) {
    rob_items_string[0] = 0;
    if (victim != -1) return 0;
    if (check && laske_Load_value(-1) <= ROBBERY_LOAD) return 0;
    // the wanted goods of the pack, dearest first
    int slots[PLR_SLOTS];
    float price[PLR_SLOTS];
    int count = 0;
    // Insertion sort by price, dearest first; equal prices keep slot order because the shift uses
    // a strict <.
    for (int s = 0; s < PLR_SLOTS; s++) {
        const int pos = Plr.inv_obj[s];
        if (pos <= 0 || Plr.inv_count[s] <= 0 || !robber_wanted_item(ObjToItem(pos))) continue;
        const float p = esinehinta(0, ObjToItem(pos));
        int k = count++;
        while (k > 0 && price[k - 1] < p) {
            slots[k] = slots[k - 1];
            price[k] = price[k - 1];
            k--;
        }
        slots[k] = s;
        price[k] = p;
    }
    int taken = 0, clothes = 0;
    float last = 0.0f;
    // Only the ten dearest candidates are looked at, whether or not each is taken.
    for (int k = 0; k < count && k < 10; k++) {
        const int s = slots[k];
        const int pos = Plr.inv_obj[s], units = Plr.inv_count[s];
        ItemStruct item = ObjToItem(pos);
        // After the first item, an item is skipped only when it costs under a third of the last
        // one taken and under 96. After a 300 item, 90 is skipped but 99 is taken.
        if (taken > 0 && price[k] < last / 3.0f && price[k] < 96.0f) continue;
        // Armour stops after three pieces: the fourth one finds clothes at 3.
        if (item.type == IT_ARMOUR && clothes > 2) continue;
        // What the robber can't carry he leaves at his feet: with no room there either, it stays with her.
        const bool carried = ask_valid(n) && cr_pack_room(n, (float)units * item.weight, cr_pack_slots(units));
        if (!carried && !ground_places(1)) continue;
        taken++;
        last = price[k];
        if (item.type == IT_ARMOUR) clothes++;
        const size_t used = strlen(rob_items_string);
        snprintf(rob_items_string + used, sizeof rob_items_string - used, "%s, ", ekuvaus(pos, units, 0));
        // A check run ends each item here, so its list and count match what a real run with the
        // same state would take.
        if (check) continue;
        const unsigned soc = item.ownersoc;
        // The NoCrunch removal keeps the sorted slot numbers valid for the rest of the loop;
        // CrunchItems runs once at the end.
        Poista_PlrItem_NoCrunch(s, units);
        if (pos >= OBJ_PLAYER_FIRST && pos <= OBJ_PLAYER_LAST)
            StatusUnset(pos - OBJ_PLAYER_FIRST, PlayerObj[pos - OBJ_PLAYER_FIRST].status & (ISTAT_WORN | ISTAT_PRIMARY | ISTAT_SECOND));
        // The item is re-read after removal, its owner data and worn or wielded marks are wiped,
        // and it is stored anew; if storing fails, the old position is handed over.
        item = ObjToItem(pos);
        item.ownersoc = 0;
        item.ownerflags = 0;
        item.ownerword1 = item.ownerword2 = 0;
        item.status &= (uint8_t)~(ISTAT_WORN | ISTAT_PRIMARY | ISTAT_SECOND);
        const int stored = Luo_Esineen_Itempos(item);
        const int give = stored > 0 ? stored : pos;
        // Goods the robber's pack refuses are set on the ground at his square, or at hers when he
        // is not valid.
        if (!ask_valid(n) || !new_AddCrPack(n, give, units, 0)) {
            int x = PlayerX, y = PlayerY;
            if (ask_valid(n)) creature_square(n, x, y);
            set_data(DT_ITEM, x, y, give, units);
        }
        // The original owner's goods count is recounted after each removal.
        if (soc) GOT_recount((int)soc);
    }
    if (!check) CrunchItems();
    // Her load is recomputed in both modes.
    laske_Load(-1);
    return taken;
}

// ---- leaving with goods ----

// A taken item found with someone watching (or forced) turns unpaid and is booked; the new position.
static int book_taken(int soc, int pos, int count) {
    ItemStruct item = ObjToItem(pos);
    item.ownerflags = (uint8_t)((item.ownerflags & ~OWN_TAKEN) | OWN_UNPAID);
    const int stored = Luo_Esineen_Itempos(item);
    // When storing fails, the old position is kept and no debt is booked.
    if (stored <= 0) return pos;
    additemdebt(soc, stored, count);
    SET_UNPAID_ofsoc(soc);
    return stored;
}

void burglary(int soc, int force) {
    // BURGLARYSOC makes repeated calls for the same village skip unless forced; the function also
    // needs goods of soc on her or an open debt.
    if (INVISIBLE || soc == 0 || (soc == BURGLARYSOC && !force)) return;
    if (!GetGlobVil(soc)) return;
    if (!GOT_PROPERTY_ofsoc(soc) && !globVil.hasdebt) return;
    BURGLARYSOC = soc;
    const int seer = socseeplr(soc), nearest = socnearestnpc(soc);
    int unpaid = 0, packed_taken = 0;
    bool called_back = false;
    // Items that are free or owned by another village are ignored. A taken item is booked only
    // when someone sees her or force is set. The first such booking, when no collection is
    // running, calls her back to barter. Unpaid items only raise the flag. The position is written
    // back by reference.
    auto examine = [&](int &pos, int count, bool in_pack) {
        if (pos <= 0 || count <= 0) return;
        const ItemStruct item = ObjToItem(pos);
        if ((item.ownerflags & OWN_FREE) || item.ownersoc != (uint32_t)soc) return;
        if (item.ownerflags & OWN_TAKEN) {
            if (in_pack) packed_taken = 1;
            if (seer == CRE_NONE && !force) return;
            pos = book_taken(soc, pos, count);
            if (!called_back && seer != CRE_NONE && perinta_taso(soc) == 0) {
                called_back = true;
                Shout_comebarter(seer);
                aktivoi_perinta(soc, 1);
                perinta_armonaika(soc, 15, 2);
            }
        } else if (item.ownerflags & OWN_UNPAID) {
            unpaid = 1;
        }
    };
    // The player's slots are examined first, then ground items with owner -1 and extra 4.
    // Companion and pet packs are examined only while the village is marked as packed.
    for (int s = 0; s < PLR_SLOTS; s++) {
        int pos = Plr.inv_obj[s];
        examine(pos, Plr.inv_count[s], false);
        Plr.inv_obj[s] = pos;
    }
    for (int i = 0; i < DATA_MAX; i++) {
        DataStruct &d = Data[i];
        if (d.type != DT_ITEM || d.owner != -1 || d.extra != 4) continue;
        int pos = (int)d.id;
        examine(pos, d.count, false);
        d.id = (uint32_t)pos;
    }
    const bool packed = GOT_PACKED_ofsoc(soc);
    if (packed)
        for (int c = 0; c < CRE_COUNT; c++) {
            if (Cre[c].kind == CK_NONE || !(onko_NPC_kumppani(c) || onko_NPC_kesyelain(c))) continue;
            for (int k = 0; k < CRE_PACK; k++) {
                int pos = Cre[c].pack[k];
                examine(pos, Cre[c].packcount[k], true);
                Cre[c].pack[k] = pos;
            }
        }
    // The packed mark is dropped when nothing unpaid was found anywhere and nothing taken was
    // found in a pack.
    if (packed && !unpaid && !packed_taken) CLR_PACKED_ofsoc(soc);
    GOT_recount(soc);
    GetGlobVil(soc);
    const int level = perinta_taso(soc);
    const int speaker = seer != CRE_NONE ? seer : nearest;
    // Unpaid goods outside the village's map area, with a speaker, and the level at most 2: the
    // level is raised to 2 with a shout when it was 1 or lower, and the armonaika is renewed in
    // both cases.
    if (unpaid && Mapinfo_socID(IsoX(), IsoY()) != (unsigned)soc && speaker != CRE_NONE && level <= 2) {
        if (level <= 1) {
            char text[80];
            copy_bounded(text, sizeof text, seer != CRE_NONE ? "Don't you dare to leave with unpaid goods!"
                                                             : "Come back you thief! I saw you carry our goods!");
            if (Olento_Huutaa(speaker, text)) Pause();
            aktivoi_perinta(soc, 2);
        }
        perinta_armonaika(soc, 15, 3);
    }
    GetGlobVil(soc);
    // A theft run or any active collection ends the function before the barter offers.
    if (globVil.theftrun || perinta_taso(soc)) return;
    // A debt over the limit with no pay deadline gets a friendly offer and level 1; a deadline
    // brings the level-2 call instead.
    if (debtminlimit(soc, 10) && !globVil.paydeadline && seer != CRE_NONE) {
        char text[80];
        copy_bounded(text, sizeof text, "You have found something to barter about? Let's talk about it.");
        Olento_Puhuu(seer, text);
        aktivoi_perinta(soc, 1);
        Pause();
        perinta_armonaika(soc, 10, 2);
    }
    GetGlobVil(soc);
    if (globVil.paydeadline && seer != CRE_NONE) {
        Shout_comebarter(seer);
        aktivoi_perinta(soc, 2);
        Pause();
        perinta_armonaika(soc, 10, 3);
    }
}

// ---- an owned thing picked up ----

int owned_item_needs(OwnerStruct owner, int position) {
    // Counts the new objects a pickup will need. A catalogue position (below OBJ_PLAYER_FIRST)
    // needs one copy. One more is needed unless the item is already unpaid. A free owner with an
    // unowned item needs only the copy: an unowned catalogue item under a village owner needs 2.
    if (position <= 0) return 0;
    const ItemStruct item = ObjToItem(position);
    if (item.type == 0) return 0;
    const int own = position < OBJ_PLAYER_FIRST ? 1 : 0;   // a catalogue thing becomes an object of its own
    if (owner.free && item.ownersoc == 0) return own;
    return own + ((item.ownerflags & OWN_UNPAID) ? 0 : 1);   // the goods with their new mark
}

GoodsPos owned_item_catch(OwnerStruct owner, int position, int count, int unseen) {
    // Empty positions and typeless items pass through unchanged as success.
    if (position <= 0) return {position, true};
    ItemStruct item = ObjToItem(position);
    if (item.type == 0) return {position, true};
    // Room first: with none no mark changes and no debt is booked.
    if (!objects_room(owned_item_needs(owner, position))) return {0, false};
    if (position < OBJ_PLAYER_FIRST) {
        const int made = Esineesta_Uniikki(item);
        if (made <= 0) return {0, false};
        position = made;
    }
    if (owner.free && item.ownersoc == 0) return {position, true};
    // An unowned item picked up under a village owner becomes that village's goods.
    if (!owner.free && item.ownersoc == 0) item.ownersoc = owner.soc;
    const int soc = (int)item.ownersoc;
    // Already unpaid goods only mark the village unpaid and are stored again; no new debt is
    // booked.
    if (item.ownerflags & OWN_UNPAID) {
        SET_UNPAID_ofsoc(soc);
        const int again = Luo_Esineen_Itempos(item);
        return {again > 0 ? again : position, true};
    }
    const int seer = socseeplr(soc);
    // Bit 1 of unseen forces an unseen pickup even when a member watches.
    const bool seen = seer != CRE_NONE && !(unseen & 1);
    if (!seen) {
        item.ownerflags = (uint8_t)((item.ownerflags & ~OWN_UNPAID) | OWN_TAKEN);
    } else {
        char line[80], name[sizeof Cre[0].pname + 1];
        copy_bounded(name, sizeof name, Cre[seer].pname);
        snprintf(line, sizeof line, "soc member %s sees pickup", name);
        dbg(line);
        item.ownerflags = (uint8_t)((item.ownerflags & ~OWN_TAKEN) | OWN_UNPAID);
    }
    // The place of first pickup is recorded only once and is kept on later pickups.
    if (item.ownerword1 == 0) {
        item.ownerword1 = (int16_t)IsoX();
        item.ownerword2 = (int16_t)IsoY();
        char line[64];
        snprintf(line, sizeof line, "debtitem got og.coordinates %d,%d", item.ownerword1, item.ownerword2);
        dbg(line);
    }
    const int stored = Luo_Esineen_Itempos(item);
    if (stored <= 0) return {0, false};
    // A seen pickup books the debt only under a village owner; under a free owner the goods are
    // marked unpaid without a debt or any village mark.
    if (seen && !owner.free) {
        additemdebt(soc, stored, count);
        SET_UNPAID_ofsoc(soc);
    } else if (!seen) {
        SET_TAKEN_ofsoc(soc);
    }
    return {stored, true};
}
