#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/UserDefault.h"
#include "engine/UserDefaultFormat.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// Same keys, same types, same stored text (so NaN equals NaN).
bool sameStore(const engine::UserDefaultStore& a, const engine::UserDefaultStore& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index() ||
            engine::userDefaultValueText(i->second) != engine::userDefaultValueText(j->second))
            return false;
    }
    return true;
}

// What the store hands back for a key, read with the getter of the value's type.
std::string storedText(const engine::UserDefault& settings, const std::string& key,
                       const engine::UserDefaultValue& like) {
    switch (like.index()) {
        case 0:
            return engine::userDefaultValueText(settings.getBoolForKey(key));
        case 1:
            return engine::userDefaultValueText(settings.getIntegerForKey(key));
        case 2:
            return engine::userDefaultValueText(settings.getFloatForKey(key));
        case 3:
            return engine::userDefaultValueText(settings.getDoubleForKey(key));
        default:
            return settings.getStringForKey(key);
    }
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("settings-fuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Whatever a file gives back, written out again, reads back the same.
    engine::UserDefaultStore recovered;
    std::string error;
    const bool whole = engine::decodeUserDefaults(text, recovered, error);
    if (whole != error.empty())
        std::abort();
    engine::UserDefaultStore again;
    if (!engine::decodeUserDefaults(engine::encodeUserDefaults(recovered), again, error) ||
        !sameStore(recovered, again))
        std::abort();

    // The store on that file hands back every recovered entry, and a damaged
    // file is kept beside it byte for byte before anything can write over it.
    fs::create_directories(scratch);
    const fs::path file = scratch / "settings.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const engine::UserDefault settings(file.string());
    for (const auto& [key, value] : recovered) {
        if (storedText(settings, key, value) != engine::userDefaultValueText(value))
            std::abort();
    }
    int copies = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) {
        if (entry.path().filename().string().rfind("settings.txt.damaged-", 0) != 0)
            continue;
        ++copies;
        if (readFile(entry.path()) != text)
            std::abort();
    }
    if (copies != (whole ? 0 : 1))
        std::abort();
    fuzz::removeScratchFolder();
    fuzz::endIteration();
    return 0;
}
