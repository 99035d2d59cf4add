#include "Sections.h"

namespace content {

void writeSounds(AssetWriter&) {}

}  // namespace content
