/*
 * Composes the splash as one flat picture from the painters the welcome screen also uses, with the
 * lights already lit.
 */
#include "scenes/opening/NightTown.h"
#include "scenes/opening/OpeningScreens.h"
#include "scenes/opening/SittingPets.h"
#include "scenes/opening/TitleLettering.h"

namespace content::scenes::opening {

pictures::Picture splashPicture() {
    return {"game/splash/splash.png", static_cast<int>(kDesignWidth),
            static_cast<int>(kDesignHeight), [](drawing::Canvas& canvas, pictures::Look) {
                // A left edge of 0 shows just the design width, without the town's side margins.
                // The town goes first because it is the backdrop.
                drawNightTown(canvas, 0, true);
                drawSittingPet(canvas, PetKind::Kitten, 430, 735, 250);
                drawSittingPet(canvas, PetKind::Bunny, 690, 745, 270);
                drawSittingPet(canvas, PetKind::Puppy, 950, 735, 250);
                drawTitle(canvas, kDesignWidth / 2, 215, 1.15);
            }};
}

}  // namespace content::scenes::opening
