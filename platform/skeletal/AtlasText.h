#pragma once

#include <string>
#include <vector>

#include "skeletal/Atlas.h"

namespace skeletal {

// Parses atlas text into pages and regions (regions name their page by index;
// textures, page pointers and texture coordinates are left to the caller).
// False with the reason in `error` when the text is malformed.
bool parseAtlasText(const std::string& text, std::vector<AtlasPage>& pages,
                    std::vector<AtlasRegion>& regions, std::string& error);

}  // namespace skeletal
