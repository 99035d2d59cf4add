#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace content {
class AssetWriter;
}

namespace content::formats {

// One fixture of a physics shape. Points are in picture points from the
// lower-left corner, y up.
struct ShapeFileFixture {
    enum class Type { Polygon, Circle };
    Type type = Type::Polygon;
    std::vector<std::vector<engine::Point>> polygons;  // outlines, either winding
    engine::Point center;                              // circle
    float radius = 0;                                  // circle
    float density = 0;
    float friction = 0.2f;
    float restitution = 0;
    bool isSensor = false;
    int categoryBits = 1;
    int maskBits = 0xFFFF;
    int groupIndex = 0;
};

struct ShapeBody {
    std::string name;           // exactly as the game asks for it
    engine::Point anchorPoint;  // 0...1 of the picture
    engine::Size size;          // the picture, in points
    std::vector<ShapeFileFixture> fixtures;
};

// The shape file's root dict. Bodies without a name or fixtures, repeated names
// and polygons with fewer than three corners are left out with an error log line.
engine::ValueMap shapeFileDictionary(const std::vector<ShapeBody>& bodies);

bool writeShapeFile(AssetWriter& writer, const std::string& plistPath,
                    const std::vector<ShapeBody>& bodies);

}  // namespace content::formats
