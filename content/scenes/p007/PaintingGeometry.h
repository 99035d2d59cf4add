#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace content::scenes::p007 {

// The painting game's page in design units, y up; the layout is shown unscaled.
inline constexpr double kRoomWidth = 1363;
inline constexpr double kRoomHeight = 768;

// The colouring page on the easel. The game maps a touch to a source pixel by the
// picture's centre and size, and lays its canvases at integer halves, so the page is
// centred, unscaled, of even size and at a whole position.
inline constexpr int kPageWidth = 680;
inline constexpr int kPageHeight = 520;
inline constexpr double kPageX = 825;
inline constexpr double kPageY = 425;
inline constexpr int kPageCount = 4;
// The white paper under the page: the fill canvas stays empty until the first fill.
inline constexpr double kPaperMargin = 12;

// The bar's strip along the bottom, right of the pet. The game opens its window 20 in from
// each end and twice the strip's height tall, and stands item k's picture at
// (left + 20 + 100k + 50, y - height / 2 + 42.5).
inline constexpr double kStripX = 900;
inline constexpr double kStripY = 50;
inline constexpr int kStripWidth = 900;
inline constexpr int kStripHeight = 88;
inline constexpr int kItemWidth = 100;
// Every picture the bar shows fits this box, so it sits inside the strip.
inline constexpr int kBarItemWidth = 90;
inline constexpr int kBarItemHeight = 80;

// The buttons in a column right of the easel: photo and restart, then the two tabs.
inline constexpr double kButtonX = 1277;
inline constexpr double kSaveY = 690;
inline constexpr double kReplayY = 572;
inline constexpr double kPenTabY = 420;
inline constexpr double kStickerTabY = 275;
inline constexpr int kButtonSize = 112;
inline constexpr int kTabBackSize = 136;
inline constexpr int kToolFaceSize = 104;

// The clip holding the page's top edge on the easel.
inline constexpr int kClipWidth = 180;
inline constexpr int kClipHeight = 64;
inline constexpr double kClipY = kPageY + kPageHeight / 2.0 + 4;

// Where the game stands the pet (its feet; mirrored to face the easel) and about how
// much room it takes.
inline constexpr double kPetX = 300;
inline constexpr double kPetY = 30;
inline constexpr double kPetWidth = 250;
inline constexpr double kPetHeight = 350;

// Where the scene base puts its back button (its centre).
inline constexpr double kBackButtonX = 60;
inline constexpr double kBackButtonY = kRoomHeight - 55;

// Stickers must fit wholly inside the page to be dropped on it.
inline constexpr int kStickerSize = 150;
inline constexpr int kStickerCount = 6;
inline constexpr int kLogoWidth = 170;
inline constexpr int kLogoHeight = 60;

// The game's pen colours, 0xRRGGBB in the game's order: crayon k + 2 paints colour k.
inline constexpr int kPenColourCount = 19;
inline constexpr std::uint32_t kPenColours[kPenColourCount] = {
    0xfcf0d9, 0xffe09e, 0xffd541, 0xecaa56, 0xf45d35, 0x933b23, 0x5a1a10,
    0xaf0e16, 0xf02525, 0xff8a95, 0xc04198, 0xcfeffc, 0x8addff, 0x3d7bd8,
    0x1b2259, 0xe2faca, 0x27cf7d, 0x176d43, 0x918989,
};

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Paths, as the game names them.
inline const std::string kPaintingLayout = "game/json/P007.json";
inline const std::string kRestartLayout = "game/json/reDraw.json";
inline const std::string kPaintingFolder = "game/P007/";
inline std::string pageSourcePath(int page) {
    return kPaintingFolder + numbered("picture%02d.png", page);
}
inline std::string pageOutlinePath(int page) {
    return kPaintingFolder + numbered("picture%02d_c.png", page);
}
// Item 1 is the eraser, item k (2 to 20) the crayon of colour k - 2.
inline std::string penItemPath(int item) {
    return kPaintingFolder + numbered("penItems/%03d.png", item);
}
inline const std::string kChoiceRingPath = kPaintingFolder + "penItems/choose.png";
// Icon 1 is the sticker eraser, icons 2 to 7 the stickers.
inline std::string stickerIconPath(int icon) {
    return kPaintingFolder + numbered("icon/%03d.png", icon);
}
inline std::string stickerPath(int sticker) {
    return kPaintingFolder + numbered("beautifyItems/%03d.png", sticker);
}
inline const std::string kBucketFacePath = kPaintingFolder + "paintKettle.png";
inline const std::string kThinPenFacePath = kPaintingFolder + "pen_002.png";
inline const std::string kThickPenFacePath = kPaintingFolder + "pen_001.png";
inline const std::string kActiveTabPath = kPaintingFolder + "btn_adornment_s.png";
inline const std::string kIdleTabPath = kPaintingFolder + "btn_paintBucket.png";
inline const std::string kLogoPath = kPaintingFolder + "little.png";

}  // namespace content::scenes::p007
