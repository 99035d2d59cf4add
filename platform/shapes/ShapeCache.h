#pragma once

#include <map>
#include <string>

#include "engine/Geometry.h"
#include "shapes/ScreenAdaptation.h"
#include "shapes/ShapeDefinition.h"

namespace shapes {

// Named physics shapes loaded from shape files (layout in docs/formats.md): each
// gives a body's fixtures and the anchor point its picture must use so that the
// picture lines up with them. Games load their shapes at set-up, before the
// Director purges its caches on entering the scene, so shapes stay until a game
// drops them (reset) or the program ends.
class ShapeCache {
  public:
    static ShapeCache& getInstance();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // Points per metre: vertices in points are divided by it.
    static constexpr float kPtmRatio = 32;
    float getPtmRatio() const { return kPtmRatio; }

    // Adds the file's shapes, replacing any of the same name. With adaptation,
    // outlines are stretched about their anchor by its vertexScale; `adaptToScreen`
    // uses the Director's screen. False, with an error log line and nothing added,
    // when the file cannot be read or has no "bodies" dict.
    bool addShapesWithFile(const std::string& plist);
    bool addShapesWithFile(const std::string& plist, bool adaptToScreen);
    bool addShapesWithFile(const std::string& plist, const ScreenAdaptation& adaptation);

    // Creates the shape's fixtures on the body. False, with an error log line,
    // for a null body or an unknown name.
    bool addFixturesToBody(b2Body* body, const std::string& shapeName) const;
    // (0, 0), with an error log line, for an unknown name.
    engine::Point anchorPointForShape(const std::string& shapeName) const;
    bool hasShape(const std::string& shapeName) const;
    bool empty() const { return shapes_.empty(); }

    void reset() { shapes_.clear(); }

  private:
    ShapeCache() = default;

    bool load(const std::string& plist, const engine::Point& vertexScale);

    std::map<std::string, ShapeDefinition> shapes_;
};

}  // namespace shapes
