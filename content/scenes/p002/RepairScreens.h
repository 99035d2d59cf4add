#pragma once

#include <string>
#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p002 {

// Santa's house front with two holes' worth of wall and the yard before it.
pictures::Picture yardPicture();
// A picture with nothing drawn: places, touch blockers, the water's reach.
pictures::Picture clearPicture(const std::string& name, int width, int height);
// Leaves, mud, dust, a puddle, a hole in the wall and the bin.
std::vector<pictures::Picture> yardThingPictures();
std::string leafPath(int number);
// The five tools; the rake also carrying ("_001") and the mop wet ("_s").
std::vector<pictures::Picture> toolPictures();
std::string toolPath(int number);
// The dialog's backdrop, boards (the broken one as each hole left it), rivets, hammer,
// crowbar and close button.
std::vector<pictures::Picture> dialogPictures();
pictures::Picture closeButton();

// "game/json/P002.json" and every picture it names.
layout::Screen yardScreen();
// "game/json/P002Pop.json": the broken board to pull off and the new one to hammer in.
layout::Screen dialogScreen();
// "game/json/P002Story.json": Santa's yard before and after, without words.
layout::Screen storyScreen();

}  // namespace content::scenes::p002
