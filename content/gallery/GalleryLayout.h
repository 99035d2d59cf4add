#pragma once

#include "layout/LayoutBuilder.h"

namespace content::gallery {

// A showcase of every node kind the game's layouts use, on the 1363 x 768 design:
//   bg, cloud (images), title (label), score (bitmap-font label), btnPlay (button with
//   pressed and disabled pictures and a title), snowman (skeleton), clipPanel (clipping
//   panel holding clipWindow and clipStar), giftStrip (scroll view of gift0..), pages
//   (page view of page0.. each holding pagePic0..), list (vertical list view of row0..).
// Animations: "drift" (looping cloud), "twinkle" (looping star) and "welcome" (title and
// button pop in once). Every picture is a frame of the gallery's sprite sheet.
layout::LayoutBuilder galleryLayout();

}  // namespace content::gallery
