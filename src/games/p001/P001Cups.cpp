// The two cups: dragged to a pet, drunk while the drink level falls inside the cup
// (drawn through render textures), then sent home empty.
#include <string>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TouchDispatcher.h"
#include "games/p001/P001.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// The values index water::parts and kPartNames, so the three must change together.
enum Part { kBack = 0, kFront = 1, kSnore = 2, kSurface = 3, kBody = 4 };
const char* const kPartNames[] = {"cup1", "cup2", "snore", "water1", "water2"};
// The order the parts are drawn into a cup render.
constexpr Part kRenderOrder[] = {kBack, kSnore, kBody, kSurface, kFront};

constexpr int kCupTouchPriority = -11;
constexpr float kRightCupShift = 650;
constexpr int kDrinkingZOrder = 5;
constexpr int kRenderZOrder = 7;
constexpr int kDrinkColours = 4;
constexpr float kGrabSeconds = 0.1f;
constexpr float kToMouthSeconds = 0.3f;
constexpr float kHomeSeconds = 0.2f;

// How the level falls in each design: the eraser starts this far up and moves down in
// steps, while the surface sinks and shrinks.
struct Step {
    // Positive means down; fallBy() flips the sign.
    float down;
    // Zero marks an unused step, which animateLevel() leaves out.
    float seconds;
    // The scale to arrive at, not a factor on the current one; read for the surface only.
    float scale;
};
struct LevelMotion {
    float raised;
    Step eraser[2];
    Step surface[2];
};
// One row per design. In design 2 the eraser starts 135 up and falls 25 and then 23, ending 87 up
// after about 2.33 seconds, while its surface sinks 25 and then 15 in about 2.14 seconds.
const LevelMotion kLevels[] = {
    {119, {{70, 2.333333f, 0}, {0, 0, 0}}, {{60, 2.333333f, 0.2f}, {0, 0, 0}}},
    {135,
     {{25, 1.215278f, 0}, {23, 1.118055f, 0}},
     {{25, 1.315278f, 1.03f}, {15, 0.8291666f, 0.75f}}},
    {95, {{75, 2.333333f, 0}, {0, 0, 0}}, {{65, 2.022222f, 0.8f}, {0, 0, 0}}},
};

// Group 2 with kSurface gives the layout key g2_water1.
std::string partKey(int group, int part) {
    return "g" + std::to_string(group) + "_" + kPartNames[part];
}

// For the surface the move and the scaling run side by side, so a step lasts step.seconds either
// way.
engine::FiniteTimeAction* fallBy(const Step& step, bool scales) {
    engine::FiniteTimeAction* move =
        engine::MoveBy::create(step.seconds, engine::Point(0, -step.down));
    if (!scales)
        return move;
    return engine::Spawn::create(move, engine::ScaleTo::create(step.seconds, step.scale));
}

}  // namespace

void P001::initTwoCups() {
    // Both cups get the same design, from 1 to 3, but keep the sprites of groups 1 and 2. With
    // design 1 the right cup borrows the pictures, with design 2 the left one, and with design 3
    // both do.
    const int chosen = ZyUtils::randomInt(3) + 1;
    cupDesign = chosen - 1;
    ZySprite* look[5] = {};
    for (int part = 0; part < 5; ++part)
        look[part] = layout->getSubSpriteByKey(partKey(chosen, part));
    for (int index = 0; index < 2; ++index) {
        water& cup = cups[index];
        cup.design = static_cast<std::int16_t>(chosen);
        for (int part = 0; part < 5; ++part) {
            ZySprite* sprite = layout->getSubSpriteByKey(partKey(index + 1, part));
            cup.parts[part] = sprite;
            // The slot may be left null here, so code that walks the parts has to test them.
            if (!sprite || !look[part]) {
                engine::logError(engine::kLogTag, "%s: %s %s", "P001::initTwoCups", "missing",
                                 partKey(index + 1, part).c_str());
                continue;
            }
            if (index + 1 != chosen) {
                sprite->loadSpriteTexture(look[part]->getSpriteFileName(), false);
                sprite->setPosition(look[part]->getPosition());
            }
        }
    }
    // The third design only lends its pictures; its sprites must not be looked up again.
    if (layout->getSubNodeByKey("glass003"))
        layout->removeSubNode("glass003", true);
    // Shifted only after both cups have their positions, since with design 2 the right cup's
    // sprites are the very ones the left cup copies from.
    for (ZySprite* part : cups[1].parts) {
        if (part)
            part->setPositionX(part->getPositionX() + kRightCupShift);
    }
    for (water& cup : cups) {
        ZySprite* back = cup.parts[kBack];
        if (!back)
            continue;
        cup.parent = back->getParent();
        cup.parentZ = cup.parent ? cup.parent->getZOrder() : 0;
        for (ZySprite* part : cup.parts) {
            if (!part)
                continue;
            // Saved after the shift, so home for the right cup includes it. followBack() also
            // works out its offsets from these positions.
            part->saveCurrentPosition();
            part->saveCurrentScale();
        }
        // Only the back takes the touch; the other four parts follow it.
        back->moveAble = true;
        back->noClickMoveEffect();
        back->setRelativeMove(true);
        back->touchPriority = kCupTouchPriority;
        back->swallowTouches = true;
        back->setOnTouchAble(this, &P001::onCupsTouchAble);
        back->setOnWillMoveTo(this, &P001::onCupsWillMoveTo);
        back->setOnTouchEnded(this, &P001::onCupsTouchEnd);
    }
    if (ZySprite* back = cups[0].parts[kBack]) {
        // One size serves both zones, because both cups wear the same design and either may go to
        // either pet.
        const engine::Size size = back->getContentSize();
        const int w = static_cast<int>(size.width);
        const int h = static_cast<int>(size.height);
        for (zone& z : zones) {
            z.eraser = engine::RenderTexture::create(w, h);
            z.render = engine::RenderTexture::create(w, h);
            z.eraserMotion = engine::Node::create();
            z.surfaceMotion = engine::Node::create();
            // These nodes draw nothing themselves; actions run on them, and renderCup() reads the
            // resulting position and scale.
            layout->addChild(z.eraserMotion);
            layout->addChild(z.surfaceMotion);
            if (z.eraser) {
                z.eraser->retain();
                z.eraser->clear(1, 1, 1, 1);
                // With both factors zero, drawing this texture multiplies source and target by
                // zero and leaves transparent pixels, so it works as a rubber the size of the cup.
                z.eraser->getSprite()->setBlendFunc(
                    {engine::BlendFactor::Zero, engine::BlendFactor::Zero});
            }
            if (z.render) {
                z.render->setPosition(layout->getContentSize().width / 2,
                                      layout->getContentSize().height / 2);
                z.render->setVisible(false);
                layout->addChild(z.render, kRenderZOrder);
            }
        }
        scratch = engine::RenderTexture::create(w, h);
        if (scratch)
            scratch->retain();
        else
            engine::logError(engine::kLogTag, "%s: %s", "P001::initTwoCups",
                             "no render textures: the drink level is not drawn");
    }
    // Has to follow the texture copying above, which would otherwise replace the chosen colours.
    initWaterColor(chosen);
}

// Design 2 with colour 3 loads game/P001/drink002/drink003.png for the surface, and the same name
// ending in _001.png for the body.
void P001::initWaterColor(int design) {
    const std::string prefix = "game/P001/drink" + numToString(design) + "/drink";
    const int a = ZyUtils::randomInt(kDrinkColours) + 1;
    int b = a;
    // Draws again until the cups differ, which can end only while kDrinkColours is at least 2.
    while (b == a)
        b = ZyUtils::randomInt(kDrinkColours) + 1;
    const int colours[] = {a, b};
    for (int index = 0; index < 2; ++index) {
        const std::string colour = prefix + numToString(colours[index]);
        if (ZySprite* surface = cups[index].parts[kSurface])
            surface->loadSpriteTexture(colour + ".png", false);
        if (ZySprite* body = cups[index].parts[kBody])
            body->loadSpriteTexture(colour + "_001.png", false);
    }
}

P001::water* P001::cupOf(engine::Node* back) {
    for (water& cup : cups) {
        // The null test keeps a null node from matching a cup whose back was not found.
        if (back && cup.parts[kBack] == back)
            return &cup;
    }
    return nullptr;
}

// Each part keeps the distance from the back that it had when positions were saved. With the back
// saved at (100, 50) and the front at (110, 60), a back now at (300, 200) puts the front at (310,
// 210).
void P001::followBack(water& cup) {
    ZySprite* back = cup.parts[kBack];
    if (!back)
        return;
    for (int part = 1; part < 5; ++part) {
        if (ZySprite* sprite = cup.parts[part])
            sprite->setPosition(back->getPosition() + sprite->getSavedPosition() -
                                back->getSavedPosition());
    }
}

void P001::bringPartsToBack(water& cup) {
    for (ZySprite* part : cup.parts) {
        if (part)
            part->stopAllActions();
    }
    followBack(cup);
}

void P001::leftCupMove(float) {
    followBack(cups[0]);
}

void P001::rightCupMove(float) {
    followBack(cups[1]);
}

// Unscheduling first keeps it to one follower per cup when a grab comes while the last one still
// runs.
void P001::restartFollower(water& cup) {
    stopFollower(cup);
    if (cupIndex(&cup) == 0)
        schedule(&P001::leftCupMove);
    else
        schedule(&P001::rightCupMove);
}

void P001::stopFollower(water& cup) {
    if (cupIndex(&cup) == 0)
        unschedule(&P001::leftCupMove);
    else
        unschedule(&P001::rightCupMove);
}

void P001::onCupsTouchAble(engine::Node* node, void* touch) {
    water* cup = cupOf(node);
    auto* finger = static_cast<engine::Touch*>(touch);
    // While mouseJoint is set a food is being dragged, and the cups stay put.
    if (!cup || !finger || mouseJoint || leaving)
        return;
    if (cup->parent)
        cup->parent->setZOrder(kHeldZOrder);
    // This also cancels a trip home in progress, whose afterCupsTouch() would otherwise lower the
    // cup and stop the follower under the finger.
    bringPartsToBack(*cup);
    restartFollower(*cup);
    engine::Node* parent = node->getParent();
    const engine::Point target =
        parent ? parent->convertToNodeSpace(finger->getLocation()) : finger->getLocation();
    node->runAction(engine::MoveTo::create(kGrabSeconds, target));
    Common::sound.play("P001:0005");
    cupTouched = true;
}

// Returns false while a food is held and once a zone has taken the cup, otherwise true. An emptied
// cup gets true before the zones are looked at, so no pet drinks from it twice.
bool P001::onCupsWillMoveTo(engine::Node* node, void* moveEvent) {
    water* cup = cupOf(node);
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (mouseJoint)
        return false;
    if (!cup || !event || !event->touch || !cupTouched || cup->emptied)
        return true;
    const engine::Point finger = event->touch->getLocation();
    for (int i = 0; i < 2; ++i) {
        const zone& z = zones[i];
        // The skeleton is required because its completed animation is what ends the drink and
        // frees the zone again.
        if (z.busy || z.cup || pets[i].busy || !z.area || !z.skeleton)
            continue;
        // The finger, not the cup's box, must be inside the area; if both areas hold it, the lower
        // index wins.
        if (ZyUtils::calculateAABBInWorld(z.area).containsPoint(finger)) {
            takeCupToZone(*cup, i);
            return false;
        }
    }
    return true;
}

void P001::takeCupToZone(water& cup, int zoneIndex) {
    zone& z = zones[zoneIndex];
    // Claimed before the flight starts, so during those 0.3 seconds no food or other cup can take
    // this pet.
    z.cup = &cup;
    z.busy = true;
    pets[zoneIndex].busy = true;
    ZySprite* back = cup.parts[kBack];
    // The finger lets go of the cup: it flies to the pet by itself.
    back->resetVariable();
    // Off the dispatcher, the cup gets no touches during the flight and the drink; endDrinking()
    // adds the delegate again.
    engine::Director::getInstance().getTouchDispatcher()->removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(back));
    back->touchDelegateAdded = false;
    // Ends the short glide to the finger if it is still running, since it would pull against the
    // move to the mouth.
    back->stopAllActions();
    engine::Node* parent = back->getParent();
    const engine::Point mouth = parent ? parent->convertToNodeSpace(z.mouth) : z.mouth;
    // The follower is still scheduled, so the other parts travel along until drinking() stops it.
    back->runAction(engine::Sequence::create(
        engine::MoveTo::create(kToMouthSeconds, mouth + getDrinkOffset(cup.design)),
        engine::CallFuncN::create(this, &P001::drinking)));
}

void P001::onCupsTouchEnd(engine::Node* node, void*) {
    water* cup = cupOf(node);
    if (!cup || mouseJoint || !cupTouched)
        return;
    bringPartsToBack(*cup);
    // The target is the saved home position, and the follower stays on until afterCupsTouch() ends
    // it on arrival.
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(kHomeSeconds, cup->parts[kBack]->getSavedPosition()),
        engine::CallFuncN::create(this, &P001::afterCupsTouch)));
}

void P001::afterCupsTouch(engine::Node* node) {
    water* cup = cupOf(node);
    if (!cup)
        return;
    if (cup->parent)
        cup->parent->setZOrder(cup->parentZ);
    stopFollower(*cup);
    for (int part = 1; part < 5; ++part) {
        if (ZySprite* sprite = cup->parts[part])
            sprite->restoreSavedPosition(0);
    }
}

// --- drinking ---

void P001::drinking(engine::Node* node) {
    water* cup = cupOf(node);
    // With no cup, an idle zone would match by null, hence the test of cup on the next line.
    const int zoneIndex = zones[0].cup == cup ? 0 : zones[1].cup == cup ? 1 : -1;
    if (!cup || zoneIndex < 0)
        return;
    zone& z = zones[zoneIndex];
    if (cup->parent)
        cup->parent->setZOrder(kDrinkingZOrder);
    stopFollower(*cup);
    bringPartsToBack(*cup);

    ZySprite* back = cup->parts[kBack];
    const engine::Size size = back->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    std::vector<engine::Sprite*>& drawn = renderParts[zoneIndex];
    // Copies left from this zone's previous drink go first; each reference taken by retain() below
    // is given back here or in the destructor.
    for (engine::Sprite* part : drawn)
        engine::safeRelease(part);
    drawn.clear();
    for (Part part : kRenderOrder) {
        ZySprite* source = cup->parts[part];
        engine::Sprite* copy =
            source ? engine::Sprite::createWithTexture(source->getTexture()) : nullptr;
        if (copy) {
            copy->retain();
            copy->setPosition(centre);
        }
        // A null is kept for a missing part, so that positions in drawn still match kRenderOrder.
        drawn.push_back(copy);
    }
    if (z.render) {
        // The render lies in the layout and the back in its own parent, so the place is passed
        // through world space.
        z.render->setPosition(layout->convertToNodeSpace(
            back->getParent()->convertToWorldSpace(back->getPosition())));
        z.render->setVisible(true);
    }
    if (z.eraserMotion && z.surfaceMotion) {
        // An earlier drink at this zone leaves both nodes lowered, so they are set afresh.
        // animateLevel() adds its raise to this position and must come later.
        z.eraserMotion->setPosition(centre);
        z.eraserMotion->setScale(1);
        // The surface starts as far from the centre as it stands from the back: saved 40 above the
        // back, it starts 40 above the centre.
        if (ZySprite* surface = cup->parts[kSurface])
            z.surfaceMotion->setPosition(centre -
                                         (back->getSavedPosition() - surface->getSavedPosition()));
        z.surfaceMotion->setScale(1);
    }
    // The render now stands in for the parts. endDrinking() shows only the back, front and snore
    // again, so the cup goes home empty.
    for (ZySprite* part : cup->parts) {
        if (part)
            part->setVisible(false);
    }
    z.surfaceShown = true;
    animateLevel(zoneIndex, cup->design);
    // Drawn once straight away, since the render is already visible and the scheduled drawing
    // comes later.
    renderCup(zoneIndex);
    if (zoneIndex == 0)
        schedule(&P001::leftCupRender);
    else
        schedule(&P001::rightCupRender);
    if (z.skeleton)
        z.skeleton->playAnimation("aniDrink", false, 0);
    Common::sound.play("P001:0001");
}

void P001::animateLevel(int zoneIndex, int design) {
    zone& z = zones[zoneIndex];
    if (!z.eraserMotion || !z.surfaceMotion)
        return;
    // A design outside 1 to 3 falls back to the first row.
    const LevelMotion& level = kLevels[(design >= 1 && design <= 3 ? design : 1) - 1];
    z.eraserMotion->setPositionY(z.eraserMotion->getPositionY() + level.raised);
    std::vector<engine::FiniteTimeAction*> eraser;
    std::vector<engine::FiniteTimeAction*> surface;
    for (int i = 0; i < 2; ++i) {
        if (level.eraser[i].seconds > 0)
            eraser.push_back(fallBy(level.eraser[i], false));
        if (level.surface[i].seconds > 0)
            surface.push_back(fallBy(level.surface[i], true));
    }
    z.eraserMotion->runAction(engine::Sequence::create(eraser));
    surface.push_back(
        engine::CallFunc::create([this, zoneIndex] { zones[zoneIndex].surfaceShown = false; }));
    z.surfaceMotion->runAction(engine::Sequence::create(surface));
}

void P001::leftCupRender(float) {
    renderCup(0);
}

void P001::rightCupRender(float) {
    renderCup(1);
}

// Draws in two passes. The drink body is first put into scratch and cut by the eraser there, then
// scratch goes between the snore and the surface in the render. Cutting straight in the render
// would also wipe the back and the snore behind the drink.
void P001::renderCup(int zoneIndex) {
    zone& z = zones[zoneIndex];
    const std::vector<engine::Sprite*>& drawn = renderParts[zoneIndex];
    // drawn is empty until the first drink at this zone, and the fixed indices below need all five
    // entries.
    if (!z.render || !z.eraser || !scratch || !z.eraserMotion || drawn.size() != 5)
        return;
    engine::Sprite* back = drawn[0];
    engine::Sprite* snore = drawn[1];
    engine::Sprite* body = drawn[2];
    engine::Sprite* surface = drawn[3];
    engine::Sprite* front = drawn[4];
    const engine::Point centre(z.render->getPixelsWide() / 2.0f, z.render->getPixelsHigh() / 2.0f);
    // The eraser is as tall as the cup, so raised 119 from the centre its lower edge lies 119
    // above the bottom. A fall of 70 brings the edge to 49, and only the drink below it is left.
    z.eraser->setPosition(z.eraserMotion->getPosition());
    scratch->setPosition(centre);
    scratch->beginWithClear(0, 0, 0, 0);
    scratch->drawNode(body);
    scratch->drawNode(z.eraser);
    scratch->end();
    z.render->beginWithClear(0, 0, 0, 0);
    z.render->drawNode(back);
    z.render->drawNode(snore);
    z.render->drawNode(scratch);
    if (z.surfaceShown && surface) {
        surface->setPosition(z.surfaceMotion->getPosition());
        surface->setScale(z.surfaceMotion->getScale());
        z.render->drawNode(surface);
    }
    z.render->drawNode(front);
    z.render->end();
}

void P001::endDrinking(int zoneIndex) {
    zone& z = zones[zoneIndex];
    // Taken as a reference before z.cup is cleared; the caller has checked that it is not null.
    water& cup = *z.cup;
    if (zoneIndex == 0)
        unschedule(&P001::leftCupRender);
    else
        unschedule(&P001::rightCupRender);
    if (z.render)
        z.render->setVisible(false);
    // Cancels any steps still pending, so a late callback cannot hide the surface of the next
    // drink.
    for (engine::Node* motion : {z.eraserMotion, z.surfaceMotion}) {
        if (motion)
            motion->stopAllActions();
    }
    if (cup.parent)
        cup.parent->setZOrder(cup.parentZ);
    for (Part part : {kBack, kFront, kSnore}) {
        if (cup.parts[part])
            cup.parts[part]->setVisible(true);
    }
    cup.emptied = true;
    z.busy = false;
    pets[zoneIndex].busy = false;
    z.cup = nullptr;
    // drinking() stopped the follower, and the parts need it again for the trip home.
    restartFollower(cup);
    ZySprite* back = cup.parts[kBack];
    back->addTouchDelegate();
    back->stopAllActions();
    back->runAction(
        engine::Sequence::create(engine::MoveTo::create(kHomeSeconds, back->getSavedPosition()),
                                 engine::CallFuncN::create(this, &P001::afterCupsTouch)));
    petVoice(zoneIndex, "P001:0010boy", "P001:0010girl");
}
