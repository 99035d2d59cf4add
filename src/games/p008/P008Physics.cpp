// The gift-box game's world: the floor, boxes and toys as bodies, the finger's joint,
// the walls the bouncing toy asks for, and what leaves the play area.
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "games/p008/P008.h"
#include "layout/ZyLayerJson.h"
#include "shapes/ShapeCache.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Metres per second squared; at 32 units per metre a body gains 960 layout units per second every
// second.
constexpr float kGravity = -30;
// Metres above the ground body's origin.
constexpr float kFloorHeight = 4.6875f;
// The ground is a static body, so Box2D gives it no mass whatever the density.
constexpr float kFloorDensity = 0.5f;
constexpr float kFloorFriction = 0.3f;
constexpr const char* kShapeFiles[] = {
    "game/P008/P008PropsShape.plist", "game/P008/P008BoxShape.plist", "game/P008/P008Border.plist"};
// Multiplied by the body's mass, this caps the pull at 1000 m/s², the same for light and heavy
// things and far above gravity's 30.
constexpr float kJointForcePerKg = 1000;
constexpr float kJointHertz = 5;
constexpr float kJointDamping = 0.7f;
constexpr int kHeldToyZOrder = 1000;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 10;
// In metres, unlike the play-area limits below: 12 * 32 puts the right wall's origin at y = 384.
constexpr float kVerticalWallY = 12;
constexpr std::int64_t kBounceSoundIntervalMs = 400;
// Centres beyond these have left the play area.
constexpr float kPlayRight = 1450;
// The limits lie outside the visible origin on the left and below, so a thing is not taken away
// the moment it crosses zero.
constexpr float kPlayLeft = -90;
constexpr float kPlayTop = 1500;
constexpr float kPlayBottom = -50;
constexpr const char* kFireworksFile = "particles/fireworks.plist";
const engine::Point kFireworksPlace(682, -100);
constexpr int kFireworksZOrder = 100;
constexpr float kBackDelay = 1.0f;

// Gives null for the ground and the walls, whose user data is never set.
engine::Node* nodeOf(b2Body* body) {
    return body ? reinterpret_cast<engine::Node*>(body->GetUserData().pointer) : nullptr;
}

}  // namespace

// Scales only, with no offset, so the point must already be in layout coordinates: (640, 230)
// becomes (20, 7.1875).
b2Vec2 P008::toWorld(const engine::Point& p) const {
    return b2Vec2(p.x / kPtmRatio, p.y / kPtmRatio);
}

engine::Point P008::touchInLayout(void* touch) const {
    auto* finger = static_cast<engine::Touch*>(touch);
    return finger ? layout->convertToNodeSpace(finger->getLocation()) : engine::Point();
}

// Builds the world, the ground and the shapes before the first box, whose landing makes a body
// from those shapes.
void P008::initPhysicWorld() {
    world = new b2World(b2Vec2(0, kGravity));
    world->SetAllowSleeping(true);
    // Lets fast bodies be stopped by the thin floor and the walls instead of passing through them
    // between two steps.
    world->SetContinuousPhysics(true);
    world->SetContactListener(this);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    b2BodyDef groundDef;
    groundDef.position.Set(origin.x / kPtmRatio, origin.y / kPtmRatio);
    ground = world->CreateBody(&groundDef);
    // The body already stands at the visible origin, so the floor counts it once.
    b2EdgeShape edge;
    // The floor lies 150 units (4.6875 * 32) above the visible origin and ends at the screen's
    // sides. What is thrown past a side finds no floor there and falls until tick removes it.
    edge.SetTwoSided(b2Vec2(0, kFloorHeight), b2Vec2(visible.width / kPtmRatio, kFloorHeight));
    b2FixtureDef floor;
    floor.shape = &edge;
    floor.density = kFloorDensity;
    floor.friction = kFloorFriction;
    ground->CreateFixture(&floor);
    for (const char* file : kShapeFiles)
        shapes::ShapeCache::getInstance().addShapesWithFile(file, true);
    dropGiftBox();
    startTicking();
}

void P008::startTicking() {
    ticking = true;
    schedule(&P008::tick);
}

void P008::stopTicking() {
    ticking = false;
    unschedule(&P008::tick);
}

// Makes a body at the node's position, with fixtures from the named shape. The node must be a
// child of the layout, or of something with the same coordinates, for body and picture to agree.
b2Body* P008::makeBody(engine::Node* node, b2BodyType type, const std::string& shape) {
    if (!world || !node)
        return nullptr;
    b2BodyDef def;
    def.type = type;
    def.position = toWorld(node->getPosition());
    // Nothing copies an angle back to the node, so the body is kept from turning; otherwise the
    // fixtures would tilt under an upright picture.
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    b2Body* body = world->CreateBody(&def);
    shapes::ShapeCache& cache = shapes::ShapeCache::getInstance();
    // A purge may have dropped the shapes since set-up.
    if (!cache.hasShape(shape))
        for (const char* file : kShapeFiles)
            cache.addShapesWithFile(file, true);
    cache.addFixturesToBody(body, shape);
    return body;
}

// Searches the world's whole body list. Null means that the node is not under physics, for
// instance a box still dropping or already hopping.
b2Body* P008::bodyOf(const engine::Node* node) const {
    if (!world || !node)
        return nullptr;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        if (nodeOf(body) == node)
            return body;
    return nullptr;
}

// Must not be called while the world steps. tick gets here only after Step has returned, and the
// other callers are touch handlers.
void P008::destroyBody(b2Body* body) {
    if (!world || !body)
        return;
    // The joint goes with the body it holds.
    if (mouseJoint && (mouseJoint->GetBodyA() == body || mouseJoint->GetBodyB() == body))
        mouseJoint = nullptr;
    world->DestroyBody(body);
}

void P008::destroyWalls() {
    for (b2Body* wall : walls)
        destroyBody(wall);
    walls.clear();
}

void P008::removeMouseJoint() {
    if (world && mouseJoint)
        world->DestroyJoint(mouseJoint);
    mouseJoint = nullptr;
}

// Picks up a box or a toy: replaces any earlier joint, ties the body to the finger and takes down
// the walls. The callers are the touch-start handlers of boxes and toys.
void P008::grab(engine::Node* node, void* touch) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    b2Body* body = bodyOf(node);
    // Only what is in play can be held: enabled and under physics.
    if (!base || !base->isEnabled() || !body || !touch)
        return;
    Common::sound.play("P008:choice");
    justGrabbed = true;
    base->saveCurrentZOrder();
    if (node != box)
        node->setZOrder(kHeldToyZOrder);
    removeMouseJoint();
    b2MouseJointDef def;
    def.bodyA = ground;
    def.bodyB = body;
    // Box2D ties the body at the point where the target starts, so the thing hangs from the spot
    // that was touched and does not jump to centre itself on the finger.
    def.target = toWorld(touchInLayout(touch));
    def.maxForce = kJointForcePerKg * body->GetMass();
    def.collideConnected = true;
    // Turns 5 Hz and a damping ratio of 0.7 into stiffness and damping for this body's mass, so
    // boxes and toys of different weight follow the finger alike.
    b2LinearStiffness(def.stiffness, def.damping, kJointHertz, kJointDamping, def.bodyA, def.bodyB);
    mouseJoint = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
    body->SetAwake(true);
    // Walls left from the last throw are removed at each new grab; they return only after the
    // bouncer is released and touches something.
    destroyWalls();
    if (node == box)
        return;
    // Grabbing another toy turns the bouncing behaviour off, so that toy raises no walls and makes
    // no bounce sounds.
    bouncerActive = node->getTag() == kBouncerTag;
    if (bouncerActive)
        base->setUserTag(10);
}

// Moves only the joint's target; the body follows in the coming steps. A move with no joint, or
// for a disabled node, is ignored.
void P008::dragTo(engine::Node* node, void* moveEvent) {
    ZyBase* base = ZyBase::convertToZyBase(node);
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!base || !base->isEnabled() || !bodyOf(node) || !mouseJoint || !event || !event->touch)
        return;
    mouseJoint->SetTarget(toWorld(touchInLayout(event->touch)));
}

void P008::BeginContact(b2Contact*) {
    if (wallsRequested && walls.empty()) {
        // Bodies cannot be made while the world steps: the walls come next frame.
        wallsRequested = false;
        wallsPending = true;
    }
    if (bouncerActive) {
        const std::int64_t now = ZyUtils::millisecond();
        // Contacts at 0, 150 and 420 ms give sounds at 0 and 420 only.
        if (now - lastSoundTime >= kBounceSoundIntervalMs) {
            lastSoundTime = now;
            Common::sound.play("P008:0013");
        }
        if (justGrabbed) {
            justGrabbed = false;
            pairVoice("P008:0015");
            bothPetsHappy();
        }
    } else if (justGrabbed) {
        // Sounds for a box or ordinary toy only on the first contact after a grab, so a box
        // settling after its drop makes no second noise here.
        justGrabbed = false;
        Common::sound.play("P008:0012");
    }
}

// Scheduled separately from tick, so it runs when the world is not stepping and bodies may be
// created.
void P008::updateCreateBorder(float) {
    if (wallsPending)
        creatBorder();
}

void P008::creatBorder() {
    // Cleared before the checks, so missing border nodes are logged once and not again on every
    // frame.
    wallsPending = false;
    if (!world)
        return;
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    engine::Node* top = layout->getSubNodeByKey("border2");
    engine::Node* left = layout->getSubNodeByKey("border4");
    if (!top || !left) {
        engine::logError(engine::kLogTag, "P008::creatBorder: no border2 or border4");
        return;
    }
    // A default body definition is static and has no node, so tick passes over the walls.
    auto wall = [this](const b2Vec2& at, const char* shape) {
        b2BodyDef def;
        def.position = at;
        b2Body* body = world->CreateBody(&def);
        shapes::ShapeCache::getInstance().addFixturesToBody(body, shape);
        walls.push_back(body);
    };
    wall(toWorld(top->getPosition()), "horizontal");
    wall(b2Vec2((visible.width + origin.x) / kPtmRatio, kVerticalWallY), "vertical");
    wall(b2Vec2(origin.x / kPtmRatio, left->getPositionY() / kPtmRatio), "vertical");
}

// Steps the world by the frame's time, then moves each node to its body and looks for one that has
// left.
void P008::tick(float dt) {
    if (!world)
        return;
    world->Step(dt, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        engine::Node* node = nodeOf(body);
        if (!node || body->GetType() == b2_staticBody)
            continue;
        const b2Vec2 at = body->GetPosition();
        node->setPosition(at.x * kPtmRatio, at.y * kPtmRatio);
        // The middle of the drawn box is compared with the limits, not the body's origin, which
        // may lie off-centre because of the shape's anchor.
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        const float x = box.getMidX();
        const float y = box.getMidY();
        if (x >= kPlayRight || x <= kPlayLeft || y >= kPlayTop || y <= kPlayBottom) {
            leaveThePlayArea(node, body);
            // The body has just been destroyed, so its GetNext can no longer be followed; the
            // remaining nodes are updated on the next frame.
            return;
        }
    }
}

// Removes one thing for good and decides what follows. The body goes before the node, so no body
// is left pointing at a freed node.
void P008::leaveThePlayArea(engine::Node* node, b2Body* body) {
    removeMouseJoint();
    destroyBody(body);
    // Without this, the next box to touch the floor would still raise walls and play the bounce
    // sound.
    if (node->getTag() == kBouncerTag) {
        bouncerActive = false;
        wallsRequested = false;
    }
    if (node == circleToy)
        forgetCircle();
    if (node == box) {
        box = nullptr;
        node->removeFromParent(true);
    } else if (isToyTag(node->getTag())) {
        // The layout forgets it too, so nothing finds it by its key again.
        toys[node->getTag() - kFirstToyTag] = nullptr;
        // The key is rebuilt from the tag: 103 gives prop03.
        layout->removeSubNode("prop" + ZyUtils::createFileName("", node->getTag() - 100, 2, ""),
                              true);
    } else {
        node->removeFromParent(true);
    }
    // A box thrown out unopened has not added to toysMade, so it is just replaced. When the fifth
    // toy leaves, the count is 5 and a box drops; when the sixth leaves, it is 6 and the game
    // ends.
    if (toysMade <= kToyCount - 1)
        dropGiftBox();
    else
        endGame();
}

void P008::endGame() {
    finished = true;
    // Called from within tick, which returns straight afterwards; the world stays in memory until
    // onExit.
    stopTicking();
    pairVoice("P008:0015");
    bothPetsHappy();
    if (engine::ParticleSystem* fireworks = engine::ParticleSystem::create(kFireworksFile)) {
        fireworks->setPosition(kFireworksPlace);
        fireworks->setAutoRemoveOnFinish(true);
        layout->addChild(fireworks, kFireworksZOrder);
        fireworks->resetSystem();
    }
    Common::sound.play("Common:effect");
    scheduleOnce(&P008::backToStreet, kBackDelay);
}
