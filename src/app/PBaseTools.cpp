/*
 * Remembers a tool's position, rotation, scale and z-order, brings it back to them later, and
 * compares the boxes of two nodes. saveToolStatus has to run before restoreToolStatus, which goes
 * back to the saved values. Between the start of a restore and its closing callback, both the page
 * and the tool's moveAble are off.
 */
#include "app/PBase.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZyUtils.h"

void PBase::saveToolStatus(engine::Node* node) {
    ZyBase* tool = ZyBase::convertToZyBase(node);
    if (!tool)
        return;
    tool->saveCurrentPosition();
    tool->saveCurrentRotate();
    tool->saveCurrentScale();
    tool->saveCurrentZOrder();
}

void PBase::restoreToolStatus(engine::Node* node, float seconds, bool stopActions) {
    ZyBase* tool = ZyBase::convertToZyBase(node);
    if (!tool)
        return;
    // Nothing may be touched while the tool flies back.
    setEnabled(false, true);
    // Stopping comes first: after the runAction below it would also cancel the closing callback,
    // and the page would stay disabled.
    if (stopActions)
        node->stopAllActions();
    tool->moveAble = false;
    tool->restoreSavedPosition(seconds);
    tool->restoreSavedRotate(seconds);
    tool->restoreSavedScale(seconds);
    engine::CallFuncN* restored = engine::CallFuncN::create(this, &PBase::onNotifyOverToolRestored);
    if (node->isVisible()) {
        node->runAction(engine::Sequence::create(engine::Show::create(),
                                                 engine::DelayTime::create(seconds), restored));
    } else {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), restored));
    }
}

void PBase::onNotifyOverToolRestored(engine::Node* node) {
    setEnabled(true, true);
    if (ZyBase* tool = ZyBase::convertToZyBase(node)) {
        // The z-order waits for the landing, so the tool keeps its current one in flight.
        tool->restoreSavedZOrder();
        tool->moveAble = true;
    }
}

bool PBase::isNodeInNode(engine::Node* a, engine::Node* b, bool contained) {
    if (!a || !b)
        return false;
    const engine::Rect boxA = ZyUtils::calculateAABBInWorld(a);
    const engine::Rect boxB = ZyUtils::calculateAABBInWorld(b);
    if (!contained)
        return boxA.intersectsRect(boxB);
    // Edges may touch: an x span of 10 to 20 fits in 10 to 30, but 9 to 20 does not.
    return boxA.getMinX() >= boxB.getMinX() && boxA.getMaxX() <= boxB.getMaxX() &&
           boxA.getMinY() >= boxB.getMinY() && boxA.getMaxY() <= boxB.getMaxY();
}
