#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content::sheet {

// Every PNG under root, as paths relative to it with '/', sorted.
std::vector<std::string> listPictures(const std::string& root);

struct SheetLayout {
    int columns = 4;
    int rows = 3;
    int cellWidth = 460;
    int cellHeight = 430;
};

// Pages of a grid, each picture on a checkerboard (so transparency shows) with its path and
// pixel size printed under it. Returns the PNG bytes of each page.
std::vector<std::vector<std::uint8_t>> renderContactSheets(const std::string& root,
                                                           const std::vector<std::string>& paths,
                                                           const SheetLayout& layout = {});

}  // namespace content::sheet
