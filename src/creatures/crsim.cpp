// src/creatures/crsim.cpp -- a headless run of the creatures' life (see crsim.h).
#include "creatures/crsim.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/datafunc.h"
#include "core/config.h"
#include "core/oxa.h"
#include "base/ownlib.h"
#include "core/records.h"
#include "creatures/creturn.h"
#include "core/weatherengine.h"
#include "creatures/body.h"
#include "creatures/creation.h"
#include "core/creatures.h"
#include "creatures/lifeask.h"
#include "creatures/perception.h"
#include "creatures/puuha.h"
#include "maps/area.h"
#include "maps/cellmaker.h"
#include "creatures/crestep.h"
#include "maps/mapquery.h"
#include "maps/mapunit.h"
#include "maps/zoomstore.h"
#include "core/notes.h"
#include "core/worldservices.h"

// The animals of the run, made by the game's own animal builder; the figures here stand for a
// species the builder does not know: species code, kind, movement class, kilograms, the two diet
// words, the attack, flee and avoid figures, the daily rhythm and the meat eater byte.
struct SimSpecies {
    // Shown as the report's row label, and copied into the creature's species text only when the
    // game's builder does not give this species.
    const char *name;
    // The builder's result is kept only when its species code equals code. In the fallback, kind
    // and moveclass are copied into the creature unchanged, and a code equal to SPECIES_WOLF picks
    // the howl voice.
    int code, kind, moveclass;
    float kg;
    uint32_t diet1, diet2;
    // m1, m4 and m5 go to morale1, morale4 and morale5; rhythm and meat go to the rhythm and
    // meateater bytes.
    int m1, m4, m5, rhythm, meat;
};
// The row order is the index that mix, the report's hist rows and count all use, so a row moved
// here moves the species in all of them.
static const SimSpecies species_table[] = {
    {"reindeer", 620, 5, 0, 100.0f, DIET_GRASS | DIET_MUSHROOMS, 0, 5, 60, 40, 1, 0},
    {"elk", 660, 5, 0, 400.0f, DIET_GRASS | DIET_BERRIES, 0, 10, 70, 30, 0, 0},
    {"hare", 600, 6, 0, 3.0f, DIET_GRASS | DIET_PODS, 0, 0, 95, 50, 2, 0},
    {"wolf", 611, 7, 0, 40.0f, 0x2 | 0x10, 0x4 | DIET_ANYCARCASS, 60, 20, 10, 0, 1},
    {"bear", 605, 8, 0, 250.0f, DIET_BERRIES | DIET_MUSHROOMS, DIET_ANYCARCASS, 70, 10, 30, 1, 1},
    {"grouse", 628, 21, 64, 1.0f, DIET_BERRIES | DIET_GRASS, 0, 0, 90, 60, 1, 0},
    {"squirrel", 604, 9, 0, 0.3f, DIET_MUSHROOMS | DIET_PODS, 0, 0, 90, 50, 1, 0},
};
// The row count, which sizes the per-species arrays of the report.
enum { SIM_SPECIES = sizeof species_table / sizeof species_table[0] };
// Of every twenty animals: six reindeer, three elk, four hares, two wolves, a bear, three grouse
// and a squirrel.
static const int mix[20] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 5, 5, 5, 6};

// Deletes each entry directly inside folder, then the folder itself. When opendir fails, the loop
// is skipped but rmdir is still tried.
static void remove_folder(const char *folder) {
    if (DIR *d = opendir(folder)) {
        while (dirent *e = readdir(d)) {
            // The self and parent entries are listed by readdir but are not files of the folder.
            if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
            remove((std::string(folder) + "/" + e->d_name).c_str());
        }
        closedir(d);
    }
    rmdir(folder);
}

// Climbs by 6 each tick and resets at 60, so ten ticks make one game minute. It is reset by
// crsim_build_area, so every run starts on a whole minute.
static int seconds;                // of the running minute

// Generates a 5 by 5 block of world cells around 100, 100 the way the game makes a cell, then lays
// them side by side as one local map. Answers 0 only when the scratch folder cannot be made.
int crsim_build_area(int seed) {
    seconds = 0;
    // The player record is zeroed and given fixed calendar values, so two runs with one seed start
    // from the same clock.
    memset(&Plr, 0, sizeof Plr);
    Plr.month = 6;
    Plr.day = 15;
    Plr.hour = 19;
    Plr.minutes = 100000;
    Plr.daynumber = 400;
    Plr.movement_mode = 1;
    GlobWeather = {};
    copy_bounded(Plr.mapname, sizeof Plr.mapname, "BIGMAP");
    memset(maailma, CH_BLANK, MAP_BYTES);
    memset(maailma_alltime, CH_BLANK, MAP_BYTES);
    world_layers_unsaved();
    memset(korkeuskartta, 0, MAP_BYTES);
    // The heights are declared written right away; the cells copied in below overwrite them square
    // by square.
    layer_rows_written(korkeuskartta, 0, MAP_ROWS - 1);   // the area's heights are laid below
    memset(Data, 0, sizeof Data);
    memset(Cre, 0, sizeof Cre);
    const int wx0 = 100, wy0 = 100;
    // Squares 96 to 104 on both axes get char 15 in both world layers. That covers the 5 by 5
    // block of cells built below and the ring of cells around it.
    for (int y = wy0 - 4; y <= wy0 + 4; y++)
        for (int x = wx0 - 4; x <= wx0 + 4; x++) maailma_alltime[mapidx(x, y)] = maailma[mapidx(x, y)] = 15;
    // The two squares east of the centre become deep water in both layers, so the cells made next
    // to them see water.
    maailma_alltime[mapidx(wx0 + 1, wy0)] = maailma[mapidx(wx0 + 1, wy0)] = CH_DEEP_WATER;
    maailma_alltime[mapidx(wx0 + 1, wy0 + 1)] = maailma[mapidx(wx0 + 1, wy0 + 1)] = CH_DEEP_WATER;
    init_terrain_struct(0, 0);
    // mkdtemp replaces the X's with a unique name. Both file paths point into that folder while
    // cells are made, and the folder is deleted at the end.
    char scratch[] = "/tmp/oxa_crsim.XXXXXX";
    if (!mkdtemp(scratch)) return 0;
    copy_bounded(CharacterPath, sizeof CharacterPath, scratch);
    copy_bounded(OxaPath, sizeof OxaPath, scratch);
    // A seed of 0 is turned into 1, so seeds 0 and 1 give the same run.
    randomize(seed ? seed : 1);
    // These are static, so the 25 copies of a cell's squares, heights and records stay off the
    // stack. Each cell is stored at [dy + 2][dx + 2].
    static uint8_t chars[5][5][ZOOM_SQUARES], heights[5][5][ZOOM_SQUARES];
    static DataStruct plants[5][5][ZOOM_RECORDS];
    const int keep_notes = DISABLE_NOTES;
    // Notes are off while the cells are generated; the old setting is put back once the area is
    // laid.
    DISABLE_NOTES = 1;
    for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++) {
            const int cx = wx0 + dx, cy = wy0 + dy;
            // The player's world position is moved to each cell in turn, and the map name is set
            // back to BIGMAP before that cell's heights and contents are made.
            PlayerX = cx;
            PlayerY = cy;
            copy_bounded(Plr.mapname, sizeof Plr.mapname, "BIGMAP");
            LuoZoomKorkeusAlue(cx, cy);
            Aseta_TERRAIN_Korkeus_Relmap(0, 0);
            world_services.make_cell(terrain_desc(get_alltime_maailmachar(cx, cy)), "ZOOM", 0, Plr.month,
                                     terrain_name(cx, cy), cx, cy, 0);
            // Zoom holds one cell at a time, so each cell's squares, heights and records are
            // copied out before the next cell overwrites them.
            memcpy(chars[dy + 2][dx + 2], Zoom.chars, ZOOM_SQUARES);
            memcpy(heights[dy + 2][dx + 2], Zoom.height, ZOOM_SQUARES);
            memcpy(plants[dy + 2][dx + 2], Zoom.data, sizeof plants[0][0]);
        }
    remove_folder(scratch);
    // the cells laid into the local area
    copy_bounded(Plr.mapname, sizeof Plr.mapname, "ZOOMMAP");
    Plr.world_x = wx0;
    Plr.world_y = wy0;
    // The records and map chars left over from generation are discarded before the cells are laid
    // in.
    memset(Data, 0, sizeof Data);
    memset(maailma, CH_BLANK, MAP_BYTES);
    world_layers_unsaved();
    for (int gy = 0; gy < 5; gy++)
        for (int gx = 0; gx < 5; gx++) {
            // Each cell is a 64 by 64 block stored row by row. For gx 2, gy 1 and i 130, the
            // square is x = AREA_MIN + 128 + 2 and y = AREA_MIN + 64 + 2.
            const int ox = AREA_MIN + 64 * gx, oy = AREA_MIN + 64 * gy;
            for (int i = 0; i < ZOOM_SQUARES; i++) {
                const int x = ox + i % 64, y = oy + i / 64;
                maailma[mapidx(x, y)] = chars[gy][gx][i];
                korkeuskartta[mapidx(x, y)] = heights[gy][gx][i];
            }
            for (const DataStruct &z : plants[gy][gx]) {
                if (z.type != DT_PLANT && z.type != DT_TREE) continue;   // the plants, and the saplings' marks
                DTEMP = z;
                // A record's position inside its cell is shifted by the cell's corner to give
                // local map coordinates.
                DTEMP.x = (uint16_t)(z.x + ox);
                DTEMP.y = (uint16_t)(z.y + oy);
                SetDTEMP(-1);
            }
        }
    DISABLE_NOTES = (uint8_t)keep_notes;
    // The player stands here, and placement keeps every animal more than 12 squares away from this
    // square.
    PlayerX = PlayerY = AREA_CENTRE + 32;
    PlayerDir = 0;
    return 1;
}

// A square where an animal may be put: it is neither blocking nor water, and crestep_free_square
// accepts it.
static int stand_free(int x, int y) {
    const int c = get_mapchar(x, y);
    return !terrain_flag(c, TF_BLOCKS) && !terrain_flag(c, TF_WATER) && crestep_free_square(x, y);
}

// Animal k goes into creature slot k, with its species taken from mix[k % 20]. Asking for more
// than 20 repeats the mix, and the count is capped at CRE_COUNT. Answers how many were registered
// on the map.
int crsim_place_animals(int count) {
    int placed = 0;
    for (int k = 0; k < count && k < CRE_COUNT; k++) {
        const SimSpecies &s = species_table[mix[k % 20]];
        int x = 0, y = 0;
        // Up to 500 random squares, kept 4 squares inside the area's edges. x goes back to 0 after
        // each rejected try, so x 0 after the loop means no square was found.
        for (int t = 0; t < 500; t++) {
            x = AREA_MIN + 4 + random(AREA_MAX - AREA_MIN - 8);
            y = AREA_MIN + 4 + random(AREA_MAX - AREA_MIN - 8);
            if (stand_free(x, y) && koordinaattien_vali(x, y, PlayerX, PlayerY) > 12) break;
            x = 0;
        }
        // An animal with no free square is skipped, and its slot is left as it was.
        if (!x) continue;
        CreatureStruct &c = Cre[k];
        memset(&c, 0, sizeof c);
        Luo_ElainOlento(c, s.code, "");
        // The game's builder is used when it gives a creature of the asked species; otherwise the
        // slot is built from the table further down.
        if (c.kind != CK_NONE && c.speciescode == (uint32_t)s.code) {
            // Each slot gets its own social id: 70000 plus the slot number.
            c.socialid = 70000u + (uint32_t)k;
            c.enemy = CRE_NONE;
            c.Suunta = random(8);
            c.Viimeisin_X = x;
            c.Viimeisin_Y = y;
            // The activity stack starts at 0, which the report counts as choosing.
            memset(c.Puuha, 0, sizeof c.Puuha);
            // The creature's record id is its slot plus CRE_DATAID. If the map refuses the record,
            // the slot is marked empty and not counted.
            if (set_data(DT_CREATURE, x, y, k + CRE_DATAID, 1)) placed++;
            else c.kind = CK_NONE;
            continue;
        }
        // Fallback: whatever the builder wrote is wiped, and the creature is built from the table
        // row alone.
        memset(&c, 0, sizeof c);
        c.kind = (uint8_t)s.kind;
        copy_bounded(c.species, sizeof c.species, s.name);
        copy_bounded(c.voice1, sizeof c.voice1, s.code == SPECIES_WOLF ? "howl" : "grunt");
        copy_bounded(c.voice2, sizeof c.voice2, s.code == SPECIES_WOLF ? "howl" : "grunt");
        c.speciescode = (uint32_t)s.code;
        c.moveclass = (uint8_t)s.moveclass;
        c.weight = s.kg;
        c.diet1 = s.diet1;
        c.diet2 = s.diet2;
        c.morale1 = (uint8_t)s.m1;
        c.morale4 = (uint8_t)s.m4;
        c.morale5 = (uint8_t)s.m5;
        c.rhythm = (uint8_t)s.rhythm;
        c.meateater = (uint8_t)s.meat;
        // The fallback gives every species the same senses, speed and endurance.
        c.hearing = 12;
        c.smell = 14;
        c.speed = 60;
        c.endurance = 10;
        c.owner = 0;
        c.enemy = CRE_NONE;
        // Energy is 20 per kilogram, capped at 30000 to fit the int16 field. A bear of 250 kg gets
        // 5000 and a hare of 3 kg gets 60.
        c.energy = (int16_t)(20.0f * s.kg > 30000 ? 30000 : 20.0f * s.kg);
        c.socialid = 70000u + (uint32_t)k;
        c.Suunta = random(8);
        c.Viimeisin_X = x;
        c.Viimeisin_Y = y;
        if (set_data(DT_CREATURE, x, y, k + CRE_DATAID, 1)) placed++;
        else c.kind = CK_NONE;
    }
    return placed;
}

// The game clock moves six seconds per pass. Each whole minute adds to both the minute total and
// the minute of the hour, and the hour wraps after 23. The day is not advanced here.
void crsim_tick() {
    seconds += 6;
    if (seconds >= 60) {
        seconds = 0;
        Plr.minutes++;
        if (++Plr.minute >= 60) {
            Plr.minute = 0;
            Plr.hour = (uint8_t)((Plr.hour + 1) % 24);
        }
    }
    // Every creature record in the pool acts once, in pool order, between the step's begin and end
    // of pass.
    crestep_pass_begin();
    for (int i = 0; i < DATA_MAX; i++)
        if (Data[i].type == DT_CREATURE) CreatureAct(i);
    crestep_pass_end();
    // Noises made during the pass are cleared before the next pass.
    clear_noises();
}

// A square outside the local area answers 0; crsim_tally_column counts those separately. A korkeus
// of 100 or -100 is never counted. At 200, the square must carry the tree flag.
int crsim_stands_badly(int n, int x, int y) {
    if (x < AREA_MIN || x > AREA_MAX || y < AREA_MIN || y > AREA_MAX) return 0;
    const CreatureStruct &c = Cre[n];
    const int ch = get_mapchar(x, y);
    if (c.korkeus == 100 || c.korkeus == -100) return 0;
    if (c.korkeus == 200) return !terrain_flag(ch, TF_TREE);
    if (terrain_flag(ch, TF_WATER)) return 0;   // wading and swimming are judged by the step
    // a sapling is read as the step reads it; a closed door is the step's to open
    return terrain_flag(ch, TF_BLOCKS) && !crestep_open_tree(x, y) && ch != 254;
}

// Answers n_codes + 1 when crestep_pos finds no record for creature n; x and y then stay 0. For
// example, with the report's nine codes, activity 53 gives column 5, and an unlisted code gives 9.
int crsim_tally_column(int n, const int *codes, int n_codes, long &outside, int &x, int &y) {
    x = y = 0;
    const int p = crestep_pos(n);
    if (p < 0) return n_codes + 1;
    x = Data[p].x;
    y = Data[p].y;
    // Being outside is counted on its own, whatever column the pass falls into.
    if (x < AREA_MIN || x > AREA_MAX || y < AREA_MIN || y > AREA_MAX) outside++;
    const int code = Cre[n].mode == CM_ASLEEP ? 4 : Cre[n].Puuha[0];
    for (int j = 0; j < n_codes; j++)
        if (codes[j] == code) return j;
    return n_codes;
}

// Each share is counts[j] divided by total. For 6 reindeer over 1000 ticks, total is 6000, so a
// count of 1500 prints 25.0%. With 0 ticks every count is 0, so nothing is divided.
void crsim_print_shares(FILE *out, const char *const *names, const long *counts, int columns, long total) {
    for (int j = 0; j < columns; j++)
        if (counts[j]) fprintf(out, " %s %.1f%%", names[j], 100.0 * (double)counts[j] / (double)total);
    fputc('\n', out);
}

// Builds the area, places 20 animals and runs ticks passes, tallying every animal's activity after
// each pass. An area that cannot be built gives an all-zero result.
CreSimResult creature_sim(int seed, int ticks, FILE *out) {
    CreSimResult r;
    if (!crsim_build_area(seed)) return r;
    r.creatures = crsim_place_animals(20);
    const int keep_notes = DISABLE_NOTES;
    DISABLE_NOTES = 1;
    enum { CODES = 9 };
    // code_of pairs with the first nine names. The last two names are the columns
    // crsim_tally_column gives for any other code and for a creature gone from the pool.
    static const int code_of[CODES] = {0, 1, 2, 4, 52, 53, 55, 60, 65};
    static const char *code_name[CODES + 2] = {"choosing", "roam", "idle", "sleep", "carcass", "eat",
                                               "stalk", "go", "home", "other", "gone"};
    // One row per species and one column per name. The rows are added up by mix index, the same
    // index that picked the species.
    long hist[SIM_SPECIES][CODES + 2] = {};
    int count[SIM_SPECIES] = {};
    for (int k = 0; k < r.creatures; k++) count[mix[k % 20]]++;
    for (int t = 0; t < ticks; t++) {
        crsim_tick();
        for (int k = 0; k < r.creatures; k++) {
            int x, y;
            const int column = crsim_tally_column(k, code_of, CODES, r.outside, x, y);
            hist[mix[k % 20]][column]++;
            // A creature gone from the pool has no square to check, so it is never counted as
            // standing badly.
            if (column != CODES + 1 && crsim_stands_badly(k, x, y)) {
                r.blocked++;
                // When the CRSIM_DEBUG environment variable is set, each bad creature-tick is
                // printed to stderr with its square, char, korkeus and activity.
                if (getenv("CRSIM_DEBUG"))
                    fprintf(stderr, "t%d #%d %s at %d,%d char %d h %d code %d\n", t, k, Cre[k].species, x, y,
                            get_mapchar(x, y), Cre[k].korkeus, Cre[k].Puuha[0]);
            }
        }
    }
    DISABLE_NOTES = (uint8_t)keep_notes;
    if (out) {
        fprintf(out, "seed %d, %d ticks, %d animals\n", seed, ticks, r.creatures);
        for (int s = 0; s < SIM_SPECIES; s++) {
            if (!count[s]) continue;
            // A species' creature-ticks, so its row's shares add up to 100%.
            const long total = (long)count[s] * ticks;
            fprintf(out, "%-9s x%d:", species_table[s].name, count[s]);
            crsim_print_shares(out, code_name, hist[s], CODES + 2, total);
        }
        fprintf(out, "outside the area: %ld, on squares it cannot stand on: %ld\n", r.outside, r.blocked);
    }
    return r;
}
