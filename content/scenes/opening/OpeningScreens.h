#pragma once

#include <string>
#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::opening {

using layout::Screen;

// The welcome screen: night town, title, start button, blinking lights and two pets.
Screen welcomeScreen();
// The info card with its close button and the three buttons for the parents.
Screen infoPanel();
// The page shown while the next scene loads.
Screen loadingPage();
// The first picture the game shows while the welcome screen is built.
pictures::Picture splashPicture();

// The layout files measure y up from the bottom; the pictures are drawn with y down.
inline double layoutY(double drawnY) {
    return 768.0 - drawnY;
}

}  // namespace content::scenes::opening
