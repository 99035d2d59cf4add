/*
 * Joins the picture groups into one list and passes it on to be rendered and written.
 */
#include <utility>

#include "AssetWriter.h"
#include "Sections.h"
#include "pictures/SharedPictureList.h"

namespace content {

namespace pictures {

std::vector<Picture> sharedPictures() {
    std::vector<Picture> all;
    // The list returned by group() lives until the inner loop ends, so its pictures can be moved
    // out.
    for (auto group :
         {controlButtonPictures, snapshotPictures, hintPictures, basePictures, desktopPictures})
        for (Picture& picture : group())
            all.push_back(std::move(picture));
    return all;
}

}  // namespace pictures

void writeSharedPictures(AssetWriter& writer) {
    pictures::writePictures(writer, pictures::sharedPictures());
}

}  // namespace content
