/*
 * Gathers the five tools' pictures into one flat list: glove, shower gel, towel, sprinkler, dryer.
 */
#include "scenes/p009/ToolPictures.h"

#include <utility>

#include "scenes/p009/BathScreens.h"

namespace content::scenes::p009 {

std::vector<pictures::Picture> toolPictures() {
    std::vector<pictures::Picture> out;
    // Each vector is taken by value because initializer-list elements are const and could not be
    // moved from.
    for (std::vector<pictures::Picture> pair :
         {glovePictures(), showerGelPictures(), towelPictures()})
        for (pictures::Picture& picture : pair)
            out.push_back(std::move(picture));
    out.push_back(sprinklerPicture());
    out.push_back(hairDryerPicture());
    return out;
}

}  // namespace content::scenes::p009
