#pragma once

#include <map>
#include <string>

#include "engine/Geometry.h"
#include "engine/Value.h"
#include "shapes/ShapeDefinition.h"

namespace shapes {

struct ShapeFileContents {
    bool valid = false;  // false when the root has no "bodies" dict
    std::map<std::string, ShapeDefinition> shapes;
};

// Reads the shapes of a parsed shape file (layout in docs/formats.md). Vertices,
// in points relative to the picture's lower-left corner, are moved to the anchor,
// multiplied by vertexScale and divided by ptmRatio. Bodies, fixtures and polygons
// that cannot be used are left out with an error log line naming the file and shape.
ShapeFileContents readShapeFile(const engine::ValueMap& root, const std::string& fileName,
                                const engine::Point& vertexScale, float ptmRatio);

}  // namespace shapes
