// The ancestors' pages: the list of late characters, a memorial page and the death page.
#include "screens/ancestors.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "base/ownlib.h"
#include "base/ui.h"
#include "creatures/ancestors.h"
#include "core/notes.h"
#include "core/pagan.h"
#include "core/tekstit.h"
#include "presentation/audio.h"
#include "presentation/listwidget.h"
#include "presentation/pictures.h"
#include "presentation/show.h"
#include "presentation/windows.h"

enum { BOTTOM_BOX_H = 100, ENTRY_KEY = 5000, SHOWN_TEXT = 120 };

static uint32_t white() { return RGB_to_color(255, 255, 255); }
static uint32_t yellow() { return RGB_to_color(252, 252, 84); }
static uint32_t khaki() { return RGB_to_color(240, 230, 140); }
// Top edge of the bottom box, BOTTOM_BOX_H pixels above the window's lower edge; a window 600
// pixels high gives 500.
static int bottom_y() { return winH() - BOTTOM_BOX_H; }

static void death_background() {
    // The screen is cleared to black first, so it stays black when the picture cannot be loaded;
    // otherwise the picture is stretched over the whole screen and freed right after drawing.
    SDL_FillRect(game_screen, nullptr, 0);
    SDL_Surface *bg = picture_load("bg-deathscene.png");
    if (!bg) return;
    SDL_BlitScaled(bg, nullptr, game_screen, nullptr);
    SDL_FreeSurface(bg);
}

// Fills the full window width from bottom_y() down to the last pixel row, covering the whole band
// of BOTTOM_BOX_H.
void ancBottomBox() { box(0, bottom_y(), winW() - 1, winH() - 1, RGB_to_color(56, 88, 120)); }

// A text of the record on one line, cut short enough to stay on the screen.
static void show_line(int x, int y, const char *text, uint32_t colour) {
    char shown[SHOWN_TEXT];
    copy_bounded(shown, sizeof shown, text);
    showtext(x, y, shown, colour, 0);
}

static int paragraph(int x, int y, int width, const char *text) {
    // The text is added to the word table and then drawn wrapped to the width; callers add the
    // returned value to their y, so the next paragraph starts below this one.
    SANATAULUKKO_Lisaa(1, text);
    return showtext_sanataulukko(x, y, width, 0, white(), 0);
}

void ancestorentry(int x, int y, int slot, int page) {
    // One record reused by every call and overwritten by each read; nothing is drawn when there is
    // no screen or the slot cannot be read.
    static AncestorStruct rec;
    char name[128];
    if (!game_screen || !read_ancestor(slot, rec, name, sizeof name)) return;
    const PlayerStruct &p = rec.plr;
    char subj[64], gen[64], text[2 * ANC_TEXT + 200];
    // A sex of 2 takes the feminine messages; any other value takes the masculine ones.
    copy_bounded(subj, sizeof subj, MSG(p.sex == 2 ? "PP_SUBJ:FEM" : "PP_SUBJ:MASC"));
    copy_bounded(gen, sizeof gen, MSG(p.sex == 2 ? "PP_GEN:FEM" : "PP_GEN:MASC"));
    const int lh = textlineh(1);
    // A list row (page 0) uses a portrait as tall as five text lines; a memorial page uses 200
    // pixels.
    const int size = page ? 200 : textlineh(5);
    char portrait[200];
    snprintf(portrait, sizeof portrait, "ANCESTORS/%d/portrait.png", slot);
    // The portrait is optional, but the text column below still leaves room for it.
    if (own_isfile(portrait)) freesizePic(portrait, x, y, size, size, 0);
    // The text column starts 10 pixels past the portrait; x 10 and a 200-pixel portrait give 220.
    const int tx = x + size + 10;
    show_line(tx, y, p.name, yellow());
    snprintf(text, sizeof text, "%s.", rec.death_text);
    show_line(tx, y + lh, Alkuk(text), white());
    // A list row ends here with the name and the line of death; the rest is the memorial body.
    if (!page) return;

    TekstiPalkki(5, 5, winW() - 10, "Memorial Page", 5);
    const int width = winW() - tx - 10;
    // A day outside 1-30 or a month outside 1-12 becomes 1, so pagantime always gets values in
    // range; month 0 shows as month 1.
    const int day = p.day >= 1 && p.day <= 30 ? p.day : 1, month = p.month >= 1 && p.month <= 12 ? p.month : 1;
    int ty = y + 3 * lh;
    snprintf(text, sizeof text, "%s faced %s end %s.", subj, gen,
             pagandatedesc(pagantime(day, month), PAGAN_FULL | PAGAN_PHRASE));
    // Each paragraph moves ty down by its own height plus one empty line.
    ty += paragraph(tx, ty, width, Alkuk(text)) + lh;
    snprintf(text, sizeof text, "%s %s became the place of %s death.", rec.map_name, rec.terrain, gen);
    ty += paragraph(tx, ty, width, text) + lh;
    // alkuk is applied to a local copy, not to the record's own field.
    char sentence[ANC_TEXT];
    copy_bounded(sentence, sizeof sentence, rec.sentence);
    snprintf(text, sizeof text, "There %s.", alkuk(sentence));
    ty += paragraph(tx, ty, width, text) + lh;
    // Two more empty lines separate the khaki figures from the paragraphs.
    ty += 2 * lh;
    snprintf(text, sizeof text, "%s died at %d winters old, having spent %s of adventuring life.", subj, p.year,
             lkm_teksti((long)p.daynumber, "day"));
    show_line(tx, ty, Alkuk(text), khaki());
    // The distance is used only when above 0 and below 2e9, so the cast to long stays in range; a
    // negative or NaN value shows as 0 kilometres.
    const float km = p.distance_km;
    snprintf(text, sizeof text, "%s journeyed a total distance of %s.", subj,
             lkm_teksti(km > 0 && km < 2e9f ? (long)km : 0, "kilometer"));
    show_line(tx, ty + lh, Alkuk(text), khaki());
}

static void press_a_key(int y) {
    // Draws the prompt, shows it, and blocks until one key comes.
    showtext(10, y, "Press a key to continue", white(), 0);
    Flip();
    getkey();
}

// The memorial page of a slot; on death with the farewell in the bottom box.
static void memorial(int slot, bool death) {
    death_background();
    ancBottomBox();
    // A negative slot draws no entry, leaving only the background and the bottom box.
    if (slot >= 0) ancestorentry(10, 30, slot, 1);
    const int y = bottom_y();
    if (death) {
        showtext(10, y + 10, "You are dead.", white(), 0);
        showtext(10, y + 30, "The remains of your earthly body leaves behind", yellow(), 0);
        showtext(10, y + 40, "as your spirit starts its journey to the otherworld - the place where the dead live.",
                 yellow(), 0);
    }
    press_a_key(y + 70);
}

// ---- the list -------------------------------------------------------------------------------------

static int button(int x, int y, int key, const char *label) {
    // Registers the label as a clickable spot that yields key; the returned x leaves a 20-pixel
    // gap for the next button.
    LIST_ButtonSpotEntry(key, x, y, label);
    return x + textwidth(label) + 20;
}

static void draw_list_page(SDL_Surface *kept, const int *order, int count, int page, int per_page) {
    // Each redraw starts from the saved background, title and bottom box, so the previous page's
    // rows are wiped.
    SDL_BlitSurface(kept, nullptr, game_screen, nullptr);
    // Clears the spots of the previous page before this page's spots are added.
    LIST_Reset(white(), "", 0, 0, winW(), winH(), LIST_SPOTSTYLE);
    const int lh4 = textlineh(4), lh6 = textlineh(6);
    // Index of the page's first entry; page 2 with 5 per page shows entries 10 to 14.
    const int first = page * per_page;
    for (int i = first; i < count && i < first + per_page; i++) {
        const int y = lh4 + (i - first) * lh6;
        ancestorentry(10, y, order[i], 0);
        // Spot keys count rows within the page, so row 0 of every page is ENTRY_KEY; the caller
        // adds page * per_page back.
        LIST_SpotEntry(ENTRY_KEY + i - first, 5, y - 2, winW() - 10, lh6 - 4);
    }
    LIST_SetMaxCursorEntry();
    const int y = bottom_y();
    if (count)
        showtext(10, y + 8, "Select an ancestor by mouse click or cursor keys and [ENTER] to display a memorial page.",
                 white(), 0);
    else
        showtext(10, lh4, "There are no deceased characters.", white(), 0);
    button(10, y + 28, KEY_ESC, "ESC.Exit");
    showtext(10, y + 55, "List order:", RGB_to_color(171, 171, 171), 0);
    int x = button(100, y + 50, 'P', "P.Played, from latest to earliest");
    x = button(x, y + 50, 'L', "L.Longest living");
    button(x, y + 50, 'J', "J.Journeyed distance");
    // Page count rounded up; 11 entries at 5 per page give 2 + 1 = 3.
    const int pages = count / per_page + (count % per_page ? 1 : 0);
    x = 10;
    if (page > 0) x = button(x, y + 75, KEY_PGUP, "PgUp.Previous page");
    // Next page is offered only while entries remain past this page.
    if (first + per_page < count) x = button(x, y + 75, KEY_PGDN, "PgDn.Next page");
    if (pages > 1) {
        char text[40];
        snprintf(text, sizeof text, "Page %d of %d", page + 1, pages);
        // x is past the last page button drawn, or 10 when neither was drawn.
        showtext(x + 10, y + 80, text, white(), 0);
    }
    Flip();
}

static void ancestors_list() {
    FadeOut(1);
    death_background();
    TekstiPalkki(5, 5, winW() - 10, "List of late characters - The ancestors to remember:", 5);
    ancBottomBox();
    // Copy of the composed background that every page redraw starts from; without it the screen
    // cannot be reset between pages.
    SDL_Surface *kept = SDL_DuplicateSurface(game_screen);
    if (!kept) return;
    // Rows that fit between the top margin and the bottom box; a height of 600 with line heights
    // 40 and 30 gives (600 - 140) / 30 = 15, and never fewer than 1 so page arithmetic cannot
    // divide by zero.
    const int per_page_rows = (winH() - (textlineh(4) + BOTTOM_BOX_H)) / textlineh(6);
    const int per_page = per_page_rows > 0 ? per_page_rows : 1;
    // Folders are scanned before the order is built, since the order and count come from that
    // scan.
    GrabAncFolders();
    int order[ANC_SLOTS];
    const int count = ancestors_played_order(order);
    int page = 0;
    for (;;) {
        draw_list_page(kept, order, count, page, per_page);
        const int r = LIST_Go();
        // A window event only redraws the current page.
        if (r == KEY_WINDOW) continue;
        // Any other negative result ends the list only when the window was closed; otherwise the
        // page is redrawn.
        if (r < 0) {
            if (WindowClosed()) break;
            continue;
        }
        const int key = LIST_PosKey(r);
        if (key == KEY_ESC) break;
        if (key == 'L' || key == 'J' || key == 'P') {
            // P rebuilds the played order; L and J sort in place with modes 1 and 2; any new order
            // goes back to the first page.
            if (key == 'P') ancestors_played_order(order);
            else bubble_sort(order, count, key == 'L' ? 1 : 2);
            page = 0;
        } else if (key == KEY_PGUP && page > 0) {
            page--;
        } else if (key == KEY_PGDN && (page + 1) * per_page < count) {
            page++;
        } else if (key >= ENTRY_KEY && key < ENTRY_KEY + per_page && page * per_page + key - ENTRY_KEY < count) {
            // After the memorial returns, the loop redraws the list from the saved background.
            memorial(order[page * per_page + key - ENTRY_KEY], false);
        }
    }
    SDL_FreeSurface(kept);
}

void Ancestors(int slot) {
    if (!game_screen) return;
    // A negative slot opens the browsable list; any other slot shows that memorial with the death
    // farewell.
    if (slot < 0) ancestors_list();
    else memorial(slot, true);
}

void death_scene_screen() {
    FadeOut(1);
    // Clears to black before the fade finishes, then restarts music from position 142 of the intro
    // track.
    if (game_screen) SDL_FillRect(game_screen, nullptr, 0);
    Flip();
    stop_music();
    play_disk_music_from_position("intro.ogg", 142, -1);
}

void death_page_screen(int slot) {
    if (!game_screen) return;
    memorial(slot, true);
}

void ancdisp() {
    if (!game_screen) return;
    GrabAncFolders();
    // The index is checked against ANC_SLOTS before AncFolderUsage is read, and an unused folder
    // is refused with a note.
    if (LASTANCNUM < 0 || LASTANCNUM >= ANC_SLOTS || !AncFolderUsage[LASTANCNUM]) {
        Note("No memorial is kept.");
        return;
    }
    ancestorentry(10, 10, LASTANCNUM, 1);
    press_a_key(winH() - 20);
}
