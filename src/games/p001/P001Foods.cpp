// The foods: bodies in a Box2D world (in the layout layer's coordinates), dragged on a
// mouse joint, thrown, dropped back in from the top, landing at plate height and
// eaten at a mouth.
#include <algorithm>
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Touch.h"
#include "games/p001/P001.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "shapes/ShapeCache.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kShapeFiles[] = {"game/P001/food/food001.plist",
                                       "game/P001/food/food002.plist"};
constexpr const char* kEatParticles = "particles/eat.plist";
constexpr float kGravity = -45;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
constexpr int kFoodTouchPriority = -80;
constexpr int kEatParticlesZOrder = 4;
constexpr float kJointForcePerKg = 2000;
constexpr float kJointHertz = 5;
constexpr float kJointDamping = 0.7f;
constexpr float kVisibleMargin = 20;
constexpr float kDegreesPerRadian = 57.29578f;
// Tags of what may pass through one another: the foods.
constexpr int kFirstFoodTag = 1;
constexpr int kLastFoodTag = 6;
// User tag of a food that has left the screen and waits for a new body.
constexpr float kNotOnScreen = -1;
constexpr float kInPlay = 1;

// Null for the ground and for bodies marked for destruction, whose pointer has been set to 0.
ZySprite* spriteOf(b2Body* body) {
    return body ? reinterpret_cast<ZySprite*>(body->GetUserData().pointer) : nullptr;
}

// Foods carry no density, and the installed Box2D leaves a dynamic body without
// density massless, so it would hang still; each food weighs a kilogram instead.
void giveWeight(b2Body* body) {
    if (body->GetType() != b2_dynamicBody || body->GetMass() > 0)
        return;
    b2MassData mass;
    mass.mass = 1;
    mass.center = body->GetLocalCenter();
    // No rotational inertia is needed, as the food bodies are made with fixedRotation.
    mass.I = 0;
    body->SetMassData(&mass);
}

// The layout point (320, 64) becomes (10, 2).
b2Vec2 toWorld(const engine::Point& layoutPoint) {
    return b2Vec2(layoutPoint.x / P001::kPtmRatio, layoutPoint.y / P001::kPtmRatio);
}

// The first fixture of a static or dynamic body holding the point.
class PointQuery : public b2QueryCallback {
  public:
    explicit PointQuery(const b2Vec2& point) : point_(point) {}
    bool ReportFixture(b2Fixture* fixture) override {
        const b2BodyType type = fixture->GetBody()->GetType();
        // The ground has no sprite and is passed over. The query reports fixtures by bounding box,
        // so TestPoint() decides whether the point is really inside.
        if ((type == b2_staticBody || type == b2_dynamicBody) && spriteOf(fixture->GetBody()) &&
            fixture->TestPoint(point_)) {
            found = fixture;
            // False ends the query; true goes on to the next fixture.
            return false;
        }
        return true;
    }
    b2Fixture* found = nullptr;

  private:
    b2Vec2 point_;
};

}  // namespace

// Pads to three digits for file, node and shape names: 7 gives 007 and 42 gives 042. Zero,
// negative numbers and those above 999 give 001.
std::string P001::numToString(int n) {
    if (n >= 1 && n <= 9)
        return "00" + std::to_string(n);
    if (n >= 10 && n <= 99)
        return "0" + std::to_string(n);
    if (n >= 100 && n <= 999)
        return std::to_string(n);
    return "001";
}

void P001::initB2World() {
    world = new b2World(b2Vec2(0, kGravity));
    world->SetAllowSleeping(true);
    world->SetContinuousPhysics(true);
    // Step() will call PreSolve() on this object.
    world->SetContactListener(this);
    b2BodyDef groundDef;
    // A body definition is static by default, so the ground also serves as the fixed end of the
    // mouse joint.
    ground = world->CreateBody(&groundDef);
    b2EdgeShape edge;
    // A floor along y 0 of the layout, as wide as the window.
    edge.SetTwoSided(b2Vec2(0, 0), b2Vec2(winSize.width / kPtmRatio, 0));
    ground->CreateFixture(&edge, 0);
    for (const char* file : kShapeFiles)
        shapes::ShapeCache::getInstance().addShapesWithFile(file);
}

// Draws again until no slot holds the number. With 20 pictures and 5 slots one is always free;
// fewer pictures than slots would loop for ever.
int P001::randomFoodsNum() {
    while (true) {
        const int n = ZyUtils::randomInt(kFoodPictures) + 1;
        const bool used = std::any_of(std::begin(foods), std::end(foods),
                                      [n](const foodItem& food) { return food.foodNumber == n; });
        if (!used)
            return n;
    }
}

void P001::initFoos() {
    for (int k = 1; k <= kFoodCount; ++k) {
        foodItem& food = foods[k - 1];
        const std::string number = numToString(k);
        // The placeholder only lends its z order and is removed below; the position comes from the
        // plate.
        engine::Node* place = layout->getSubNodeByKey("food" + number);
        engine::Node* plate = layout->getSubNodeByKey("plate" + number);
        if (!place || !plate) {
            engine::logError(engine::kLogTag, "%s: %s %d", "P001::initFoos", "no plate or food", k);
            continue;
        }
        const int n = randomFoodsNum();
        // Stored before attachB2dToFood(), which picks the collision shape by this number.
        food.foodNumber = static_cast<std::int16_t>(n);
        food.sprite = ZySprite::create("game/P001/food/" + numToString(n) + ".png");
        if (!food.sprite)
            continue;
        const int z = place->getZOrder();
        food.sprite->setPosition(plate->getPosition() + g_foodOffset[n - 1]);
        // Tags 1 to 5 fall in the range that PreSolve() takes for foods.
        food.sprite->setTag(k);
        layout->addChild(food.sprite, z);
        // The saved height is where landFood() puts the food down later.
        food.sprite->saveCurrentPosition();
        food.sprite->saveCurrentScale();
        food.sprite->saveCurrentRotate();
        food.sprite->saveCurrentZOrder();
        // Static, so that gravity leaves it on the plate until it is grabbed.
        attachB2dToFood(food.sprite, b2_staticBody);
        food.sprite->setUserTag(kInPlay);
        food.shadow = ZySprite::create("game/P001/shadow/shadow" + numToString(n) + ".png");
        if (food.shadow) {
            food.shadow->setPosition(food.sprite->getPosition());
            layout->addChild(food.shadow, z - 1);
        }
        layout->removeSubNode("food" + number, true);
        food.z = z;
    }
    // The layer itself takes the touches for all foods and finds the one under the finger by a
    // physics query; the sprites get no handlers.
    moveAble = true;
    moveAbleX = false;
    moveAbleY = false;
    noClickMoveEffect();
    touchPriority = kFoodTouchPriority;
    swallowTouches = false;
    setOnTouchAble(this, &P001::onFoodsTouchAble);
    setOnMoving(this, &P001::onFoodsWillMoveTo);
    setOnTouchEnded(this, &P001::onFoodsTouchEnd);
    scheduleUpdate();
}

void P001::attachB2dToFood(ZySprite* sprite, b2BodyType type) {
    if (!world || !sprite)
        return;
    foodItem* food = foodOf(sprite);
    b2BodyDef def;
    def.type = type;
    def.position = toWorld(sprite->getPosition());
    def.fixedRotation = true;
    // The link from body to sprite; spriteOf() and bodyOf() both depend on it.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(sprite);
    b2Body* body = world->CreateBody(&def);
    // A sprite that is not in foods gets number 0 and so shape 001.
    const std::string shape = numToString(food ? food->foodNumber : 0);
    shapes::ShapeCache& cache = shapes::ShapeCache::getInstance();
    // A purge may have dropped the shapes since set-up.
    if (!cache.hasShape(shape))
        for (const char* file : kShapeFiles)
            cache.addShapesWithFile(file);
    cache.addFixturesToBody(body, shape);
    if (b2Fixture* first = body->GetFixtureList()) {
        // A new density changes the body's mass only after ResetMassData().
        first->SetDensity(0);
        body->ResetMassData();
    }
    giveWeight(body);
}

// The new body starts where the sprite already is, so the sprite must be placed first.
void P001::foodInAction(ZySprite* sprite) {
    sprite->setUserTag(kInPlay);
    sprite->setVisible(true);
    attachB2dToFood(sprite, b2_dynamicBody);
}

b2Body* P001::bodyOf(const ZySprite* sprite) const {
    if (!world || !sprite)
        return nullptr;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (spriteOf(body) == sprite)
            return body;
    }
    return nullptr;
}

P001::foodItem* P001::foodOf(const ZySprite* sprite) {
    for (foodItem& food : foods) {
        if (food.sprite && food.sprite == sprite)
            return &food;
    }
    return nullptr;
}

void P001::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ZySprite* a = spriteOf(contact->GetFixtureA()->GetBody());
    const ZySprite* b = spriteOf(contact->GetFixtureB()->GetBody());
    auto isFood = [](const ZySprite* sprite) {
        return sprite && sprite->getTag() >= kFirstFoodTag && sprite->getTag() <= kLastFoodTag;
    };
    // Box2D enables a contact again for every step, so it is switched off here each time. Foods
    // then pass through one another but still meet the ground.
    if (isFood(a) && isFood(b))
        contact->SetEnabled(false);
}

// --- touches; every point is taken into the layout layer, where the bodies live ---

void P001::onFoodsTouchAble(engine::Node*, void* touch) {
    auto* finger = static_cast<engine::Touch*>(touch);
    // One food at a time: another touch is ignored until the joint is gone.
    if (mouseJoint || !world || !finger || leaving)
        return;
    const b2Vec2 p = toWorld(layout->convertToNodeSpace(finger->getLocation()));
    // One layout unit on each side is enough, as PointQuery makes the exact test.
    const b2Vec2 d(1 / kPtmRatio, 1 / kPtmRatio);
    b2AABB box;
    box.lowerBound = p - d;
    box.upperBound = p + d;
    PointQuery query(p);
    world->QueryAABB(&query, box);
    if (!query.found)
        return;
    b2Body* body = query.found->GetBody();
    ZySprite* sprite = spriteOf(body);
    foodItem* food = foodOf(sprite);
    if (!food || food->eaten)
        return;
    sprite->setZOrder(kHeldZOrder);
    // A resting food is static and could not be pulled. SetType() recomputes the mass, which may
    // come out as zero again, so the weight is given afresh before the joint is worked out from
    // it.
    body->SetType(b2_dynamicBody);
    giveWeight(body);
    b2MouseJointDef def;
    def.bodyA = ground;
    def.bodyB = body;
    def.target = p;
    // A food of one kilogram gives a limit of 2000.
    def.maxForce = kJointForcePerKg * body->GetMass();
    def.collideConnected = false;
    b2LinearStiffness(def.stiffness, def.damping, kJointHertz, kJointDamping, def.bodyA, def.bodyB);
    mouseJoint = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
    heldSprite = sprite;
    // A sleeping body would not follow the joint.
    body->SetAwake(true);
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
        engine::ScaleTo::create(0.15f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f)));
    if (food->shadow)
        food->shadow->setVisible(false);
    Common::sound.play("P001:0005");
}

void P001::onFoodsWillMoveTo(engine::Node*, void* moveEvent) {
    const auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!mouseJoint || !event || !event->touch)
        return;
    mouseJoint->SetTarget(toWorld(layout->convertToNodeSpace(event->touch->getLocation())));
    // Checked on every move, so a food is eaten as soon as its box covers a free mouth, while
    // still held.
    const int zoneIndex = freeZoneAtMouthIn(ZyUtils::calculateAABBInWorld(heldSprite));
    // No body list is being walked here, so the body may be destroyed at once. eat() also clears
    // mouseJoint and heldSprite.
    if (zoneIndex >= 0)
        eat(zoneIndex, heldSprite, bodyOf(heldSprite), nullptr);
}

void P001::onFoodsTouchEnd(engine::Node*, void*) {
    if (mouseJoint)
        releaseHeldFood();
}

void P001::releaseHeldFood() {
    heldSprite->stopAllActions();
    // The pulse may have been stopped partway, at a scale of up to 1.2.
    heldSprite->setScale(1.0f);
    // Only the joint goes; the body stays dynamic and keeps its speed, which is what makes a
    // throw.
    world->DestroyJoint(mouseJoint);
    mouseJoint = nullptr;
    foodItem* food = foodOf(heldSprite);
    heldSprite = nullptr;
    if (!food)
        return;
    ++zCounter;
    // Only stored here; landFood() applies it, and until then the food stays at kHeldZOrder.
    food->z = zCounter;
    if (zCounter > kCompactAbove)
        compactZValues();
}

// Each round gives the largest z above 16 the next number down from 16, until none is above it:
// 99, 40, 20, 13 and 12 become 16, 15, 14, 13 and 12. New numbers do not exceed 16, so a food is
// renumbered at most once and the loop ends.
void P001::compactZValues() {
    int next = kCompactedTop;
    while (true) {
        int largest = 0;
        for (const foodItem& food : foods)
            largest = std::max(largest, food.z);
        if (largest <= kCompactedTop)
            break;
        for (foodItem& food : foods) {
            if (food.z == largest)
                food.z = next;
        }
        --next;
    }
    for (foodItem& food : foods) {
        b2Body* body = bodyOf(food.sprite);
        // Foods in the air keep their z order until landFood() sets it.
        if (body && body->GetType() == b2_staticBody && food.sprite != heldSprite)
            food.sprite->setZOrder(food.z);
    }
    zCounter = kCompactedTop;
}

// Takes a box in world coordinates, as the mouths are stored. When both mouths are free and
// inside, zone 0 wins; -1 means neither.
int P001::freeZoneAtMouthIn(const engine::Rect& worldBox) const {
    for (int i = 0; i < 2; ++i) {
        if (!zones[i].busy && !pets[i].busy && zones[i].skeleton &&
            worldBox.containsPoint(zones[i].mouth))
            return i;
    }
    return -1;
}

void P001::eat(int zoneIndex, ZySprite* sprite, b2Body* body, std::vector<b2Body*>* doomed) {
    foodItem* food = foodOf(sprite);
    if (!food)
        return;
    // Both flags stay set until aniEat completes and endEating() clears them.
    zones[zoneIndex].busy = true;
    pets[zoneIndex].busy = true;
    sprite->setVisible(false);
    food->eaten = true;
    // The joint has to go before the body: DestroyBody() also destroys attached joints, which
    // would leave mouseJoint pointing at freed memory.
    if (sprite == heldSprite) {
        world->DestroyJoint(mouseJoint);
        mouseJoint = nullptr;
        heldSprite = nullptr;
    }
    if (body) {
        // Cut from the sprite first, so a body waiting in doomed is no longer taken for this food.
        body->GetUserData().pointer = 0;
        if (doomed)
            doomed->push_back(body);
        else
            world->DestroyBody(body);
    }
    if (pets[zoneIndex].skeleton)
        pets[zoneIndex].skeleton->playAnimation("aniEat", false, 0);
    if (engine::ParticleSystem* crumbs = engine::ParticleSystem::create(kEatParticles)) {
        crumbs->setPosition(layout->convertToNodeSpace(zones[zoneIndex].mouth));
        crumbs->setAutoRemoveOnFinish(true);
        layout->addChild(crumbs, kEatParticlesZOrder);
    }
    petVoice(zoneIndex, "P001:0007boy", "P001:0007girl");
    Common::sound.play("P001:0002");
}

// --- every frame ---

void P001::update(float dt) {
    if (!world)
        return;
    // Done before the step, so returned foods start falling in this frame.
    for (ZySprite* sprite : returning)
        foodInAction(sprite);
    returning.clear();
    world->Step(dt, kVelocityIterations, kPositionIterations);
    std::vector<b2Body*> doomed;
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext())
        updateFood(body, doomed);
    for (b2Body* body : doomed)
        world->DestroyBody(body);
}

// Copies one body to its sprite, then tests in turn for a mouth, for leaving the screen and for
// landing. The mouth comes first, so a thrown food can be caught too.
void P001::updateFood(b2Body* body, std::vector<b2Body*>& doomed) {
    ZySprite* sprite = spriteOf(body);
    foodItem* food = foodOf(sprite);
    if (!food)
        return;
    sprite->setPosition(body->GetPosition().x * kPtmRatio, body->GetPosition().y * kPtmRatio);
    // Radians become degrees with the sign turned: 0.5 gives about -28.65.
    sprite->setRotation(-body->GetAngle() * kDegreesPerRadian);
    const engine::Rect box = ZyUtils::calculateAABBInWorld(sprite);
    const int zoneIndex = freeZoneAtMouthIn(box);
    if (zoneIndex >= 0) {
        eat(zoneIndex, sprite, body, &doomed);
        return;
    }
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    // Lost means nearly out at a side, fully below, or well above. With a visible area of 1200 by
    // 700 from (0, 0) and a box of 100 by 100, that is a middle left of -30, right of 1230, above
    // 900 or below -50.
    const bool gone =
        box.getMidX() + box.size.width / 2 < origin.x + kVisibleMargin ||
        box.getMidX() - box.size.width / 2 > origin.x + visible.width - kVisibleMargin ||
        box.getMidY() - 2 * box.size.height > origin.y + visible.height ||
        box.getMidY() + box.size.height / 2 < origin.y;
    // A held food is neither lost nor landed, however far it is dragged.
    if (sprite == heldSprite)
        return;
    if (gone && body->GetType() == b2_dynamicBody && sprite->getUserTag() != kNotOnScreen) {
        sendBackToTop(*food, body, doomed);
        return;
    }
    // The speed test lets a food thrown upwards from below its plate height rise past it and land
    // only on the way down.
    if (body->GetType() == b2_dynamicBody && body->GetLinearVelocity().y < 0 &&
        sprite->getPositionY() <= sprite->getSavedPosition().y)
        landFood(*food, body);
}

void P001::sendBackToTop(foodItem& food, b2Body* body, std::vector<b2Body*>& doomed) {
    body->GetUserData().pointer = 0;
    doomed.push_back(body);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    // One sprite height above the top edge, which stays under the limit of two box heights in
    // updateFood().
    const engine::Point top(origin.x + visible.width / 2,
                            origin.y + visible.height + food.sprite->getContentSize().height);
    food.sprite->setPosition(layout->convertToNodeSpace(top));
    food.sprite->restoreSavedRotate(0);
    food.sprite->setUserTag(kNotOnScreen);
    returning.push_back(food.sprite);
}

void P001::landFood(foodItem& food, b2Body* body) {
    // It comes to rest at its plate's height, wherever it is.
    const float restY = food.sprite->getSavedPosition().y;
    body->SetLinearVelocity(b2Vec2(0, 0));
    // Only y is corrected; x stays where the food came down. A restY of 160 puts the body at y 5.
    body->SetTransform(b2Vec2(body->GetPosition().x, restY / kPtmRatio), body->GetAngle());
    // Static again, as at set-up, so gravity no longer pulls it below this height.
    body->SetType(b2_staticBody);
    food.sprite->setPositionY(restY);
    food.sprite->restoreSavedZOrder();
    if (!food.eaten)
        food.sprite->setZOrder(food.z);
    // The shadow was hidden at the grab and left behind, so it moves to the new place, one z below
    // the food.
    if (food.shadow) {
        food.shadow->setPosition(food.sprite->getPosition());
        food.shadow->setZOrder(food.z - 1);
        food.shadow->setVisible(true);
    }
}
