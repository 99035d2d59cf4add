#pragma once

#include <string>

#include "shapes/ShapeFileReader.h"

namespace inspect {

// A "shapes (count):" heading, then per shape its name and anchor and, indented
// under it, each fixture's material and collision filter and the convex pieces
// it became (vertex counts) or its circles (radius and centre in metres).
std::string describeShapes(const shapes::ShapeFileContents& contents);

}  // namespace inspect
