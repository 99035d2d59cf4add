#pragma once

#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/View.h"

// Each test starts with a fresh director on a 1363 x 768 design and frame.
class DirectorTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
    }
    void TearDown() override { director().reset(); }

    static engine::Director& director() { return engine::Director::getInstance(); }

    // Runs frames of kFrame seconds covering the given time.
    static void runFor(float seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            director().mainLoop(kFrame);
    }
};
