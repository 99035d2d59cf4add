/*
 * Checks how SDL events are turned into touches, keys and window notices. Small builders make the
 * SDL events, send passes them in order through one mapper, and a recording target writes every
 * resulting call down as text, so a test compares a whole sequence at once, including the calls
 * that must not appear. The mapper remembers held buttons and fingers between events, so the order
 * within a list matters.
 */
#include "EventMapping.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class RecordingInput : public desktop::InputTarget {
  public:
    void touchBegan(int id, const engine::Point& p) override { touch("began", id, p); }
    void touchMoved(int id, const engine::Point& p) override { touch("moved", id, p); }
    void touchEnded(int id, const engine::Point& p) override { touch("ended", id, p); }
    void keyPressed(engine::KeypadKey key) override {
        // Any key other than Back is written as menu, so this recorder can't tell Menu from a
        // further key value.
        calls.push_back(key == engine::KeypadKey::Back ? "back" : "menu");
    }
    void toggleFullscreen() override { calls.push_back("fullscreen"); }
    void minimised() override { calls.push_back("minimised"); }
    void restored() override { calls.push_back("restored"); }
    void resized() override { calls.push_back("resized"); }
    void closeRequested() override { calls.push_back("close"); }
    void toggleStatsOverlay() override { calls.push_back("stats"); }

    std::vector<std::string> calls;

  private:
    // Gives the three touch calls one text form. The %g format drops trailing zeros, so a
    // coordinate of 10.0 reads as 10 in the expected strings.
    void touch(const char* what, int id, const engine::Point& p) {
        char text[80];
        std::snprintf(text, sizeof(text), "%s %d (%g,%g)", what, id, p.x, p.y);
        calls.push_back(text);
    }
};

// SDL puts SDL_TOUCH_MOUSEID in which when it makes a mouse event out of a touch; the default of 0
// stands for an ordinary mouse.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which comes
// in window units.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class EventMappingTest : public ::testing::Test {
  protected:
    // Window size first, then drawable size. With both the same, mouse coordinates pass through
    // unchanged unless a test sets another geometry.
    void SetUp() override { mapper.setGeometry(800, 600, 800, 600); }
    void send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events)
            mapper.handle(e, input);
    }

    desktop::EventMapper mapper;
    RecordingInput input;
};

}  // namespace

TEST_F(EventMappingTest, TheLeftButtonIsTouchZeroAndMovesOnlyWhileHeld) {
    // The first motion comes before the press and the last one after the release, so neither may
    // produce a call.
    send({mouseMotion(1, 1), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
          mouseMotion(15, 25), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40),
          mouseMotion(50, 50)});
    EXPECT_EQ(input.calls,
              (std::vector<std::string>{"began 0 (10,20)", "moved 0 (15,25)", "ended 0 (30,40)"}));
}

TEST_F(EventMappingTest, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    // The closing release is from a real mouse, but no left press was accepted before it, so it
    // must not end a touch that never began.
    send({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID),
          mouseMotion(12, 22, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)});
    EXPECT_TRUE(input.calls.empty());
}

TEST_F(EventMappingTest, MouseUnitsAreScaledToDrawablePixels) {
    // The drawable is twice the window in both directions, so (10, 20) becomes (20, 40).
    mapper.setGeometry(800, 600, 1600, 1200);
    send({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
    EXPECT_EQ(input.calls, std::vector<std::string>{"began 0 (20,40)"});
}

TEST_F(EventMappingTest, FingersGetTheSmallestFreeIdFromOneAndDrawableCoordinates) {
    // Finger 9001 takes id 1 and 42 takes 2. Lifting 9001 frees 1 for finger 7, while 8 gets 3
    // because 2 is still held. Finger 555 never went down, so its motion and release are dropped.
    // Positions are multiplied by the drawable size: (0.5, 0.25) gives (400, 150).
    send({finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f),
          finger(SDL_FINGERMOTION, 9001, 0.25f, 0.5f), finger(SDL_FINGERUP, 9001, 0.25f, 0.5f),
          finger(SDL_FINGERDOWN, 7, 1.0f, 0.0f), finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f),
          finger(SDL_FINGERMOTION, 555, 0.5f, 0.5f), finger(SDL_FINGERUP, 555, 0.5f, 0.5f)});
    EXPECT_EQ(input.calls, (std::vector<std::string>{"began 1 (400,150)", "began 2 (0,600)",
                                                     "moved 1 (200,300)", "ended 1 (200,300)",
                                                     "began 1 (800,0)", "began 3 (400,300)"}));
}

TEST_F(EventMappingTest, ForgottenTouchesNeitherMoveNorEnd) {
    send({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
          finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    mapper.forgetTouches();
    // Drops the two began entries, so that what is compared below comes only from events sent
    // after the touches were forgotten.
    input.calls.clear();
    // The late motion and releases belong to forgotten touches and are ignored. The new finger
    // gets id 1, which shows that the id held by finger 5 was freed as well.
    send({mouseMotion(11, 21), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20),
          finger(SDL_FINGERUP, 5, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 6, 0.5f, 0.5f)});
    EXPECT_EQ(input.calls, std::vector<std::string>{"began 1 (400,300)"});
}

TEST_F(EventMappingTest, KeysMapToBackMenuAndFullScreen) {
    struct Case {
        SDL_Scancode scancode;
        std::vector<std::string> calls;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, {"back"}},
        {SDL_SCANCODE_AC_BACK, {"back"}},
        {SDL_SCANCODE_F1, {"menu"}},
        {SDL_SCANCODE_MENU, {"menu"}},
        {SDL_SCANCODE_APPLICATION, {"menu"}},
        {SDL_SCANCODE_F11, {"fullscreen"}},
        {SDL_SCANCODE_F3, {"stats"}},
        {SDL_SCANCODE_A, {}},
        {SDL_SCANCODE_RETURN, {}},
    };
    for (const Case& c : cases) {
        input.calls.clear();
        // The second event is a keyboard auto-repeat of the same key; one expected call per mapped
        // key means that holding it down doesn't fire again.
        send({key(c.scancode), key(c.scancode, 1)});
        EXPECT_EQ(input.calls, c.calls) << SDL_GetScancodeName(c.scancode);
    }
}

TEST_F(EventMappingTest, WindowEventsBecomeLifecycleResizeAndClose) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Losing the focus yields no call. Closing the window and SDL_QUIT are separate events and
    // both ask to close, hence the two entries at the end.
    send({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
          window(SDL_WINDOWEVENT_SIZE_CHANGED), window(SDL_WINDOWEVENT_FOCUS_LOST),
          window(SDL_WINDOWEVENT_CLOSE), quit});
    EXPECT_EQ(input.calls,
              (std::vector<std::string>{"minimised", "restored", "resized", "close", "close"}));
}
