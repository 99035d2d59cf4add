/*
 * Sends input either to the question the host's overlay is showing or to the engine's view and
 * keypad dispatcher. Calls that can be diverted ask panel() afresh, so a question opening between
 * two events changes where the next one goes. Background and foreground changes go to the app
 * whether or not a question shows, with one flag filtering out repeats.
 */
#include "EngineInput.h"

#include "App.h"
#include "HostOverlay.h"
#include "engine/Director.h"
#include "engine/View.h"

namespace desktop {

namespace {

engine::View& view() {
    return *engine::Director::getInstance().getView();
}

}  // namespace

OverlayPanel* EngineInput::panel() const {
    return overlay_ ? overlay_->panel() : nullptr;
}

void EngineInput::touchBegan(int id, const engine::Point& pixel) {
    if (OverlayPanel* question = panel()) {
        question->touchBegan(view().convertFramePointToDesign(pixel));
        return;
    }
    view().handleTouchesBegin(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::touchMoved(int id, const engine::Point& pixel) {
    if (panel())
        return;
    view().handleTouchesMove(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::touchEnded(int id, const engine::Point& pixel) {
    if (OverlayPanel* question = panel()) {
        question->touchEnded(view().convertFramePointToDesign(pixel));
        return;
    }
    view().handleTouchesEnd(1, &id, &pixel.x, &pixel.y);
}

// Goes to the view even while a question shows, so a touch begun before the question opened can
// still be cancelled there.
void EngineInput::touchCancelled(int id, const engine::Point& pixel) {
    view().handleTouchesCancel(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::pressKey(engine::KeypadKey key) {
    if (OverlayPanel* question = panel()) {
        if (key == engine::KeypadKey::Back)
            question->back();
        return;
    }
    engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(key);
}

void EngineInput::textEntered(const std::string& text) {
    if (OverlayPanel* question = panel())
        question->textEntered(text);
}

void EngineInput::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
    // Done before the app is told, so the view has dropped its touches when onBackground() runs.
    view().cancelAllTouches();
    app_.onBackground();
}

void EngineInput::enterForeground() {
    if (!inBackground_)
        return;
    inBackground_ = false;
    app_.onForeground();
}

}  // namespace desktop
