/*
 * Tests particle emitters at two levels: how a system emits, moves and retires particles as time
 * passes, and how an emitter description read from a property list becomes a configuration and a
 * texture. The first group adds a system to a running scene and lets runFor advance it, so its
 * expectations allow for frame-sized errors. The second group writes plists and pictures into a
 * temporary folder made anew for each test and loads them from there. Error messages are captured
 * by the fixture's log sink, and table-driven file tests clear them between cases to tie each
 * message to its input.
 */
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/Base64.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Random48.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// A gravity emitter with no variance and nothing pulling its particles.
ParticleEmitterConfig steady(float rate, float life) {
    ParticleEmitterConfig c;
    // Far more than the rates used with it can fill, so the rate decides the count unless a test
    // lowers the total.
    c.totalParticles = 10000;
    c.emissionRate = rate;
    c.life = life;
    c.startSize = 4;
    return c;
}

class ParticleSystemTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // A fixed seed makes the variances draw the same values on every run, so a failure can be
        // repeated.
        random48().seed(20130501);
        scene = Scene::create();
        director().runWithScene(scene);
        // Keeps only errors, so lesser messages don't disturb checks that the list is empty. The
        // lambda holds this, so the sink has to be cleared before the fixture goes.
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    void TearDown() override {
        setLogSink(nullptr);
        DirectorTest::TearDown();
    }

    // Puts the system under the given parent, or under the scene when there is none, so that
    // runFor advances it with the running scene. The tree holds the system; a test that lets it be
    // removed and still uses the pointer must retain it first.
    ParticleSystem* addSystem(const ParticleEmitterConfig& config, Node* parent = nullptr) {
        ParticleSystem* system = ParticleSystem::createWithTotalParticles(config.totalParticles);
        system->setConfig(config);
        (parent ? parent : scene)->addChild(system);
        return system;
    }

    // World positions of every live particle.
    static std::vector<Point> worldPositions(const ParticleSystem* system) {
        std::vector<Point> positions;
        for (std::size_t i = 0; i < system->getParticleCount(); ++i)
            positions.push_back(system->convertToWorldSpace(system->getParticlePosition(i)));
        return positions;
    }

    Scene* scene = nullptr;
    std::vector<std::string> errors;
};

TEST_F(ParticleSystemTest, EmitsRateTimesElapsedTime) {
    struct Case {
        float rate;
        float seconds;
    };
    // With a life of 100 s nothing dies meanwhile, so the count is what was emitted: 7 per second
    // for 2 s gives 14. One particle of slack covers the fraction still owed at the last frame.
    for (const Case& c : {Case{10, 1}, Case{30, 0.5f}, Case{7, 2}, Case{120, 0.25f}}) {
        SCOPED_TRACE(c.rate);
        ParticleSystem* system = addSystem(steady(c.rate, 100));
        runFor(c.seconds);
        EXPECT_NEAR(static_cast<float>(system->getParticleCount()), c.rate * c.seconds, 1.0f);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanTheTotal) {
    ParticleEmitterConfig config = steady(600, 100);
    config.totalParticles = 25;
    ParticleSystem* system = addSystem(config);
    runFor(1);
    EXPECT_EQ(system->getParticleCount(), 25u);
    EXPECT_TRUE(system->isFull());
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLife) {
    ParticleEmitterConfig config = steady(60, 0.5f);
    config.lifeVar = 0.1f;
    // 60 per second for 0.25 s makes 15 particles, each living between 0.4 and 0.6 s.
    config.duration = 0.25f;
    ParticleSystem* system = addSystem(config);

    runFor(0.3f);
    EXPECT_FALSE(system->isActive());
    const std::size_t emitted = system->getParticleCount();
    EXPECT_NEAR(static_cast<float>(emitted), 15, 1);
    for (const Particle& p : system->getParticles())
        EXPECT_LE(p.timeToLive, 0.6f);
    // The oldest is 0.35 s old and the shortest life is 0.4 s.
    runFor(0.05f);
    EXPECT_EQ(system->getParticleCount(), emitted);

    // The youngest was born by 0.25 s and lives at most 0.6 s.
    runFor(0.6f);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StoppedSystemRemovesItselfAfterItsLastParticle) {
    for (bool autoRemove : {true, false}) {
        SCOPED_TRACE(autoRemove);
        ParticleSystem* system = addSystem(steady(20, 1));
        // Automatic removal would drop the scene's reference and leave the pointer dangling; the
        // extra one lets the loop look at the system afterwards.
        system->retain();
        system->setAutoRemoveOnFinish(autoRemove);
        runFor(0.5f);
        system->stopSystem();
        EXPECT_FALSE(system->isActive());
        const std::size_t live = system->getParticleCount();
        ASSERT_GT(live, 0u);

        // The oldest particle is then about 0.7 s into its 1 s life, so none may vanish, and the
        // system has to stay in the scene while some are alive.
        runFor(0.2f);
        EXPECT_EQ(system->getParticleCount(), live);
        EXPECT_EQ(system->getParent(), scene);

        runFor(1);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent() == nullptr, autoRemove);
        system->removeFromParent();
        system->release();
    }
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, ResetRestartsEmissionWithoutTheLiveParticles) {
    // A life of 5 s outlasts the test, so only the reset can bring the count to zero.
    ParticleEmitterConfig config = steady(20, 5);
    config.duration = 0.5f;
    ParticleSystem* system = addSystem(config);
    runFor(1);
    ASSERT_FALSE(system->isActive());
    ASSERT_GT(system->getParticleCount(), 0u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getElapsed(), 0);

    runFor(0.25f);
    EXPECT_NEAR(static_cast<float>(system->getParticleCount()), 5, 1);
    EXPECT_TRUE(system->isActive());
    runFor(0.5f);
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    // How far a live particle shifts in the world for each move: Free ones stay put, Relative ones
    // follow the parent but not the emitter, Grouped ones follow both.
    struct Case {
        ParticlePositionType type;
        Point shiftWhenEmitterMoves;
        Point shiftWhenParentMoves;
    };
    const Point emitterMove(200, 0);
    const Point parentMove(0, 50);
    const std::vector<Case> cases = {
        {ParticlePositionType::Free, Point(), Point()},
        {ParticlePositionType::Relative, Point(), parentMove},
        {ParticlePositionType::Grouped, emitterMove, parentMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node* parent = Node::create();
        parent->setPosition(30, 40);
        scene->addChild(parent);
        ParticleEmitterConfig config = steady(30, 10);
        config.positionType = c.type;
        config.posVar = Point(20, 20);
        ParticleSystem* system = addSystem(config, parent);
        system->setPosition(100, 100);
        runFor(0.2f);
        // No births from here on, and a life of 10 s rules out deaths, so index i means the same
        // particle in before and after.
        system->stopSystem();
        const std::vector<Point> before = worldPositions(system);
        ASSERT_FALSE(before.empty());
        // Born where the emitter is, within the position variance.
        const Point emitterInWorld = system->convertToWorldSpace(Point());
        for (const Point& point : before)
            EXPECT_TRUE(point.fuzzyEquals(emitterInWorld, 20));

        system->setPosition(system->getPosition() + emitterMove);
        runFor(0.05f);
        std::vector<Point> after = worldPositions(system);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i].fuzzyEquals(before[i] + c.shiftWhenEmitterMoves, 1e-3f));

        // No frame runs between this move and the next reading, so a Free particle stays put only
        // if its position is worked out against the parent's current transform when it is asked
        // for.
        parent->setPosition(parent->getPosition() + parentMove);
        after = worldPositions(system);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i].fuzzyEquals(
                before[i] + c.shiftWhenEmitterMoves + c.shiftWhenParentMoves, 1e-3f));
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, GravityModeMovesAlongSpeedAndGravity) {
    struct Case {
        float speed;
        float angle;
        Point gravity;
        Point afterOneSecond;
    };
    // Gravity integrates in frame steps, so it overshoots 1/2 g t^2 by about 1/2 g t dt.
    const std::vector<Case> cases = {
        {0, 0, Point(0, -100), Point(0, -50)}, {0, 0, Point(80, 0), Point(40, 0)},
        {50, 90, Point(), Point(0, 50)},       {30, 180, Point(), Point(-30, 0)},
        {40, 0, Point(0, 60), Point(40, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ParticleEmitterConfig config = steady(1000, 10);
        // A total of 1 with 1000 per second gives a single particle born almost at once, so its
        // age is close to the time run.
        config.totalParticles = 1;
        config.speed = c.speed;
        config.angle = c.angle;
        config.gravity = c.gravity;
        ParticleSystem* system = addSystem(config);
        runFor(1);
        ASSERT_EQ(system->getParticleCount(), 1u);
        const Point moved = system->getParticlePosition(0);
        // In the last case speed 40 along angle 0 gives x = 40, and gravity 60 gives y = 60 / 2 =
        // 30. At 60 frames a second the overshoot for gravity 100 would be 50 / 60, about 0.83,
        // still within the tolerance.
        EXPECT_NEAR(moved.x, c.afterOneSecond.x, 1.0f);
        EXPECT_NEAR(moved.y, c.afterOneSecond.y, 1.0f);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadiusModeParticlesCircleAtTheirRadius) {
    ParticleEmitterConfig config = steady(1000, 10);
    config.totalParticles = 1;
    config.mode = ParticleEmitterMode::Radius;
    config.startRadius = 40;
    config.rotatePerSecond = 90;
    ParticleSystem* system = addSystem(config);
    system->setPosition(300, 200);

    // It starts at -radius * (cos 0, sin 0) and turns a quarter every second.
    const std::vector<Point> expected = {Point(0, -40), Point(40, 0), Point(0, 40)};
    // Each turn checks one second later: -40 * (cos 90, sin 90) = (0, -40), then 180 degrees gives
    // (40, 0) and 270 gives (0, 40). The points are in the system's own space, so its place at
    // (300, 200) does not enter.
    for (const Point& point : expected) {
        runFor(1);
        const Point at = system->getParticlePosition(0);
        EXPECT_NEAR(at.length(), 40, 1e-3f);
        EXPECT_NEAR(at.x, point.x, 0.01f);
        EXPECT_NEAR(at.y, point.y, 0.01f);
    }
}

TEST_F(ParticleSystemTest, RadiusModeMovesFromStartToEndRadiusOverTheLife) {
    ParticleEmitterConfig config = steady(1000, 2);
    config.totalParticles = 1;
    config.mode = ParticleEmitterMode::Radius;
    config.startRadius = 40;
    config.endRadius = 0;
    config.rotatePerSecond = 180;
    ParticleSystem* system = addSystem(config);
    runFor(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    EXPECT_NEAR(system->getParticlePosition(0).length(), 20, 0.5f);
}

TEST_F(ParticleSystemTest, SizeColourAndSpinMoveFromStartToEnd) {
    ParticleEmitterConfig config = steady(1000, 2);
    config.totalParticles = 1;
    config.startSize = 10;
    config.endSize = 30;
    config.startColor = Color4F(1, 0, 0, 1);
    config.endColor = Color4F(0, 0, 1, 0);
    config.startSpin = 0;
    config.endSpin = 90;
    ParticleSystem* system = addSystem(config);
    runFor(1);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Particle& p = system->getParticles()[0];
    // One second is half of the 2 s life, so each value is halfway: size (10 + 30) / 2 = 20, red 1
    // to 0 at 0.5, spin 0 to 90 at 45.
    EXPECT_NEAR(p.size, 20, 0.5f);
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.rotation, 45, 1);

    config.endSize = kParticleStartSizeEqualToEndSize;
    system->setConfig(config);
    // The living particle was set up under the old sizes, so it has to go; the next one keeps its
    // start size of 10 throughout, which is why the check needs no allowance for its age.
    system->resetSystem();
    runFor(1);
    EXPECT_FLOAT_EQ(system->getParticles()[0].size, 10);
}

// --- particle files ---

std::vector<std::uint8_t> gzipped(const std::vector<std::uint8_t>& bytes) {
    z_stream stream{};
    // 15 asks for the largest window and the added 16 makes zlib write a gzip header and trailer
    // instead of its own.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    // deflateBound needs the initialised stream and gives the worst case for one call, so the
    // single Z_FINISH below can end the stream without a loop.
    std::vector<std::uint8_t> out(deflateBound(&stream, bytes.size()) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class ParticleFileTest : public ParticleSystemTest {
  protected:
    void SetUp() override {
        ParticleSystemTest::SetUp();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "particle_file_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        ParticleSystemTest::TearDown();
        // Comes after the base tear-down, because textures held by systems in the scenes count as
        // used until those are gone.
        TextureCache::getInstance().removeUnusedTextures();
        std::error_code error;
        fs::remove_all(folder, error);
    }

    static std::vector<std::uint8_t> pngBytes(int width, int height) {
        Image* image = Image::create();
        EXPECT_TRUE(image->initWithSize(width, height));
        image->setPixel(0, 0, Color4B(255, 255, 255, 255));
        return image->encode(ImageFormat::Png);
    }

    std::string write(const std::string& relative, const ValueMap& dict) {
        const std::string path = folder + "/" + relative;
        fs::create_directories(fs::path(path).parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << writePropertyList(Value(dict));
        return path;
    }

    // Has no emissionRate, no texture keys and only some colour channels, so loading it also runs
    // the defaults; tests add or overwrite keys in their own copy.
    static ValueMap fireDictionary() {
        return {
            {"maxParticles", 40},
            {"duration", -1.0},
            {"emitterType", 0},
            {"positionType", 2},
            {"angle", 90.0},
            {"angleVariance", 10.0},
            {"speed", 60.0},
            {"speedVariance", 5.0},
            {"gravityx", 0.0},
            {"gravityy", -20.0},
            {"radialAcceleration", 1.5},
            {"radialAccelVariance", 0.5},
            {"tangentialAcceleration", -2.0},
            {"tangentialAccelVariance", 0.25},
            {"sourcePositionVariancex", 7.0},
            {"sourcePositionVariancey", 3.0},
            {"particleLifespan", 2.0},
            {"particleLifespanVariance", 0.5},
            {"startParticleSize", 32.0},
            {"startParticleSizeVariance", 4.0},
            {"finishParticleSize", -1.0},
            {"finishParticleSizeVariance", 0.0},
            {"startColorRed", 1.0},
            {"startColorGreen", 0.5},
            {"startColorBlue", 0.25},
            {"startColorAlpha", 1.0},
            {"startColorVarianceRed", 0.1},
            {"finishColorAlpha", 0.0},
            {"rotationStart", 10.0},
            {"rotationEndVariance", 30.0},
            {"blendFuncSource", 770},
            {"blendFuncDestination", 771},
        };
    }

    std::string folder;
};

// Missing keys show their defaults here: absent start variance channels read as 0, absent finish
// colour channels as 1. The derived rate is the total over the life, 40 / 2 = 20 per second.
TEST_F(ParticleFileTest, ReadsTheEmitterKeys) {
    const ParticleEmitterConfig c = ParticleEmitterConfig::fromDictionary(fireDictionary(), "fire");
    EXPECT_EQ(c.totalParticles, 40u);
    EXPECT_EQ(c.duration, kParticleDurationInfinity);
    EXPECT_EQ(c.mode, ParticleEmitterMode::Gravity);
    EXPECT_EQ(c.positionType, ParticlePositionType::Grouped);
    EXPECT_EQ(c.angle, 90);
    EXPECT_EQ(c.angleVar, 10);
    EXPECT_EQ(c.speed, 60);
    EXPECT_EQ(c.speedVar, 5);
    EXPECT_EQ(c.gravity, Point(0, -20));
    EXPECT_EQ(c.radialAccel, 1.5f);
    EXPECT_EQ(c.radialAccelVar, 0.5f);
    EXPECT_EQ(c.tangentialAccel, -2);
    EXPECT_EQ(c.tangentialAccelVar, 0.25f);
    EXPECT_EQ(c.posVar, Point(7, 3));
    EXPECT_EQ(c.life, 2);
    EXPECT_EQ(c.lifeVar, 0.5f);
    EXPECT_EQ(c.startSize, 32);
    EXPECT_EQ(c.startSizeVar, 4);
    // The file's -1 is passed on as the marker for a size that stays at its start value.
    EXPECT_EQ(c.endSize, kParticleStartSizeEqualToEndSize);
    EXPECT_EQ(c.startColor, Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(c.startColorVar, Color4F(0.1f, 0, 0, 0));
    EXPECT_EQ(c.endColor, Color4F(1, 1, 1, 0));
    EXPECT_EQ(c.startSpin, 10);
    EXPECT_EQ(c.endSpinVar, 30);
    // No emissionRate: enough to keep the emitter full.
    EXPECT_EQ(c.emissionRate, 20);
    EXPECT_EQ(c.blendFunc, BlendFunc::premultiplied());

    // Starts from the same values and turns the mode to radius: maxRadius is where particles start
    // and minRadius where they end. The explicit emissionRate replaces the derived 20.
    ValueMap radial = fireDictionary();
    radial["emitterType"] = 1;
    radial["maxRadius"] = 100.0;
    radial["maxRadiusVariance"] = 10.0;
    radial["minRadius"] = 5.0;
    radial["minRadiusVariance"] = 1.0;
    radial["rotatePerSecond"] = 45.0;
    radial["rotatePerSecondVariance"] = 15.0;
    radial["emissionRate"] = 12.5;
    const ParticleEmitterConfig r = ParticleEmitterConfig::fromDictionary(radial, "radial");
    EXPECT_EQ(r.mode, ParticleEmitterMode::Radius);
    EXPECT_EQ(r.startRadius, 100);
    EXPECT_EQ(r.startRadiusVar, 10);
    EXPECT_EQ(r.endRadius, 5);
    EXPECT_EQ(r.endRadiusVar, 1);
    EXPECT_EQ(r.rotatePerSecond, 45);
    EXPECT_EQ(r.rotatePerSecondVar, 15);
    EXPECT_EQ(r.emissionRate, 12.5f);
    EXPECT_TRUE(errors.empty());
}

// A pair falls back to premultiplied in two ways: silently when both keys are absent, and with an
// error when one is unknown or only one of the two is given.
TEST_F(ParticleFileTest, BlendFactorsFromTheFile) {
    struct Case {
        Value src;
        Value dst;
        BlendFunc expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        // Straight alpha becomes its premultiplied form; other pairs are kept.
        {770, 771, BlendFunc::premultiplied(), false},
        {770, 1, BlendFunc::additive(), false},
        {1, 1, {BlendFactor::One, BlendFactor::One}, false},
        {774, 0, {BlendFactor::DstColor, BlendFactor::Zero}, false},
        {Value(), Value(), BlendFunc::premultiplied(), false},
        {5000, 1, BlendFunc::premultiplied(), true},
        {770, Value(), BlendFunc::premultiplied(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src.asString() + "/" + c.dst.asString());
        errors.clear();
        ValueMap dict{{"maxParticles", 1}};
        if (!c.src.isNull())
            dict["blendFuncSource"] = c.src;
        if (!c.dst.isNull())
            dict["blendFuncDestination"] = c.dst;
        EXPECT_EQ(ParticleEmitterConfig::fromDictionary(dict, "blend").blendFunc, c.expected);
        EXPECT_EQ(errors.empty(), !c.logged);
    }
}

// A damaged count must not make an emitter ask for gigabytes: it is held to
// the most an emitter can hold, with a line naming the file.
TEST_F(ParticleFileTest, HugeParticleCountsAreHeldToTheMost) {
    struct Case {
        Value maxParticles;
        unsigned int expected;
        bool logged;
    };
    // The limit itself passes without a message and one more is the first to be logged. 1e12 does
    // not fit in 32 bits, so it has to be held before it is narrowed to the count's type.
    const std::vector<Case> cases = {
        {290, 290, false},
        {kMostParticles, kMostParticles, false},
        {kMostParticles + 1, kMostParticles, true},
        {100000000, kMostParticles, true},
        {1e12, kMostParticles, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxParticles.asString());
        errors.clear();
        ValueMap dict = fireDictionary();
        dict["maxParticles"] = c.maxParticles;
        // 1e9 per second for 0.1 s asks for 1e8 particles, a number the table itself shows to be
        // over the limit, so one update fills the emitter.
        dict["emissionRate"] = 1e9;
        const std::string plist = write("crowd.plist", dict);
        ParticleSystem* system = ParticleSystem::create(plist);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTotalParticles(), c.expected);
        std::vector<std::string> countLines;
        for (const std::string& line : errors) {
            if (line.find("maxParticles") != std::string::npos)
                countLines.push_back(line);
        }
        EXPECT_EQ(countLines.size(), c.logged ? 1u : 0u);
        if (c.logged && !countLines.empty()) {
            EXPECT_NE(countLines[0].find(plist), std::string::npos) << countLines[0];
        }
        system->update(0.1f);
        EXPECT_EQ(system->getParticleCount(), c.expected);
    }
}

TEST_F(ParticleFileTest, TextureFromTheFolderOrFromEmbeddedData) {
    const std::vector<std::uint8_t> png = pngBytes(6, 3);
    const std::string plainData = base64Encode(png.data(), png.size());
    const std::vector<std::uint8_t> packed = gzipped(png);
    const std::string gzipData = base64Encode(packed.data(), packed.size());
    fs::create_directories(folder + "/fx");
    // The file is 5 wide and the embedded picture 6, so the width alone shows which source was
    // used.
    Image* file = Image::create();
    ASSERT_TRUE(file->initWithSize(5, 5));
    ASSERT_TRUE(file->saveToFile(folder + "/fx/spark.png"));

    struct Case {
        const char* name;
        std::string textureFileName;
        std::string textureImageData;
        int width;  // 0: no texture
    };
    const std::vector<Case> cases = {
        {"file beside the plist", "spark.png", "", 5},
        {"file wins over data", "spark.png", plainData, 5},
        {"plain base64 PNG", "missing.png", plainData, 6},
        {"gzip base64 PNG", "", gzipData, 6},
        {"undecodable data", "", "bm90IGFuIGltYWdl", 0},
        {"nothing", "missing.png", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ValueMap dict = fireDictionary();
        dict["textureFileName"] = c.textureFileName;
        dict["textureImageData"] = c.textureImageData;
        // The plist is in fx, so the bare name spark.png is found only when it is looked up beside
        // the plist. Each case writes over the same path, so an earlier reading must not be
        // reused.
        ParticleSystem* system = ParticleSystem::create(write("fx/effect.plist", dict));
        ASSERT_NE(system, nullptr);
        Texture2D* texture = system->getTexture();
        if (c.width == 0) {
            EXPECT_EQ(texture, nullptr);
            EXPECT_FALSE(errors.empty());
        } else {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->getPixelsWide(), c.width);
            EXPECT_TRUE(errors.empty());
        }
    }
}

// A texture that is there but damaged is told apart from one that is missing,
// in the emitter's own line naming its file.
TEST_F(ParticleFileTest, DamagedTexturesAreReportedAsDamaged) {
    const std::vector<std::uint8_t> png = pngBytes(6, 3);
    std::vector<std::uint8_t> cutShort = gzipped(png);
    // The gzip header survives but the compressed stream breaks off, so inflating starts and
    // cannot finish.
    cutShort.resize(cutShort.size() / 2);
    const std::vector<std::uint8_t> notAPicture = gzipped({'s', 'n', 'o', 'w'});
    // The 8 byte signature and the 25 byte header chunk are whole in 40 bytes; the picture data is
    // not.
    std::vector<std::uint8_t> brokenPicture(png.begin(), png.begin() + 40);
    fs::create_directories(folder + "/fx");
    std::ofstream(folder + "/fx/torn.png", std::ios::binary) << "not a picture at all";

    struct Case {
        const char* name;
        std::string textureFileName;
        std::string textureImageData;
        const char* expected;  // in the emitter's line
    };
    const std::vector<Case> cases = {
        {"gzip cut short", "", base64Encode(cutShort.data(), cutShort.size()), "damaged"},
        {"inflates to no picture", "", base64Encode(notAPicture.data(), notAPicture.size()),
         "damaged"},
        {"picture cut short", "", base64Encode(brokenPicture.data(), brokenPicture.size()),
         "damaged"},
        {"not base64", "", "***", "damaged"},
        {"damaged file", "torn.png", "", "texture file 'torn.png' is damaged"},
        {"missing file, damaged data", "gone.png", base64Encode(cutShort.data(), cutShort.size()),
         "texture file 'gone.png' is missing"},
        {"missing file", "gone.png", "", "texture file 'gone.png' is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ValueMap dict = fireDictionary();
        dict["textureFileName"] = c.textureFileName;
        dict["textureImageData"] = c.textureImageData;
        const std::string plist = write("fx/effect.plist", dict);
        ParticleSystem* system = ParticleSystem::create(plist);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->getTexture(), nullptr);
        ASSERT_FALSE(errors.empty());
        // The layers below may log their own lines first, so the emitter's is taken as the last
        // one.
        const std::string& line = errors.back();
        EXPECT_NE(line.find(plist), std::string::npos) << line;
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        if (!c.textureImageData.empty()) {
            EXPECT_NE(line.find("embedded texture is damaged"), std::string::npos) << line;
        }
    }
}

TEST_F(ParticleFileTest, UnreadableFilesCreateNothing) {
    ValueMap empty = fireDictionary();
    // This file is there and parses, but an emitter that can hold no particles is turned down like
    // an absent one: create gives null and an error is logged.
    empty["maxParticles"] = 0;
    for (const std::string& path : {folder + "/absent.plist", write("empty.plist", empty)}) {
        SCOPED_TRACE(path);
        errors.clear();
        EXPECT_EQ(ParticleSystem::create(path), nullptr);
        EXPECT_FALSE(errors.empty());
    }
}

}  // namespace
}  // namespace engine
