#include "EngineInput.h"

#include "App.h"
#include "engine/Director.h"
#include "engine/View.h"

namespace desktop {

namespace {

engine::View& view() {
    return *engine::Director::getInstance().getView();
}

}  // namespace

void EngineInput::touchBegan(int id, const engine::Point& pixel) {
    view().handleTouchesBegin(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::touchMoved(int id, const engine::Point& pixel) {
    view().handleTouchesMove(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::touchEnded(int id, const engine::Point& pixel) {
    view().handleTouchesEnd(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::touchCancelled(int id, const engine::Point& pixel) {
    view().handleTouchesCancel(1, &id, &pixel.x, &pixel.y);
}

void EngineInput::pressKey(engine::KeypadKey key) {
    engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(key);
}

void EngineInput::enterBackground() {
    if (inBackground_)
        return;
    inBackground_ = true;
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
