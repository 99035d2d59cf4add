// The free balloons' world: upward gravity inside the screen's edges, the bodies the
// full balloons float on, popping, and the count to the end.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "games/p003/P003.h"
#include "layout/ZyLayerJson.h"
#include "shapes/ShapeCache.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Positive y is up, so the balloons rise until they meet the top edge.
constexpr float kGravity = 2.5f;
constexpr const char* kShapeFile = "game/P003/ballonPhtsics.plist";
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 10;
constexpr int kFreePriority = -500;
constexpr float kHideDelay = 0.05f;
constexpr const char* kFireworksFile = "particles/fireworks.plist";
const engine::Point kFireworksPlace(682, -100);
constexpr int kFireworksZOrder = 100;
constexpr float kBackDelay = 2.5f;

}  // namespace

// Needs the layout, and sets the visible area that becomeFree later uses to keep a balloon on the
// screen.
void P003::initPhysic() {
    // The screen's visible part in the layout's space, where the balloons and bodies are.
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size size = director.getVisibleSize();
    // Both corners are converted and the size is their difference, so a scaled layout is allowed
    // for: 960 units of screen under a layout scale of 2 give a width of 480.
    visibleOrigin = layout->convertToNodeSpace(origin);
    const engine::Point far =
        layout->convertToNodeSpace(origin + engine::Point(size.width, size.height));
    visibleSize = engine::Size(far.x - visibleOrigin.x, far.y - visibleOrigin.y);

    world = new b2World(b2Vec2(0, kGravity));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    b2BodyDef groundDef;
    // Box2D works in its own units, 32 points to one, so a width of 960 points becomes 30.
    groundDef.position.Set(visibleOrigin.x / kPtmRatio, visibleOrigin.y / kPtmRatio);
    ground = world->CreateBody(&groundDef);
    // The body stands at the visible origin already, so the edges count it once.
    const float w = visibleSize.width / kPtmRatio;
    const float h = visibleSize.height / kPtmRatio;
    // Top, bottom, left and right, given relative to the ground body.
    const b2Vec2 edges[4][2] = {
        {{0, h}, {w, h}}, {{0, 0}, {w, 0}}, {{0, 0}, {0, h}}, {{w, 0}, {w, h}}};
    for (const auto& edge : edges) {
        b2EdgeShape shape;
        // A two-sided edge stops a balloon from whichever side it arrives.
        shape.SetTwoSided(edge[0], edge[1]);
        ground->CreateFixture(&shape, 0);
    }
    shapes::ShapeCache::getInstance().addShapesWithFile(kShapeFile, true);
}

// Null before creatBalloonPhysic has run and again after the pop, when onBallClicked clears the
// pointer.
b2Body* P003::bodyOf(engine::Node* balloon) {
    return balloon ? static_cast<b2Body*>(balloon->getUserData()) : nullptr;
}

// Advances the world, then copies each body's position to its node. The body leads: a position set
// on a floating balloon by other means is overwritten at the next tick. The ground carries no node
// and is passed over.
void P003::tick(float dt) {
    if (!world)
        return;
    world->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        if (auto* node = reinterpret_cast<engine::Node*>(body->GetUserData().pointer)) {
            const b2Vec2 at = body->GetPosition();
            node->setPosition(at.x * kPtmRatio, at.y * kPtmRatio);
        }
}

// Runs at the end of becomeFree's sequence, when the balloon has its final place and its number as
// tag.
void P003::creatBalloonPhysic(engine::Node* node) {
    auto* balloon = dynamic_cast<ZySprite*>(node);
    if (!balloon || !world)
        return;
    balloon->setNewTouchPriority(kFreePriority);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // tick copies the position but not the angle, so a turning body would no longer match its
    // upright picture.
    def.fixedRotation = true;
    // The reverse of the conversion in tick: 320 points become 10.
    def.position.Set(balloon->getPositionX() / kPtmRatio, balloon->getPositionY() / kPtmRatio);
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    // Body and balloon point at each other: tick goes from body to node, bodyOf from node to body.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(balloon);
    b2Body* body = world->CreateBody(&def);
    balloon->setUserData(body);
    // From here on onBallClicked accepts a tap.
    Common::setUserData2AsInt(balloon, kFree);
    // Tag 3 gives "ballon003". The spelling has to match the names in the shape file and differs
    // from the "balloon00" of the pop animations.
    const std::string shape = "ballon00" + std::to_string(balloon->getTag());
    shapes::ShapeCache& cache = shapes::ShapeCache::getInstance();
    // The director's purge at the scene's entry empties the cache.
    if (!cache.hasShape(shape))
        cache.addShapesWithFile(kShapeFile, true);
    if (!cache.hasShape(shape))
        engine::logError(engine::kLogTag, "P003::creatBalloonPhysic: no shape %s", shape.c_str());
    cache.addFixturesToBody(body, shape);
    // Taken from the same shape as the fixtures, so that the picture sits on the body's origin.
    balloon->setAnchorPoint(cache.anchorPointForShape(shape));
}

// Ends a floating balloon: pop animation, body destroyed, node hidden a moment later, and the
// balloon counted.
void P003::onBallClicked(engine::Node* node, void*) {
    auto* balloon = dynamic_cast<ZySprite*>(node);
    // Only a floating balloon pops, and only once.
    if (!balloon || Common::getUserData2AsInt(balloon) != kFree)
        return;
    // Marked before anything else, so a second tap during the short delay before hiding is refused
    // and cannot count twice.
    Common::setUserData2AsInt(balloon, kPopped);
    const int tag = balloon->getTag();
    // kPopTag has the same value as kBalloonTag, but this looks among the balloon's children and
    // not the holder's. Without such a child the balloon still goes and is counted.
    if (auto* pop = dynamic_cast<ZySkeletonAnimation*>(balloon->getChildByTag(kPopTag))) {
        pop->setVisible(true);
        pop->playAnimation("balloon00" + std::to_string(tag), false, tag);
    }
    // Box2D forbids destroying a body during a step; this runs from a touch, outside tick. Once
    // destroyed, the body is off the list tick walks, and the cleared pointer keeps bodyOf from
    // returning freed memory.
    if (b2Body* body = bodyOf(balloon)) {
        if (world)
            world->DestroyBody(body);
        balloon->setUserData(nullptr);
    }
    // The node is hidden and shrunk to nothing but stays in the layout.
    balloon->runAction(engine::Sequence::create(engine::DelayTime::create(kHideDelay),
                                                engine::Hide::create(),
                                                engine::ScaleTo::create(0, 0)));
    Common::sound.play("P003:0004");
    back();
}

// Both endings come here, a pop and the end of an escape flight. The count is compared for
// equality, so the finale starts at the eighth balloon alone.
void P003::back() {
    ++balloonsDone;
    if (balloonsDone != kBalloonCount)
        return;
    bothPetsPlay("aniHappy", 3);
    Common::sound.play("P003:0008girl");
    // If the effect cannot be created, the finale goes on without it and the way back is still
    // scheduled.
    if (engine::ParticleSystem* fireworks = engine::ParticleSystem::create(kFireworksFile)) {
        fireworks->setPosition(kFireworksPlace);
        layout->addChild(fireworks, kFireworksZOrder);
        fireworks->resetSystem();
    }
    Common::sound.play("Common:effect");
    // The delay leaves the cheers and fireworks 2.5 seconds before the scene changes.
    scheduleOnce(&P003::backToStreet, kBackDelay);
}
