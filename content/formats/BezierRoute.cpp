/*
 * Converts a route into a property-list dictionary of strings and writes it through the asset
 * writer. Points are written in full and in their given order, so the indices in the curves stay
 * valid even when a curve is dropped.
 */
#include "formats/BezierRoute.h"

#include "AssetWriter.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "formats/GeometryText.h"

namespace content::formats {

namespace {

std::string pointsText(const RoutePoint& p) {
    return pointText(p.anchor.x, p.anchor.y) + "|" + pointText(p.incoming.x, p.incoming.y) + "|" +
           pointText(p.outgoing.x, p.outgoing.y);
}

}  // namespace

engine::ValueMap bezierRouteDictionary(const BezierRoute& route) {
    engine::ValueVector points;
    for (const RoutePoint& point : route.points)
        points.emplace_back(pointsText(point));
    engine::ValueVector curves;
    for (const std::vector<int>& curve : route.curves) {
        std::string text;
        bool usable = !curve.empty();
        for (int index : curve) {
            // Once false, usable stays false, but the loop runs on so the log line shows the whole
            // curve. With three points, the curve "0,3" is dropped because 3 is past the last
            // index, 2.
            usable = usable && index >= 0 && index < static_cast<int>(route.points.size());
            text += (text.empty() ? "" : ",") + std::to_string(index);
        }
        if (!usable) {
            engine::logError(engine::kLogTag, "%s: curve '%s': %s",
                             "formats::bezierRouteDictionary", text.c_str(),
                             "empty or naming a missing point; left out");
            continue;
        }
        curves.emplace_back(text);
    }
    return engine::ValueMap{{"points", std::move(points)}, {"curves", std::move(curves)}};
}

bool writeBezierRoute(AssetWriter& writer, const std::string& plistPath, const BezierRoute& route) {
    return writer.writeText(plistPath, engine::writePropertyList(bezierRouteDictionary(route)));
}

}  // namespace content::formats
