// Lather from the shower gel, rinsing with the sprinkler, rubbing with the towel, and
// the air bubbles all that scrubbing sends up.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "games/p009/P009.h"
#include "games/p009/P009Clocks.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kToFingerSeconds = 0.1f;
constexpr float kGelTilt = 145;
const engine::Point kGelOffset(40, -80);
const engine::Point kScrubOffset(40, -125);
constexpr double kLatherIntervalMs = 100;
constexpr int kBubblesPerScrub = 7;
constexpr int kBubbleSpread = 50;
constexpr float kBubbleGrowSeconds = 0.3f;
// A bubble this close to a stain hides it.
constexpr float kCoverDistance = 50;
constexpr float kSprinklerTilt = 45;
const engine::Point kWaterOffset(-25, 0);
const engine::Point kNozzleOffset(-25, 5);
constexpr double kRinseIntervalMs = 200;
constexpr double kWetVoiceIntervalMs = 2000;
constexpr double kTowelVoiceIntervalMs = 2000;
constexpr double kAirBubbleIntervalMs = 2000;
constexpr std::uint8_t kFadeFloor = 29;
constexpr std::uint8_t kDryBelow = 30;
constexpr float kDropFall = 45;
constexpr float kDropFallSeconds = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr int kAirBubbleZOrder = 60;
constexpr int kAirBubblePriority = -10;
constexpr float kAirBubbleRiseSeconds = 5;
constexpr int kAirBubbleDrift = 400;
constexpr int kAirBubblePictures = 8;
constexpr float kPopParticleScale = 0.5f;

// Rows of the water's reach: below the nozzle by up to `below`, to the left by minX..maxX.
struct SprayBand {
    float above, below, minX, maxX;
};
// The -1 marks the first row, the only one that takes in its upper edge. Later rows leave theirs
// out, so a depth of exactly 50 belongs to the first row alone.
constexpr SprayBand kSprayBands[] = {
    {-1, 50, 30, 160},    {50, 100, 80, 165},   {100, 150, 90, 170},
    {150, 200, 100, 175}, {200, 250, 120, 180}, {250, 300, 130, 185},
};

}  // namespace

// Positive dx is left of the nozzle and positive dy is below it. With the nozzle at (500, 400),
// the point (400, 330) gives dx 100 and dy 70, which falls in the second row and within its 80 to
// 165, so it is hit.
bool P009::isInSprinklerRange(const engine::Point& nozzle, const engine::Point& p) {
    const float dx = nozzle.x - p.x;
    const float dy = nozzle.y - p.y;
    for (const SprayBand& band : kSprayBands) {
        const bool inRow =
            band.above < 0 ? dy >= 0 && dy <= band.below : dy > band.above && dy <= band.below;
        // The rows don't overlap, so the one that matches the depth settles the answer.
        if (inRow)
            return dx >= band.minX && dx <= band.maxX;
    }
    // Reached above the nozzle or more than 300 below it.
    return false;
}

bool P009::isInSprinklerRange(const engine::Point& p) const {
    ZySprite* sprinkler = tool("sprinkler");
    return sprinkler && isInSprinklerRange(worldOf(sprinkler) + kNozzleOffset, p);
}

// True for an empty list as well.
bool P009::allStainsWashed() const {
    for (const _thing& stain : stains)
        if (!stain.done)
            return false;
    return true;
}

// A stain goes only if its box touches the given box and its own position is nearer than
// kCoverDistance to the point. A long box that just brushes the stain is not enough.
void P009::washStainsUnder(const engine::Rect& box, const engine::Point& near) {
    if (allStainsWashed())
        return;
    for (_thing& stain : stains) {
        if (stain.done || !worldBox(stain.sprite).intersectsRect(box) ||
            worldOf(stain.sprite).distance(near) >= kCoverDistance)
            continue;
        stain.done = true;
        stain.sprite->setVisible(false);
    }
}

// Takes the bubble off the list at once, so the shrinking sprite can't be hit again. The next
// bubble moves into this index, so a loop calling this must not step forward, and references into
// the list are no longer valid.
void P009::popBubble(std::size_t index) {
    engine::Sprite* sprite = bubbles[index].sprite;
    bubbles.erase(bubbles.begin() + static_cast<std::ptrdiff_t>(index));
    // A bubble popped while still growing would otherwise be scaled both ways at once.
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, 0),
                                               engine::RemoveSelf::create(true)));
}

// The fall is played by a copy that removes itself. The drop's own sprite is only hidden, because
// cleanBubbles shows it again when the water hits it.
void P009::dryDrop(_thing& drop) {
    if (ZySprite* copy = RvUtils::cloneSprite(drop.sprite, layout, -1)) {
        copy->runAction(engine::Sequence::create(
            engine::MoveBy::create(kDropFallSeconds, engine::Point(0, -kDropFall)),
            engine::RemoveSelf::create(true)));
    }
    drop.sprite->setVisible(false);
    drop.done = true;
}

// --- shower gel ---

void P009::onShowerGelTouchAble(engine::Node* node, void* touch) {
    auto* bottle = static_cast<ZySprite*>(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    pickUp(bottle);
    if (finger) {
        bottle->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(
                                      kToFingerSeconds, RvUtils::cTouchToNodeSpace(bottle, finger)),
                                  engine::RotateTo::create(kToFingerSeconds, kGelTilt)),
            engine::CallFunc::create([this, bottle] {
                // Runs after the move and tilt, since only then is the bottle at its final place
                // under the finger.
                if (gel)
                    gel->setPosition(inLayout(worldOf(bottle) + kGelOffset));
            })));
    }
    gelArrowAction();
}

void P009::onShowerGelMoving(engine::Node* node, void*) {
    auto* bottle = static_cast<ZySprite*>(node);
    const engine::Point at = worldOf(bottle);
    if (gel)
        gel->setPosition(inLayout(at + kGelOffset));
    // Lather lands at a fixed offset from the bottle: at (300, 400) it scrubs at (340, 275).
    const engine::Point scrub = at + kScrubOffset;
    bool inAnyZone = false;
    for (soapZone& zone : zones)
        inAnyZone = inAnyZone || worldBox(zone.layer).containsPoint(scrub);
    // The picture and the gel change only when the scrub point enters or leaves the zones, not on
    // each move inside them.
    if (!lathering && inAnyZone) {
        lathering = true;
        if (gel)
            gel->setVisible(true);
        bottle->loadSpriteTexture("game/P009/showerGel002.png", false);
    } else if (lathering && !inAnyZone) {
        lathering = false;
        bottle->loadSpriteTexture("game/P009/showerGel001.png", false);
        if (gel)
            gel->setVisible(false);
    }
    if (!lathering)
        return;
    if (!Common::sound.isPlaying("P009:0005"))
        Common::sound.play("P009:0005");
    // Where zones overlap, each one holding the point is tried, but they share one lather clock,
    // so a single move makes at most one batch.
    for (soapZone& zone : zones) {
        if (!worldBox(zone.layer).containsPoint(scrub))
            continue;
        addBubbles(zone, scrub);
        addAirBubble();
    }
}

void P009::addBubbles(soapZone& zone, const engine::Point& worldPoint) {
    // The null check comes first, so a zone without a bubble node doesn't use up the interval.
    if (!zone.bubbles || !P009Clocks::passed(P009Clocks::get().lather, kLatherIntervalMs))
        return;
    const engine::Point at = zone.bubbles->convertToNodeSpace(worldPoint);
    for (int i = 0; i < kBubblesPerScrub; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(zone.bubbles->getTexture());
        // The difference of two draws can go either way and tends to be small, so bubbles bunch
        // around the scrub point. Draws of 30 and 10 give 20.
        const float dx = static_cast<float>(ZyUtils::randomInt(kBubbleSpread) -
                                            ZyUtils::randomInt(kBubbleSpread));
        const float dy = static_cast<float>(ZyUtils::randomInt(kBubbleSpread) -
                                            ZyUtils::randomInt(kBubbleSpread));
        sprite->setPosition(at + engine::Point(dx, dy));
        sprite->setRotation(static_cast<float>(ZyUtils::randomInt(360)));
        // Starts small and clear; the actions below grow it and fade it in.
        sprite->setScale(0.2f);
        sprite->setOpacity(0);
        zone.bubbles->addChild(sprite);
        sprite->runAction(engine::Spawn::create(engine::ScaleTo::create(kBubbleGrowSeconds, 1),
                                                engine::FadeIn::create(kBubbleGrowSeconds)));
        bubbles.push_back(bubble{sprite, 0, 60});
    }
    // The new bubbles may have covered the stain the arrow was on, so the target is chosen again.
    gelArrowAction();
}

// Points the arrow at the first stain in the list that is neither washed nor hidden by a bubble.
// It runs at pick-up and after each batch of bubbles, so the arrow moves on as the lather spreads.
void P009::gelArrowAction() {
    if (!stainArrow)
        return;
    for (_thing& stain : stains) {
        if (stain.done)
            continue;
        const engine::Rect box = worldBox(stain.sprite);
        const engine::Point at = worldOf(stain.sprite);
        bool covered = false;
        // Covered means the boxes touch and the positions are at most kCoverDistance apart; one
        // such bubble is enough.
        for (const bubble& b : bubbles)
            covered = covered || (worldBox(b.sprite).intersectsRect(box) &&
                                  worldOf(b.sprite).distance(at) <= kCoverDistance);
        if (!covered) {
            pointArrow(stainArrow, stain.sprite);
            return;
        }
    }
    stainArrow->stopAllActions();
    // With no stain left to show, the arrow is made clear rather than hidden; pointArrow sets the
    // opacity back to full.
    stainArrow->setOpacity(0);
}

void P009::onShowerGelTouchEnd(engine::Node* node, void*) {
    auto* bottle = static_cast<ZySprite*>(node);
    bottle->loadSpriteTexture("game/P009/showerGel001.png", false);
    sendHome(bottle, true);
    if (gel)
        gel->setVisible(false);
    // If this stayed true, the next scrub inside a zone would skip the branch that shows the gel
    // and changes the bottle's picture.
    lathering = false;
    stopArrowAction(stainArrow);
    stopArrowAction(leafArrow);
}

// --- sprinkler ---

void P009::onSprinklerTouchAble(engine::Node* node, void*) {
    auto* sprinkler = static_cast<ZySprite*>(node);
    sprinkler->setZOrder(100);
    sprinkler->runAction(engine::RotateTo::create(kToFingerSeconds, kSprinklerTilt));
    // Rinsing runs on the frame clock and not on moves, so a sprinkler held still goes on washing.
    schedule(&P009::cleanBubbles);
    if (waterEmitter) {
        waterEmitter->setPosition(inLayout(worldOf(sprinkler) + kWaterOffset));
        // Starts the water again after the stopSystem of the last release.
        waterEmitter->resetSystem();
    }
    Common::sound.play("P009:0006");
    Common::sound.play("P009:0001");
}

void P009::onSprinklerMoving(engine::Node* node, void*) {
    if (waterEmitter)
        waterEmitter->setPosition(inLayout(worldOf(node) + kWaterOffset));
}

void P009::cleanBubbles(float) {
    // Called each frame, but the work below runs at most once every kRinseIntervalMs.
    if (!P009Clocks::passed(P009Clocks::get().rinse, kRinseIntervalMs))
        return;
    bool wetted = false;
    for (_thing& drop : drops) {
        if (!isInSprinklerRange(worldOf(drop.sprite)))
            continue;
        // Brings back a drop that was fading or already dried, at full opacity, so the towel has
        // to start on it again.
        drop.sprite->stopAllActions();
        drop.sprite->setVisible(true);
        drop.sprite->setOpacity(255);
        drop.dryTime = 0;
        drop.done = false;
        wetted = true;
    }
    // The voice clock is asked only when a drop got wet, so dry passes don't use up its interval.
    if (wetted && P009Clocks::passed(P009Clocks::get().wetVoice, kWetVoiceIntervalMs))
        Common::sound.play("P009:0012deer");
    // The index moves on only past a bubble the water misses, because popBubble closes the gap.
    for (std::size_t i = 0; i < bubbles.size();) {
        engine::Sprite* sprite = bubbles[i].sprite;
        const engine::Rect box = worldBox(sprite);
        // The tested point lies 15 below the top of the box when the sprite is centred: a box 60
        // high puts it 15 above the bubble's position. The same point then measures the distance
        // to the stains.
        const engine::Point point = worldOf(sprite) + engine::Point(0, box.size.height / 2 - 15);
        if (!isInSprinklerRange(point)) {
            ++i;
            continue;
        }
        washStainsUnder(box, point);
        addAirBubble();
        popBubble(i);
    }
}

void P009::onSprinklerTouchEnd(engine::Node* node, void*) {
    if (waterEmitter)
        waterEmitter->stopSystem();
    sendHome(static_cast<ZySprite*>(node), true);
    // Ends the rinsing begun at pick-up; otherwise bubbles would go on popping around the
    // sprinkler at rest.
    unschedule(&P009::cleanBubbles);
    Common::sound.stop("P009:0006");
}

// --- towel ---

void P009::onTowelTouchAble(engine::Node* node, void* touch) {
    auto* towel = static_cast<ZySprite*>(node);
    if (auto* finger = static_cast<engine::Touch*>(touch))
        towel->runAction(
            engine::MoveTo::create(kToFingerSeconds, RvUtils::cTouchToNodeSpace(towel, finger)));
    // The picture used while rubbing; toolArrived changes it back once the towel is home.
    towel->loadSpriteTexture("game/P009/towel002.png", false);
    pickUp(towel);
}

// Each move event takes one rub off every bubble under the towel, and the last rub also washes the
// stains there. Drops are faded step by step and then dried.
void P009::onTowelMoving(engine::Node* node, void*) {
    const engine::Rect rub = worldBox(node);
    bool rubbed = false;
    for (std::size_t i = 0; i < bubbles.size();) {
        bubble& b = bubbles[i];
        if (!worldBox(b.sprite).intersectsRect(rub)) {
            ++i;
            continue;
        }
        rubbed = true;
        if (!Common::sound.isPlaying("P009:0009"))
            Common::sound.play("P009:0009");
        addAirBubble();
        // Read before the count goes down. Only odd counts fade the bubble, so it loses opacity on
        // every second rub.
        const bool oddRub = b.rubs % 2 == 1;
        --b.rubs;
        if (b.rubs <= 0) {
            // Has to come before popBubble, which removes the entry that b refers to. For the same
            // reason the loop continues without touching b or the index.
            washStainsUnder(rub, worldOf(b.sprite));
            popBubble(i);
            modelPlayEnjoy(true);
            continue;
        }
        // The floor keeps the subtraction above zero: 30 still drops to 25, and 25 is left alone.
        if (oddRub && b.sprite->getOpacity() > kFadeFloor)
            b.sprite->setOpacity(static_cast<std::uint8_t>(b.sprite->getOpacity() - 5));
        ++i;
    }
    if (rubbed && P009Clocks::passed(P009Clocks::get().towelVoice, kTowelVoiceIntervalMs))
        Common::sound.play("P009:0011deer");
    for (_thing& drop : drops) {
        if (!drop.sprite->isVisible() || !worldBox(drop.sprite).intersectsRect(rub))
            continue;
        if (!Common::sound.isPlaying("P009:0009"))
            Common::sound.play("P009:0009");
        // A fully wet drop at 255 loses 10 with each move, reaches 25 after 23 moves and is dried
        // on the 24th. The check also keeps the subtraction below from wrapping round.
        if (drop.sprite->getOpacity() < kDryBelow) {
            dryDrop(drop);
            modelPlayEnjoy(true);
        } else {
            drop.sprite->setOpacity(static_cast<std::uint8_t>(drop.sprite->getOpacity() - 10));
        }
    }
}

void P009::onTowelTouchEnd(engine::Node* node, void*) {
    // The towel is never tilted, so it needs no turning back.
    sendHome(static_cast<ZySprite*>(node), false);
}

// --- air bubbles ---

void P009::addAirBubble() {
    // Callers ask once per bubble hit, and this clock thins that down to at most one air bubble
    // per kAirBubbleIntervalMs.
    if (!layout || !P009Clocks::passed(P009Clocks::get().airBubble, kAirBubbleIntervalMs))
        return;
    const int picture = ZyUtils::randomInt(kAirBubblePictures) + 1;
    ZySprite* air =
        ZySprite::create("game/P009/airBubble/" + RvUtils::numIntTo3String(picture) + ".png");
    if (!air)
        return;
    air->clickAble = true;
    air->swallowTouches = true;
    air->touchPriority = kAirBubblePriority;
    air->noClickMoveEffect();
    air->setOnClick(this, &P009::onAirBubbleClicked);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    const float half = air->getContentSize().height / 2;
    // The size and the side are drawn separately. Start and end each get their own drift, so paths
    // slant differently.
    auto drift = [] {
        const float by = static_cast<float>(ZyUtils::randomInt(kAirBubbleDrift));
        return ZyUtils::randomInt(2) == 0 ? by : -by;
    };
    const float centre = origin.x + visible.width / 2;
    // Begins half a picture below the visible area and ends as far above it, so a centred sprite
    // comes and goes out of sight. With a bottom of 0, a height of 640 and a half of 40, it rises
    // from -40 to 680.
    const engine::Point from = inLayout(engine::Point(centre + drift(), origin.y - half));
    const engine::Point to =
        inLayout(engine::Point(centre + drift(), origin.y + visible.height + half));
    air->setPosition(from);
    layout->addChild(air, kAirBubbleZOrder);
    air->runAction(engine::Sequence::create(engine::MoveTo::create(kAirBubbleRiseSeconds, to),
                                            engine::RemoveSelf::create(true)));
}

void P009::onAirBubbleClicked(engine::Node* node, void*) {
    if (engine::ParticleSystem* pop = engine::ParticleSystem::create("particles/balloon.plist")) {
        pop->setScale(kPopParticleScale);
        // The burst goes on the layout, which is also the air bubble's parent, so the position
        // needs no conversion. It is read before the bubble is removed.
        pop->setPosition(node->getPosition());
        pop->setAutoRemoveOnFinish(true);
        layout->addChild(pop, kAirBubbleZOrder);
    }
    // Drops the rest of the rise together with the removal waiting at its end, as the node is
    // taken off by hand here.
    node->stopAllActions();
    node->removeFromParent(true);
    Common::sound.play("P009:0007");
}
