/*
 * Translates SDL events into calls on an InputTarget, with handle() choosing a handler by event
 * type. The mapper remembers whether the left button is down and which touch id each finger holds,
 * and uses this to pass on moves and ends only for touches it has begun. Positions are converted
 * to drawable pixels with the sizes from setGeometry(), which has to be called before the first
 * pointer event and again when the window or drawable changes size.
 */
#include "EventMapping.h"

namespace desktop {

void EventMapper::setGeometry(int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
    // A size of zero or less keeps the previous geometry, which also rules out dividing by zero
    // below.
    if (windowWidth <= 0 || windowHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0)
        return;
    // A window 800 units wide with a 1600 pixel drawable gives a scale of 2, so a mouse x of 100
    // becomes pixel 200.
    scaleX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    scaleY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
    drawableWidth_ = static_cast<float>(drawableWidth);
    drawableHeight_ = static_cast<float>(drawableHeight);
}

// Moves and releases of a button or finger still held are ignored afterwards, until it is pressed
// again.
void EventMapper::forgetTouches() {
    mouseDown_ = false;
    fingers_.clear();
}

void EventMapper::handle(const SDL_Event& event, InputTarget& target) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event, target);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event, target);
            return;
        case SDL_KEYDOWN:
            handleKey(event, target);
            return;
        case SDL_TEXTINPUT:
            target.textEntered(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            handleWindow(event, target);
            return;
        case SDL_QUIT:
            target.closeRequested();
            return;
        default:
            return;
    }
}

engine::Point EventMapper::mousePixel(int x, int y) const {
    return engine::Point(static_cast<float>(x) * scaleX_, static_cast<float>(y) * scaleY_);
}

void EventMapper::handleMouse(const SDL_Event& event, InputTarget& target) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion without the button held is hovering, which has no counterpart among touches.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
            return;
        target.touchMoved(kMouseTouchId, mousePixel(event.motion.x, event.motion.y));
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT)
        return;
    const engine::Point pixel = mousePixel(button.x, button.y);
    // Checking mouseDown_ both ways keeps begin and end paired: a second press or a release
    // without a press is ignored.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        target.touchBegan(kMouseTouchId, pixel);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        target.touchEnded(kMouseTouchId, pixel);
    }
}

int EventMapper::fingerTouchId(SDL_FingerID finger) {
    // Smallest id from 1 on that no finger holds.
    int id = kMouseTouchId + 1;
    // With ids 1 and 3 held, 1 is taken and 2 is free, so the new finger gets 2. The loop ends
    // after at most one more id than there are fingers down.
    for (;; ++id) {
        bool taken = false;
        for (const auto& entry : fingers_)
            taken = taken || entry.second == id;
        if (!taken)
            break;
    }
    fingers_[finger] = id;
    return id;
}

void EventMapper::handleFinger(const SDL_Event& event, InputTarget& target) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL gives finger positions as fractions of the window, so 0.5 on a 1600 pixel wide drawable
    // is pixel 800.
    const engine::Point pixel(f.x * drawableWidth_, f.y * drawableHeight_);
    auto known = fingers_.find(f.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known == fingers_.end())
            target.touchBegan(fingerTouchId(f.fingerId), pixel);
        return;
    }
    if (known == fingers_.end())
        return;
    // Copied out because erasing the entry below invalidates the iterator.
    const int id = known->second;
    if (event.type == SDL_FINGERMOTION) {
        target.touchMoved(id, pixel);
        return;
    }
    fingers_.erase(known);
    target.touchEnded(id, pixel);
}

void EventMapper::handleKey(const SDL_Event& event, InputTarget& target) {
    // Holding a key down counts as one press, and for Backspace as one deletion.
    if (event.key.repeat)
        return;
    const Uint16 modifiers = event.key.keysym.mod;
    // Tested before the switch, and by key position rather than by the letter the layout puts
    // there. Either Ctrl with either Alt will do.
    if (event.key.keysym.scancode == SDL_SCANCODE_Q && (modifiers & KMOD_CTRL) &&
        (modifiers & KMOD_ALT)) {
        target.parentsChord();
        return;
    }
    switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_BACKSPACE:
            target.textEntered("\b");
            return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            target.keyPressed(engine::KeypadKey::Back);
            return;
        case SDL_SCANCODE_F1:
        case SDL_SCANCODE_MENU:
        case SDL_SCANCODE_APPLICATION:
            target.keyPressed(engine::KeypadKey::Menu);
            return;
        case SDL_SCANCODE_F11:
            target.toggleFullscreen();
            return;
        case SDL_SCANCODE_F3:
            target.toggleStatsOverlay();
            return;
        default:
            return;
    }
}

void EventMapper::handleWindow(const SDL_Event& event, InputTarget& target) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            target.minimised();
            return;
        case SDL_WINDOWEVENT_RESTORED:
            target.restored();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            target.resized();
            return;
        case SDL_WINDOWEVENT_CLOSE:
            target.closeRequested();
            return;
        default:
            return;
    }
}

}  // namespace desktop
