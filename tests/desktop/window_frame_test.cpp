/*
 * Checks how a 1363 x 768 picture is fitted into a desktop window of another size, and how the
 * window loop answers resizes, touches and close requests. Two tests are plain tables of
 * arithmetic. The others need GL: the director draws a scene into a FixedFrame, present puts that
 * frame on the window, and windowPixel reads the result back. Touches go the other way, from the
 * window through WindowLoop to the Button, which keeps the points it receives. The surface is
 * built first and dropped last.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "EngineInput.h"
#include "FixedFrame.h"
#include "FramePoint.h"
#include "GLSurface.h"
#include "Letterbox.h"
#include "ScriptWorld.h"
#include "TraceCapture.h"
#include "ViewFit.h"
#include "WindowLoop.h"
#include "WindowSize.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Trace.h"
#include "engine/View.h"

namespace {

// Gives EngineInput an app to work with while no game runs: start succeeds at once and the
// background hooks do nothing.
class QuietApp : public desktop::App {
  public:
    bool start(const desktop::DesktopPaths&, const desktop::Options&) override { return true; }
    void onBackground() override {}
    void onForeground() override {}
    desktop::ScriptWorld& scriptWorld() override { return world; }
    desktop::NullScriptWorld world;
};

// A button-sized square that keeps the design points of the touches on it.
class Button : public engine::LayerColor {
  public:
    bool init() override {
        if (!LayerColor::initWithColor(engine::Color4B(255, 0, 0, 255), kSize.width, kSize.height))
            return false;
        setPosition(kCorner);
        setTouchEnabled(true);
        setTouchMode(engine::TouchMode::OneByOne);
        return true;
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override {
        const engine::Point p = touch->getLocation();
        // The test uses kCorner itself, not the node's transform, so moving the node would not
        // move the touch area. It spans x 600 to 760 and y 300 to 390 in design points.
        if (!engine::Rect(kCorner, kSize).containsPoint(p))
            return false;
        touches.push_back(p);
        return true;
    }

    static constexpr engine::Point kCorner{600, 300};
    static constexpr engine::Size kSize{160, 90};
    std::vector<engine::Point> touches;
};

// A window run of its own: its surface, renderer and fixed frame, the director
// drawing into the frame. Skipped without GL.
class WindowFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = desktop::GLSurface::create("frame", 1363, 768, true, false);
        // A skip leaves SetUp here, but TearDown still runs, so it has to cope with renderer_ and
        // frame_ being null.
        if (!surface_)
            GTEST_SKIP() << "no GL ES 3 context";
        renderer_ = std::make_unique<engine::Renderer>();
        ASSERT_TRUE(renderer_->init());
        frame_ = desktop::FixedFrame::create(surface_->drawableSize());
        ASSERT_NE(frame_, nullptr);
        renderer_->setScreenFramebuffer(frame_->framebuffer());
        director().reset();
        desktop::fitViewToFrame(1363, 768);
        director().setRenderer(renderer_.get());
        // button_ is a plain pointer to an autoreleased node. The scene keeps the node alive, so
        // the pointer is good only until the director is reset.
        button_ = engine::createAutoreleased<Button>();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(button_);
        director().runWithScene(scene);
        director().mainLoop(1.0f / 60);
    }
    void TearDown() override {
        // The scene goes while the renderer is still set, then the director lets go of the
        // renderer before it is destroyed. The surface comes last because the GL objects need its
        // context.
        director().reset();
        director().setRenderer(nullptr);
        frame_.reset();
        renderer_.reset();
        surface_.reset();
    }
    static engine::Director& director() { return engine::Director::getInstance(); }

    // The window's pixel at (x, y) from the top left.
    engine::Color4B windowPixel(int x, int y) const {
        const desktop::PixelSize size = surface_->drawableSize();
        std::uint8_t rgba[4] = {};
        // Framebuffer 0 is the window itself; the fixed frame has a framebuffer of its own.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // GL counts rows from the bottom, so the row is flipped: in a window 800 high, y = 5 reads
        // row 794.
        glReadPixels(x, size.height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return engine::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
    }

    std::unique_ptr<desktop::GLSurface> surface_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<desktop::FixedFrame> frame_;
    QuietApp app_;
    Button* button_ = nullptr;
};

}  // namespace

TEST(LetterboxTest, TheFrameFitsCentredWithBarsOnTheSidesLeftOver) {
    // The smaller of the two ratios wins. For 800 x 800 that is 800 / 1363, which makes the height
    // 450.8, rounded to 451, and the 349 rows left over put the top at 174. For 2726 x 900 it is
    // 900 / 768, giving a width of 1597 and a left bar of 564.
    struct Case {
        desktop::PixelSize drawable;
        desktop::Letterbox expected;
    } cases[] = {
        {{1363, 768}, {1, 0, 0, 1363, 768}},
        {{800, 800}, {800.0f / 1363, 0, 174, 800, 451}},
        {{2726, 900}, {900.0f / 768, 564, 0, 1597, 900}},
    };
    for (const Case& c : cases) {
        const desktop::Letterbox box = desktop::Letterbox::fit({1363, 768}, c.drawable);
        EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
        EXPECT_EQ(box.left, c.expected.left);
        EXPECT_EQ(box.top, c.expected.top);
        EXPECT_EQ(box.width, c.expected.width);
        EXPECT_EQ(box.height, c.expected.height);
        const engine::Point corner = box.toFrame(engine::Point(box.left, box.top));
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
    }
}

TEST(WindowSizeTest, TheFirstWindowFitsTheUsableAreaAtTheGamesShape) {
    // The 1280 case is bound by width: 1264 is 16 less than the usable width, and 1264 * 768 /
    // 1363 gives 712. The 1024 case is bound by height: 512 is 48 less than 560, and 512 * 1363 /
    // 768 is 908.7, cut to 908. An empty usable area falls back to the full size.
    struct Case {
        desktop::PixelSize usable;
        desktop::PixelSize window;
    } cases[] = {
        // A laptop of 1280 x 800 with a panel: every edge stays on the screen.
        {{1280, 768}, {1264, 712}},
        {{1920, 1050}, {1363, 768}},
        {{1024, 560}, {908, 512}},
        {{0, 0}, {1363, 768}},
    };
    for (const Case& c : cases) {
        const desktop::PixelSize window = desktop::firstWindowSize(c.usable);
        EXPECT_EQ(window.width, c.window.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(window.height, c.window.height) << c.usable.width << "x" << c.usable.height;
    }
}

TEST_F(WindowFrameTest, AResizedWindowScalesTheFrameWithBarsAndTheButtonStaysWhereItWas) {
    desktop::EngineInput input(app_);
    desktop::WindowLoop loop(*surface_, input);
    loop.setFixedFrame(frame_.get());
    ASSERT_TRUE(surface_->setSize(800, 800));
    // The surface was resized directly, with no window event, so the loop is told by hand.
    loop.resized();

    // The game's frame is the same: nothing is laid out again.
    EXPECT_EQ(director().getView()->getFrameSize(), engine::Size(1363, 768));
    director().mainLoop(1.0f / 60);
    frame_->present(surface_->drawableSize());

    const desktop::Letterbox box = desktop::Letterbox::fit({1363, 768}, {800, 800});
    const engine::Point centre(Button::kCorner.x + Button::kSize.width / 2,
                               Button::kCorner.y + Button::kSize.height / 2);
    const engine::Point onWindow =
        box.toDrawable(desktop::designToFramePixel(*director().getView(), centre));
    const engine::Color4B red =
        windowPixel(static_cast<int>(onWindow.x), static_cast<int>(onWindow.y));
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    // The picture is 451 rows high from row 174, so it covers rows 174 to 624. Two of these rows
    // lie above it and two below.
    for (int y : {5, 170, 630, 795}) {
        const engine::Color4B bar = windowPixel(400, y);
        EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "row " << y << " is a bar";
    }

    loop.touchBegan(0, onWindow);
    loop.touchEnded(0, onWindow);
    ASSERT_EQ(button_->touches.size(), 1u);
    // One window pixel covers about 1.7 frame pixels (1363 / 800), hence the tolerance of 2.
    EXPECT_NEAR(button_->touches[0].x, centre.x, 2);
    EXPECT_NEAR(button_->touches[0].y, centre.y, 2);
}

TEST_F(WindowFrameTest, AKioskIgnoresTheWindowsCloseUntilTheParentsChord) {
    testsupport::TraceCapture trace;
    desktop::EngineInput input(app_);
    desktop::WindowLoop kiosk(*surface_, input);
    kiosk.setKiosk(true);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const unsigned int before = director().getTotalFrames();
    // The second argument limits the number of frames, so a loop that ignores both events stops
    // after exactly 3.
    kiosk.run(nullptr, 3);
    EXPECT_EQ(director().getTotalFrames() - before, 3u) << "the close ended the kiosk";
    // One trace event for each request that was turned down, the window close and the quit.
    EXPECT_EQ(trace.events("kiosk").size(), 2u);

    SDL_Event chord{};
    chord.type = SDL_KEYDOWN;
    chord.key.keysym.scancode = SDL_SCANCODE_Q;
    chord.key.keysym.mod = KMOD_LCTRL | KMOD_LALT;
    SDL_PushEvent(&chord);
    const unsigned int atChord = director().getTotalFrames();
    // The limit is only a backstop: if the chord were ignored, the run would still end, with a
    // count of 100000 that fails the check below.
    kiosk.run(nullptr, 100000);
    EXPECT_LT(director().getTotalFrames() - atChord, 100000u);

    desktop::WindowLoop window(*surface_, input);
    // SDL_PushEvent copies the event, so the same close can be queued again, this time for a loop
    // without kiosk mode.
    SDL_PushEvent(&close);
    const unsigned int atClose = director().getTotalFrames();
    window.run(nullptr, 100000);
    EXPECT_LT(director().getTotalFrames() - atClose, 100000u) << "a window closes at once";
}
