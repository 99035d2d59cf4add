/*
 * Lets a game controller or the keyboard steer an on-screen pointer. SDL events come in through
 * handle, which returns true for those it has used up and false for those left to others. Stick,
 * direction pad and arrow keys are remembered separately and joined into one velocity whenever one
 * of them changes. Button A and the space bar share one press in the same way, while a real mouse
 * or finger hides the pointer.
 */
#include "PadInput.h"

#include <algorithm>
#include <cmath>

#include "EngineInput.h"
#include "PadPointer.h"

namespace desktop {

namespace {

// A stick at rest never reads quite zero.
constexpr float kDeadZone = 0.25f;

float stickValue(Sint16 raw) {
    const float value = static_cast<float>(raw) / 32767.0f;
    // Beyond the dead zone the rest of the travel is stretched back to 0..1, so the pointer starts
    // slowly and does not jump at the edge. A raw 16384 is about 0.5 and gives (0.5 - 0.25) /
    // 0.75, about 0.33. The clamp catches -32768, which lands just below -1.
    if (std::fabs(value) < kDeadZone)
        return 0;
    return std::clamp((value - std::copysign(kDeadZone, value)) / (1 - kDeadZone), -1.0f, 1.0f);
}

}  // namespace

PadInput::~PadInput() {
    for (auto& entry : controllers_)
        SDL_GameControllerClose(entry.second);
}

bool PadInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            pointer_.hide();
            return false;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse motion out of touches, under this id; such motion does not
            // count as a mouse being moved.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer_.hide();
            return false;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handleController(event);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKey(event.key);
        default:
            return false;
    }
}

void PadInput::handleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // When a device is added, which is a device index, but on removal it is an instance
            // id. Storing the pad under its instance id lets the removal find it.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = controllers_.find(event.cdevice.which); found != controllers_.end()) {
                SDL_GameControllerClose(found->second);
                controllers_.erase(found);
            }
            return;
        case SDL_CONTROLLERAXISMOTION:
            // SDL counts a stick's Y axis downwards, so it is negated to match the direction pad
            // and arrows, where up is 1.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stickX_ = stickValue(event.caxis.value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stickY_ = -stickValue(event.caxis.value);
            updateVelocity();
            return;
        default:
            break;
    }
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            // Letting go of A while space is still held keeps the press; whichever of the two is
            // released last ends it.
            buttonDown_ = down;
            if (down)
                pointer_.press();
            else if (!spaceDown_)
                pointer_.release();
            return;
        case SDL_CONTROLLER_BUTTON_B:
            if (down)
                input_.pressKey(engine::KeypadKey::Back);
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            padX_ = down ? (event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT ? 1 : -1) : 0;
            updateVelocity();
            return;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            padY_ = down ? (event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP ? 1 : -1) : 0;
            updateVelocity();
            return;
        default:
            return;
    }
}

bool PadInput::handleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
            arrowX_ = down ? (key.keysym.scancode == SDL_SCANCODE_RIGHT ? 1 : -1) : 0;
            updateVelocity();
            return true;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
            arrowY_ = down ? (key.keysym.scancode == SDL_SCANCODE_UP ? 1 : -1) : 0;
            updateVelocity();
            return true;
        case SDL_SCANCODE_SPACE:
            // A held key sends repeated key-down events, which must not start new presses. Arrow
            // repeats need no such check, as they only set the same value again.
            if (key.repeat)
                return true;
            spaceDown_ = down;
            if (down)
                pointer_.press();
            else if (!buttonDown_)
                pointer_.release();
            return true;
        default:
            return false;
    }
}

void PadInput::updateVelocity() {
    // Sources add up, so opposite directions cancel, and the clamp keeps stick 0.5 plus arrow 1 at
    // full speed 1 instead of 1.5.
    pointer_.setVelocity(std::clamp(stickX_ + static_cast<float>(padX_ + arrowX_), -1.0f, 1.0f),
                         std::clamp(stickY_ + static_cast<float>(padY_ + arrowY_), -1.0f, 1.0f));
}

}  // namespace desktop
