#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ImageReport.h"
#include "ParticlePreview.h"
#include "PlistReport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"

namespace {

constexpr int kExitClean = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int usage() {
    std::fputs(
        "usage: snowpaw-inspect image FILE\n"
        "       snowpaw-inspect plist FILE\n"
        "       snowpaw-inspect particles FILE.plist --seconds S --shot OUT.png\n",
        stderr);
    return kExitUsage;
}

// Files named on the command line are relative to where the command runs.
std::string absolute(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.string();
}

int inspectImage(const std::string& path) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(absolute(path));
    engine::Image* image = engine::Image::create();
    if (bytes.empty() || !image->initWithImageData(bytes.data(), bytes.size() - 1)) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a readable PNG or JPEG picture\n",
                     path.c_str());
        return kExitFailed;
    }
    std::fputs(inspect::describeImage(*image).c_str(), stdout);
    return kExitClean;
}

int inspectPlist(const std::string& path) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getFileData(absolute(path));
    if (bytes.empty()) {
        std::fprintf(stderr, "snowpaw-inspect: %s cannot be read\n", path.c_str());
        return kExitFailed;
    }
    bytes.pop_back();  // the terminating zero
    const engine::Value root = engine::readPropertyList(bytes);
    if (root.isNull()) {
        std::fprintf(stderr, "snowpaw-inspect: %s is not a property list\n", path.c_str());
        return kExitFailed;
    }
    std::fputs(inspect::describeValueTree(root).c_str(), stdout);
    return kExitClean;
}

bool parseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    errno = 0;
    seconds = std::strtod(text.c_str(), &end);
    return !text.empty() && errno == 0 && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

int inspectParticles(const std::vector<std::string>& args) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "image" && args.size() == 1)
        return inspectImage(args[0]);
    if (command == "plist" && args.size() == 1)
        return inspectPlist(args[0]);
    if (command == "particles")
        return inspectParticles(args);
    return usage();
}
