/*
 * Lines up the pets twice on one stage node, plain above and dressed below, and hands the stage to
 * shootPreview. Outfits go on through the model's own wear calls, fed with buttons made here. The
 * shared settings and the audio engine are replaced before the first model is created, and the
 * settings folder is deleted when previewPets returns.
 */
#include "PetsPreview.h"

#include <filesystem>
#include <memory>
#include <string>

#include "PreviewShot.h"
#include "app/GameManager.h"
#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/UserDefault.h"
#include "pet/Model.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace inspect {

namespace {

namespace fs = std::filesystem;

constexpr float kDesignWidth = 1363;
constexpr float kModelScale = 0.72f;
constexpr float kTopRowFeet = 405;
constexpr float kBottomRowFeet = 22;
constexpr engine::Color4F kBackground{0.80f, 0.90f, 0.98f, 1};

// One full outfit per pet: hat, clothing, accessory and shoes by item number.
struct Outfit {
    int hat;
    int clothes;
    int accessory;
    int shoes;
};
// Indexed by pet number minus one, so the order follows the pets and each pet from kFirstPet to
// kLastPet needs an entry.
const Outfit kOutfits[] = {
    {1, 6, 9, 3}, {2, 1, 3, 5}, {4, 7, 2, 1}, {5, 3, 4, 8}, {6, 9, 5, 2}, {9, 8, 7, 9},
};

ZySprite* itemButton(int number) {
    ZySprite* item = ZySprite::create();
    item->setSpriteFileName(ZyUtils::createFileName("", number, 3));
    item->setTag(number);
    return item;
}

void dress(Model& model, const Outfit& outfit) {
    model.wearHat(itemButton(outfit.hat));
    model.wearClothes(itemButton(outfit.clothes));
    model.wearTool(itemButton(outfit.accessory));
    // Each shoe gets a button of its own, with the same number.
    model.wearShoesR(itemButton(outfit.shoes));
    model.wearShoesL(itemButton(outfit.shoes));
}

// Settings of the preview's own, so no player's outfits are touched.
class ScratchSettings {
  public:
    ScratchSettings() {
        std::error_code error;
        // The time in milliseconds keeps the folders of runs started at different moments apart.
        // The error_code overloads report failures without throwing.
        folder_ = fs::temp_directory_path(error) /
                  ("snowpaw-inspect-pets-" + std::to_string(ZyUtils::millisecond()));
        fs::create_directories(folder_, error);
        engine::UserDefault::getInstance().reload((folder_ / "settings.txt").string());
    }
    ~ScratchSettings() {
        std::error_code error;
        // Runs on the early return from previewPets as well; the error_code overload keeps a
        // failed removal from throwing out of a destructor.
        fs::remove_all(folder_, error);
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

  private:
    fs::path folder_;
};

}  // namespace

bool previewPets(const std::string& shotPath) {
    ScratchSettings settings;
    engine::AudioEngine::setInstance(std::make_unique<engine::RecordingAudioEngine>());
    engine::Node* stage = engine::Node::create();
    for (int pet = Model::kFirstPet; pet <= Model::kLastPet; ++pet) {
        // Centres each pet in an equal share of the width: with six pets a share is about 227.2,
        // so pet 1 stands at 113.6 and pet 6 at 1249.4.
        const float x = kDesignWidth * (static_cast<float>(pet) - 0.5f) / Model::kLastPet;
        Model* plain = Model::create(pet, 4, true);
        Model* dressed = Model::create(pet, 4, true);
        if (!plain || !dressed || !plain->getSkeleton()) {
            engine::logError(engine::kLogTag, "%s: %s %d", "previewPets", "no model for pet", pet);
            return false;
        }
        dress(*dressed, kOutfits[pet - 1]);
        plain->setScale(kModelScale);
        plain->setPosition(x, kTopRowFeet);
        dressed->setScale(kModelScale);
        dressed->setPosition(x, kBottomRowFeet);
        stage->addChild(plain);
        stage->addChild(dressed);
    }
    return shootPreview(stage, PreviewShot{kBackground, 0}, shotPath);
}

}  // namespace inspect
