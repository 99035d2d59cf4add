/*
 * Keeps physics shapes by name and puts their fixtures onto Box2D bodies. The loading overloads
 * all end in one load step and differ in the vertex scale they hand it; that step has the file
 * parsed and converted to metres, then merges the result into the map. A shape has to be loaded
 * before a body or a picture asks for it, and the lookups leave the map unchanged.
 */
#include "shapes/ShapeCache.h"

#include <box2d/box2d.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "shapes/ShapeFileReader.h"

namespace shapes {

ShapeCache& ShapeCache::getInstance() {
    static ShapeCache instance;
    return instance;
}

bool ShapeCache::addShapesWithFile(const std::string& plist) {
    return load(plist, {1, 1});
}

bool ShapeCache::addShapesWithFile(const std::string& plist, bool adaptToScreen) {
    return adaptToScreen ? addShapesWithFile(plist, ScreenAdaptation::fromDirector())
                         : addShapesWithFile(plist);
}

bool ShapeCache::addShapesWithFile(const std::string& plist, const ScreenAdaptation& adaptation) {
    return load(plist, adaptation.vertexScale());
}

bool ShapeCache::load(const std::string& plist, const engine::Point& vertexScale) {
    if (engine::FileUtils::getInstance().fullPathForFilename(plist).empty()) {
        engine::logError(engine::kLogTag, "%s: %s: %s", "ShapeCache::addShapesWithFile",
                         plist.c_str(), "file not found");
        return false;
    }
    // A malformed file reads as an empty map and has been reported already.
    const engine::ValueMap root = engine::readPropertyListFile(plist);
    ShapeFileContents contents = readShapeFile(root, plist, vertexScale, kPtmRatio);
    // Leaving here keeps shapes_ untouched, so shapes loaded from earlier files survive a file
    // that cannot be used.
    if (!contents.valid)
        return false;
    // The definitions are moved out because contents is a local that ends with this call; the
    // names are const map keys and are copied.
    for (auto& [name, shape] : contents.shapes)
        shapes_.insert_or_assign(name, std::move(shape));
    return true;
}

bool ShapeCache::addFixturesToBody(b2Body* body, const std::string& shapeName) const {
    const auto it = shapes_.find(shapeName);
    // When the body is null and the name is unknown too, the message reports the missing body.
    if (!body || it == shapes_.end()) {
        engine::logError(engine::kLogTag, "%s: %s \"%s\"", "ShapeCache::addFixturesToBody",
                         body ? "unknown shape" : "no body for shape", shapeName.c_str());
        return false;
    }
    for (const ShapeFixture& fixture : it->second.fixtures) {
        // One definition serves all the shapes of the fixture, so they share material and filter;
        // between calls just its shape pointer changes.
        b2FixtureDef def;
        def.density = fixture.density;
        def.friction = fixture.friction;
        def.restitution = fixture.restitution;
        def.isSensor = fixture.isSensor;
        def.filter = fixture.filter;
        for (const b2PolygonShape& polygon : fixture.polygons) {
            // CreateFixture clones the shape, so the pointer into the cache is needed for the
            // length of the call and the cache may be reset while the body lives on. Box2D does
            // not allow fixtures to be created while the world is stepping, for instance from a
            // contact callback.
            def.shape = &polygon;
            body->CreateFixture(&def);
        }
        for (const b2CircleShape& circle : fixture.circles) {
            def.shape = &circle;
            body->CreateFixture(&def);
        }
    }
    return true;
}

engine::Point ShapeCache::anchorPointForShape(const std::string& shapeName) const {
    const auto it = shapes_.find(shapeName);
    if (it == shapes_.end()) {
        engine::logError(engine::kLogTag, "%s: %s \"%s\"", "ShapeCache::anchorPointForShape",
                         "unknown shape", shapeName.c_str());
        return {};
    }
    return it->second.anchorPoint;
}

bool ShapeCache::hasShape(const std::string& shapeName) const {
    return shapes_.count(shapeName) != 0;
}

}  // namespace shapes
