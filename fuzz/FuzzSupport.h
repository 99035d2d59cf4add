#pragma once

#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace fuzz {

// Bad input is the point of fuzzing: its log lines would drown the output and
// slow every run, so they are formatted and dropped.
inline void silenceLogs() {
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
}

// What one input autoreleased is let go before the next, as a frame end would.
inline void endIteration() {
    engine::AutoreleasePool::getInstance().clear();
}

}  // namespace fuzz
