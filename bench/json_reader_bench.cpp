/*
 * Times four JSON readers on the same texts: a generated layout of several megabytes and, when
 * found on disk, the game's own layouts. Each reader is wrapped in a function that builds a tree,
 * frees it and says whether the text parsed, so parseAll() can treat them alike. Two constants at
 * namespace scope register the cases before main(); the texts live in function-local statics and
 * are shared by all readers.
 */
#include <benchmark/benchmark.h>

#include <cjson/cJSON.h>
#include <rapidjson/document.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "layout/MqJson.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSyntheticBytes = 8 * 1000 * 1000;

// Deterministic numbers for the generated document.
class Sequence {
  public:
    // A linear congruential generator that wraps at 32 bits. The low 8 bits, which repeat soonest,
    // are dropped, so results lie in 0 to 16777215. The fixed start value makes every run produce
    // the same document.
    std::uint32_t next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // `limit` must be above zero, as it is the divisor.
    int below(int limit) { return static_cast<int>(next() % static_cast<std::uint32_t>(limit)); }

  private:
    std::uint32_t state_ = 12345u;
};

const char* const kClassNames[] = {"Panel", "ImageView", "Button", "Label", "ScrollView"};

// One node as a layout editor writes it: options of every type, then children.
void writeNode(std::ostringstream& out, Sequence& random, int depth, int& serial) {
    // `serial` is shared through the whole recursion, so ids are unique and a parent's is lower
    // than its children's.
    const int id = serial++;
    const char* classname = kClassNames[random.below(5)];
    // The options mix fractions, an exponent, negative numbers, booleans, null, a unicode escape
    // and escaped quotes, so that a reader has to handle each kind. The order of the `random`
    // calls fixes the text; moving one changes everything generated after it.
    out << "{\"classname\": \"" << classname << "\", \"options\": {\"classname\": \"" << classname
        << "\", \"name\": \"node_" << id << "\", \"x\": " << random.below(13630) / 10.0
        << ", \"y\": " << -random.below(7680) / 10.0 << ", \"scaleX\": 0." << random.below(1000)
        << ", \"scaleY\": 1.25e0, \"rotation\": " << random.below(360) - 180
        << ", \"ZOrder\": " << random.below(50) << ", \"tag\": " << random.next()
        << ", \"visible\": " << (random.below(4) ? "true" : "false")
        << ", \"flipX\": false, \"ignoreSize\": true, \"colorR\": 255, \"opacity\": "
        << random.below(256) << ", \"fileNameData\": {\"path\": \"game/p00" << random.below(10)
        << "/item_" << id << ".png\", \"plistFile\": null}, \"text\": \"caf\\u00e9 \\\"" << id
        << "\\\"\\n\"}, \"children\": [";
    if (depth > 0) {
        // One to five children per level, so a subtree of depth 4 has between 5 and 781 nodes.
        const int children = 1 + random.below(5);
        for (int i = 0; i < children; ++i) {
            if (i)
                out << ", ";
            writeNode(out, random, depth - 1, serial);
        }
    }
    out << "]}";
}

// `serial` is the first unused id, so the names 0, 7, 14 and so on all refer to nodes already
// written. Each gets four frames, at 0, 10, 20 and 30.
void writeAnimation(std::ostringstream& out, Sequence& random, int serial) {
    out << "{\"actionlist\": [{\"name\": \"intro\", \"loop\": false, \"unittime\": 0.1, "
           "\"actionnodelist\": [";
    for (int node = 0; node < serial; node += 7) {
        if (node)
            out << ", ";
        out << "{\"name\": \"node_" << node << "\", \"ActionTag\": " << node
            << ", \"actionframelist\": [";
        for (int frame = 0; frame < 4; ++frame) {
            if (frame)
                out << ", ";
            out << "{\"frameid\": " << frame * 10
                << ", \"positionx\": " << random.below(10000) / 7.0
                << ", \"positiony\": " << random.below(10000) / 3.0
                << ", \"tweenType\": -1, \"tweenParameter\": [0.25, 0.1, 0.25, 1.0]}";
        }
        out << "]}";
    }
    out << "]}]}";
}

// A scene layout of several megabytes: many subtrees under one root panel.
std::string syntheticLayout() {
    std::ostringstream out;
    Sequence random;
    int serial = 0;
    out << "{\n\"textures\": [\"sheet0.plist\", \"sheet1.plist\"],\n"
           "\"texturesPng\": [\"sheet0.png\", \"sheet1.png\"],\n"
           "\"widgetTree\": {\"classname\": \"Panel\", \"options\": {\"name\": \"root\"}, "
           "\"children\": [\n";
    // Stops adding subtrees once the text has passed 80 percent of the target, 6.4 million bytes,
    // which leaves room for the animation. The length is tested between subtrees, so the last one
    // may run over.
    for (bool first = true; out.tellp() < static_cast<std::streamoff>(kSyntheticBytes * 8 / 10);
         first = false) {
        if (!first)
            out << ",\n";
        writeNode(out, random, 4, serial);
    }
    out << "]},\n\"animation\": ";
    writeAnimation(out, random, serial);
    out << "\n}\n";
    return out.str();
}

void reportRate(benchmark::State& state, std::size_t bytes) {
    char label[32];
    const bool large = bytes >= 1000 * 1000;
    std::snprintf(label, sizeof(label), "%.1f %s of JSON",
                  static_cast<double>(bytes) / (large ? 1e6 : 1e3), large ? "MB" : "kB");
    state.SetLabel(label);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    // The library multiplies this by the iterations and divides by the time, which gives megabytes
    // per second.
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

// Each reader builds its whole tree of the text and frees it again; true when
// the text parsed.
bool parseWithMq(const std::string& text) {
    mq::Json* root = mq::Json_create(text.c_str());
    // Keeps the compiler from dropping a tree that nothing reads.
    benchmark::DoNotOptimize(root);
    const bool parsed = root != nullptr;
    mq::Json_dispose(root);
    return parsed;
}

bool parseWithNlohmann(const std::string& text) {
    // With exceptions turned off by the last argument, a failed parse comes back as a discarded
    // value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(document);
    return !document.is_discarded();
}

bool parseWithCJson(const std::string& text) {
    cJSON* root = cJSON_Parse(text.c_str());
    benchmark::DoNotOptimize(root);
    const bool parsed = root != nullptr;
    cJSON_Delete(root);
    return parsed;
}

bool parseWithRapidJson(const std::string& text) {
    rapidjson::Document document;
    // The tree is freed when `document` goes out of scope, still inside the timed call, as with
    // the other readers.
    document.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(document);
    return !document.HasParseError();
}

using Reader = bool (*)(const std::string& text);

struct NamedReader {
    const char* name;
    Reader parse;
};

// Ours first, then the peers it is measured against.
const NamedReader kReaders[] = {
    {"MqJson", parseWithMq},
    {"CJson", parseWithCJson},
    {"RapidJson", parseWithRapidJson},
    {"Nlohmann", parseWithNlohmann},
};

void parseAll(benchmark::State& state, Reader parse, const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    // Tries every text once before timing: a reader that gives up early on a text would otherwise
    // look fast.
    for (const std::string& text : texts) {
        if (!parse(text)) {
            state.SkipWithError("a document does not parse");
            return;
        }
    }
    for (auto _ : state)
        for (const std::string& text : texts)
            parse(text);
    reportRate(state, bytes);
}

using Documents = const std::vector<std::string>& (*)();

// The documents are made on first use, so that a filtered run skips the work.
void registerReaders(const char* document, Documents texts) {
    for (const NamedReader& reader : kReaders) {
        const std::string name = std::string("BM_") + reader.name + "_" + document;
        // texts() is called inside the benchmark but before the timing loop, so making the
        // documents is not measured.
        benchmark::RegisterBenchmark(name.c_str(), [reader, texts](benchmark::State& state) {
            parseAll(state, reader.parse, texts());
        })->Unit(benchmark::kMillisecond);
    }
}

const std::vector<std::string>& syntheticDocuments() {
    static const std::vector<std::string> texts{syntheticLayout()};
    return texts;
}

const bool kSyntheticBenchmarks = [] {
    registerReaders("SyntheticLayout", syntheticDocuments);
    return true;
}();

// The generated game layouts: beside this program's build tree, or under the
// default build folder when run from the repository.
fs::path layoutFolder() {
    std::error_code error;
    // A program at build/bench/name leads to build/assets/game/json. If the link cannot be read,
    // only the relative folder is tried.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    std::vector<fs::path> candidates;
    if (!error)
        candidates.push_back(program.parent_path().parent_path() / "assets/game/json");
    candidates.push_back("build/assets/game/json");
    for (const fs::path& folder : candidates)
        if (fs::is_directory(folder, error))
            return folder;
    // An empty path tells gameLayouts() that no folder was found.
    return {};
}

std::vector<std::string> readLayouts(const fs::path& folder) {
    std::vector<std::string> texts;
    std::error_code error;
    // Both the start and each step report through `error`, so a folder that cannot be read ends
    // the walk with the texts gathered so far.
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        std::ifstream file(it->path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return texts;
}

// Registered only when the generated layouts are there.
const std::vector<std::string>& gameLayouts() {
    static const std::vector<std::string> layouts = [] {
        const fs::path folder = layoutFolder();
        return folder.empty() ? std::vector<std::string>{} : readLayouts(folder);
    }();
    return layouts;
}

// Whether to register depends on there being layouts, so they are read here at start-up, even in a
// run that filters them out.
const bool kLayoutBenchmarks = [] {
    if (gameLayouts().empty()) {
        std::fprintf(stderr, "json_reader_bench: no generated layouts found, skipped\n");
        return false;
    }
    registerReaders("GameLayouts", gameLayouts);
    return true;
}();

}  // namespace
