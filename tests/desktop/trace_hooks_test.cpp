/*
 * Checks which log lines and scene changes become trace events, using a clock that moves only when
 * a test advances it. The fixture resets the director around each test and captures the trace, and
 * each test installs one hook and compares all captured lines. Since the comparison is exact, an
 * extra event fails a test just as a missing one does.
 */
#include "TraceHooks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScriptWorld.h"
#include "TraceCapture.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/View.h"

namespace {

// Scenes tagged 1 and up are pages; tag 0 stands for a scene without one.
class TaggedPages : public desktop::NullScriptWorld {
  public:
    std::optional<int> pageNumberOf(engine::Scene* scene) override {
        if (scene->getTag() <= 0)
            return std::nullopt;
        return scene->getTag();
    }
};

class TraceHooksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clock and launch time both start at 0, so the t in a trace line equals the milliseconds
        // a test has advanced.
        engine::Clock::useManualTime(0);
        engine::Trace::setLaunchTime(0);
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
    }
    void TearDown() override {
        director().reset();
        // The sink is shared by the whole process and would otherwise stay in place for later
        // tests.
        engine::setLogSink(nullptr);
        engine::Clock::useRealTime();
    }
    static engine::Director& director() { return engine::Director::getInstance(); }

    testsupport::TraceCapture trace_;
};

engine::Scene* sceneTagged(int tag) {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(tag);
    return scene;
}

}  // namespace

TEST_F(TraceHooksTest, ErrorLinesBecomeTraceEventsAndOthersDoNot) {
    desktop::installTracingLogSink();
    engine::Clock::advance(250);
    engine::logError(engine::kLogTag, "Texture: cannot read \"%s\"", "a.png");
    engine::logDebug(engine::kLogTag, "%s", "quiet");
    // The quotes inside the message must come out escaped, or the line would not be valid JSON.
    // The debug line adds nothing.
    EXPECT_EQ(trace_.lines(), std::vector<std::string>{
                                  "{\"t\":250,\"ev\":\"error\",\"what\":\"Texture: cannot read "
                                  "\\\"a.png\\\"\"}"});
}

TEST_F(TraceHooksTest, ScenesWithAPageNumberAreTracedAsTheyEnter) {
    TaggedPages world;
    desktop::traceSceneEntries(world);
    director().runWithScene(sceneTagged(3));
    director().mainLoop(1.0f / 60);
    engine::Clock::advance(1000);
    director().replaceScene(sceneTagged(0));
    director().mainLoop(1.0f / 60);
    director().replaceScene(sceneTagged(5));
    director().mainLoop(1.0f / 60);
    // Page 5 is stamped 1000 although more loops have run by then, because the step given to
    // mainLoop does not move the clock. The scene tagged 0 leaves no line.
    EXPECT_EQ(trace_.lines(),
              (std::vector<std::string>{"{\"t\":0,\"ev\":\"scene\",\"page\":3}",
                                        "{\"t\":1000,\"ev\":\"scene\",\"page\":5}"}));
}
