#pragma once

#include <vector>

#include "pictures/PictureSet.h"

namespace content::pictures {

// The shared controls: popup menu, toolbar, back, camera and the parents' button.
std::vector<Picture> controlButtonPictures();
// The photo frame, its flash and its buttons.
std::vector<Picture> snapshotPictures();
// Hint arrow, hint hand, the scenes' back button and the tips cards.
std::vector<Picture> hintPictures();
// Placeholder, selection corner, brush dot and the game icon.
std::vector<Picture> basePictures();

// What the desktop host shows of its own: the mitten pointer, the leave question, the gate.
std::vector<Picture> desktopPictures();

// All of the above, in that order.
std::vector<Picture> sharedPictures();

}  // namespace content::pictures
