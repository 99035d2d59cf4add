/*
 * Command-line front end that loads one kind of game asset and prints a text report to stdout,
 * saves a picture or does both. main passes the command word to runCommand, which picks one
 * handler; the handler parses its options, checks its files and then reports or takes the shot.
 * Problems found here go to stderr and come back as an exit code. After the handler returns,
 * releaseLoaded frees what the engine still holds.
 */
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FillReport.h"
#include "ImageReport.h"
#include "LayoutPreview.h"
#include "LayoutReport.h"
#include "ParticlePreview.h"
#include "PetsPreview.h"
#include "PlistReport.h"
#include "ShapesReport.h"
#include "SkeletonPreview.h"
#include "SkeletonReport.h"
#include "ViewFit.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "layout/MqJson.h"
#include "shapes/ShapeCache.h"
#include "shapes/ShapeFileReader.h"
#include "skeletal/Atlas.h"
#include "skeletal/SkeletonData.h"

namespace {

// Callers can tell the outcomes apart: 0 for a finished command, 1 for input or output that
// failed, 2 for a command line that was not understood.
constexpr int kExitClean = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int usage() {
    std::fputs(
        "usage: snowpaw-inspect image FILE\n"
        "       snowpaw-inspect fill IMAGE.png X Y [--colour R,G,B] [--out OUT.png]\n"
        "           (the painting game's bucket from pixel X, Y counted from the top-left\n"
        "           corner; the colour defaults to 252,240,217)\n"
        "       snowpaw-inspect plist FILE\n"
        "       snowpaw-inspect particles FILE.plist --seconds S --shot OUT.png\n"
        "       snowpaw-inspect skeleton FILE.json FILE.atlas [--skin S] [--animation A --time T]"
        " [--shot OUT.png]\n"
        "       snowpaw-inspect shapes FILE.plist\n"
        "       snowpaw-inspect layout FILE.json [--assets DIR] [--shot OUT.png]\n"
        "           (pictures are looked up under DIR; by default the folder that holds\n"
        "           game/json/ when FILE lies inside one, else the folder of FILE)\n"
        "       snowpaw-inspect pets --assets DIR --shot OUT.png\n"
        "           (the six pets in their default outfit above and in a full outfit below)\n",
        stderr);
    return kExitUsage;
}

// Files named on the command line are relative to where the command runs.
std::string absolute(const std::string& path) {
    std::error_code error;
    // The error_code overload reports failure without throwing; the path is then used as typed.
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

// Autoreleased; null after telling why.
engine::Image* readPicture(const std::string& path) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(absolute(path));
    engine::Image* image = engine::Image::create();
    // The file data ends in an extra zero byte, so 1001 bytes hold a 1000-byte picture. The empty
    // test has to come first, because size() - 1 on an empty vector would wrap to a huge number.
    if (bytes.empty() || !image->initWithImageData(bytes.data(), bytes.size() - 1)) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a readable PNG or JPEG picture\n",
                     path.c_str());
        return nullptr;
    }
    return image;
}

int inspectImage(const std::string& path) {
    engine::Image* image = readPicture(path);
    if (!image)
        return kExitFailed;
    std::fputs(inspect::describeImage(*image).c_str(), stdout);
    return kExitClean;
}

int inspectFill(const std::vector<std::string>& args) {
    inspect::FillRequest request;
    if (!inspect::parseFillRequest(args, request))
        return usage();
    engine::Image* image = readPicture(request.image);
    if (!image)
        return kExitFailed;
    // Pixels count from 0, so a picture 100 wide accepts x from 0 to 99.
    if (request.x < 0 || request.y < 0 || request.x >= image->getWidth() ||
        request.y >= image->getHeight()) {
        std::fprintf(stderr, "snowpaw-inspect: point %d, %d lies outside %s (%dx%d)\n", request.x,
                     request.y, request.image.c_str(), image->getWidth(), image->getHeight());
        return kExitFailed;
    }
    const inspect::FillOutcome outcome =
        inspect::fillLikeTheBucket(*image, request.x, request.y, request.colour);
    std::fputs(inspect::describeFill(outcome).c_str(), stdout);
    // The report is already printed when saving fails, so text on stdout alone does not mean
    // success; the exit code does.
    if (!request.out.empty() && !image->saveToFile(absolute(request.out))) {
        std::fprintf(stderr, "snowpaw-inspect: %s cannot be written\n", request.out.c_str());
        return kExitFailed;
    }
    return kExitClean;
}

// False after telling why when the file cannot be read or is not a property list.
bool readPlist(const std::string& path, engine::Value& root) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(absolute(path));
    // An empty vector means the read failed, and leaving here also keeps the pop_back below valid.
    if (bytes.empty()) {
        std::fprintf(stderr, "snowpaw-inspect: %s cannot be read\n", path.c_str());
        return false;
    }
    bytes.pop_back();  // the terminating zero
    root = engine::readPropertyList(bytes);
    // A null root stands for a failed parse, so callers have a real value whenever this returns
    // true.
    if (root.isNull()) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a property list\n", path.c_str());
        return false;
    }
    return true;
}

int inspectPlist(const std::string& path) {
    engine::Value root;
    if (!readPlist(path, root))
        return kExitFailed;
    std::fputs(inspect::describeValueTree(root).c_str(), stdout);
    return kExitClean;
}

int inspectShapes(const std::string& path) {
    engine::Value root;
    if (!readPlist(path, root))
        return kExitFailed;
    // A property list whose root is not a dictionary, such as an array, is passed on as an empty
    // map, and contents.valid then decides the outcome.
    const shapes::ShapeFileContents contents =
        shapes::readShapeFile(root.isMap() ? root.asValueMap() : engine::ValueMap(), path, {1, 1},
                              shapes::ShapeCache::kPtmRatio);
    if (!contents.valid) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a shape file\n", path.c_str());
        return kExitFailed;
    }
    std::fputs(inspect::describeShapes(contents).c_str(), stdout);
    return kExitClean;
}

bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    errno = 0;
    seconds = std::strtod(text.c_str(), &end);
    // The whole text must be one number: 1.5 passes, while 1.5s stops before the s and fails.
    // strtod also accepts inf and nan, and sets errno for values out of range, so those are turned
    // down separately, as are negative times. seconds has been written either way, so it counts
    // only after true.
    return !text.empty() && errno == 0 && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

int inspectParticles(const std::vector<std::string>& args) {
    // One file and two option pairs make five arguments; the options may come in either order.
    if (args.size() != 5)
        return usage();
    double seconds = 0;
    std::string shot;
    for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--seconds" && parseSeconds(args[i + 1], seconds))
            continue;
        if (args[i] == "--shot" && !args[i + 1].empty()) {
            shot = args[i + 1];
            continue;
        }
        return usage();
    }
    if (shot.empty())
        return usage();
    return inspect::previewParticles(absolute(args[0]), seconds, shot) ? kExitClean : kExitFailed;
}

struct SkeletonRequest {
    std::string jsonFile;
    std::string atlasFile;
    inspect::SkeletonPose pose;
    // Set once --time was given, because a time of 0 is valid and cannot mark its absence.
    bool timed = false;
    std::string shot;
};

bool parseSkeletonRequest(const std::vector<std::string>& args, SkeletonRequest& request) {
    // Two files plus option pairs give an even count, so args[i + 1] exists for each option read
    // below.
    if (args.size() < 2 || args.size() % 2 != 0)
        return false;
    request.jsonFile = args[0];
    request.atlasFile = args[1];
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& option = args[i];
        const std::string& value = args[i + 1];
        // Empty values are refused because an empty skin, animation or shot means that the option
        // was not given.
        if (value.empty())
            return false;
        double time = 0;
        if (option == "--skin") {
            request.pose.skin = value;
        } else if (option == "--animation") {
            request.pose.animation = value;
        } else if (option == "--time" && parseSeconds(value, time)) {
            request.pose.time = static_cast<float>(time);
            request.timed = true;
        } else if (option == "--shot") {
            request.shot = value;
        } else {
            return false;
        }
    }
    // --animation and --time go together: both or neither passes, either one alone fails.
    return request.timed == !request.pose.animation.empty();
}

int inspectSkeleton(const std::vector<std::string>& args) {
    SkeletonRequest request;
    if (!parseSkeletonRequest(args, request))
        return usage();
    // The atlas is loaded first because the skeleton is created with it.
    skeletal::Atlas* atlas = skeletal::Atlas::createFromFile(absolute(request.atlasFile));
    if (!atlas) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a readable atlas\n",
                     request.atlasFile.c_str());
        return kExitFailed;
    }
    skeletal::SkeletonData* data =
        skeletal::SkeletonData::createFromFile(absolute(request.jsonFile), atlas);
    if (!data) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a readable skeleton\n",
                     request.jsonFile.c_str());
        return kExitFailed;
    }
    const inspect::SkeletonPose& pose = request.pose;
    // Names are checked before the report is printed, so a misspelt skin or animation leaves
    // stdout empty.
    if (!pose.skin.empty() && !data->findSkin(pose.skin)) {
        std::fprintf(stderr, "snowpaw-inspect: %s has no skin '%s'\n", request.jsonFile.c_str(),
                     pose.skin.c_str());
        return kExitFailed;
    }
    if (!pose.animation.empty() && !data->findAnimation(pose.animation)) {
        std::fprintf(stderr, "snowpaw-inspect: %s has no animation '%s'\n",
                     request.jsonFile.c_str(), pose.animation.c_str());
        return kExitFailed;
    }
    std::fputs(inspect::describeSkeleton(*data).c_str(), stdout);
    if (request.shot.empty())
        return kExitClean;
    return inspect::previewSkeleton(data, pose, request.shot) ? kExitClean : kExitFailed;
}

// The asset root a layout's picture paths are relative to: the folder holding
// "game/json" when the file lies under one, as generated layouts do.
std::string layoutAssetRoot(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // Walks up from the file's folder, and the nearest game/json wins:
    // /work/assets/game/json/ui/a.json gives /work/assets. A root directory is its own parent, so
    // the walk ends where no relative part is left instead of looping forever.
    for (std::filesystem::path up = folder; up.has_relative_path(); up = up.parent_path()) {
        if (up.filename() == "json" && up.parent_path().filename() == "game")
            return up.parent_path().parent_path().string();
    }
    return folder.string();
}

struct LayoutRequest {
    std::string file;
    std::string assets;
    std::string shot;
};

bool parseLayoutRequest(const std::vector<std::string>& args, LayoutRequest& request) {
    if (args.empty() || args.size() % 2 != 1)
        return false;
    request.file = absolute(args[0]);
    for (std::size_t i = 1; i < args.size(); i += 2) {
        const std::string& value = args[i + 1];
        if (value.empty())
            return false;
        if (args[i] == "--assets")
            request.assets = absolute(value);
        else if (args[i] == "--shot")
            request.shot = value;
        else
            return false;
    }
    // Worked out after the loop, so that a given --assets wins wherever it stands. Normalising
    // removes . and .. parts, which would otherwise get in the way of the folder names being
    // compared.
    if (request.assets.empty())
        request.assets = layoutAssetRoot(std::filesystem::path(request.file).lexically_normal());
    return true;
}

// The layer itself takes a missing or broken file as an empty layout; here it is a mistake.
bool isReadableJson(const std::string& path) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(path);
    if (bytes.empty())
        return false;
    // Json_create is given no length, so the terminating zero has to stay on the data here, unlike
    // in readPlist.
    mq::Json* root = mq::Json_create(reinterpret_cast<const char*>(bytes.data()));
    mq::Json_dispose(root);
    return root != nullptr;
}

int inspectLayout(const std::vector<std::string>& args) {
    LayoutRequest request;
    if (!parseLayoutRequest(args, request))
        return usage();
    std::error_code error;
    if (!std::filesystem::is_directory(request.assets, error)) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a folder\n", request.assets.c_str());
        return kExitFailed;
    }
    if (!isReadableJson(request.file)) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a readable JSON layout\n",
                     args[0].c_str());
        return kExitFailed;
    }
    // The asset root has to be in place before the layer is built, because its picture paths are
    // relative to it. The view is fitted here as well as in shootPreview, since a report without a
    // shot never gets there.
    engine::FileUtils::getInstance().setAssetRoot(request.assets);
    desktop::fitViewToFrame(static_cast<int>(desktop::kDesignWidth),
                            static_cast<int>(desktop::kDesignHeight));
    inspect::InspectedLayout* layout = inspect::InspectedLayout::create(request.file);
    if (!layout) {
        std::fprintf(stderr, "snowpaw-inspect: %s could not be built\n", args[0].c_str());
        return kExitFailed;
    }
    // The report is written before the shot, which puts the layer into a scene and ends the
    // director afterwards.
    std::fputs(inspect::describeLayout(*layout).c_str(), stdout);
    if (request.shot.empty())
        return kExitClean;
    return inspect::previewLayout(layout, request.shot) ? kExitClean : kExitFailed;
}

int inspectPets(const std::vector<std::string>& args) {
    // The options have a fixed order here, so --shot before --assets is a usage error.
    if (args.size() != 4 || args[0] != "--assets" || args[2] != "--shot")
        return usage();
    const std::string assets = absolute(args[1]);
    std::error_code error;
    if (!std::filesystem::is_directory(assets, error)) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a folder\n", assets.c_str());
        return kExitFailed;
    }
    engine::FileUtils::getInstance().setAssetRoot(assets);
    return inspect::previewPets(args[3]) ? kExitClean : kExitFailed;
}

int runCommand(const std::string& command, const std::vector<std::string>& args) {
    // Commands that take just a file have their argument count checked here, and a wrong count
    // drops through to usage(); the others check their own arguments.
    if (command == "image" && args.size() == 1)
        return inspectImage(args[0]);
    if (command == "fill")
        return inspectFill(args);
    if (command == "plist" && args.size() == 1)
        return inspectPlist(args[0]);
    if (command == "particles")
        return inspectParticles(args);
    if (command == "skeleton")
        return inspectSkeleton(args);
    if (command == "shapes" && args.size() == 1)
        return inspectShapes(args[0]);
    if (command == "layout")
        return inspectLayout(args);
    if (command == "pets")
        return inspectPets(args);
    return usage();
}

// Lets go of what the command loaded (pooled objects, cached textures), so that
// checked builds see every allocation freed.
void releaseLoaded() {
    engine::Director& director = engine::Director::getInstance();
    // end() is followed by one pass of the main loop, the same pair shootPreview finishes with;
    // here it also covers commands that took no shot.
    director.end();
    director.mainLoop(0);
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, a command and at least one argument are needed; anything less is answered
    // before the engine is touched.
    if (argc < 3)
        return usage();
    const int status = runCommand(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    releaseLoaded();
    return status;
}
