#pragma once

#include "formats/ShapeFile.h"

namespace content::scenes::p008 {

// Box n's physics shape: the lid and the body, to the outline's outer edge.
formats::ShapeBody boxShape(int box);

}  // namespace content::scenes::p008
