/*
 * Drives ZyButton with simulated taps and a stepped clock, checking click callbacks, sounds, scale
 * animations and the title label. The shared fixture installs a recording audio engine and an
 * event log, so a test taps, advances time and then reads what both have collected. The click
 * effect and sound name are class-wide settings that outlive a test, so tests change them before
 * creating a button and teardown puts them back. Two parameterised suites run one body over a
 * table of click effects and one of idle effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "ToolkitTest.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/RecordingAudioEngine.h"
#include "toolkit/ZyButton.h"

using engine::Point;
using testsupport::tap;

namespace {

const Point kCentre(400, 300);
constexpr const char* kClickSoundFile = "sound/button.mp3";

class ZyButtonTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        // Ownership moves to AudioEngine on the next line, so this plain pointer is taken first;
        // it is for reading the plays and must not be used once teardown replaces the instance.
        audio = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        ZyUtils::addEffect("button", kClickSoundFile);
        // Clearing after the effect is registered lets a test count just what its own taps cause.
        audio->clear();
        pictures->write("button/go.png", 120, 60);
    }
    // The click defaults belong to the class, so a value left by one test would reach the next.
    // The audio instance is dropped last, after the base teardown and the toolkit reset.
    void TearDown() override {
        ZyButton::setClickEffectDefault(kClickEffectNone);
        ZyButton::setClickButtonSoundName("button");
        ToolkitTest::TearDown();
        ZyUtils::resetState();
        engine::AudioEngine::setInstance(nullptr);
    }

    // A button on stage at kCentre whose clicks go to the log.
    ZyButton* stagedButton() {
        ZyButton* button = ZyButton::create("button/go.png");
        EXPECT_NE(button, nullptr);
        button->setPosition(kCentre);
        // The button gets the address of the fixture's log, which lives until after TearDown.
        button->setOnClick(&log, &EventLog::onClick);
        stage(button);
        return button;
    }
    int clickSounds() const {
        int n = 0;
        for (const std::string& file : audio->playedEffectFiles())
            n += file == kClickSoundFile ? 1 : 0;
        return n;
    }

    EventLog log;
    engine::RecordingAudioEngine* audio = nullptr;
};

TEST_F(ZyButtonTest, ByDefaultAButtonGivesNoFeedbackOfItsOwn) {
    ZyButton* button = stagedButton();

    // With no wiggle running, two taps 0.1 s apart both count.
    tap(kCentre);
    time.seconds(0.1f);
    tap(kCentre);

    EXPECT_EQ(log.count("click"), 2);
    EXPECT_EQ(clickSounds(), 0);
    EXPECT_EQ(button->getActionByTag(ZyButton::kClickWiggleTag), nullptr);
}

struct FeedbackCase {
    const char* name;
    clickEffectType effect;
    bool wiggles;
    // Extra clicks expected from the second tap, at 0.3 s: 0 when the wiggle swallows it, 1 when
    // nothing holds it back.
    int clicksDuringWiggle;
};

// GoogleTest finds this overload and prints the case name in its messages instead of the raw bytes
// of the struct.
void PrintTo(const FeedbackCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonFeedbackTest : public ZyButtonTest,
                           public ::testing::WithParamInterface<FeedbackCase> {};

// Taps fall at 0, 0.3 and 0.7 s. With the wiggle, the tap at 0.3 s yields neither click nor sound
// and the total is 2 clicks; with sound alone all three count, 2 + 1 = 3.
TEST_P(ButtonFeedbackTest, ATapDuringTheWiggleIsDroppedWhole) {
    ZyButton::setClickEffectDefault(GetParam().effect);
    ZyButton* button = stagedButton();

    tap(kCentre);
    EXPECT_EQ(log.count("click"), 1);
    EXPECT_EQ(clickSounds(), 1);
    EXPECT_EQ(button->getActionByTag(ZyButton::kClickWiggleTag) != nullptr, GetParam().wiggles);

    time.seconds(0.3f);
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 1 + GetParam().clicksDuringWiggle);
    EXPECT_EQ(clickSounds(), 1 + GetParam().clicksDuringWiggle);

    time.seconds(0.4f);  // the 0.6 s wiggle is over
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 2 + GetParam().clicksDuringWiggle);
}

INSTANTIATE_TEST_SUITE_P(Effects, ButtonFeedbackTest,
                         ::testing::Values(FeedbackCase{"SoundAndWiggle", kClickEffectSoundAndScale,
                                                        true, 0},
                                           FeedbackCase{"SoundOnly", kClickEffectSound, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyButtonTest, TheWiggleSwingsOutAndSettles) {
    ZyButton* button = stagedButton();

    // Starts the wiggle without a tap. The steps add up, so the scale is sampled at 0.1, 0.3, 0.5
    // and 0.6 s: each outward swing is smaller than the one before, and the last sample is back at
    // 1.
    button->playEffectScale();
    time.seconds(0.1f);
    EXPECT_NEAR(button->getScale(), 1.2f, 1e-4);
    time.seconds(0.2f);
    EXPECT_NEAR(button->getScale(), 1.15f, 1e-4);
    time.seconds(0.2f);
    EXPECT_NEAR(button->getScale(), 1.1f, 1e-4);
    time.seconds(0.1f);
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-4);
}

TEST_F(ZyButtonTest, TheClickSoundIsTheClassDefaultAtCreation) {
    ZyUtils::addEffect("ding", "sound/ding.mp3");
    ZyButton::setClickEffectDefault(kClickEffectSound);
    ZyButton::setClickButtonSoundName("ding");
    ZyButton* button = stagedButton();

    tap(kCentre);
    EXPECT_EQ(audio->playedEffectFiles(), std::vector<std::string>{"sound/ding.mp3"});

    // No sound name: the click still counts.
    button->clickSoundName.clear();
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 2);
    EXPECT_EQ(audio->playedEffectFiles().size(), 1u);
}

struct IdleCase {
    const char* name;
    // 0 stays still, 1 wiggles after a wait and 2 breathes from the start.
    int idleEffect;
    float after;
    float scale;
};

void PrintTo(const IdleCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonIdleTest : public ZyButtonTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(ButtonIdleTest, TheIdleAnimationInvitesAPress) {
    ZyButton* button = ZyButton::create("button/go.png");
    button->idleEffect = GetParam().idleEffect;
    stage(button);

    time.seconds(GetParam().after);

    EXPECT_NEAR(button->getScale(), GetParam().scale, 1e-3);
}

// The wait starts again when a wiggle ends, not when it begins: 5 s wait + 0.6 s wiggle + 5 s wait
// + 0.1 s to the peak gives 10.7 s for the second swing to 1.2. Breathing shrinks to 0.8 in one
// second and is back at full size after two.
INSTANTIATE_TEST_SUITE_P(Effects, ButtonIdleTest,
                         ::testing::Values(IdleCase{"NoneStaysStill", 0, 5.1f, 1.0f},
                                           IdleCase{"WiggleWaitsFiveSeconds", 1, 4.9f, 1.0f},
                                           IdleCase{"WiggleAfterFiveSeconds", 1, 5.1f, 1.2f},
                                           IdleCase{"WiggleAgainAfterTen", 1, 10.7f, 1.2f},
                                           IdleCase{"BreathingIn", 2, 1.0f, 0.8f},
                                           IdleCase{"BreathingOut", 2, 2.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyButtonTest, TheTitleIsMadeOnceAndShownOnlyWithText) {
    ZyButton* button = ZyButton::create("button/go.png");
    // Counted before the title is first requested, so the final check can show that repeated use
    // adds exactly one child.
    const std::size_t children = button->getChildrenCount();

    engine::Label* title = button->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(title->getFontName(), "Arial");
    EXPECT_EQ(title->getFontSize(), 20);
    // Half of the 120 x 60 picture written in SetUp, so the title sits at the button's centre.
    EXPECT_EQ(title->getPosition(), Point(60, 30));
    EXPECT_EQ(title->getAnchorPoint(), Point(0.5f, 0.5f));

    button->setTitle("Go");
    EXPECT_EQ(title->getString(), "Go");
    EXPECT_TRUE(title->isVisible());
    button->setTitleFontSize(32);
    button->setTitleColor(engine::Color3B{1, 2, 3});
    EXPECT_EQ(title->getFontSize(), 32);
    EXPECT_EQ(title->getColor(), (engine::Color3B{1, 2, 3}));
    // Empty text hides the label without removing it; the same pointer and the one extra child are
    // still there below.
    button->setTitle("");
    EXPECT_FALSE(title->isVisible());

    EXPECT_EQ(button->getTitleControl(), title);
    EXPECT_EQ(button->getChildrenCount(), children + 1);
}

}  // namespace
