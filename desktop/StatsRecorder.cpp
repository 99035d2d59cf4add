/*
 * Gathers the figures of each finished frame in second_ and closes it after every kFramesPerSecond
 * frames. Closing adds the page and the resident memory, sends the result to the file and the
 * overlay where these are set, and starts an empty second.
 */
#include "StatsRecorder.h"

#include <cerrno>
#include <cstring>

#include "FrameStep.h"
#include "ProcessMemory.h"
#include "ScriptWorld.h"
#include "StatsOverlay.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RenderStats.h"

namespace desktop {

namespace {

constexpr double kMsPerSecond = 1000;

}  // namespace

StatsRecorder::StatsRecorder(ScriptWorld& world) : world_(world) {
    engine::Director::getInstance().setFrameEndedListener([this] { frameEnded(); });
}

StatsRecorder::~StatsRecorder() {
    // The listener captures this object, so it has to be gone before the members are.
    engine::Director::getInstance().setFrameEndedListener(nullptr);
    if (file_)
        std::fclose(file_);
}

bool StatsRecorder::openFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::logError(engine::kLogTag, "%s: %s: %s", "stats", path.c_str(),
                         std::strerror(errno));
        return false;
    }
    // The old file is closed only once the new one is open, so a failed open leaves the recorder
    // writing where it did.
    if (file_)
        std::fclose(file_);
    file_ = file;
    return true;
}

void StatsRecorder::frameEnded() {
    engine::Director& director = engine::Director::getInstance();
    const engine::FramePhases& phases = director.getLastFramePhases();
    second_.updateMs.add(phases.update * kMsPerSecond);
    second_.visitMs.add(phases.visit * kMsPerSecond);
    second_.submitMs.add(phases.submit * kMsPerSecond);
    const engine::RenderStats drawn = engine::collectRenderStats(director.getRenderer());
    second_.drawCalls.add(drawn.drawCalls);
    second_.quads.add(drawn.quads);
    // Assigned and not added: these are levels, so the last frame's value stands for the second.
    second_.textures = static_cast<std::int64_t>(drawn.textureCount);
    second_.textureBytes = static_cast<std::int64_t>(drawn.textureBytes);
    ++second_.frames;
    if (++frames_ % kFramesPerSecond == 0)
        finishSecond();
}

void StatsRecorder::finishSecond() {
    second_.t = frameStartMs(frames_);
    second_.page = world_.currentPage();
    second_.rssBytes = residentBytes();
    if (file_) {
        const std::string line = statsJsonLine(second_) + "\n";
        std::fputs(line.c_str(), file_);
        // Flushed line by line, so a run that is cut short keeps its finished seconds.
        std::fflush(file_);
    }
    if (overlay_)
        overlay_->setText(statsOverlayText(second_));
    second_ = StatsSecond();
}

}  // namespace desktop
