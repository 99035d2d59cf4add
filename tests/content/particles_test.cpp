/*
 * Checks the particle emitters shared by the games, from their files to what they draw. The
 * fixture sets up a 1363 by 768 window, a fixed random seed and a running scene, and collects
 * logged errors; its tests then load each emitter and step the director frame by frame to watch
 * particles appear, spread and end. A separate test generates the files twice and compares the
 * bytes. The last one renders fireworks through the headless GL fixture and counts bright points.
 * Asset root, director and log sink are shared by the process, so the fixture resets or restores
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "HeadlessGL.h"
#include "ScratchFolder.h"
#include "Sections.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyList.h"
#include "engine/Random48.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60;

// Every emitter the game names, and whether it runs until stopped (snowfall,
// water, the wand, the dryer) or is a burst that ends by itself.
struct SharedEmitter {
    const char* plist;
    // Compared with the sign of the emitter's duration: below zero means it runs until stopped.
    bool looping;
};

const std::vector<SharedEmitter> kEmitters = {
    {"particles/snow1.plist", true},      {"particles/snow.plist", true},
    {"particles/fireworks.plist", false}, {"particles/magic.plist", false},
    {"particles/eat.plist", false},       {"particles/balloon.plist", false},
    {"particles/flower.plist", true},     {"particles/watershot.plist", true},
    {"particles/shower1.plist", true},    {"particles/dryer.plist", true},
};

class SharedParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot = engine::FileUtils::getInstance().getAssetRoot();
        engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
        // A fixed seed gives the same particles on each run, so the limits on counts and positions
        // do not pass or fail by chance.
        engine::random48().seed(1363768);
        scene = engine::Scene::create();
        director().runWithScene(scene);
        director().mainLoop(kFrame);
        // Installed last, so errors logged during the setup itself are not collected. The sink
        // captures this and must be removed before the fixture goes away.
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(message);
            });
    }
    // The sink goes first because it writes to errors, which is destroyed with the fixture. The
    // saved asset root is put back so that later tests do not read from this one.
    void TearDown() override {
        engine::setLogSink(nullptr);
        director().reset();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setAssetRoot(savedRoot);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    static void runFor(float seconds) {
        // The half rounds to the nearest frame count: 4 seconds are 240 frames, even if the float
        // division lands just below.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            director().mainLoop(kFrame);
    }

    engine::Scene* scene = nullptr;
    std::string savedRoot;
    std::vector<std::string> errors;
};

TEST_F(SharedParticlesTest, EveryEmitterLoadsWithItsTextureFile) {
    for (const SharedEmitter& emitter : kEmitters) {
        SCOPED_TRACE(emitter.plist);
        // Reads the file apart from the particle system, to make sure that a texture is named and
        // that its file lies in the particles folder.
        const engine::ValueMap dict = engine::readPropertyListFile(emitter.plist);
        ASSERT_FALSE(dict.empty());
        const std::string texture = engine::valueForKey(dict, "textureFileName").asString();
        ASSERT_FALSE(texture.empty());
        EXPECT_TRUE(fs::exists(fs::path(SNOWPAW_ASSET_ROOT) / "particles" / texture));
        engine::ParticleSystem* system = engine::ParticleSystem::create(emitter.plist);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->getTexture(), nullptr);
        EXPECT_GT(system->getTexture()->getPixelsWide(), 8);
        EXPECT_EQ(system->getDuration() < 0, emitter.looping);
    }
    // The message is only built when the check fails, so front is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SharedParticlesTest, EmittersEmitAndBurstsEndByThemselves) {
    for (const SharedEmitter& emitter : kEmitters) {
        SCOPED_TRACE(emitter.plist);
        engine::ParticleSystem* system = engine::ParticleSystem::create(emitter.plist);
        ASSERT_NE(system, nullptr);
        system->setPosition(engine::Point(682, 384));
        // Set on looping emitters as well: they must still be in the scene after 11 seconds, which
        // shows that they never finished.
        system->setAutoRemoveOnFinish(true);
        // A finished burst removes itself from the scene, which drops the scene's reference. This
        // extra one keeps the pointer usable for the checks afterwards and is given back by the
        // release at the end of the loop.
        system->retain();
        scene->addChild(system);
        std::size_t most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            director().mainLoop(kFrame);
            // Keeps the peak, since a burst may already be fading when the 60 frames are over.
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_GT(most, 10u);
        if (emitter.looping) {
            EXPECT_TRUE(system->isActive());
            EXPECT_GT(system->getParticleCount(), 0u);
            // Still snowing, spraying or sparkling much later.
            runFor(10);
            EXPECT_GT(system->getParticleCount(), 0u);
            EXPECT_EQ(system->getParent(), scene);
            // Looping emitters do not leave by themselves, so each is taken out before the next
            // one is tried.
            system->removeFromParent();
        } else {
            // A burst is over, and gone from the scene, within a few seconds.
            runFor(4);
            EXPECT_FALSE(system->isActive());
            EXPECT_EQ(system->getParticleCount(), 0u);
            EXPECT_EQ(system->getParent(), nullptr);
        }
        system->release();
    }
}

TEST_F(SharedParticlesTest, SnowCoversTheWholeWidthAndFallsToTheBottom) {
    for (const char* plist : {"particles/snow1.plist", "particles/snow.plist"}) {
        SCOPED_TRACE(plist);
        engine::ParticleSystem* system = engine::ParticleSystem::create(plist);
        ASSERT_NE(system, nullptr);
        // Placed as the scenes place it: the top middle of the window.
        system->setPosition(engine::Point(682, 768));
        scene->addChild(system);
        // 14 seconds, or 840 frames, give the first flakes time to cross the height of the window.
        runFor(14);
        // The starting values lie far beyond the window on the wrong side, so with no particles at
        // all the three checks fail.
        float left = 1e9f, right = -1e9f, lowest = 1e9f;
        for (std::size_t i = 0; i < system->getParticleCount(); ++i) {
            // Positions are converted to world space so that they can be compared with the
            // window's edges.
            const engine::Point p = system->convertToWorldSpace(system->getParticlePosition(i));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            lowest = std::min(lowest, p.y);
        }
        EXPECT_LT(left, 100);
        EXPECT_GT(right, 1263);
        EXPECT_LT(lowest, 50);
        system->removeFromParent();
    }
}

TEST(SharedParticlesOutputTest, TwoRunsWriteTheSameBytes) {
    const testsupport::ScratchFolder scratch("shared-particles");
    const fs::path& base = scratch.path();
    for (const char* run : {"a", "b"}) {
        content::AssetWriter writer((base / run).string());
        content::writeSharedParticles(writer);
        EXPECT_FALSE(writer.hasFailed());
        const std::vector<std::string> paths = writer.writtenPaths();
        // A set drops repeats, so a smaller size than the list's means that a path was written
        // more than once.
        EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size())
            << "a file was written twice";
    }
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base / "a")) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        // The same relative path in the other run. If there is no such file, its stream reads as
        // empty and differs from any file with content.
        const fs::path other = base / "b" / fs::relative(entry.path(), base / "a");
        // Binary mode keeps line endings from being translated, so the bytes themselves are
        // compared.
        std::ifstream a(entry.path(), std::ios::binary);
        std::ifstream b(other, std::ios::binary);
        const std::string bytesA{std::istreambuf_iterator<char>(a), {}};
        const std::string bytesB{std::istreambuf_iterator<char>(b), {}};
        EXPECT_EQ(bytesA, bytesB) << entry.path();
    }
    // One plist for each of the ten emitters and at least one texture, so no fewer than 11 files;
    // this also catches runs that wrote nothing.
    EXPECT_GE(files, kEmitters.size() + 1);
}

// Adds nothing to HeadlessGLTest but a suite name of its own.
class SharedParticlesDrawingTest : public testsupport::HeadlessGLTest {};

TEST_F(SharedParticlesDrawingTest, FireworksLightUpTheMiddleOfTheScreen) {
    const std::string savedRoot = engine::FileUtils::getInstance().getAssetRoot();
    engine::FileUtils::getInstance().setAssetRoot(SNOWPAW_ASSET_ROOT);
    engine::random48().seed(2013);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    engine::ParticleSystem* fireworks = engine::ParticleSystem::create("particles/fireworks.plist");
    ASSERT_NE(fireworks, nullptr);
    // Where the games set them off: the bottom middle.
    fireworks->setPosition(engine::Point(682, -100));
    scene->addChild(fireworks);
    // 50 frames are about 0.83 seconds, when the burst set off below the window must have reached
    // its middle.
    for (int i = 0; i < 50; ++i)
        engine::Director::getInstance().mainLoop(kFrame);
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    int lit = 0;
    // Probes every fourth point, 300 to either side of x 682: 150 columns by 125 rows, 18750
    // points, of which more than 50 must have red above 80.
    for (int y = 100; y < 600; y += 4)
        for (int x = 382; x < 982; x += 4)
            lit += testsupport::probe(frame, static_cast<float>(x), static_cast<float>(y)).r > 80;
    EXPECT_GT(lit, 50);
    engine::FileUtils::getInstance().setAssetRoot(savedRoot);
}

}  // namespace
