#pragma once

#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p007 {

// The art corner: wall, window, shelf, the pet's rug and the easel with its white paper
// exactly under the page.
pictures::Picture artRoomPicture();
// The clip holding the page's top edge (hidden while a photo is taken) and the bar's strip.
pictures::Picture pageClipPicture();
pictures::Picture barStripPicture();

// The faces "btnPen" cycles through (bucket, thin pen, thick pen), the sticker tab's face,
// the tab backs (active and idle, one size), the photo and restart buttons (plain or
// pressed) and the logo in the photo's corner.
std::vector<pictures::Picture> toolFacePictures();
pictures::Picture stickerTabPicture();
std::vector<pictures::Picture> tabBackPictures();
pictures::Picture saveButtonPicture(bool pressed);
pictures::Picture replayButtonPicture(bool pressed);
pictures::Picture logoPicture();

// The bar's pen items (the eraser, then a crayon of each pen colour) and the ring round
// the chosen one.
std::vector<pictures::Picture> penItemPictures();
pictures::Picture choiceRingPicture();

// The bar's sticker icons (the sticker eraser, then six stickers) and the stickers placed
// on the page.
std::vector<pictures::Picture> stickerIconPictures();
std::vector<pictures::Picture> stickerPictures();

// "game/json/P007.json" and every picture it names, and the pictures the game swaps in.
layout::Screen paintingScreen();
// "game/json/reDraw.json": asks, without words, whether to start the page again.
layout::Screen restartDialog();

}  // namespace content::scenes::p007
