/*
 * Turns house numbers into pictures: it builds the file paths and lists a body and a front for
 * each house, then one clear picture that serves all the tap buttons. The drawing itself is left
 * to the house functions, which one switch selects by number.
 */
#include "scenes/street/Houses.h"

#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetPaths.h"

namespace content::scenes::street {

namespace {

// Any number outside 1 to 7 ends up at Santa's house, which is how house 8 gets there. Raising the
// house count without adding a case here would repeat that house.
HouseDrawing drawingOf(int house) {
    switch (house) {
        case 1:
            return rabbitHouse();
        case 2:
            return catHouse();
        case 3:
            return palmHouse();
        case 4:
            return tortoiseHouse();
        case 5:
            return dogHouse();
        case 6:
            return monkeyHouse();
        case 7:
            return elfWorkshop();
        default:
            return santaHouse();
    }
}

}  // namespace

std::string houseFrontPath(int house) {
    return kStreetFolder + "house" + std::to_string(house) + "front.png";
}

std::string houseBodyPath(int house) {
    return kStreetFolder + "house" + std::to_string(house) + "body.png";
}

std::string houseButtonPath() {
    return kStreetFolder + "housetouch.png";
}

std::vector<pictures::Picture> housePictures() {
    const int width = static_cast<int>(kHouseWidth);
    const int height = static_cast<int>(kHouseHeight);
    std::vector<pictures::Picture> out;
    for (int house = 1; house <= kHouseCount; ++house) {
        const HouseDrawing drawing = drawingOf(house);
        // The drawing is captured by value because the list outlives this turn of the loop. The
        // look is ignored, so a house is painted the same for each one.
        out.push_back(
            {houseBodyPath(house), width, height,
             [drawing](drawing::Canvas& canvas, pictures::Look) { drawing.body(canvas); }});
        out.push_back(
            {houseFrontPath(house), width, height,
             [drawing](drawing::Canvas& canvas, pictures::Look) { drawing.front(canvas); }});
    }
    // The tap area: as big as the house and wholly clear.
    out.push_back({houseButtonPath(), width, height, [](drawing::Canvas&, pictures::Look) {}});
    return out;
}

}  // namespace content::scenes::street
