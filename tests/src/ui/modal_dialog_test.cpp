/*
 * Checks who receives a tap while a modal dialog is up, which gestures on its mask count as a
 * click outside, and how mask and content change over time. build() wraps a panel and a button in
 * a dialog and adds it to the scene, and show() has to follow before anything appears. Clicks land
 * in the recorder as tags, so one list tells who was hit and in what order. Animations move only
 * with the stepped game time, and the waits are chosen to fall before or after known moments.
 */
#include <ostream>
#include <vector>

#include "UiTest.h"
#include "engine/LayerColor.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "ui/MqModalDialog.h"

namespace {

constexpr int kDialogTag = 99;
constexpr int kContentButtonTag = 7;
constexpr int kSceneButtonUnderMaskTag = 1;
constexpr int kSceneButtonUnderContentTag = 2;

// The first point is clear of the content. The second is the middle of the content button (710 to
// 810), and the third lies on the panel (502 to 698) but away from its middle.
const engine::Point kOnMask(200, 200);
const engine::Point kOnContentButton(760, 400);
const engine::Point kOnContentPanel(520, 400);

class ModalDialogTest : public UiTest {
  protected:
    ZySprite* button(const char* file, const engine::Point& at, int tag, int priority) {
        ZySprite* sprite = ZySprite::create(file);
        // ASSERT_NE cannot be used in a function that returns a value, so a failure is noted here,
        // null is returned and the callers assert on it.
        EXPECT_NE(sprite, nullptr) << file;
        if (!sprite)
            return nullptr;
        sprite->setPosition(at);
        sprite->setTag(tag);
        sprite->touchPriority = priority;
        sprite->swallowTouches = true;
        sprite->setOnClick(&recorder, &ClickRecorder::onNode);
        return sprite;
    }

    // A panel (x 502 to 698) and its button (x 710 to 810) around y 400 in a
    // layer, wrapped in a dialog on stage.
    void build(float contentScale = 1.0f) {
        content = ZyLayer::create();
        ASSERT_NE(content, nullptr);
        ZySprite* panel = ZySprite::create("button/forParents.png");
        ASSERT_NE(panel, nullptr);
        panel->setPosition(600, 400);
        content->addChild(panel);
        ZySprite* contentButton =
            button("button/home.png", kOnContentButton, kContentButtonTag, -128);
        ASSERT_NE(contentButton, nullptr);
        content->addChild(contentButton);
        // Scaled before the dialog is made, because the animations work relative to this: a
        // content at 0.8 pops in to 0.8 and not to 1.
        content->setScale(contentScale);

        dialog = MqModalDialog::create(content);
        ASSERT_NE(dialog, nullptr);
        dialog->setTag(kDialogTag);
        // Far above the scene's buttons, which are added at 10.
        scene->addChild(dialog, 500);
        time.frames(1);
    }

    // Buttons of the scene below: one where only the mask covers it, one under the panel.
    void addSceneButtons() {
        // Priority -9999 here and 0 on the other button lie on either side of the content button's
        // -128, so the dialog has to hold back scene buttons at both ends.
        ZySprite* underMask = button("button/back.png", kOnMask, kSceneButtonUnderMaskTag, -9999);
        ZySprite* underContent =
            button("button/rate.png", kOnContentPanel, kSceneButtonUnderContentTag, 0);
        ASSERT_NE(underMask, nullptr);
        ASSERT_NE(underContent, nullptr);
        scene->addChild(underMask, 10);
        scene->addChild(underContent, 10);
        time.frames(1);
    }

    engine::Node* contentNode() const { return content->nodeInstance(); }
    int maskOpacity() const { return dialog->getMask()->getOpacity(); }

    ZyLayer* content = nullptr;
    MqModalDialog* dialog = nullptr;
};

TEST_F(ModalDialogTest, WithoutContentThereIsNoDialog) {
    EXPECT_EQ(MqModalDialog::create(nullptr), nullptr);
}

TEST_F(ModalDialogTest, TapsReachTheContentOrClickOutsideButNeverTheSceneBelow) {
    addSceneButtons();
    build();
    dialog->setOnClickOutside(&recorder, &ClickRecorder::onNode);
    dialog->show(1);
    // Lets the opening animation finish, so that the content is at full size under the taps.
    time.seconds(0.5f);

    testsupport::tap(kOnMask);
    testsupport::tap(kOnContentButton);
    testsupport::tap(kOnContentPanel);
    // Three taps but two entries. The tap on the mask reports the dialog itself and the second one
    // the content button, while the tap on the panel is swallowed even though a scene button lies
    // beneath it.
    EXPECT_EQ(recorder.nodes, (std::vector<int>{kDialogTag, kContentButtonTag}));

    // Once closed, the same taps reach the scene again.
    dialog->close(false);
    time.seconds(0.7f);
    recorder.nodes.clear();
    testsupport::tap(kOnMask);
    testsupport::tap(kOnContentPanel);
    testsupport::tap(kOnContentButton);
    // The content button was tapped too, but it went away with the dialog and adds nothing to the
    // list.
    EXPECT_EQ(recorder.nodes,
              (std::vector<int>{kSceneButtonUnderMaskTag, kSceneButtonUnderContentTag}));
}

// A finger on the mask that stays near where it went down clicks outside; a drag does not.
struct MaskGestureCase {
    const char* name;
    // Starts where the finger goes down and ends where it lifts.
    std::vector<engine::Point> path;
    bool clicksOutside;
    friend void PrintTo(const MaskGestureCase& c, std::ostream* os) { *os << c.name; }
};

class ModalDialogMaskGestureTest : public ModalDialogTest,
                                   public ::testing::WithParamInterface<MaskGestureCase> {};

TEST_P(ModalDialogMaskGestureTest, OnlyAFingerThatStaysPutClicksOutside) {
    build();
    dialog->setOnClickOutside(&recorder, &ClickRecorder::onNode);
    dialog->show(1);
    time.seconds(0.5f);
    testsupport::drag(GetParam().path);
    EXPECT_EQ(recorder.nodes,
              GetParam().clicksOutside ? std::vector<int>{kDialogTag} : std::vector<int>{});
}

// The place where the finger lifts decides, not how far it strayed. DragAndBack moves 100 away but
// lifts at 905, 5 from its start at 900, and counts as a click; Drag lifts 100 away and does not.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ModalDialogMaskGestureTest,
    ::testing::Values(MaskGestureCase{"Wobble", {kOnMask, {210, 190}, {205, 203}}, true},
                      MaskGestureCase{"Drag", {kOnMask, {300, 200}}, false},
                      MaskGestureCase{"DragAndBack", {{900, 700}, {1000, 700}, {905, 700}}, true}),
    [](const ::testing::TestParamInfo<MaskGestureCase>& info) { return info.param.name; });

TEST_F(ModalDialogTest, ShowingTwiceDoesNotRestartTheAnimation) {
    build();
    dialog->show(1);
    time.seconds(0.25f);
    // Taken halfway through the opening, where a restart would show as a jump in scale or opacity.
    const float scale = contentNode()->getScale();
    const int opacity = maskOpacity();
    dialog->show(1);
    EXPECT_FLOAT_EQ(contentNode()->getScale(), scale);
    EXPECT_EQ(maskOpacity(), opacity);
    // This makes 0.45 s since the first show(), enough for the content to reach full size if the
    // second call did not start it over.
    time.seconds(0.2f);
    EXPECT_FLOAT_EQ(contentNode()->getScale(), 1.0f);
}

TEST_F(ModalDialogTest, ClosingTwiceRunsTheCloseOnce) {
    build();
    dialog->show(1);
    time.seconds(0.5f);
    dialog->close(false);
    time.seconds(0.3f);
    const float scale = contentNode()->getScale();
    dialog->close(false);
    EXPECT_FLOAT_EQ(contentNode()->getScale(), scale);
    // Now 0.65 s after the first close(), just past the moment the dialog hides at 0.6 s. Had the
    // second call started the close again, the dialog would still be visible until 0.9 s.
    time.seconds(0.35f);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ModalDialogTest, AnimationNoneFadesTheMaskInButLeavesTheContentHidden) {
    build();
    dialog->show(0);
    EXPECT_TRUE(dialog->isShowing());
    time.seconds(0.25f);
    // The mask is still on its way up here; 0.3 s later it has reached kMaskOpacity, and the
    // further half second shows that it stays there.
    EXPECT_GT(maskOpacity(), 60);
    EXPECT_LT(maskOpacity(), 90);
    time.seconds(0.3f);
    EXPECT_EQ(maskOpacity(), MqModalDialog::kMaskOpacity);
    time.seconds(0.5f);
    EXPECT_EQ(maskOpacity(), MqModalDialog::kMaskOpacity);
    // The dialog counts as showing although its content cannot be seen, so isShowing() says
    // nothing about the content.
    EXPECT_FALSE(contentNode()->isVisible());
}

TEST_F(ModalDialogTest, MaskCoversTheWindowWhereverTheDialogIs) {
    build();
    dialog->setPosition(0, -50);
    dialog->show(0);
    // The box is in the dialog's own coordinates. With the dialog moved down by 50 the mask has to
    // start at 50, and -50 + 50 = 0 puts it back on the window's lower edge.
    const engine::Rect covered = dialog->getMask()->boundingBox();
    EXPECT_EQ(covered, engine::Rect(0, 50, 1363, 768));
}

// Each animation type with a content at scale 0.8: how it looks once shown and once closed.
struct AnimationCase {
    const char* name;
    MqModalDialogAnimationType type;
    bool shownVisible;
    float shownScale;
    float closedScale;
    int closedOpacity;
    friend void PrintTo(const AnimationCase& c, std::ostream* os) { *os << c.name; }
};

class ModalDialogAnimationTest : public ModalDialogTest,
                                 public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(ModalDialogAnimationTest, ContentComesInAndGoesAwayAsTheTypeSays) {
    const AnimationCase& c = GetParam();
    build(0.8f);
    dialog->show(c.type);
    EXPECT_EQ(dialog->getAnimationType(), c.type);
    time.seconds(0.6f);
    EXPECT_EQ(contentNode()->isVisible(), c.shownVisible);
    EXPECT_NEAR(contentNode()->getScale(), c.shownScale, 1e-4);
    EXPECT_EQ(maskOpacity(), MqModalDialog::kMaskOpacity);

    dialog->close(false);
    // The content and the mask are done by now, but the dialog hides only at 0.6 s, so its own
    // visibility is checked after a further 0.1 s.
    time.seconds(0.55f);
    EXPECT_FALSE(contentNode()->isVisible());
    EXPECT_NEAR(contentNode()->getScale(), c.closedScale, 1e-4);
    EXPECT_EQ(contentNode()->getOpacity(), c.closedOpacity);
    EXPECT_EQ(maskOpacity(), 0);
    time.seconds(0.1f);
    EXPECT_FALSE(dialog->isVisible());
}

// For a content at 0.8, None leaves it hidden at half of that, 0.4, and Pop shrinks it to a tenth,
// 0.08. Only Ease fades the content itself, ending at opacity 0.
INSTANTIATE_TEST_SUITE_P(
    Types, ModalDialogAnimationTest,
    ::testing::Values(AnimationCase{"None", kModalDialogAnimationNone, false, 0.4f, 0.4f, 255},
                      AnimationCase{"Pop", kModalDialogAnimationPop, true, 0.8f, 0.08f, 255},
                      AnimationCase{"Ease", kModalDialogAnimationEase, true, 0.8f, 0.5f, 0}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

// close(remove): hidden at 0.6 s either way, and removed at 0.7 s when asked.
struct CloseCase {
    const char* name;
    bool remove;
    friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class ModalDialogCloseTest : public ModalDialogTest,
                             public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ModalDialogCloseTest, ClosingStopsShowingAtOnceHidesAndOptionallyRemoves) {
    build();
    // Closing with remove takes the dialog out of the scene, which may hold the last reference.
    // The extra one keeps getParent() usable until release() below.
    dialog->retain();
    dialog->show(1);
    time.seconds(0.5f);
    EXPECT_TRUE(dialog->isShowing());

    dialog->close(GetParam().remove);
    // The flag drops at once, while the dialog remains visible for its closing animation.
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_TRUE(dialog->isVisible());
    time.seconds(0.65f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getParent(), scene);
    time.seconds(0.1f);
    EXPECT_EQ(dialog->getParent(), GetParam().remove ? nullptr : scene);
    dialog->release();
}

INSTANTIATE_TEST_SUITE_P(Modes, ModalDialogCloseTest,
                         ::testing::Values(CloseCase{"Hide", false}, CloseCase{"Remove", true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

TEST_F(ModalDialogTest, AClosedDialogShowsAgain) {
    build();
    dialog->show(2);
    time.seconds(0.6f);
    dialog->close(false);
    time.seconds(0.7f);
    // A different type from the first time. It has to undo what the earlier close left on the
    // content, which must be visible and back at scale 1.
    dialog->show(1);
    time.seconds(0.5f);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_TRUE(contentNode()->isVisible());
    EXPECT_FLOAT_EQ(contentNode()->getScale(), 1.0f);
}

}  // namespace
