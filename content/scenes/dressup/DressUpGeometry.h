#pragma once

#include <string>

namespace content::scenes::dressup {

// The dress-up room's layout in design units, y up; the layout is shown unscaled.
inline constexpr double kRoomWidth = 1363;
inline constexpr double kRoomHeight = 768;
inline const std::string kFolder = "game/choosePage/";

// The strip of category tabs along the left edge.
inline constexpr double kStripWidth = 160;
inline constexpr double kTabX = 80;
inline constexpr double kTabYs[] = {560, 420, 280, 140};
inline constexpr int kTabSize = 120;

// The sliding panel and the list template inside it.
inline constexpr double kPanelX = 160;
inline constexpr double kPanelY = 20;
inline constexpr int kPanelWidth = 300;
inline constexpr int kPanelHeight = 620;
inline constexpr double kItemsX = 30;
inline constexpr double kItemsY = 40;
inline constexpr double kItemsWidth = 240;
inline constexpr double kItemsHeight = 540;
inline constexpr int kCellCount = 9;
inline constexpr int kCellSize = 160;
inline constexpr double kCellX = 120;
inline constexpr double kFirstCellY = 455;
inline constexpr double kCellStep = 175;
inline constexpr int kCloseSize = 80;
inline constexpr double kCloseX = 280;
inline constexpr double kCloseY = 600;

// Where the pet stands: the placeholder's centre; its feet land half its height lower.
inline constexpr double kPetX = 900;
inline constexpr double kPetY = 420;
inline constexpr double kPetWidth = 320;
inline constexpr double kPetHeight = 420;

}  // namespace content::scenes::dressup
