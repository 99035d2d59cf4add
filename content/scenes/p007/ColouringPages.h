#pragma once

#include <vector>

#include "pictures/PictureSet.h"
#include "scenes/p007/ColouringPage.h"

namespace content::scenes::p007 {

// The four pages, in the order the game shows them; each has a large area under its
// centre, where the game's first tap lands.
ColouringPage snowmanPage();
ColouringPage reindeerPage();
ColouringPage christmasTreePage();
ColouringPage snowyHousePage();
// Page n (1 to 4).
ColouringPage colouringPage(int page);

// Every page's source and outline picture.
std::vector<pictures::Picture> colouringPictures();

}  // namespace content::scenes::p007
