/*
 * Turns physics bodies into a nested property list: a root dictionary holds bodies by name, and a
 * body holds its anchor, size and fixture list. Input that cannot be used is logged and skipped,
 * so one bad body or outline does not stop the rest. Building the dictionary is separate from
 * writing it, and the write result reports on the file alone, not on what was skipped.
 */
#include "formats/ShapeFile.h"

#include "AssetWriter.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "formats/GeometryText.h"

namespace content::formats {

namespace {

void reject(const std::string& body, const char* why) {
    engine::logError(engine::kLogTag, "%s: '%s': %s", "formats::shapeFileDictionary", body.c_str(),
                     why);
}

// The type decides which geometry is read: a circle ignores polygons, and a polygon ignores center
// and radius. The physical values further down apply to both.
engine::ValueMap fixtureDictionary(const std::string& body, const ShapeFileFixture& fixture) {
    engine::ValueMap d;
    if (fixture.type == ShapeFileFixture::Type::Circle) {
        d["type"] = "circle";
        d["center"] = pointText(fixture.center.x, fixture.center.y);
        d["radius"] = tidyNumber(fixture.radius);
    } else {
        d["type"] = "polygon";
        engine::ValueVector outlines;
        for (const std::vector<engine::Point>& outline : fixture.polygons) {
            // Drops this outline alone; if none is left, the fixture is still written with an
            // empty polygons list.
            if (outline.size() < 3) {
                reject(body, "an outline with fewer than three corners is left out");
                continue;
            }
            engine::ValueVector corners;
            for (const engine::Point& p : outline)
                corners.emplace_back(pointText(p.x, p.y));
            outlines.emplace_back(std::move(corners));
        }
        d["polygons"] = std::move(outlines);
    }
    d["density"] = tidyNumber(fixture.density);
    d["friction"] = tidyNumber(fixture.friction);
    d["restitution"] = tidyNumber(fixture.restitution);
    d["isSensor"] = fixture.isSensor;
    d["categoryBits"] = fixture.categoryBits;
    d["maskBits"] = fixture.maskBits;
    d["groupIndex"] = fixture.groupIndex;
    return d;
}

}  // namespace

engine::ValueMap shapeFileDictionary(const std::vector<ShapeBody>& bodies) {
    engine::ValueMap all;
    for (const ShapeBody& body : bodies) {
        if (body.name.empty() || body.fixtures.empty()) {
            reject(body.name, "a body needs a name and fixtures; left out");
            continue;
        }
        // The first body of a name wins. Without this check the assignment below would replace it
        // silently.
        if (all.count(body.name)) {
            reject(body.name, "the name is already in the file; left out");
            continue;
        }
        engine::ValueVector fixtures;
        for (const ShapeFileFixture& fixture : body.fixtures)
            fixtures.emplace_back(fixtureDictionary(body.name, fixture));
        all[body.name] = engine::ValueMap{
            {"anchorPoint", pointText(body.anchorPoint.x, body.anchorPoint.y)},
            {"size", sizeText(body.size.width, body.size.height)},
            {"fixtures", std::move(fixtures)},
        };
    }
    return engine::ValueMap{{"bodies", std::move(all)}};
}

bool writeShapeFile(AssetWriter& writer, const std::string& plistPath,
                    const std::vector<ShapeBody>& bodies) {
    return writer.writeText(plistPath, engine::writePropertyList(shapeFileDictionary(bodies)));
}

}  // namespace content::formats
