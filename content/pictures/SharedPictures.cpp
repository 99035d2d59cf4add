#include "Sections.h"

namespace content {

void writeSharedPictures(AssetWriter&) {}

}  // namespace content
