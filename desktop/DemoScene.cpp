/*
 * Builds a winter scene out of generated textures and engine actions, without loading an image
 * file. init() draws two disc textures and shares them out: the large one becomes the moon, the
 * small one serves both the particle snow and the separate flakes. The moon repeats one endless
 * action, while each flake calls back on landing and is sent off again from the top. Without the
 * textures the scene fails to start; without the particles or the title it goes on.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/Image.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/ParticleSystem.h"
#include "engine/Random48.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace engine;

namespace desktop {

namespace {

constexpr int kFlakeCount = 40;
constexpr float kWidth = 1363;
constexpr float kHeight = 768;

// A white disc with a soft edge, straight alpha.
Texture2D* makeDiscTexture(int diameter, float softness) {
    Image* image = Image::create();
    if (!image || !image->initWithSize(diameter, diameter))
        return nullptr;
    const float radius = diameter / 2.0f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Half a pixel is added to measure from the pixel's centre, which keeps the disc
            // symmetric.
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            // The fade takes up the outer softness share of the radius: for diameter 32 and
            // softness 0.6, alpha is full up to 6.4 pixels from the centre and falls to zero at
            // 16.
            const float edge = (radius - std::sqrt(dx * dx + dy * dy)) / (radius * softness);
            const float alpha = std::clamp(edge, 0.0f, 1.0f);
            image->setPixel(x, y, Color4B(255, 255, 255, static_cast<std::uint8_t>(alpha * 255)));
        }
    }
    return Texture2D::createWithImage(image);
}

float randomBetween(float low, float high) {
    return low + static_cast<float>(random48().nextDouble()) * (high - low);
}

}  // namespace

DemoScene* DemoScene::create() {
    return createAutoreleased<DemoScene>();
}

bool DemoScene::init() {
    if (!Scene::init())
        return false;
    // A fixed seed, set before anything random is placed, gives the flakes the same starting
    // layout on each run.
    random48().seed(2026);
    addChild(LayerGradient::create(Color4B(24, 44, 110, 255), Color4B(120, 170, 230, 255)));
    LayerColor* ground = LayerColor::create(Color4B(240, 246, 255, 255), kWidth, 90);
    addChild(ground);
    Texture2D* flake = makeDiscTexture(32, 0.6f);
    Texture2D* disc = makeDiscTexture(256, 0.03f);
    if (!flake || !disc)
        return false;
    addWindow(disc);
    addSnowfall(flake);
    addFlakes(flake);
    addTitle();
    return true;
}

void DemoScene::addWindow(Texture2D* disc) {
    const Rect frame(960, 200, 300, 260);
    LayerColor* night =
        LayerColor::create(Color4B(10, 16, 48, 255), frame.size.width, frame.size.height);
    night->setPosition(frame.origin);
    addChild(night);
    // The moon rises and sets behind the window frame: only the pane shows it.
    Layer* pane = Layer::create();
    pane->setClippingRect(frame);
    pane->setClippingEnabled(true);
    addChild(pane);
    Sprite* moon = Sprite::createWithTexture(disc);
    moon->setColor(Color3B{255, 236, 170});
    // The moon travels from (1050, 200) on the frame's bottom edge to (1170, 460) on its top edge.
    // The second move is the exact opposite of the first, so the endless repeat does not drift.
    moon->setPosition(frame.getMidX() - 60, frame.getMinY());
    pane->addChild(moon);
    auto* rise = EaseSineInOut::create(MoveBy::create(4.0f, Point(120, frame.size.height)));
    auto* set = EaseSineInOut::create(MoveBy::create(4.0f, Point(-120, -frame.size.height)));
    moon->runAction(RepeatForever::create(Sequence::create(rise, set)));
}

void DemoScene::addSnowfall(Texture2D* flake) {
    ParticleSystem* snow = ParticleSystem::createWithTotalParticles(300);
    if (!snow)
        return;
    snow->setTexture(flake);
    snow->setPosition(kWidth / 2, kHeight + 10);
    snow->setPosVar(Point(kWidth / 2, 0));
    // At 40 a second and a mean life of 7, about 280 particles are alive at once, just under the
    // limit of 300.
    snow->setEmissionRate(40);
    snow->setLife(7);
    snow->setLifeVar(2);
    snow->setAngle(-90);
    snow->setAngleVar(10);
    snow->setSpeed(90);
    snow->setSpeedVar(30);
    snow->setGravity(Point(8, -6));
    snow->setStartSize(10);
    snow->setStartSizeVar(6);
    snow->setStartColor(Color4F(1, 1, 1, 0.9f));
    snow->setEndColor(Color4F(1, 1, 1, 0.3f));
    addChild(snow);
}

void DemoScene::addFlakes(Texture2D* flake) {
    for (int i = 0; i < kFlakeCount; ++i) {
        Sprite* sprite = Sprite::createWithTexture(flake);
        sprite->setScale(randomBetween(0.5f, 1.2f));
        sprite->setPosition(randomBetween(0, kWidth), randomBetween(0, kHeight));
        addChild(sprite);
        startFlake(sprite);
    }
}

void DemoScene::addTitle() {
    Label* title = Label::create("Snowpaw", "Comfortaa Bold", 96);
    if (!title)
        return;
    title->setPosition(kWidth / 2, kHeight - 130);
    title->setColor(Color3B{255, 250, 240});
    addChild(title);
}

// Gives the flake one fall with a random duration and sway, ending in onFlakeLanded(), which calls
// this again. The fall is measured from the current height to 20 below the bottom edge: from 788
// it is -808.
void DemoScene::startFlake(Node* flake) {
    float seconds = randomBetween(3, 7);
    float sway = randomBetween(30, 90);
    float fall = -flake->getPositionY() - 20;
    auto* drift = MoveBy::create(seconds, Point(0, fall));
    auto* swayOnce =
        Sequence::create(EaseSineInOut::create(MoveBy::create(0.75f, Point(sway, 0))),
                         EaseSineInOut::create(MoveBy::create(0.75f, Point(-sway, 0))));
    // One sway takes 1.5 seconds and the count is rounded down, so the swaying never outlasts the
    // fall: a fall of 5 seconds gets 3 sways, or 4.5 seconds.
    flake->runAction(Sequence::create(
        Spawn::create(drift, Repeat::create(swayOnce, static_cast<unsigned int>(seconds / 1.5f))),
        CallFuncN::create(this, &DemoScene::onFlakeLanded)));
}

// The new position must be set before startFlake(), which works out the length of the fall from
// it.
void DemoScene::onFlakeLanded(Node* flake) {
    flake->setPosition(randomBetween(0, kWidth), kHeight + 20);
    startFlake(flake);
}

}  // namespace desktop
