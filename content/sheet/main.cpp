/*
 * Command-line front end that lists the pictures, clears old pages from the output folder, renders
 * new ones and writes them out numbered from 1. It returns 2 for wrong usage, 1 when there is
 * nothing to show or a page cannot be written, and 0 otherwise.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sheet/ContactSheet.h"

// Pages of every generated picture for a person to look over:
// snowpaw-contact-sheet ASSET_ROOT OUTPUT_DIR  (writes OUTPUT_DIR/page-N.png)
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::fprintf(stderr, "usage: snowpaw-contact-sheet ASSET_ROOT OUTPUT_DIR\n");
        return 2;
    }
    const std::string root = argv[1];
    const fs::path out = argv[2];
    const auto paths = content::sheet::listPictures(root);
    // Checked before the output folder is touched, so a mistyped root leaves the earlier pages in
    // place.
    if (paths.empty()) {
        std::fprintf(stderr, "contact sheet: no pictures under %s\n", root.c_str());
        return 1;
    }
    std::error_code error;
    fs::create_directories(out, error);
    // Pages of an earlier, longer run would be mistaken for current ones.
    for (const auto& entry : fs::directory_iterator(out, error))
        if (entry.path().filename().string().rfind("page-", 0) == 0)
            fs::remove(entry.path(), error);
    const auto pages = content::sheet::renderContactSheets(root, paths);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const fs::path file = out / ("page-" + std::to_string(i + 1) + ".png");
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(pages[i].data()),
                     static_cast<std::streamsize>(pages[i].size()));
        // One test covers both a failed open and a failed write, since either leaves the stream in
        // a failed state.
        if (!stream) {
            std::fprintf(stderr, "contact sheet: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    std::printf("contact sheet: %zu pictures on %zu pages\n", paths.size(), pages.size());
    return 0;
}
