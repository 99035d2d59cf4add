#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "audio/ConfigDataTemplate.h"
#include "audio/SoundTemplate.h"
#include "engine/RecordingAudioEngine.h"
#include "toolkit/Common.h"

// A fresh process with a recording audio engine and game time on a manual clock.
class SoundTest : public ::testing::Test {
  protected:
    using Table = ConfigDataTemplate<SoundTemplate>;
    static constexpr unsigned int kNoEffect = MqAudioControllerT<SoundTemplate>::kNoEffect;

    engine::RecordingAudioEngine& audio() { return sandbox.audio(); }
    std::vector<std::string> played() { return audio().playedEffectFiles(); }

    int count(engine::AudioCall::Kind kind) {
        int n = 0;
        for (const engine::AudioCall& call : audio().calls())
            n += call.kind == kind ? 1 : 0;
        return n;
    }

    // A row the shipped table has no use for, e.g. one with a play mode.
    static void addRow(const SoundTemplate& row) {
        Table::Tem(row.name);
        Table::mapdata.erase(row.name);
        Table::mapdata.emplace(row.name, row);
    }

    testsupport::GameSandbox sandbox;
    testsupport::GameTime time;
};
