/*
 * Formats the contents of a shape file as indented text, nesting fixtures under shapes and
 * polygons or circles under fixtures. describeShapes walks the shapes and hands each fixture to
 * describeFixture, which appends to the same string.
 */
#include "ShapesReport.h"

#include <cstdio>

namespace inspect {

namespace {

std::string number(double value) {
    char text[32];
    // Six significant digits hide float rounding: 0.1f widened to double prints as 0.1.
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

std::string pair(double first, double second) {
    return number(first) + ", " + number(second);
}

void describeFixture(std::size_t index, const shapes::ShapeFixture& fixture, std::string& out) {
    const b2Filter& filter = fixture.filter;
    // Fixtures are numbered from 0 within their shape. The filter bits are printed in decimal, so
    // a mask of 0xFFFF reads 65535.
    out += "    fixture " + std::to_string(index) + ": density " + number(fixture.density) +
           ", friction " + number(fixture.friction) + ", restitution " +
           number(fixture.restitution) + ", sensor " + (fixture.isSensor ? "yes" : "no") +
           ", category " + std::to_string(filter.categoryBits) + ", mask " +
           std::to_string(filter.maskBits) + ", group " + std::to_string(filter.groupIndex) + "\n";
    // Either list may be empty, and then adds no line.
    for (const b2PolygonShape& polygon : fixture.polygons)
        out += "      polygon: " + std::to_string(polygon.m_count) + " vertices\n";
    for (const b2CircleShape& circle : fixture.circles)
        out += "      circle: radius " + number(circle.m_radius) + " m, centre " +
               pair(circle.m_p.x, circle.m_p.y) + " m\n";
}

}  // namespace

std::string describeShapes(const shapes::ShapeFileContents& contents) {
    std::string out = "shapes (" + std::to_string(contents.shapes.size()) + "):\n";
    for (const auto& [name, shape] : contents.shapes) {
        out += "  " + name + ": anchor " + pair(shape.anchorPoint.x, shape.anchorPoint.y) + ", " +
               std::to_string(shape.fixtures.size()) + " fixtures\n";
        for (std::size_t i = 0; i < shape.fixtures.size(); ++i)
            describeFixture(i, shape.fixtures[i], out);
    }
    return out;
}

}  // namespace inspect
