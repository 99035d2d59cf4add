/*
 * Turns a parsed shape file into fixtures that Box2D can take. Each body goes through one shared
 * reader, which first fixes the anchor offset, then reads the fixtures, and converts every corner
 * and circle centre from picture points to metres around that anchor. Polygon outlines are checked
 * for reach and split into convex pieces before a Box2D shape is made from them, because the
 * solver aborts on polygons it cannot accept. Failures are contained at the level where they
 * occur: a bad polygon costs that polygon, a bad fixture that fixture, a bad body that body.
 */
#include "shapes/ShapeFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "shapes/ConvexDecomposition.h"

namespace shapes {

namespace {

using engine::Value;
using engine::valueForKey;
using engine::ValueMap;
using engine::ValueVector;

// Far past any picture, float rounding on the corners can lose the area that the
// solver checks when it makes a polygon, and the solver aborts on that.
constexpr float kMaxCornerMetres = 512;

// NaN compares false, so a corner that is not a number is refused here along with infinite and
// distant ones. At 32 points per metre and no stretch the limit lies 16384 points from the anchor.
bool withinReach(const Polygon& outline) {
    return std::all_of(outline.begin(), outline.end(), [](const b2Vec2& corner) {
        return std::fabs(corner.x) <= kMaxCornerMetres && std::fabs(corner.y) <= kMaxCornerMetres;
    });
}

// "{x,y}" (spaces allowed); false unless it holds exactly two numbers.
bool parsePair(const Value& value, float& first, float& second) {
    // The outputs may already be overwritten when this returns false, so callers must not use them
    // after a failure. "{ 12 , -3.5 }" gives 12 and -3.5; "{1,2,3}" fails because a comma is left
    // where the text should end.
    if (!value.isString())
        return false;
    const std::string& text = value.asString();
    const std::size_t open = text.find('{');
    const std::size_t close = text.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    // Only spaces and tabs may stand outside the outermost braces.
    if (text.find_first_not_of(" \t") != open || text.find_last_not_of(" \t") != close)
        return false;
    // A copy without the braces ends in a NUL, which stops strtof and marks the end for the last
    // check. The cursor points into this copy, so it has to outlive the parsing.
    const std::string inner = text.substr(open + 1, close - open - 1);
    const char* cursor = inner.c_str();
    char* end = nullptr;
    first = std::strtof(cursor, &end);
    // strtof leaves end at the start when it finds no number, which is how an empty half such as
    // "{,5}" is noticed.
    if (end == cursor)
        return false;
    cursor = end;
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
    if (*cursor != ',')
        return false;
    ++cursor;
    second = std::strtof(cursor, &end);
    if (end == cursor)
        return false;
    cursor = end;
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
    // strtof also accepts "inf" and "nan" and returns infinity on overflow, hence the finite test
    // on both numbers.
    return *cursor == '\0' && std::isfinite(first) && std::isfinite(second);
}

// Reads bodies one after another. The shape name, fixture index and anchor offset are state of the
// body in hand: they feed the log lines and toBody, and readBody renews them for the next body.
class Reader {
  public:
    Reader(const std::string& fileName, const engine::Point& vertexScale, float ptmRatio)
        : fileName_(fileName), vertexScale_(vertexScale), ptmRatio_(ptmRatio) {}

    bool readBody(const std::string& name, const Value& entry, ShapeDefinition& shape) {
        shapeName_ = name;
        if (!entry.isMap())
            return reject("not a dict, skipped");
        const ValueMap& body = entry.asValueMap();
        const Value& anchorValue = valueForKey(body, "anchorPoint");
        // A null anchor keeps the default of ShapeDefinition, while one that is present but
        // malformed costs the whole body, since every vertex is placed relative to it.
        if (!anchorValue.isNull() &&
            !parsePair(anchorValue, shape.anchorPoint.x, shape.anchorPoint.y))
            return reject("anchorPoint is not \"{x,y}\", skipped");
        engine::Size size;
        // The size is required because the anchor is a fraction of it; zero is accepted, negative
        // is not.
        if (!parsePair(valueForKey(body, "size"), size.width, size.height) || size.width < 0 ||
            size.height < 0)
            return reject("size is missing or not \"{w,h}\", skipped");
        const Value& fixtures = valueForKey(body, "fixtures");
        if (!fixtures.isVector())
            return reject("fixtures is missing or not an array, skipped");

        // Must be set before any fixture is read, as toBody subtracts it. A 200 x 100 picture with
        // anchor (0.5, 0.5) gives (100, 50).
        anchorOffset_ = {shape.anchorPoint.x * size.width, shape.anchorPoint.y * size.height};
        const ValueVector& list = fixtures.asValueVector();
        for (std::size_t i = 0; i < list.size(); ++i) {
            fixtureIndex_ = i;
            ShapeFixture fixture;
            if (readFixture(list[i], fixture))
                shape.fixtures.push_back(std::move(fixture));
        }
        // A body whose fixtures were all skipped still counts as read, so its name and anchor
        // point stay available.
        return true;
    }

  private:
    // Returns false in every case, so a caller can log and fail in one statement.
    bool reject(const std::string& problem) const {
        engine::logError(engine::kLogTag, "%s: %s: shape \"%s\": %s",
                         "ShapeCache::addShapesWithFile", fileName_.c_str(), shapeName_.c_str(),
                         problem.c_str());
        return false;
    }
    bool rejectFixture(const std::string& problem) const {
        return reject("fixture " + std::to_string(fixtureIndex_) + ": " + problem);
    }

    // Material and filter come first because a fault there drops the fixture whatever its
    // geometry; both log their own reason.
    bool readFixture(const Value& entry, ShapeFixture& fixture) {
        if (!entry.isMap())
            return rejectFixture("not a dict, skipped");
        const ValueMap& map = entry.asValueMap();
        if (!readMaterial(map, fixture) || !readFilter(map, fixture.filter))
            return false;
        const std::string type = valueForKey(map, "type").asString();
        // A fixture with an empty type is read as polygons.
        if (type.empty() || type == "polygon")
            readPolygons(valueForKey(map, "polygons"), fixture);
        else if (type == "circle")
            readCircle(map, fixture);
        else
            return rejectFixture("unknown type \"" + type + "\", skipped");
        // The geometry readers log and carry on instead of returning a result, so what they
        // managed to add decides here whether the fixture is kept.
        if (fixture.polygons.empty() && fixture.circles.empty())
            return rejectFixture("nothing usable left, skipped");
        return true;
    }

    bool readMaterial(const ValueMap& map, ShapeFixture& fixture) const {
        // A null value keeps the default already in the fixture, such as 0.2 for friction. The
        // finite test is needed because infinity would pass the comparison with zero.
        const auto number = [&](const char* key, float fallback, float& out) {
            const Value& value = valueForKey(map, key);
            out = value.isNull() ? fallback : value.asFloat();
            return std::isfinite(out) && out >= 0;
        };
        if (!number("density", fixture.density, fixture.density) ||
            !number("friction", fixture.friction, fixture.friction) ||
            !number("restitution", fixture.restitution, fixture.restitution))
            return rejectFixture("density, friction and restitution must be numbers >= 0, skipped");
        fixture.isSensor = valueForKey(map, "isSensor").asBool();
        return true;
    }

    bool readFilter(const ValueMap& map, b2Filter& filter) const {
        // Values are compared as 64-bit integers before being narrowed: 65536 cast straight to 16
        // bits would become 0 and pass unnoticed.
        const auto bits = [&](const char* key, std::int64_t fallback, std::int64_t low,
                              std::int64_t high, std::int64_t& out) {
            const Value& value = valueForKey(map, key);
            out = value.isNull() ? fallback : value.asInt64();
            return out >= low && out <= high;
        };
        std::int64_t category = 0;
        std::int64_t mask = 0;
        std::int64_t group = 0;
        if (!bits("categoryBits", filter.categoryBits, 0, 0xFFFF, category) ||
            !bits("maskBits", filter.maskBits, 0, 0xFFFF, mask) ||
            !bits("groupIndex", filter.groupIndex, std::numeric_limits<int16>::min(),
                  std::numeric_limits<int16>::max(), group))
            return rejectFixture(
                "categoryBits and maskBits must be 0..65535, groupIndex -32768..32767, skipped");
        // The filter is written after all three values have passed, so a refused one leaves it at
        // its defaults.
        filter.categoryBits = static_cast<uint16>(category);
        filter.maskBits = static_cast<uint16>(mask);
        filter.groupIndex = static_cast<int16>(group);
        return true;
    }

    // A point of the file, in points from the picture's lower-left corner, in body metres.
    b2Vec2 toBody(float x, float y) const {
        // The anchor is subtracted before scaling, so it stays at the body's origin however far
        // the picture is stretched. With an anchor offset of (100, 50), no stretch and 32 points
        // per metre, the corner (132, 50) becomes (1, 0).
        return {(x - anchorOffset_.x) * vertexScale_.x / ptmRatio_,
                (y - anchorOffset_.y) * vertexScale_.y / ptmRatio_};
    }

    void readPolygons(const Value& polygons, ShapeFixture& fixture) const {
        if (!polygons.isVector()) {
            rejectFixture("polygons is missing or not an array");
            return;
        }
        const ValueVector& list = polygons.asValueVector();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string polygonName = "polygon " + std::to_string(i) + " ";
            Polygon outline;
            for (const Value& corner : list[i].asValueVector()) {
                float x = 0;
                float y = 0;
                if (!parsePair(corner, x, y)) {
                    // One unreadable corner discards the whole outline, since leaving it out would
                    // change the form of the polygon. The cleared outline then takes the same exit
                    // as an empty list.
                    outline.clear();
                    break;
                }
                outline.push_back(toBody(x, y));
            }
            if (outline.empty()) {
                rejectFixture(polygonName + "is not a list of \"{x,y}\" corners, skipped");
                continue;
            }
            // Tested after conversion, so the limit applies to the stretched size in metres, and
            // before splitting, so that no piece with such a corner reaches Set.
            if (!withinReach(outline)) {
                rejectFixture(polygonName + "has a corner more than " +
                              std::to_string(static_cast<int>(kMaxCornerMetres)) +
                              " m from the body's origin, skipped");
                continue;
            }
            // The limits are Box2D's own: pieces have no more corners than a b2PolygonShape can
            // hold, and corners nearer than its linear slop are merged first.
            const ConvexPieces convex =
                decomposeIntoConvex(outline, b2_maxPolygonVertices, b2_linearSlop);
            if (convex.problem == OutlineProblem::Degenerate) {
                rejectFixture(polygonName +
                              "has fewer than three distinct corners or no area, skipped");
                continue;
            }
            if (convex.problem == OutlineProblem::SelfIntersecting) {
                rejectFixture(polygonName + "crosses itself, skipped");
                continue;
            }
            // One outline may yield several polygons; they land in the same fixture and so share
            // its material and filter.
            for (const Polygon& piece : convex.pieces) {
                b2PolygonShape shape;
                shape.Set(piece.data(), static_cast<int32>(piece.size()));
                fixture.polygons.push_back(shape);
            }
        }
    }

    void readCircle(const ValueMap& map, ShapeFixture& fixture) const {
        float x = 0;
        float y = 0;
        const float radius = valueForKey(map, "radius").asFloat();
        // Written as !(radius > 0) so that NaN is refused together with zero and negative radii;
        // infinity needs the separate test.
        if (!parsePair(valueForKey(map, "center"), x, y) || !(radius > 0) ||
            !std::isfinite(radius)) {
            rejectFixture("a circle needs a center \"{x,y}\" and a radius > 0");
            return;
        }
        b2CircleShape circle;
        // The centre follows the stretch of both axes, but the radius can take just one factor.
        // With a scale of (0.75, 1), a radius of 64 points at 32 points per metre becomes 1.5 m.
        circle.m_p = toBody(x, y);
        // The smaller stretch keeps the circle inside the stretched picture.
        circle.m_radius = radius * std::min(vertexScale_.x, vertexScale_.y) / ptmRatio_;
        fixture.circles.push_back(circle);
    }

    // Held by reference, so the string must outlive the reader; readShapeFile keeps the reader as
    // a local for that reason.
    const std::string& fileName_;
    engine::Point vertexScale_;
    float ptmRatio_;
    std::string shapeName_;
    std::size_t fixtureIndex_ = 0;
    engine::Point anchorOffset_;
};

}  // namespace

ShapeFileContents readShapeFile(const ValueMap& root, const std::string& fileName,
                                const engine::Point& vertexScale, float ptmRatio) {
    ShapeFileContents contents;
    const Value& bodies = valueForKey(root, "bodies");
    if (!bodies.isMap()) {
        engine::logError(engine::kLogTag, "%s: %s: %s", "ShapeCache::addShapesWithFile",
                         fileName.c_str(), "no \"bodies\" dict, nothing loaded");
        return contents;
    }
    // Set before any body is read: a "bodies" dict counts as valid even if all its entries are
    // refused, and the load then succeeds with no shapes.
    contents.valid = true;
    Reader reader(fileName, vertexScale, ptmRatio);
    for (const auto& [name, entry] : bodies.asValueMap()) {
        // A fresh definition per body, so whatever a refused body had filled in is dropped with
        // it.
        ShapeDefinition shape;
        if (reader.readBody(name, entry, shape))
            contents.shapes.emplace(name, std::move(shape));
    }
    return contents;
}

}  // namespace shapes
