// The balloons on their holders: held, filled step by step, and let go limp or to
// escape.
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p003/P003.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// The same tenth of a second brings the holder under the finger and, when the balloon goes limp,
// back to its saved place.
constexpr float kGrabSeconds = 0.1f;
constexpr int kHeldZOrder = 100;
constexpr float kFirstScale = 0.4f;
// One step a frame: about 150 steps, two and a half seconds, from first to full.
constexpr float kStepSeconds = 0.0167f;
constexpr float kStepScale = 0.004f;
// The test against this is strict: the 24th step ends near 0.496 and a release there goes limp,
// while one step later the balloon escapes.
constexpr float kEscapeScale = 0.5f;
constexpr int kFreeZOrder = 10;
constexpr int kHangingZOrder = -1;
constexpr const char* kRouteFiles[2] = {"particles/balloonRoute.plist",
                                        "particles/balloonRoute2.plist"};
// Paired by index with kRouteFiles, so the second route flies at a slower pace per segment.
constexpr float kRouteSegmentSeconds[2] = {0.15f, 0.25f};

// Finds the balloon by its tag under the holder. It gives null once becomeFree has moved the
// balloon out, and the touch handlers then do nothing.
ZySprite* balloonOf(engine::Node* holder) {
    return holder ? dynamic_cast<ZySprite*>(holder->getChildByTag(P003::kBalloonTag)) : nullptr;
}

}  // namespace

void P003::onBalloonTouchAble(engine::Node* node, void* touch) {
    auto* holder = dynamic_cast<ZySprite*>(node);
    ZySprite* balloon = balloonOf(holder);
    if (!balloon || !touch)
        return;
    // The holder glides to the finger and turns upright at the same time, as these are two
    // separate actions on one node.
    holder->runActionMoveTo(
        kGrabSeconds, RvUtils::cTouchToNodeSpace(holder, static_cast<engine::Touch*>(touch)), 0);
    holder->setZOrder(kHeldZOrder);
    holder->runAction(engine::RotateTo::create(kGrabSeconds, 0));
    // Takes away the suffix that goLimp puts on, so the picture changes as soon as the balloon is
    // held.
    balloon->loadSpriteTextureRemoveSuffix("_", false);
    balloon->setScale(kFirstScale);
    balloon->saveCurrentScale();
    // Grows the balloon until something stops its actions: becomeFree, goLimp and escape each do
    // so. The delay comes first, so the first growth follows one step after the grab.
    balloon->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::DelayTime::create(kStepSeconds),
                                 engine::CallFuncN::create(this, &P003::beginBlowBalloon))));
    holder->setOpacity(255);
    Common::sound.play("P003:0001");
}

bool P003::onBalloonWillMoveTo(engine::Node* node, void* moveEvent) {
    ZyBase* holder = ZyBase::convertToZyBase(node);
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    // The enabled test matters while a finger is still down: becomeFree disables the holder in
    // mid-touch, and a late move must not drag it off its balloon.
    if (holder && holder->isEnabled() && event)
        node->setPosition(RvUtils::cTouchToNodeSpace(node, event));
    // Placed here; the toolkit's own move is skipped.
    return false;
}

// One growth step, called by the repeating action that onBalloonTouchAble starts on the balloon.
void P003::beginBlowBalloon(engine::Node* node) {
    auto* balloon = dynamic_cast<ZySprite*>(node);
    if (!balloon)
        return;
    // Kept in single precision, as the node stores it: the 25th step passes half and
    // the 150th lands on full.
    const float scale = balloon->getScale() + kStepScale;
    balloon->setScale(scale);
    // The window is one step wide, so the step that reaches full falls into it: 0.996 grows to
    // about 1.0 and the balloon is set free.
    if (scale >= 1.0f && scale < 1.0f + kStepScale)
        becomeFree(balloon);
}

// Turns the pair upside down: the balloon moves from the holder to the layout, and the holder
// becomes the balloon's child. Physics starts last, once the balloon is inside the screen.
void P003::becomeFree(ZySprite* balloon) {
    auto* holder = dynamic_cast<ZySprite*>(balloon->getParent());
    if (!holder || !layout)
        return;
    Common::sound.play(isBoyPet(getFriendHouseTag()) ? "P003:0007boy" : "P003:0007girl");
    bothPetsPlay("aniWow", 1);
    // Ends the growth, so the scale stays at full.
    balloon->stopAllActions();
    // The finger's release is no longer the holder's business.
    holder->setEnabled(false, false);
    // This has to come before the holder is added to the balloon, or each would be the other's
    // parent.
    RvUtils::changeParent(balloon, layout, kFreeZOrder);
    // The holder's number replaces kBalloonTag. The physics shape and the pop animation are later
    // named from it.
    balloon->setTag(holder->getTag());
    // The string now hangs under the balloon.
    holder->retain();
    // The holder has no parent for a moment here; the retain above keeps it alive until addChild
    // takes it over.
    holder->removeFromParent(false);
    balloon->addChild(holder, kHangingZOrder);
    holder->release();
    holder->setPosition(balloon->getContentSize().width * 0.5f, 0);

    const engine::Point at = balloon->getPosition();
    const engine::Size size = balloon->getContentSize();
    const float top = visibleOrigin.y + visibleSize.height;
    const float left = visibleOrigin.x;
    const float right = visibleOrigin.x + visibleSize.width;
    // The position is taken as the middle of the balloon's bottom edge. With the top at 640, a
    // balloon 200 high standing at 500 would reach 700, so it is moved by -60.
    const float dy = at.y + size.height > top ? std::trunc(top - at.y - size.height) : 0;
    // At most one side is corrected, the left first. With the left edge at 0, a balloon 200 wide
    // at x 50 moves right by 50.
    float dx = 0;
    if (at.x - size.width / 2 < left)
        dx = std::trunc(left + size.width / 2 - at.x);
    else if (at.x + size.width / 2 > right)
        dx = std::trunc(right - (at.x + size.width / 2));
    // The move takes no time but must run first, as creatBalloonPhysic places the body from the
    // balloon's position.
    balloon->runAction(
        engine::Sequence::create(engine::MoveBy::create(0, engine::Point(dx, dy)),
                                 engine::CallFuncN::create(this, &P003::creatBalloonPhysic)));
}

void P003::onBalloonTouchEnded(engine::Node* node, void*) {
    auto* holder = dynamic_cast<ZySprite*>(node);
    ZySprite* balloon = balloonOf(holder);
    if (!balloon || !holder->isEnabled())
        return;
    if (balloon->getScale() > kEscapeScale)
        escape(holder, balloon);
    else
        goLimp(holder, balloon);
}

// Undoes onBalloonTouchAble: the suffix returns to the picture, and the scale goes back to 1
// because the limp picture is shown at full size.
void P003::goLimp(ZySprite* holder, ZySprite* balloon) {
    Common::sound.stop("P003:0001");
    balloon->stopAllActions();
    balloon->loadSpriteTextureAddSuffix("_", "s", false);
    balloon->setScale(1);
    // A release within the first tenth of a second finds the grab still running; it would pull
    // against the way home.
    holder->stopAllActions();
    holder->restoreSavedPosition(kGrabSeconds);
    holder->restoreSavedZOrder();
    holder->restoreSavedRotate(kGrabSeconds);
}

// Flies the holder with the balloon still under it, along the first route of a file picked at
// random.
void P003::escape(ZySprite* holder, ZySprite* balloon) {
    balloon->stopAllActions();
    std::vector<ActionRoute> routes[2];
    for (int file = 0; file < 2; ++file)
        routes[file] = readBezierActionPlist(kRouteFiles[file], kRouteSegmentSeconds[file],
                                             holder->getPosition(), true);
    const std::vector<ActionRoute>& chosen = routes[ZyUtils::randomInt(2) == 1 ? 1 : 0];
    ActionRoute flight;
    if (chosen.empty())
        engine::logError(engine::kLogTag, "P003::escape: no route to fly; the balloon is gone");
    else
        flight = chosen.front();
    // These three are added even to an empty flight, so a balloon without a route is still counted
    // and hidden.
    flight.push_back(engine::CallFunc::create(this, &P003::deleteBalloon));
    flight.push_back(engine::Hide::create());
    flight.push_back(engine::ScaleTo::create(0, 0));
    holder->setEnabled(false, true);
    holder->runAction(engine::Sequence::create(flight));
    flyingBalloon = holder;
    // Each flight turns from where its own holder was let go.
    flightPrev = flightCur = holder->getPosition();
    schedule(&P003::updateBalloonRotation);

    Common::sound.stop("P003:0001");
    Common::sound.play("P003:0002");
    escapeCheer();
    bothPetsPlay("aniHappy", 0);
}
