/*
 * Runs a snapshot layer in a headless scene and checks what it shows, where it places its parts
 * and which taps it lets through. The main fixture starts a scene on a controllable clock and
 * keeps two click logs, one for the layer's own buttons and one for a sprite underneath. Tests put
 * the layer on stage for a frame, show a picture and then read the nodes or tap. Tables of cases
 * share that fixture through a template, so each case starts from a fresh scene. A second fixture
 * renders frames and reads pixels back, because node properties can't tell what a photograph of
 * the scene contains.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "HeadlessGL.h"
#include "TestPictures.h"
#include "Touches.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "toolkit/ZySprite.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr int kClose = MqSnapshotLayer::kCloseButtonTag;
constexpr int kShare = 104;
constexpr int kEmail = 102;
constexpr int kAlbum = 110;
// Tolerance for positions. The expected coordinates are written rounded, 1366.091 for example, so
// an exact comparison would fail on the lost digits.
constexpr float kNear = 0.05f;

struct ShareButton {
    int tag;
    const char* file;
};
// The order matters: makeLayer takes entries from the front, so one share button means kShare, and
// rowX in the layout cases follows the same order. A layer can have at most these three.
const ShareButton kShareButtons[] = {{kShare, "button/snapshot/facebook.png"},
                                     {kEmail, "button/snapshot/email.png"},
                                     {kAlbum, "button/snapshot/photos.png"}};

// The scene's side: it writes down every button it hears of.
class ClickLog : public engine::Ref {
  public:
    void onButton(engine::Node* node) { tags.push_back(node ? node->getTag() : -1); }
    void onSceneClick(engine::Node* node, void*) { onButton(node); }
    std::vector<int> tags;
};

// The texture is autoreleased: the caller must not release it, and it outlives the current pool
// only if something retains it.
engine::Texture2D* plainTexture(int width, int height) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 200);
    auto* texture = new engine::Texture2D();
    EXPECT_TRUE(texture->initWithData(pixels.data(), width, height, true));
    texture->autorelease();
    return texture;
}

class SnapshotLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sandbox_.useGeneratedContent();
        startScene();
    }
    void TearDown() override {
        // The scene goes first so that its nodes let go of their textures. Decodes are waited for
        // before the cache is emptied, so none is still running at that point.
        engine::Director::getInstance().reset();
        engine::TextureCache::getInstance().waitForAsyncDecodes();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    void startScene() {
        scene_ = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene_);
        time_.frames(1);
    }

    // A new design of this size on a frame of the same size.
    static void useScreen(float width, float height) {
        engine::View* view = engine::Director::getInstance().getView();
        view->setFrameSize(width, height);
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::NoBorder);
    }

    // Made as the scenes make it: a close button and share buttons at 0.7 scale
    // with their pressed pictures, then on stage above everything for a frame.
    MqSnapshotLayer* makeLayer(int shareButtons, const std::vector<int>& hiddenTags = {}) {
        MqSnapshotLayer* layer = MqSnapshotLayer::create();
        EXPECT_NE(layer, nullptr);
        layer->setOnButtonClick(&log_, &ClickLog::onButton);
        EXPECT_NE(layer->addButton("button/snapshot/close.png", kClose, 1, 0, 0, "", "", -128),
                  nullptr);
        for (int i = 0; i < shareButtons; ++i) {
            ZySprite* button = layer->addButton(kShareButtons[i].file, kShareButtons[i].tag, 0.7f,
                                                0, 0, "_", "selected", -999999);
            EXPECT_NE(button, nullptr);
            // Hiding comes before the layer joins the scene, because it is on entering that the
            // layer notes which buttons its owner has hidden.
            for (int hidden : hiddenTags) {
                if (button && hidden == kShareButtons[i].tag)
                    button->setVisible(false);
            }
        }
        scene_->addChild(layer, 9999);
        time_.frames(1);
        return layer;
    }

    // A clickable sprite of the scene underneath, at the default priority.
    ZySprite* sceneButton(const engine::Point& at) {
        ZySprite* button = ZySprite::create("button/snapshot/email.png");
        EXPECT_NE(button, nullptr);
        button->setTag(1);
        button->setPosition(at);
        // Clicks go to sceneLog_ and not to log_, so a tap that passes through the layer can be
        // told from one on its own buttons.
        button->setOnClick(&sceneLog_, &ClickLog::onSceneClick);
        scene_->addChild(button);
        return button;
    }

    static ZySprite* buttonOf(MqSnapshotLayer* layer, int tag) {
        if (tag == kClose)
            return layer->getCloseButton();
        for (ZySprite* button : layer->getButtons()) {
            if (button->getTag() == tag)
                return button;
        }
        return nullptr;
    }

    // Where a child of the layer is on screen.
    static engine::Point onScreen(MqSnapshotLayer* layer, engine::Node* child) {
        // Child positions are in the layer's coordinates, and the layer may be shrunk. With a 1000
        // x 500 picture the close button sits at x 1366.091, beyond the 1363 wide screen, so a tap
        // at the unconverted position would miss it.
        return layer->convertToWorldSpace(child->getPosition());
    }

    // Not the opposite of controlsHidden: if one button is out of step with the rest, both return
    // false, so a half-finished change fails whichever check is made.
    static bool controlsShown(MqSnapshotLayer* layer) {
        bool shown = layer->getCloseButton()->isVisible() && layer->getCloseButton()->isEnabled();
        for (ZySprite* button : layer->getButtons())
            shown = shown && button->isVisible() && button->isEnabled();
        return shown && layer->getPicture()->isVisible() && layer->getBackground()->isVisible();
    }
    static bool controlsHidden(MqSnapshotLayer* layer) {
        bool hidden =
            !layer->getCloseButton()->isVisible() && !layer->getCloseButton()->isEnabled();
        for (ZySprite* button : layer->getButtons())
            hidden = hidden && !button->isVisible() && !button->isEnabled();
        return hidden && !layer->getPicture()->isVisible() && !layer->getBackground()->isVisible();
    }

    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
    engine::Scene* scene_ = nullptr;
    // The logs belong to the fixture and so outlast TearDown, which drops the scene whose nodes
    // call them.
    ClickLog log_;
    ClickLog sceneLog_;
};

// On stage but not yet shown, the layer must be disabled as well as invisible, or it would take
// taps meant for the scene. Both scale factors read 1 before any picture is laid out.
TEST_F(SnapshotLayerTest, ItStartsHiddenAndLetsTouchesThrough) {
    MqSnapshotLayer* layer = makeLayer(3);
    sceneButton({100, 100});
    time_.frames(1);

    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isEnabled());
    EXPECT_FLOAT_EQ(layer->getScaleToWidth(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleToHeight(), 1.0f);
    testsupport::tap({100, 100});
    EXPECT_EQ(sceneLog_.tags, std::vector<int>{1});
}

// One screen and picture with the layout they lead to. Positions are in the layer's own
// coordinates, before its scale applies, so some of them lie off the screen.
struct LayoutCase {
    const char* name;
    float screenWidth, screenHeight;
    int textureWidth, textureHeight;
    int shareButtons;
    engine::Point close;
    engine::Point closeAnchor;
    // The landscape cases fit the picture to 0.775 of the screen height: 0.775 * 768 / 500 =
    // 1.1904. The portrait cases fit it to 0.8 of the width: 0.8 * 768 / 600 = 1.024.
    float pictureScale;
    engine::Point pictureTop;
    float rowY;
    // Button centres. Three buttons leave four equal gaps: in a picture 1190.4 wide each gap is
    // (1190.4 - 3 * 78.4) / 4 = 238.8, so centres are 238.8 + 78.4 = 317.2 apart. A single button
    // ends 20 inside the right edge instead: 1276.7 - 20 - 39.2 = 1217.5.
    std::vector<float> rowX;
    // Screen size over frame size along the side that overflows, or 1 when the frame fits: 1363 /
    // 1516 = 0.89908 and 1363 / 2545 = 0.53556.
    float layerScale;
};
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// Each table of cases below runs on the layer's fixture, every case named by its name.
template <typename Case>
class SnapshotCaseTest : public SnapshotLayerTest, public ::testing::WithParamInterface<Case> {};

// Supplies the last part of a test's name. The framework accepts only letters, digits and
// underscores there, and a name must not repeat within a suite. The templated call operator lets
// one functor serve all the tables that use it.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

using SnapshotLayoutTest = SnapshotCaseTest<LayoutCase>;

TEST_P(SnapshotLayoutTest, ThePictureSitsInTheFrameWithTheButtonsUnderIt) {
    const LayoutCase& c = GetParam();
    // SetUp has already started a scene on the earlier design, so after the resize a new one is
    // started and the layer is built on that.
    useScreen(c.screenWidth, c.screenHeight);
    startScene();
    MqSnapshotLayer* layer = makeLayer(c.shareButtons);

    layer->show(plainTexture(c.textureWidth, c.textureHeight), false);

    ASSERT_TRUE(layer->isVisible());
    EXPECT_TRUE(controlsShown(layer));
    const engine::Sprite* picture = layer->getPicture();
    // The content size stays that of the texture. Fitting is done by scale alone, equal on both
    // axes, so the picture keeps its proportions.
    EXPECT_FLOAT_EQ(picture->getContentSize().width, static_cast<float>(c.textureWidth));
    EXPECT_FLOAT_EQ(picture->getContentSize().height, static_cast<float>(c.textureHeight));
    EXPECT_NEAR(picture->getScaleX(), c.pictureScale, 1e-4);
    EXPECT_NEAR(picture->getScaleY(), c.pictureScale, 1e-4);
    EXPECT_NEAR(picture->getPositionX(), c.pictureTop.x, kNear);
    EXPECT_NEAR(picture->getPositionY(), c.pictureTop.y, kNear);
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 1.0f);

    ZySprite* close = layer->getCloseButton();
    EXPECT_NEAR(close->getPositionX(), c.close.x, kNear);
    EXPECT_NEAR(close->getPositionY(), c.close.y, kNear);
    EXPECT_EQ(close->getAnchorPoint(), c.closeAnchor);

    ASSERT_EQ(layer->getButtons().size(), c.rowX.size());
    for (std::size_t i = 0; i < c.rowX.size(); ++i) {
        const ZySprite* button = layer->getButtons()[i];
        EXPECT_NEAR(button->getPositionX(), c.rowX[i], kNear) << "button " << i;
        EXPECT_NEAR(button->getPositionY(), c.rowY, kNear) << "button " << i;
    }
    EXPECT_NEAR(layer->getScale(), c.layerScale, 1e-4);
}

// Share buttons are 112 x 117 pictures at 0.7 scale (78.4 wide); the frame
// background is 1363 x 768.
INSTANTIATE_TEST_SUITE_P(
    Screens, SnapshotLayoutTest,
    ::testing::Values(
        // The frame is 1516 wide: wider than the screen, so the layer shrinks.
        LayoutCase{"LandscapeOneButtonAtThePicturesRightEdge",
                   1363,
                   768,
                   1000,
                   500,
                   1,
                   {1366.091f, 726},
                   {0.5f, 0.5f},
                   1.1904f,
                   {681.5f, 698.88f},
                   68.84f,
                   {1217.5f},
                   0.89908f},
        LayoutCase{"LandscapeThreeButtonsSpreadEvenly",
                   1363,
                   768,
                   1000,
                   500,
                   3,
                   {1366.091f, 726},
                   {0.5f, 0.5f},
                   1.1904f,
                   {681.5f, 698.88f},
                   68.84f,
                   {364.3f, 681.5f, 998.7f},
                   0.89908f},
        LayoutCase{"LandscapeScreenShapedPictureFitsWithoutShrinking",
                   1363,
                   768,
                   1363,
                   768,
                   3,
                   {1287.968f, 726},
                   {0.5f, 0.5f},
                   0.775f,
                   {681.5f, 698.88f},
                   68.84f,
                   {397.819f, 681.5f, 965.181f},
                   1},
        LayoutCase{"PortraitThreeButtons",
                   768,
                   1363,
                   600,
                   800,
                   3,
                   {763, 1186},
                   {1, 1},
                   1.024f,
                   {384, 1113.708f},
                   258.088f,
                   {210.8f, 384, 557.2f},
                   1},
        LayoutCase{"PortraitOneButton",
                   768,
                   1363,
                   600,
                   800,
                   1,
                   {763, 1186},
                   {1, 1},
                   1.024f,
                   {384, 1113.708f},
                   258.088f,
                   {632},
                   1},
        // The frame is 2545 high: taller than the screen, so the layer shrinks.
        LayoutCase{"PortraitTallPictureShrinksTheLayer",
                   768,
                   1363,
                   300,
                   1000,
                   3,
                   {763, 1954},
                   {1, 1},
                   2.048f,
                   {384, 1881.708f},
                   -322.312f,
                   {210.8f, 384, 557.2f},
                   0.53556f}),
    CaseName());

// The layer must tell buttons hidden by its owner from those it hides itself: hide and the flash
// make them all invisible, and show may bring back only its own.
TEST_F(SnapshotLayerTest, AButtonHiddenWhenTheLayerEnteredIsNeverShown) {
    MqSnapshotLayer* layer = makeLayer(3, {kEmail});

    layer->show(plainTexture(1363, 768), false);
    EXPECT_FALSE(buttonOf(layer, kEmail)->isVisible());
    EXPECT_TRUE(buttonOf(layer, kShare)->isVisible());
    EXPECT_TRUE(buttonOf(layer, kAlbum)->isVisible());
    testsupport::tap(onScreen(layer, buttonOf(layer, kEmail)));
    EXPECT_TRUE(log_.tags.empty());

    layer->hide(false);
    layer->show(plainTexture(1363, 768), true);
    time_.seconds(1);
    EXPECT_FALSE(buttonOf(layer, kEmail)->isVisible());
    EXPECT_TRUE(buttonOf(layer, kShare)->isVisible());

    // Entering again records nothing new: the buttons hidden by the layer itself
    // come back.
    layer->hide(false);
    // Removal drops the scene's reference, so the layer is held by hand until it is added again.
    // All its buttons are invisible as it re-enters, so a fresh record would take every one as
    // hidden by the owner.
    layer->retain();
    layer->removeFromParent(false);
    scene_->addChild(layer, 9999);
    layer->release();
    time_.frames(1);
    layer->show(plainTexture(1363, 768), false);
    EXPECT_FALSE(buttonOf(layer, kEmail)->isVisible());
    EXPECT_TRUE(buttonOf(layer, kShare)->isVisible());
    EXPECT_TRUE(buttonOf(layer, kAlbum)->isVisible());
}

// The waits add up from show, so the samples fall at 0.3, 0.5 and 0.6 s: after the 0.25 s fade,
// then just before and just after the controls return at 0.55 s.
TEST_F(SnapshotLayerTest, TheFlashHidesTheControlsForAboutHalfASecond) {
    MqSnapshotLayer* layer = makeLayer(3);

    layer->show(plainTexture(1363, 768), true);
    ASSERT_TRUE(layer->isVisible());
    engine::Sprite* flash = layer->getCameraEffect();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->getOpacity(), 255);
    EXPECT_TRUE(controlsHidden(layer));

    time_.seconds(0.3f);
    EXPECT_FALSE(flash->isVisible()) << "faded out after 0.25 s";
    EXPECT_TRUE(controlsHidden(layer));
    time_.seconds(0.2f);
    EXPECT_TRUE(controlsHidden(layer)) << "still waiting at 0.5 s";
    time_.seconds(0.1f);
    EXPECT_TRUE(controlsShown(layer)) << "back after 0.55 s";

    // A second picture flashes again with the same flash.
    layer->show(plainTexture(1363, 768), true);
    EXPECT_EQ(layer->getCameraEffect(), flash);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_TRUE(controlsHidden(layer));
    time_.seconds(0.6f);
    EXPECT_TRUE(controlsShown(layer));
}

struct SwallowCase {
    const char* name;
    bool flash;
    float secondsAfterShow;
};
void PrintTo(const SwallowCase& c, std::ostream* out) {
    *out << c.name;
}

using SnapshotSwallowTest = SnapshotCaseTest<SwallowCase>;

// The layer has to swallow touches in each phase, including the flash, when its own buttons are
// disabled and can't catch anything.
TEST_P(SnapshotSwallowTest, WhileShownATapElsewhereDoesNothingBelow) {
    const SwallowCase& c = GetParam();
    MqSnapshotLayer* layer = makeLayer(3);
    // Left of the picture, whose edge is at x 153.3, and clear of the layer's buttons, so only the
    // scene's button could answer here.
    const engine::Point below(40, 740);
    sceneButton(below);
    time_.frames(1);

    layer->show(plainTexture(1363, 768), c.flash);
    time_.seconds(c.secondsAfterShow);
    testsupport::tap(below);
    testsupport::drag({below, {300, 500}, {700, 400}});
    EXPECT_TRUE(sceneLog_.tags.empty());
    EXPECT_TRUE(log_.tags.empty());

    layer->hide(false);
    // Outlasts a flash that hide cut short. If the end of that flash brought the layer back, the
    // next tap would be swallowed.
    time_.seconds(0.6f);
    testsupport::tap(below);
    EXPECT_EQ(sceneLog_.tags, std::vector<int>{1}) << "reachable again once hidden";
}

INSTANTIATE_TEST_SUITE_P(Moments, SnapshotSwallowTest,
                         ::testing::Values(SwallowCase{"WithoutFlash", false, 0},
                                           SwallowCase{"DuringTheFlash", true, 0.1f},
                                           SwallowCase{"AfterTheFlash", true, 0.6f}),
                         CaseName());

struct ButtonCase {
    const char* name;
    int tapped;
    std::vector<int> heard;
    bool shownAfter;
};
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.name;
}

using SnapshotButtonTest = SnapshotCaseTest<ButtonCase>;

// This picture shrinks the layer to 0.899, so the buttons must also react at their scaled places
// on screen.
TEST_P(SnapshotButtonTest, AClickReachesTheHandlerAndOnlyCloseHides) {
    const ButtonCase& c = GetParam();
    MqSnapshotLayer* layer = makeLayer(3);
    layer->show(plainTexture(1000, 500), false);

    testsupport::tap(onScreen(layer, buttonOf(layer, c.tapped)));

    EXPECT_EQ(log_.tags, c.heard);
    EXPECT_EQ(layer->isVisible(), c.shownAfter);
    if (!c.shownAfter) {
        EXPECT_TRUE(controlsHidden(layer));
        EXPECT_FALSE(layer->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, SnapshotButtonTest,
                         ::testing::Values(ButtonCase{"Close", kClose, {kClose}, false},
                                           ButtonCase{"Share", kShare, {kShare}, true},
                                           ButtonCase{"Email", kEmail, {kEmail}, true},
                                           ButtonCase{"Album", kAlbum, {kAlbum}, true}),
                         CaseName());

// hide(true) reports the close button's tag through the same handler as a real click, while
// hide(false) stays silent.
TEST_F(SnapshotLayerTest, HidingTellsTheHandlerOfTheCloseButtonOnlyWhenAsked) {
    MqSnapshotLayer* layer = makeLayer(3);

    layer->show(plainTexture(1363, 768), false);
    layer->hide(false);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(log_.tags.empty());

    layer->show(plainTexture(1363, 768), false);
    layer->hide(true);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log_.tags, std::vector<int>{kClose});

    // Without a handler, closing still works.
    layer->setOnButtonClick(nullptr, nullptr);
    layer->show(plainTexture(1363, 768), false);
    testsupport::tap(onScreen(layer, layer->getCloseButton()));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(log_.tags, std::vector<int>{kClose});
}

TEST_F(SnapshotLayerTest, APictureFileIsShownAtItsSize) {
    testsupport::TestPictures pictures;
    pictures.write("photo/shot.png", 1000, 500);
    MqSnapshotLayer* layer = makeLayer(3);

    layer->snapShow("photo/shot.png", false);

    ASSERT_TRUE(layer->isVisible());
    EXPECT_FLOAT_EQ(layer->getPicture()->getContentSize().width, 1000);
    EXPECT_FLOAT_EQ(layer->getPicture()->getContentSize().height, 500);
    EXPECT_NEAR(layer->getPicture()->getScaleX(), 1.1904f, 1e-4);
}

// A null texture and a file that can't be loaded both leave the layer hidden. The final tap proves
// that it isn't left enabled either, where it would swallow touches while showing nothing.
TEST_F(SnapshotLayerTest, WithoutAPictureNothingIsShownAndTheSceneStaysUsable) {
    MqSnapshotLayer* layer = makeLayer(3);
    sceneButton({100, 100});
    time_.frames(1);

    layer->show(nullptr, true);
    EXPECT_FALSE(layer->isVisible());
    layer->snapShow("photo/none.png", false);
    EXPECT_FALSE(layer->isVisible());

    time_.frames(1);
    testsupport::tap({100, 100});
    EXPECT_EQ(sceneLog_.tags, std::vector<int>{1});
}

// The frame follows the picture's shape, so the 1000 x 500 picture needs the wider one, 1516
// against 1363. The scale has to be worked out anew on each show; otherwise the 0.899 from the
// first picture would shrink the second, which fits.
TEST_F(SnapshotLayerTest, ASmallerPictureAfterALargeOneIsNotShrunk) {
    MqSnapshotLayer* layer = makeLayer(3);

    layer->show(plainTexture(1000, 500), false);
    EXPECT_LT(layer->getScale(), 1.0f);
    layer->hide(false);
    layer->show(plainTexture(1363, 768), false);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
}

class SnapshotCaptureTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip or fatal failure in the base returns only from the base's function, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        sandbox_.useGeneratedContent();
        scene_ = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene_);
    }

    testsupport::GameSandbox sandbox_;
    engine::Scene* scene_ = nullptr;
};

// Allows a difference of 8 in each colour channel, so 247 matches 255 and 246 does not. Alpha is
// ignored.
bool closeTo(const engine::Color4B& a, const engine::Color4B& b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

TEST_F(SnapshotCaptureTest, TheSceneIsPhotographedWithoutTheLayerAndShownInTheFrame) {
    const engine::Color4B red(255, 0, 0, 255);
    const engine::Color4B blue(0, 0, 255, 255);
    scene_->addChild(engine::LayerColor::create(red, 1363, 768));
    scene_->addChild(engine::LayerColor::create(blue, 100, 100));
    MqSnapshotLayer* layer = MqSnapshotLayer::create();
    ASSERT_NE(layer, nullptr);
    layer->addButton("button/snapshot/close.png", kClose, 1, 0, 0, "", "", -128);
    scene_->addChild(layer, 9999);
    renderFrame();

    layer->snapShow(scene_, false, true);

    ASSERT_TRUE(layer->isVisible());
    EXPECT_FLOAT_EQ(layer->getPicture()->getContentSize().width, 1363);
    EXPECT_FLOAT_EQ(layer->getPicture()->getContentSize().height, 768);
    // The picture is 0.775 * 1363 = 1056.3 wide and centred, so its left edge is at (1363 -
    // 1056.3) / 2 = 153.3. Its bottom is at 698.88 - 595.2 = 103.7. The blue square shrinks to
    // 77.5, and half of that, 38.8, leads to its middle.
    const engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    // The blue corner of the scene, shrunk to 0.775 at the picture's lower left.
    EXPECT_TRUE(closeTo(testsupport::probe(frame, 153.3f + 38.8f, 103.7f + 38.8f), blue));
    // The picture's centre, 103.7 + 595.2 / 2 = 401.3 up, shows the middle of the scene, far from
    // the blue square.
    EXPECT_TRUE(closeTo(testsupport::probe(frame, 681.5f, 401.3f), red));
}

}  // namespace
