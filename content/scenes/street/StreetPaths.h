#pragma once

#include <string>

namespace content::scenes::street {

// Where the street page's pictures live.
inline const std::string kStreetFolder = "game/street/";
inline const std::string kDialogFolder = "game/chooseDialog/";

}  // namespace content::scenes::street
