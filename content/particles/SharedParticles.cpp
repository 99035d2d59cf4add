#include "Sections.h"

namespace content {

void writeSharedParticles(AssetWriter&) {}

}  // namespace content
