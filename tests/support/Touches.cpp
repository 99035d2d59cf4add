/*
 * Feeds made-up touches to the director's view through the handlers that take frame pixels. Every
 * gesture is built from the four single-touch calls, which all go through send. No frame runs
 * between the steps, so a test that needs time to pass must move it itself.
 */
#include "Touches.h"

#include "FramePoint.h"
#include "engine/Director.h"
#include "engine/View.h"

namespace testsupport {

namespace {

using Phase = void (engine::View::*)(int, const int[], const float[], const float[]);

// The phase is a pointer to the View handler to call; the arrays hold one touch each because the
// handlers take lists.
void send(Phase phase, int id, const engine::Point& at) {
    engine::View* view = engine::Director::getInstance().getView();
    const engine::Point pixel = desktop::designToFramePixel(*view, at);
    const int ids[] = {id};
    const float xs[] = {pixel.x};
    const float ys[] = {pixel.y};
    (view->*phase)(1, ids, xs, ys);
}

}  // namespace

void touchDown(int id, const engine::Point& at) {
    send(&engine::View::handleTouchesBegin, id, at);
}

void touchMove(int id, const engine::Point& at) {
    send(&engine::View::handleTouchesMove, id, at);
}

void touchUp(int id, const engine::Point& at) {
    send(&engine::View::handleTouchesEnd, id, at);
}

void touchCancel(int id, const engine::Point& at) {
    send(&engine::View::handleTouchesCancel, id, at);
}

void tap(const engine::Point& at, int id) {
    touchDown(id, at);
    touchUp(id, at);
}

void drag(const std::vector<engine::Point>& path, int id) {
    if (path.empty())
        return;
    touchDown(id, path.front());
    // Starts at 1 because the first point was used for the press. A path of one point becomes a
    // tap.
    for (std::size_t i = 1; i < path.size(); ++i)
        touchMove(id, path[i]);
    touchUp(id, path.back());
}

void twoFingerGesture(const engine::Point& first, const std::vector<engine::Point>& secondPath,
                      int firstId, int secondId) {
    if (secondPath.empty())
        return;
    touchDown(firstId, first);
    touchDown(secondId, secondPath.front());
    for (std::size_t i = 1; i < secondPath.size(); ++i)
        touchMove(secondId, secondPath[i]);
    // The moving finger lifts first, while the other still rests where it was put down.
    touchUp(secondId, secondPath.back());
    touchUp(firstId, first);
}

}  // namespace testsupport
