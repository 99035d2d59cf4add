/*
 * Maps sound file names to the functions that synthesise them, and turns a chosen entry into a
 * finished signal. A caller looks up a recipe by file name and passes it to renderEffect, which
 * runs the generator with the stored variant, sets the level and treats the edges. The table is
 * constant and nothing is cached, so each render builds its signal afresh.
 */
#include "sound/EffectCatalog.h"

#include "sound/Effects.h"

namespace content::sound {

namespace {

// Each row pairs a file with a generator and a variant number. No two rows share both generator
// and variant, which is what keeps files of one kind apart: pop, for instance, is used with
// variants 0 to 9. A new row should take a number its generator does not have yet. File names are
// not uniform in their digits, and sfx_p002_009 and sfx_p002_0009 are two separate entries with
// different sounds, so names must be copied exactly.
const EffectRecipe kRecipes[] = {
    {"sound/sfx_street_0001.mp3", enterChime, 0},
    {"sound/sfx_street_0002.mp3", snowCrunch, 0},
    {"sound/sfx_street_003.mp3", windLoop, 0},
    {"sound/sfx_street_0006.mp3", sparkle, 3},
    {"sound/sfx_street_0007.mp3", popupChime, 0},
    {"sound/sfx_street_0008.mp3", click, 1},

    {"sound/sfx_p001_0001.mp3", gulp, 0},
    {"sound/sfx_p001_0002.mp3", crunch, 0},
    {"sound/sfx_p001_0003.mp3", glassClink, 2},
    {"sound/sfx_p001_0004.mp3", pop, 3},
    {"sound/sfx_general_005.mp3", pick, 0},
    {"sound/sfx_general_001.mp3", pop, 0},
    {"sound/sfx_p001_0005.mp3", pick, 1},
    {"sound/sfx_p001_0006.mp3", pop, 1},
    {"sound/sfx_p001_0007.mp3", putDown, 1},
    {"sound/sfx_p001_0008.mp3", boing, 1},
    {"sound/sfx_p001_0009.mp3", sparkle, 1},
    {"sound/sfx_p001_0010.mp3", crunch, 1},
    {"sound/sfx_p001_0011.mp3", gulp, 1},
    {"sound/sfx_p001_0012.mp3", click, 2},
    {"sound/sfx_p001_0013.mp3", swish, 1},
    {"sound/sfx_p001_0014.mp3", glassClink, 1},
    {"sound/sfx_p001_0015.mp3", popupChime, 1},

    {"sound/sfx_p002_0001.mp3", leafRustle, 0},
    {"sound/sfx_p002_0002.mp3", thump, 0},
    {"sound/sfx_p002_0003.mp3", crowbarCreak, 0},
    {"sound/sfx_p002_0004.mp3", pick, 2},
    {"sound/sfx_p002_0005.mp3", woodClatter, 0},
    {"sound/sfx_p002_0006.mp3", hammerKnock, 1},
    {"sound/sfx_p002_0007.mp3", hammerKnock, 0},
    {"sound/sfx_p002_0008.mp3", fanfare, 0},
    {"sound/sfx_p002_009.mp3", magicPoof, 0},
    {"sound/sfx_p002_0009.mp3", sparkle, 2},
    {"sound/sfx_p002_0010.mp3", waterLoop, 0},
    {"sound/sfx_p002_0012.mp3", wipe, 1},

    {"sound/sfx_p003_0001.mp3", balloonInflate, 0},
    {"sound/sfx_p003_0002.mp3", balloonRelease, 0},
    {"sound/sfx_p003_0003.mp3", rubberSqueak, 0},
    {"sound/sfx_p003_0004.mp3", balloonPop, 0},
    {"sound/sfx_p003_0005.mp3", boing, 2},

    {"sound/sfx_p004_0001.mp3", trashClunk, 0},
    {"sound/sfx_p004_0002.mp3", pick, 3},
    {"sound/sfx_p004_0003.mp3", sparkle, 4},
    {"sound/sfx_p004_0004.mp3", bellDing, 0},
    {"sound/sfx_p004_trash.mp3", fallWhoosh, 0},

    {"sound/sfx_p005_0001.mp3", slideSwish, 0},
    {"sound/sfx_p005_0002.mp3", glassClink, 3},
    {"sound/sfx_p005_0003.mp3", sparkle, 0},
    {"sound/sfx_p005_0004.mp3", pop, 4},
    {"sound/sfx_p005_0007.mp3", crunch, 2},
    {"sound/sfx_p005_0011.mp3", glassClink, 0},

    {"sound/sfx_p006_0003.mp3", pop, 5},
    {"sound/sfx_p006_0006.mp3", swish, 2},
    {"sound/sfx_p006_0008.mp3", click, 3},
    {"sound/sfx_p006_0010.mp3", pick, 4},
    {"sound/sfx_p006_0012.mp3", sparkle, 5},
    {"sound/sfx_p006_0013.mp3", slideSwish, 1},
    {"sound/sfx_p006_0017.mp3", magicWand, 0},
    {"sound/sfx_p006_0018.mp3", snowShimmer, 0},

    {"sound/sfx_p007_0001.mp3", click, 4},
    {"sound/sfx_p007_0002.mp3", scribble, 0},
    {"sound/sfx_p007_0003.mp3", pop, 2},
    {"sound/sfx_p007_0004.mp3", pick, 5},
    {"sound/sfx_p007_0005.mp3", popupChime, 2},
    {"sound/sfx_p007_0006.mp3", pop, 6},

    {"sound/sfx_p008_0001.mp3", thump, 1},
    {"sound/sfx_p008_0002.mp3", pick, 6},
    {"sound/sfx_p008_0003.mp3", boing, 3},
    {"sound/sfx_p008_0004.mp3", sparkle, 6},
    {"sound/sfx_p008_0005.mp3", musicBoxTune, 0},
    {"sound/sfx_p008_0006.mp3", whirl, 0},
    {"sound/sfx_p008_0007.mp3", carVroom, 0},
    {"sound/sfx_p008_0008.mp3", squeakyToy, 0},
    {"sound/sfx_p008_0009.mp3", horseClipClop, 0},
    {"sound/sfx_p008_0010.mp3", xylophoneRun, 0},
    {"sound/sfx_p008_0011.mp3", pop, 7},
    {"sound/sfx_p008_0012.mp3", thump, 2},
    {"sound/sfx_p008_0013.mp3", boing, 0},
    {"sound/sfx_p008_choice.mp3", pick, 7},

    {"sound/sfx_p009_0001.mp3", pick, 8},
    {"sound/sfx_p009_0003.mp3", leafRustle, 1},
    {"sound/sfx_p009_0004.mp3", thump, 3},
    {"sound/sfx_p009_005.mp3", lather, 0},
    {"sound/sfx_p009_006.mp3", waterLoop, 1},
    {"sound/sfx_p009_0007.mp3", pop, 8},
    {"sound/sfx_p009_008.mp3", hairDryerLoop, 0},
    {"sound/wipe.mp3", wipe, 0},

    {"sound/sfx_p010_0002.mp3", pick, 9},
    {"sound/sfx_p010_0003.mp3", putDown, 0},
    {"sound/sfx_p010_0005.mp3", suck, 0},
    {"sound/sfx_p010_006.mp3", boing, 4},
    {"sound/sfx_p010_0013.mp3", magicPoof, 1},

    {"sound/sfx_dressup_0001.mp3", swish, 3},
    {"sound/sfx_dressup_0002.mp3", click, 5},

    {"sound/button.mp3", click, 0},
    {"sound/camera.wav", shutter, 0},
    {"sound/close.mp3", closeBlip, 0},
    {"sound/sfx_menu_0005.mp3", welcomeJingle, 0},
    {"sound/sfx_menu_0007.mp3", pop, 9},
    {"sound/sfx_menu_0008.mp3", backSwoosh, 0},
    {"sound/sfx_menu_0009.mp3", popupChime, 3},
    {"sound/sfx_menu_0010.mp3", click, 6},
    {"sound/sfx_menu_0011.mp3", popupChime, 4},
    {"sound/sfx_menu_0012.mp3", putDown, 2},

    {"sound/effect.mp3", fireworks, 0},
    {"sound/put_out.mp3", putDown, 3},
    {"sound/open_door.mp3", doorOpen, 0},
    {"sound/bell.mp3", sleighBells, 0},
};

}  // namespace

// The returned pointer refers to an element of the constant table, so it stays valid for the whole
// run and the caller must not free it.
const EffectRecipe* findEffectRecipe(const std::string& file) {
    for (const EffectRecipe& recipe : kRecipes) {
        // Compares the whole text, including the folder, letter case and extension, so
        // "button.mp3" without "sound/" finds nothing. The scan stops at the first match, so a
        // repeated file name further down would never be reached.
        if (file == recipe.file)
            return &recipe;
    }
    return nullptr;
}

Signal renderEffect(const EffectRecipe& recipe, bool loops) {
    // The variant means what the generator makes of it. For thump, variant 3 raises the starting
    // pitch from 170 Hz to 170 * 1.21 = 205.7 Hz.
    Signal out = recipe.make(recipe.variant);
    // Recipes mix their layers without watching the total, so peaks differ from one to the next.
    // Bringing them to 0.8 evens that out and leaves a fifth of full scale as headroom.
    normalize(out, 0.8f);
    // A loop is played end to start, so fading its edges would put an audible dip at each repeat.
    // One-shot sounds get a very short fade in, which keeps the attack crisp, and a fade out ten
    // times as long. Both come after the levelling, and as they only lower samples the peak stays
    // within 0.8.
    if (!loops) {
        fadeIn(out, 0.001);
        fadeOut(out, 0.01);
    }
    return out;
}

}  // namespace content::sound
