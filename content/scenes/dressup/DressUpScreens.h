#pragma once

#include <string>
#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::dressup {

// The bedroom behind the pet: wardrobe, mirror, bed corner, rug and fairy lights.
pictures::Picture bedroomPicture();

// The sliding panel's board, the close button (plain or pressed) and the item cell frames
// (plain or worn). Pressed looks are files of their own: no "_" may follow the folder here.
pictures::Picture panelPicture();
pictures::Picture closeButtonPicture(bool pressed);
pictures::Picture cellFramePicture(bool worn);

// The strip behind the tabs, one category's plate and icon (with its "_choose" look), the
// glow behind the chosen tab and the "new" marker. `category` is 2 to 5.
pictures::Picture stripPicture();
pictures::Picture tabPlatePicture(int category, bool pressed);
pictures::Picture tabIconPicture(int category);
pictures::Picture tabGlowPicture();
pictures::Picture markPicture();

// "game/json/choosePage.json" and every picture it names.
layout::Screen dressUpScreen();

}  // namespace content::scenes::dressup
