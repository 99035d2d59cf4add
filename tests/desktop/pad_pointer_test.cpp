/*
 * Drives the pointer through a real EngineInput and HostOverlay and checks which touches reach the
 * running scene. The fixture builds a 1363 by 768 view whose scene holds a layer that logs each
 * touch as text, so a test can compare whole sequences. Presses, moves and releases go from the
 * pointer into the shared input, which feeds either the game or an open question in the overlay.
 * Held directions take effect only as the director's main loop runs, so those tests step frames of
 * a sixtieth of a second. The director is a singleton, so it is reset before and after each test.
 */
#include "PadPointer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "EngineInput.h"
#include "HostOverlay.h"
#include "LeaveQuestion.h"
#include "PadInput.h"
#include "ScriptWorld.h"
#include "engine/Director.h"
#include "engine/KeypadDelegate.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/View.h"

namespace {

// The least an EngineInput needs to be constructed: starting succeeds and the lifecycle calls do
// nothing. scriptWorld hands out a reference to a member, so it is valid only as long as this
// object.
class QuietApp : public desktop::App {
  public:
    bool start(const desktop::DesktopPaths&, const desktop::Options&) override { return true; }
    void onBackground() override {}
    void onForeground() override {}
    desktop::ScriptWorld& scriptWorld() override { return world; }
    desktop::NullScriptWorld world;
};

// Keeps every touch the game is given, with its design point.
class TouchLog : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchEnabled(true);
        setTouchMode(engine::TouchMode::OneByOne);
        return true;
    }
    // The true that add returns claims the touch. In one-by-one mode a touch that is not claimed
    // here brings no later moved, ended or cancelled calls.
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override { return add("began", touch); }
    void ccTouchMoved(engine::Touch* touch, engine::Event*) override { add("moved", touch); }
    void ccTouchEnded(engine::Touch* touch, engine::Event*) override {
        add("ended", touch);
        // Runs after the line is logged, so whatever the callback causes, such as a cancelled
        // touch, comes later in events than this "ended".
        if (onEnded)
            onEnded();
    }
    void ccTouchCancelled(engine::Touch* touch, engine::Event*) override {
        add("cancelled", touch);
    }
    bool add(const char* what, engine::Touch* touch) {
        const engine::Point p = touch->getLocation();
        // The cast drops the fraction, which the expected strings depend on: the middle of a 1363
        // wide screen is 681.5 and is logged as 681.
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
        return true;
    }

    std::vector<std::string> events;
    // Empty unless a test sets it. It lets a test act from inside the delivery of a touch.
    std::function<void()> onEnded;
};

class PadPointerTest : public ::testing::Test {
  protected:
    // The view gets its size before the scene is built and before a test creates its pointer,
    // which starts in the middle of that view. Frame and design size are equal, so one pixel is
    // one design point and no scaling enters the expected numbers.
    void SetUp() override {
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
        log_ = engine::createAutoreleased<TouchLog>();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(log_);
        director().runWithScene(scene);
        director().mainLoop(1.0f / 60);
        overlay_ = std::make_unique<desktop::HostOverlay>();
        // The input gets a plain pointer while the fixture keeps ownership, so overlay_ must stay
        // alive for as long as a test sends anything through input_.
        input_.setOverlay(overlay_.get());
    }
    // A test's PadPointer is a local of the test body, so it is already destroyed here and never
    // outlives the overlay it refers to.
    void TearDown() override {
        overlay_.reset();
        director().reset();
    }
    static engine::Director& director() { return engine::Director::getInstance(); }

    QuietApp app_;
    // Declared after app_ because it is constructed from it; members are built in this order and
    // destroyed in reverse.
    desktop::EngineInput input_{app_};
    std::unique_ptr<desktop::HostOverlay> overlay_;
    // Not owned here: the layer is autoreleased and attached to the scene, and SetUp replaces it
    // for each test.
    TouchLog* log_ = nullptr;
};

}  // namespace

TEST_F(PadPointerTest, APressMovesAndReleaseAreOneTouchThatTapsAndDrags) {
    desktop::PadPointer pointer(input_, *overlay_);
    EXPECT_FALSE(pointer.isShown()) << "hidden until it is used";
    // It starts in the middle of the screen.
    pointer.moveBy(-381, -84);
    EXPECT_TRUE(pointer.isShown());
    pointer.press();
    pointer.release();
    pointer.press();
    pointer.moveBy(100, 0);
    pointer.moveBy(100, 50);
    pointer.release();
    // From 681.5,384 the first move leads to 300.5,300, logged as 300,300. That move adds no line
    // because nothing was pressed yet; the two moves made while pressed each add one.
    EXPECT_EQ(log_->events,
              (std::vector<std::string>{"began 300,300", "ended 300,300", "began 300,300",
                                        "moved 400,300", "moved 500,350", "ended 500,350"}));
}

TEST_F(PadPointerTest, HeldDirectionsMoveItEachFrameAndItStaysOnTheScreen) {
    desktop::PadPointer pointer(input_, *overlay_);
    pointer.setVelocity(1, 0);
    // Sixty frames are one second, in which the pointer must cover the 681 points from the middle
    // to the right edge and then stop there instead of running off.
    for (int frame = 0; frame < 60; ++frame)
        director().mainLoop(1.0f / 60);
    EXPECT_NEAR(pointer.position().x, 1362, 1);
    // The new velocity replaces the old one. A negative y leads towards 0, the same direction as
    // in moveBy.
    pointer.setVelocity(0, -1);
    for (int frame = 0; frame < 120; ++frame)
        director().mainLoop(1.0f / 60);
    EXPECT_NEAR(pointer.position().y, 1, 1);
}

TEST_F(PadPointerTest, TheMouseHidesItAndLetsGoOfAHeldPress) {
    desktop::PadPointer pointer(input_, *overlay_);
    pointer.press();
    pointer.hide();
    EXPECT_FALSE(pointer.isShown());
    EXPECT_FALSE(pointer.isPressed());
    // Stops the test before events[1] is read if hiding did not produce the second event. The
    // touch must finish as "ended", not "cancelled".
    ASSERT_EQ(log_->events.size(), 2u);
    EXPECT_EQ(log_->events[1].substr(0, 5), "ended");
}

TEST_F(PadPointerTest, WhileAQuestionIsUpTheGameGetsNoTouchesAndTheBackKeyDeclines) {
    desktop::PadPointer pointer(input_, *overlay_);
    bool left = false;
    ASSERT_TRUE(overlay_->open(std::make_unique<desktop::LeaveQuestion>([&left] { left = true; })));
    // Pressed in the middle of the screen, away from the yes button, so left must still be false
    // afterwards.
    pointer.press();
    pointer.release();
    input_.pressKey(engine::KeypadKey::Back);
    director().mainLoop(1.0f / 60);
    EXPECT_TRUE(log_->events.empty());
    EXPECT_FALSE(left);
    EXPECT_EQ(overlay_->panel(), nullptr) << "declined, the question is gone";

    // Opening succeeds again because the first question is gone. No frame is run after the release
    // below, so the answer must arrive during the release itself.
    ASSERT_TRUE(overlay_->open(std::make_unique<desktop::LeaveQuestion>([&left] { left = true; })));
    const engine::Point door = *overlay_->findButton("leave-yes");
    // The pointer only moves by distances, so the way to the button is the button's point minus
    // the present position.
    pointer.moveBy(door.x - pointer.position().x, door.y - pointer.position().y);
    pointer.press();
    pointer.release();
    EXPECT_TRUE(left);
}

namespace {

// Only the scancode is filled in and the keycode stays 0, so PadInput has to recognise keys by
// their place on the keyboard.
SDL_Event keyEvent(Uint32 type, SDL_Scancode key) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.scancode = key;
    return event;
}

SDL_Event padButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.button = button;
    return event;
}

}  // namespace

TEST_F(PadPointerTest, ArrowsSpaceAndPadButtonsDriveTheMittenAndTheMouseTakesOver) {
    desktop::PadPointer pointer(input_, *overlay_);
    desktop::PadInput pad(pointer, input_);
    const engine::Point start = pointer.position();

    // A true result means PadInput used the event; false leaves it for the game.
    EXPECT_TRUE(pad.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT)));
    for (int frame = 0; frame < 30; ++frame)
        director().mainLoop(1.0f / 60);
    EXPECT_TRUE(pad.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_RIGHT)));
    // One more frame after the key is let go. If the key still counted as held, the distance would
    // exceed the half second of kSpeed expected below.
    director().mainLoop(1.0f / 60);
    EXPECT_NEAR(pointer.position().x - start.x, desktop::PadPointer::kSpeed / 2, 1);
    EXPECT_EQ(pointer.position().y, start.y);

    EXPECT_TRUE(pad.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)));
    EXPECT_TRUE(pointer.isPressed());
    EXPECT_TRUE(pad.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)));
    EXPECT_TRUE(pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)));
    EXPECT_TRUE(pointer.isPressed());
    EXPECT_TRUE(pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP)));
    director().mainLoop(1.0f / 60);
    EXPECT_TRUE(pad.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP)));
    EXPECT_TRUE(pad.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A)));
    EXPECT_FALSE(pointer.isPressed());
    // Space gives "began" and "ended", then A gives "began", one "moved" for the single frame with
    // the direction held, and "ended". The earlier arrow movement logged nothing because nothing
    // was pressed.
    ASSERT_EQ(log_->events.size(), 5u);
    EXPECT_EQ(log_->events[2].substr(0, 5), "began");
    EXPECT_EQ(log_->events[3].substr(0, 5), "moved") << "held A drags";

    // Other keys are the game's; the mouse hides the mitten and goes on to the game.
    EXPECT_FALSE(pad.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(pad.handle(mouse));
    EXPECT_FALSE(pointer.isShown());
}

TEST_F(PadPointerTest, AQuestionOpenedByATapEndsThatTapOnceAndLetsGoOfOtherFingers) {
    desktop::PadPointer pointer(input_, *overlay_);
    int asked = 0;
    // Opens the question from inside the game's own handling of the release, while a second finger
    // is still down.
    log_->onEnded = [this, &asked] {
        ++asked;
        overlay_->open(std::make_unique<desktop::LeaveQuestion>(nullptr));
    };
    input_.touchBegan(1, engine::Point(900, 400));
    pointer.press();
    pointer.release();
    director().mainLoop(1.0f / 60);
    EXPECT_EQ(asked, 1);
    // The finger's 400 is measured from the top and logged from the bottom, 768 - 400 = 368. The
    // tap that opened the question is not cancelled after its "ended"; only the other finger is.
    EXPECT_EQ(log_->events, (std::vector<std::string>{"began 900,368", "began 681,384",
                                                      "ended 681,384", "cancelled 900,368"}));
}

TEST_F(PadPointerTest, AGameControllerThatArrivesIsOpenedAndItsAButtonPresses) {
    // A test has no window with the keyboard's focus, which SDL asks of pad events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        GTEST_SKIP() << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        GTEST_SKIP() << SDL_GetError();
    }
    desktop::PadPointer pointer(input_, *overlay_);
    {
        desktop::PadInput pad(pointer, input_);
        // The update reads the device state and queues events, and the loop then hands them all to
        // pad. A button set on the virtual device has no effect until this runs.
        const auto pump = [&pad] {
            SDL_GameControllerUpdate();
            SDL_Event event;
            while (SDL_PollEvent(&event))
                pad.handle(event);
        };
        // Delivers the arrival event, on which PadInput has to open the controller.
        pump();
        // SDL finds a joystick by instance id only once it has been opened, so a null result shows
        // that PadInput did not open it.
        SDL_Joystick* joystick =
            SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr) << "the arriving controller was not opened";
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
        pump();
        EXPECT_TRUE(pointer.isPressed());
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
        pump();
        EXPECT_FALSE(pointer.isPressed());
    }
    // The inner scope has ended, so PadInput is destroyed before its device is detached and the
    // subsystem shuts down.
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
