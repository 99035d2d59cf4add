/*
 * Carries out script commands by passing them on: touches, keys and background changes to
 * EngineInput, lookups to the overlay and the script world, settings to the engine's store.
 * Scripts speak in design points, so touches are converted to frame pixels first and then take the
 * same path as other input given to EngineInput.
 */
#include "EngineScriptTarget.h"

#include "EngineInput.h"
#include "FramePoint.h"
#include "HostOverlay.h"
#include "PadPointer.h"
#include "ScreenCapture.h"
#include "ScriptWorld.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace desktop {

namespace {

// Uses the view's viewport and scale at the time of the call, so one design point may give
// different pixels after the view changes.
engine::Point toPixel(const engine::Point& design) {
    return designToFramePixel(*engine::Director::getInstance().getView(), design);
}

}  // namespace

void EngineScriptTarget::touchBegan(int id, const engine::Point& point) {
    input_.touchBegan(id, toPixel(point));
}

void EngineScriptTarget::touchMoved(int id, const engine::Point& point) {
    input_.touchMoved(id, toPixel(point));
}

void EngineScriptTarget::touchEnded(int id, const engine::Point& point) {
    input_.touchEnded(id, toPixel(point));
}

void EngineScriptTarget::pressKey(engine::KeypadKey key) {
    input_.pressKey(key);
}

void EngineScriptTarget::enterBackground() {
    input_.enterBackground();
}

void EngineScriptTarget::enterForeground() {
    input_.enterForeground();
}

bool EngineScriptTarget::saveShot(const std::string& name) {
    std::string folder = shotsDir_;
    // An empty folder stays empty, giving a relative path; otherwise "shots" and "shots/" both
    // lead to "shots/name.png".
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return saveScreenshot(folder + name + ".png");
}

std::optional<engine::Point> EngineScriptTarget::findNodeCentre(const std::string& key) {
    if (overlay_) {
        if (std::optional<engine::Point> button = overlay_->findButton(key))
            return button;
    }
    return world_.findNodeCentre(key);
}

std::optional<int> EngineScriptTarget::currentPage() {
    return world_.currentPage();
}

// As the game saves a setting: written through at once.
bool EngineScriptTarget::storeSetting(const std::string& key, int value) {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    settings.setIntegerForKey(key, value);
    return settings.flush();
}

void EngineScriptTarget::reportError(const std::string& message) {
    // The message is passed as an argument, not as the format, so a percent sign in it is printed
    // as it stands.
    engine::logError("snowpaw", "%s", message.c_str());
}

}  // namespace desktop

namespace desktop {

void EngineScriptTarget::padMoveBy(const engine::Point& distance) {
    // Without a pointer set, the pad commands do nothing.
    if (pointer_)
        pointer_->moveBy(distance.x, distance.y);
}

void EngineScriptTarget::padPress() {
    if (pointer_)
        pointer_->press();
}

void EngineScriptTarget::padRelease() {
    if (pointer_)
        pointer_->release();
}

}  // namespace desktop
