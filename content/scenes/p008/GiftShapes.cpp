#include <string>
#include <utility>
#include <vector>

#include "AssetWriter.h"
#include "formats/ShapeFile.h"
#include "scenes/p008/GiftBoxes.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"
#include "scenes/p008/ToyPictures.h"

namespace content::scenes::p008 {

namespace {

using formats::ShapeBody;
using formats::ShapeFileFixture;

// Toy n's outlines moved from its root (the picture's bottom middle) to the picture's
// lower-left corner; the body's origin is the picture's centre.
ShapeBody toyShape(int toy) {
    const ToySize size = kToySizes[toy - 1];
    ShapeFileFixture fixture;
    fixture.density = 1;
    // The ball is the toy that bounces; it cannot roll, so it slides on little friction.
    fixture.friction = toy == kBall ? 0.05f : 0.4f;
    fixture.restitution = toy == kBall ? 0.75f : 0.2f;
    for (const Outline& outline : toyOutlines(toy)) {
        std::vector<engine::Point> corners;
        for (const drawing::Point& p : outline)
            corners.emplace_back(static_cast<float>(p.x + size.width / 2.0),
                                 static_cast<float>(p.y));
        fixture.polygons.push_back(std::move(corners));
    }
    return {toyKey(toy),
            {0.5f, 0.5f},
            {static_cast<float>(size.width), static_cast<float>(size.height)},
            {fixture}};
}

// A wall is a plain bar centred on its body.
ShapeBody wallShape(const std::string& name, float width, float height) {
    ShapeFileFixture fixture;
    fixture.friction = 0.3f;
    fixture.polygons = {{{0, 0}, {width, 0}, {width, height}, {0, height}}};
    return {name, {0.5f, 0.5f}, {width, height}, {fixture}};
}

}  // namespace

void writeGiftShapes(AssetWriter& writer) {
    std::vector<ShapeBody> toys;
    for (int toy = 1; toy <= kToyCount; ++toy)
        toys.push_back(toyShape(toy));
    std::vector<ShapeBody> boxes;
    for (int box = 1; box <= kBoxCount; ++box)
        boxes.push_back(boxShape(box));
    const auto thickness = static_cast<float>(kWallThickness);
    const std::vector<ShapeBody> walls = {
        wallShape(kCeilingShape, static_cast<float>(kCeilingLength), thickness),
        wallShape(kSideWallShape, thickness, static_cast<float>(kSideWallLength))};
    for (const auto& [path, bodies] :
         {std::pair{kToyShapeFile, toys}, std::pair{kBoxShapeFile, boxes},
          std::pair{kWallShapeFile, walls}})
        if (!formats::writeShapeFile(writer, path, bodies))
            writer.markFailed();
}

}  // namespace content::scenes::p008
