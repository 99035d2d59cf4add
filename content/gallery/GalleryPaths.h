#pragma once

namespace content::gallery {

// Where the gallery's files go, as the game names them.
inline constexpr const char* kLayoutPath = "game/json/gallery.json";
inline constexpr const char* kSheetPlist = "game/gallery/gallery_sheet.plist";
inline constexpr const char* kFontPath = "game/gallery/snow_digits.fnt";
inline constexpr const char* kSkeletonJson = "game/gallery/snowman.json";
inline constexpr const char* kSkeletonAtlas = "game/gallery/snowman.atlas";

// What the bitmap font can write.
inline constexpr const char* kFontCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ !?:+-";

// Frame names of the sheet's pictures.
namespace frame {
inline constexpr const char* kBackground = "gallery/bg.png";
inline constexpr const char* kCloud = "gallery/cloud.png";
inline constexpr const char* kButton = "gallery/btn_play.png";
inline constexpr const char* kButtonPressed = "gallery/btn_play_pressed.png";
inline constexpr const char* kButtonDisabled = "gallery/btn_play_disabled.png";
inline constexpr const char* kWindow = "gallery/window.png";
inline constexpr const char* kBigStar = "gallery/star_big.png";
inline constexpr const char* kFrame = "gallery/frame.png";
}  // namespace frame

}  // namespace content::gallery
