#pragma once

#include <string>

namespace content::drawing {

// The names under which the game looks up a picture's variants. A suffix is dropped by
// erasing from its last occurrence (within the file part) up to the extension; it is added
// by dropping it first and inserting suffix + extra before the extension, so
// ("button/menu.png", "_", "opened") gives "button/menu_opened.png".
std::string withoutFileSuffix(const std::string& path, const std::string& suffix);
std::string withFileSuffix(const std::string& path, const std::string& suffix,
                           const std::string& extra);

}  // namespace content::drawing
