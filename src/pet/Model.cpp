/*
 * Shows a pet: loads its layout, puts the skeleton for the chosen pet in place, loads its outfit,
 * and prepares a fireworks effect. Creation fixes the pet number first, because the skeleton's
 * file names come from it, and the layout comes before the skeleton, which needs the layer's size
 * and the placeholder. A scheduled step restarts the idle animation. The time of the last item
 * effect is shared by all models.
 */
#include "pet/Model.h"

#include "app/GameManager.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

// Indexed by pet number minus kFirstPet, so pet 3 is "palm". The names form the skeleton file
// names, so their order and spelling must match those files.
const char* const kPetNames[] = {"rabbit", "cat", "palm", "tortoise", "dog", "monkey"};

constexpr const char* kSkeletonFolder = "game/skeleton/pet/";
constexpr const char* kFireworksFile = "particles/fireworks.plist";
constexpr const char* kIdleAnimation = "aniIdle";
constexpr const char* kItemSound = "P005:0003";
constexpr float kFireworksScale = 0.6f;
constexpr float kFireworksDrop = 100.0f;

// -1 until the first item effect, which therefore always shows.
std::int64_t s_lastItemEffectMs = -1;

void logModel(const char* operation, const std::string& message) {
    engine::logDebug(engine::kLogTag, "%s: %s", operation, message.c_str());
}

// A damaged settings file or a caller may hand over anything; only pets 1 to 6 exist.
int resolvePetNumber(int petNumber) {
    if (Model::isPetNumber(petNumber))
        return petNumber;
    const int stored = GameManager::sharedGameManager()->getSelectPetId();
    if (Model::isPetNumber(stored))
        return stored;
    logModel("Model::create", "no valid pet number, showing pet 1");
    return Model::kFirstPet;
}

}  // namespace

Model* Model::create(int petNumber, float idleInterval, bool loadOutfit) {
    return engine::createInitialisedWith<Model>([=](Model* model) {
        // Set before loading, since loadModel derives the file names from it. With petNumber 0 and
        // a stored 4, the model shows "tortoise" and the stored number isn't written again.
        model->modelNo = resolvePetNumber(petNumber);
        if (isPetNumber(petNumber))
            model->setModelNo(petNumber);
        return model->initFromJsonFile(kLayoutFile, idleInterval, loadOutfit);
    });
}

bool Model::initFromJsonFile(const std::string& path, float idleInterval, bool loadOutfit) {
    // Runs first because placeSkeleton reads the content size and the placeholder that the layout
    // supplies.
    if (!ZyLayerJson::initFromJsonFile(path))
        return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    loadModel(loadOutfit);
    addFireworks();
    schedule(&Model::play, idleInterval);
    return true;
}

void Model::loadModel(bool loadOutfit) {
    const std::string name = getModelName();
    ZySkeletonAnimation* node = ZySkeletonAnimation::createWithFile(
        kSkeletonFolder + name + ".json", kSkeletonFolder + name + ".atlas", 1.0f);
    // The layer is still created without a skeleton; the member stays null, which is why the
    // methods below test it before use.
    if (!node) {
        logModel("Model::loadModel no skeleton for", name);
        return;
    }
    skeleton = node;
    placeSkeleton(node);
    // The hat is loaded even when loadOutfit is false; the other slots depend on that flag.
    loadHat();
    if (loadOutfit) {
        loadClothes();
        loadParts();
        loadShoesL();
        loadShoesR();
    }
    // Tries the idle step at once instead of waiting for the first scheduled interval.
    play(0);
}

void Model::placeSkeleton(ZySkeletonAnimation* node) {
    const engine::Size size = getContentSize();
    node->setPosition(size.width / 2, size.height / 2);
    node->setVisible(true);
    engine::Node* parent = this;
    // The placeholder lends its scale and its parent, then is hidden so that the skeleton appears
    // in its stead. Without it the skeleton goes straight onto this layer at its own scale.
    if (engine::Node* placeholder = getSubNodeByKey(kPlaceholderKey)) {
        node->setScaleX(placeholder->getScaleX());
        node->setScaleY(placeholder->getScaleY());
        placeholder->setVisible(false);
        if (placeholder->getParent())
            parent = placeholder->getParent();
    } else {
        logModel("Model::loadModel missing", kPlaceholderKey);
    }
    parent->addChild(node, kSkeletonZOrder);
}

void Model::addFireworks() {
    fireworks = engine::ParticleSystem::create(kFireworksFile);
    if (!fireworks) {
        logModel("Model::addFireworks missing", kFireworksFile);
        return;
    }
    if (skeleton)
        fireworks->setPosition(skeleton->getPosition());
    fireworks->setScale(kFireworksScale);
    // Stopped before it joins the layer, so nothing bursts until onPlayChangeClothesParticle
    // resets it.
    fireworks->stopSystem();
    addChild(fireworks, kFireworksZOrder);
}

void Model::setModelNo(int petNumber) {
    if (!isPetNumber(petNumber)) {
        engine::logDebug(engine::kLogTag, "%s: %s %d", "Model::setModelNo", "no such pet",
                         petNumber);
        return;
    }
    modelNo = petNumber;
    GameManager::sharedGameManager()->setSelectPetId(petNumber);
}

std::string Model::getModelName(int petNumber) {
    // The range check also protects the array index: 0 would otherwise read element -1.
    return isPetNumber(petNumber) ? kPetNames[petNumber - kFirstPet] : "";
}

void Model::play(float) {
    // Waiting for completion keeps a running animation from being cut off. The idle animation is
    // started without looping, so the next scheduled call after it ends starts it again.
    if (skeleton && skeleton->isSkeletonAniCompleted(0))
        skeleton->playAnimation(kIdleAnimation, false, 0);
}

void Model::stopModelEffect() {
    if (skeleton)
        skeleton->clearAllAnimation();
    // Without this, the next scheduled step could bring the idle animation back; resetModelEffect
    // schedules it again.
    unschedule(&Model::play);
}

void Model::resetModelEffect(float idleInterval) {
    // Drops the old timer first, so that the new interval replaces it.
    unschedule(&Model::play);
    schedule(&Model::play, idleInterval);
}

void Model::setSlotTexture(const std::string& slot, const std::string& path) {
    if (skeleton)
        skeleton->setSlotTexture(slot, path, "RGBA8888");
}

void Model::onPlayChangeClothesParticle() {
    const std::int64_t now = ZyUtils::millisecond();
    // After an effect at 1000 ms, a call at 1150 is skipped and one at 1200 plays. Skipped calls
    // don't move the stored time, so rapid calls can't postpone the next effect indefinitely. The
    // test for a negative value lets the first call through.
    if (s_lastItemEffectMs >= 0 && now - s_lastItemEffectMs < kItemEffectIntervalMs)
        return;
    // Stored before the fireworks check, so the limit also covers the sound when there is no
    // particle effect.
    s_lastItemEffectMs = now;
    Common::sound.play(kItemSound);
    if (!fireworks)
        return;
    // Read afresh for each burst, so that it follows the skeleton, 100 units below its position on
    // the y axis.
    if (skeleton)
        fireworks->setPosition(skeleton->getPosition() + engine::Point(0, -kFireworksDrop));
    fireworks->resetSystem();
}

void Model::resetItemEffectClock() {
    s_lastItemEffectMs = -1;
}
