// Dragging the street: five tile pairs at their own speeds, the glide after a drag,
// the intro that rolls the street in, and the stored street position.
#include <cmath>

#include "app/GameManager.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "layout/ZyLayerJson.h"
#include "street/StreetPoint.h"
#include "street/StreetScene.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Left in the budget by a touch or a finished glide; at 0.5 per call it is worth 20 calls until a
// drag overwrites it.
constexpr float kGlideRestBudget = 10.0f;
constexpr int kGlideRestSpeed = 4;
// Taken off per callback, not per second: dt is ignored, so glide and intro last a number of
// frames, not a fixed time.
constexpr float kBudgetPerFrame = 0.5f;
constexpr float kIntroEndBudget = 18.0f;
// The pet walks in once the street has rolled this far, and the street stops here.
constexpr float kPetAppearsX = -697;
constexpr float kIntroStopX = 130;
constexpr float kPetWalkInSeconds = 1.5f;

// Parallax: how much slower than the street each pair moves.
constexpr float kSkyFactor = 0.5f;
// For a street step of 18 the sky moves 9, the clouds about 9.5, mountain1 10 and mountain2 15.
constexpr float kCloudDivisor = 1.9f;
constexpr float kMountain1Divisor = 1.8f;
constexpr float kMountain2Divisor = 1.2f;

// The wrapping limits work on position plus half the width. writeReferenceX is the exact inverse,
// so both must change together.
float referenceX(const engine::Node* tile) {
    return tile->getPositionX() + tile->getContentSize().width / 2;
}

void writeReferenceX(engine::Node* tile, float reference) {
    tile->setPositionX(reference - tile->getContentSize().width / 2);
}

// Returns either both tiles or neither. Code that finds first set may therefore use second without
// checking it, as saveStreetPoint and getStreetPoint do.
StreetScene::TilePair lookUpPair(ZyLayerJson* layout, const char* first, const char* second) {
    StreetScene::TilePair pair;
    if (!layout)
        return pair;
    pair.first = layout->getSubNodeByKey(first);
    pair.second = layout->getSubNodeByKey(second);
    if (!pair.first || !pair.second) {
        engine::logDebug(engine::kLogTag, "%s: %s %s", "StreetScene: no tile pair", first, second);
        pair = {};
    }
    return pair;
}

}  // namespace

void StreetScene::initStreetBG() {
    street = lookUpPair(layout, "street_1", "street_2");
}

void StreetScene::initSkyBG() {
    sky = lookUpPair(layout, "sky_1", "sky_2");
}

void StreetScene::initCloudBG() {
    cloud = lookUpPair(layout, "cloud_1", "cloud_2");
}

void StreetScene::initMountainBG() {
    mountain1 = lookUpPair(layout, "mountain1_1", "mountain1_2");
    mountain2 = lookUpPair(layout, "mountain2_1", "mountain2_2");
}

// Moves both tiles by step, which must not be negative since left alone gives the direction. When
// one tile passes the limit, both get fixed places instead of moved ones, so rounding and
// overshoot cannot build up into a gap. The first tile's width sets the limits for both.
void StreetScene::moveTilePair(const TilePair& pair, float step, bool left) {
    if (!pair.first || !pair.second)
        return;
    const float w = pair.first->getContentSize().width;
    float a = 0;
    float b = 0;
    if (left) {
        a = referenceX(pair.first) - step;
        // With w 1000 and the first tile at x -995, a step of 10 gives a reference of -505, below
        // -500. The first tile then goes to x 1000 and the second to x 0.
        if (a < -w / 2) {
            a = 1.5f * w;
            b = 0.5f * w;
        } else {
            b = referenceX(pair.second) - step;
            // Here a was already moved, but it is replaced so that the first tile sits exactly at
            // x 0 beside the wrapped one.
            if (b < -w / 2) {
                b = 1.5f * w;
                a = 0.5f * w;
            }
        }
    } else {
        a = referenceX(pair.first) + step;
        // The mirror case: with w 1000 a first tile at x 995 would reach 1005, so it goes to x
        // -1000 and the second to x 0.
        if (a > 1.5f * w) {
            a = -0.5f * w;
            b = 0.5f * w;
        } else {
            b = referenceX(pair.second) + step;
            if (b > 1.5f * w) {
                b = -0.5f * w;
                a = 0.5f * w;
            }
        }
    }
    writeReferenceX(pair.first, a);
    writeReferenceX(pair.second, b);
}

void StreetScene::loopMoveStreetLeft(float v) {
    // Callers pass signed drag values; the sign is dropped here because the direction is already
    // in the method chosen.
    moveTilePair(street, std::fabs(v), true);
}

void StreetScene::loopMoveStreetRight(float v) {
    moveTilePair(street, std::fabs(v), false);
}

void StreetScene::loopMoveSkyLeft(float v) {
    moveTilePair(sky, std::fabs(v) * kSkyFactor, true);
}

void StreetScene::loopMoveSkyRight(float v) {
    moveTilePair(sky, std::fabs(v) * kSkyFactor, false);
}

void StreetScene::loopMoveCloudLeft(float v) {
    moveTilePair(cloud, std::fabs(v) / kCloudDivisor, true);
}

void StreetScene::loopMoveCloudRight(float v) {
    moveTilePair(cloud, std::fabs(v) / kCloudDivisor, false);
}

void StreetScene::loopMoveMountain1Left(float v) {
    moveTilePair(mountain1, std::fabs(v) / kMountain1Divisor, true);
}

void StreetScene::loopMoveMountain1Right(float v) {
    moveTilePair(mountain1, std::fabs(v) / kMountain1Divisor, false);
}

void StreetScene::loopMoveMountain2Left(float v) {
    moveTilePair(mountain2, std::fabs(v) / kMountain2Divisor, true);
}

void StreetScene::loopMoveMountain2Right(float v) {
    moveTilePair(mountain2, std::fabs(v) / kMountain2Divisor, false);
}

void StreetScene::moveAllPairs(float v, bool left) {
    if (left) {
        loopMoveStreetLeft(v);
        loopMoveSkyLeft(v);
        loopMoveCloudLeft(v);
        loopMoveMountain1Left(v);
        loopMoveMountain2Left(v);
    } else {
        loopMoveStreetRight(v);
        loopMoveSkyRight(v);
        loopMoveCloudRight(v);
        loopMoveMountain1Right(v);
        loopMoveMountain2Right(v);
    }
}

void StreetScene::loopBG(float dx) {
    // A zero step keeps the last direction, which update needs for the glide after the finger
    // lifts.
    if (dx == 0)
        return;
    scrollDirection = dx < 0 ? 0 : 1;
    moveAllPairs(dx, dx < 0);
}

void StreetScene::bgChange(float dx) {
    // Half the last drag step becomes the glide's length, sign included; update takes the absolute
    // value.
    glideBudget = dx * 0.5f;
    loopBG(dx);
}

void StreetScene::sceneJsonTouchAble(engine::Node*, void* touch) {
    const auto* finger = static_cast<engine::Touch*>(touch);
    if (finger)
        lastTouchX = touchBeganX = finger->getLocation().x;
    // Touching the street stops a running glide, even if the touch turns out to be a tap.
    unscheduleUpdate();
    glideBudget = kGlideRestBudget;
}

void StreetScene::sceneJsonWillMoveto(engine::Node*, void* moveEvent) {
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    // An event dropped here leaves lastTouchX alone, so the next accepted one covers the skipped
    // distance too.
    if (!event || !event->touch || !ZyUtils::canClick(kDragStepMs))
        return;
    const float x = event->touch->getLocation().x;
    const float dx = x - lastTouchX;
    lastTouchX = x;
    bgChange(dx);
}

void StreetScene::sceneJsonTouchEnd(engine::Node*, void* moveEvent) {
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!event || !event->touch || !isDraggingOn())
        return;
    // Compares only the start and end of the touch: from 200 to 214 is a tap, and so is a long
    // drag that returns to its start. Neither starts a glide.
    if (std::fabs(event->touch->getLocation().x - touchBeganX) <= kTapSlop)
        return;
    scheduleUpdate();
    nearHouse();
}

void StreetScene::update(float) {
    // A last drag step of -40 leaves a budget of -20, which becomes 19.5 on the first call and 0
    // on the 40th. The budget sets only how long the glide lasts; the step is glideSpeed.
    glideBudget = std::fabs(glideBudget) - kBudgetPerFrame;
    if (glideBudget <= 0) {
        glideBudget = kGlideRestBudget;
        glideSpeed = kGlideRestSpeed;
        unscheduleUpdate();
    }
    // Also runs on the call that ends the glide, with the resting speed already set.
    moveAllPairs(static_cast<float>(glideSpeed), scrollDirection == 0);
}

void StreetScene::beganhintUpdate(float) {
    // onEnter's half-second delay ends here; from now on hintUpdate runs every frame.
    schedule(&StreetScene::hintUpdate);
}

void StreetScene::hintUpdate(float) {
    GameManager* state = GameManager::sharedGameManager();
    if (state->introShown)
        return;
    glideBudget -= kBudgetPerFrame;
    // Ending the intro comes before the tile check below, so dragging is switched on even when the
    // layout has no street tiles.
    if (glideBudget <= 0) {
        glideBudget = kIntroEndBudget;
        glideSpeed = kGlideRestSpeed;
        setDragging(true);
        state->introShown = true;
        unschedule(&StreetScene::hintUpdate);
    }
    if (scrollDirection != 1 || !street.first)
        return;
    const float streetX = street.first->getPositionX();
    // User tag 1 marks that the walk has begun, so the action starts only once. From the preset x
    // of -1337, 43 steps of 15 reach -692, the first value past the mark.
    if (streetX > kPetAppearsX && petHolder && petHolder->getUserTag() != 1) {
        petHolder->setUserTag(1);
        petHolder->setVisible(true);
        petHolder->runAction(engine::MoveTo::create(
            kPetWalkInSeconds,
            engine::Point(petHolder->getSavedPosition().x, petHolder->getPositionY())));
    }
    // Only the street pair rolls in the intro; sky, clouds and mountains stand still. The test
    // uses the position before this step, so the street can stop slightly past the mark.
    if (streetX < kIntroStopX)
        loopMoveStreetRight(static_cast<float>(glideSpeed));
}

void StreetScene::saveStreetPoint() {
    // Only the street pair is stored; the four background pairs are not.
    if (!street.first)
        return;
    StreetPoint* point = StreetPoint::sharedStreetPoint();
    point->street1X = street.first->getPositionX();
    point->street1Y = street.first->getPositionY();
    point->street2X = street.second->getPositionX();
    point->street2Y = street.second->getPositionY();
}

void StreetScene::getStreetPoint() {
    if (!street.first)
        return;
    const StreetPoint* point = StreetPoint::sharedStreetPoint();
    street.first->setPosition(point->street1X, point->street1Y);
    street.second->setPosition(point->street2X, point->street2Y);
}
