/*
 * Builds the candy jars' screen: it gathers the room and jar pictures, then places the nodes that
 * show them. The z-orders do the hiding: the candy, at 4, lies above the background and behind the
 * jars at 20.
 */
#include "scenes/p005/JarsGeometry.h"
#include "scenes/p005/JarsScreens.h"

namespace content::scenes::p005 {

layout::Screen jarsScreen() {
    layout::Screen screen{kJarsLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    for (std::vector<pictures::Picture> part : {santaRoomPictures(), jarPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));

    layout.image("bg", kBackgroundPath).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    // The game finds jar n as the layout's child tagged n, so nothing else up here is
    // tagged 1 to 5.
    for (int n = 1; n <= kJarCount; ++n) {
        const Spot& spot = kJarSpots[n - 1];
        layout::LayoutNode& jar =
            layout.button(jarKey(n), kJarPath).at(spot.x, spot.y).z(kJarZ).tag(n);
        // The lid is the jar's child, so it moves with the jar, and its tag 1 does not clash with
        // jar 1's tag on the layout.
        jar.image("lid", kLidPath).at(kLidOnJar.x, kLidOnJar.y).tag(kLidTag);
    }
    layout.image("candy", kCandyPath)
        .at(kJarSpots[0].x, kJarSpots[0].y - kCandyBelowJar)
        .z(kCandyZ);
    layout.root()
        .panel("model_0", kPetPlaceWidth, kPetPlaceHeight)
        .at(kPetPlace.x, kPetPlace.y)
        .z(kFigureZ);
    layout.skeleton("santa", kSantaRigPath + ".json", kSantaRigPath + ".atlas")
        .at(kSantaSpot.x, kSantaSpot.y)
        .z(kFigureZ)
        .play("aniIdle", true);
    return screen;
}

}  // namespace content::scenes::p005
