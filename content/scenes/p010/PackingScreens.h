#pragma once

#include <vector>

#include "formats/SkeletonRig.h"
#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p010 {

// The gift-packing game's page: the workshop, the elf and the magic, the toy with its box,
// ribbon and body, the four hoses with their toy hints, the pet's place and the panel
// with its six choices, their frames and "next".
layout::Screen packingScreen();
// The story window: the elf's request and its close button.
layout::Screen storyScreen();

// The workshop behind everything, the panel, its frames and buttons, the hoses and the
// story window's pictures.
std::vector<pictures::Picture> workshopPictures();
// The four stuffed toys.
std::vector<pictures::Picture> stuffedToyPictures();
// Six boxes, six ribbons and six decorations, each with its panel button.
std::vector<pictures::Picture> wrappingPictures();

// The elf, standing on its root: "aniIdle", "aniHappy", "aniCheer", "aniSad" and
// "aniMagic", its wand raised and sparkling.
formats::SkeletonRig elfRig();

}  // namespace content::scenes::p010
