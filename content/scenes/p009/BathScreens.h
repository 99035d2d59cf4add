#pragma once

#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p009 {

// The barn yard in the snow behind everything, with the reindeer's bath mat.
pictures::Picture barnYardPicture();
// The wooden rack the tools rest on ("frame": hidden while a photo is taken).
pictures::Picture toolRackPicture();

// The five tools as they lie on the rack, with the pictures the game swaps in while they
// are held: gloves open and gripping, the bottle and the bottle squeezed, the towel
// folded and crumpled in the hand, the shower wand and the hair dryer.
std::vector<pictures::Picture> toolPictures();

// Leaves, mud stains, the water drop, the lather bubble and the air bubbles.
std::vector<pictures::Picture> coatThingPictures();
// The bin's front and back and the arrow pointing into it.
std::vector<pictures::Picture> binPictures();

// "game/json/P009.json" and every picture it names, and the pictures the game swaps in.
layout::Screen bathScreen();
// "game/json/P009Story.json": Santa asks, without words, for his reindeer to be washed.
layout::Screen storyWindow();

}  // namespace content::scenes::p009
