/*
 * Points the engine's global trace at a file in a private temporary folder and reads that file
 * back as lines for a test to compare. The constructor makes the folder, then opens the trace; the
 * destructor undoes both in reverse. Each query rereads the file from the start, so it sees only
 * what has reached the file by then.
 */
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Trace.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

// Empty when no folder could be made.
std::string newFolder() {
    std::string pattern = (fs::temp_directory_path() / "snowpaw_trace_XXXXXX").string();
    // mkdtemp overwrites the X's in place, so on success pattern holds the real folder name.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

const std::string kEventField = "\"ev\":";

// The line from its event field on; the whole line when it has none.
std::string fromEvent(const std::string& line) {
    const std::size_t at = line.find(kEventField);
    return at == std::string::npos ? line : line.substr(at);
}

}  // namespace

TraceCapture::TraceCapture() : folder_(newFolder()) {
    if (folder_.empty()) {
        // ADD_FAILURE doesn't stop the test; path_ stays empty and lines() then returns nothing.
        ADD_FAILURE() << "cannot make a temporary folder for the trace";
        return;
    }
    path_ = folder_ + "/trace.jsonl";
    if (!engine::Trace::open(path_))
        ADD_FAILURE() << "cannot open the trace file " << path_;
}

TraceCapture::~TraceCapture() {
    engine::Trace::close();
    if (folder_.empty())
        return;
    std::error_code error;
    // The error_code overload reports failure without throwing a filesystem_error out of the
    // destructor.
    fs::remove_all(folder_, error);
}

std::vector<std::string> TraceCapture::lines() const {
    std::ifstream in(path_);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> TraceCapture::events() const {
    std::vector<std::string> out;
    for (const std::string& line : lines())
        out.push_back(fromEvent(line));
    return out;
}

std::vector<std::string> TraceCapture::events(const std::string& kind) const {
    // Matching field and kind together ignores the kind's text elsewhere in a line.
    const std::string marker = kEventField + engine::Trace::quoteJson(kind);
    std::vector<std::string> out;
    for (const std::string& line : lines()) {
        if (line.find(marker) != std::string::npos)
            out.push_back(fromEvent(line));
    }
    return out;
}

}  // namespace testsupport
