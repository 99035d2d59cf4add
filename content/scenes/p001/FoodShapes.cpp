/*
 * Collects the physics shapes of all foods and writes them out, grouped by the file each belongs
 * to.
 */
#include <map>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "formats/ShapeFile.h"
#include "scenes/p001/FeedingGeometry.h"
#include "scenes/p001/FeedingScreens.h"
#include "scenes/p001/FoodPictures.h"

namespace content::scenes::p001 {

void writeFoodShapes(AssetWriter& writer) {
    // Foods with the same path share one file, in food order. A failed write marks the writer and
    // the remaining files are still written.
    std::map<std::string, std::vector<formats::ShapeBody>> files;
    for (int food = 1; food <= kFoodCount; ++food)
        files[foodShapeFile(food)].push_back(foodShape(food));
    for (const auto& [path, bodies] : files)
        if (!writeShapeFile(writer, path, bodies))
            writer.markFailed();
}

}  // namespace content::scenes::p001
