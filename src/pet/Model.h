#pragma once

#include <cstdint>
#include <string>

#include "layout/ZyLayerJson.h"

namespace engine {
class ParticleSystem;
}

class ZySkeletonAnimation;
class ZySprite;

// The player's pet, or a friend: a layer from "game/json/model.json" holding the
// pet's skeleton in its stored outfit, idling whenever nothing else plays, with a
// burst of fireworks each time an item is put on. Each pet keeps its own outfit in
// the settings store.
class Model : public ZyLayerJson {
  public:
    static constexpr int kFirstPet = 1;
    static constexpr int kLastPet = 6;
    static constexpr int kClothesSlotCount = 5;
    static constexpr int kPartsSlotCount = 4;
    static constexpr int kSkeletonZOrder = 110;
    static constexpr int kFireworksZOrder = 1000;
    // Item effects closer together than this show once.
    static constexpr std::int64_t kItemEffectIntervalMs = 200;

    static constexpr const char* kLayoutFile = "game/json/model.json";
    static constexpr const char* kPlaceholderKey = "chooseAnimal";
    static constexpr const char* kHatSlot = "clothes_clothes1";
    static constexpr const char* kClothesSlots[kClothesSlotCount] = {
        "clothes_clothes2", "clothes_clothes3", "clothes_clothes4", "clothes_clothes3x",
        "clothes_clothes4x"};
    static constexpr const char* kPartsSlots[kPartsSlotCount] = {
        "clothes_clothes5", "clothes_clothes6", "clothes_clothes9", "clothes_clothes10"};
    static constexpr const char* kShoesSlotR = "clothes_clothes11";
    static constexpr const char* kShoesSlotL = "clothes_clothes12";
    // The picture that shows nothing worn, in every outfit folder.
    static constexpr const char* kEmptyPicture = "clothes00.png";

    // A number outside 1 to 6 (0 included) means the stored "petId", or pet 1 when
    // that is no pet either; only a valid number is stored as the current pet.
    static Model* create(int petNumber, float idleInterval, bool loadOutfit);

    virtual bool initFromJsonFile(const std::string& path, float idleInterval, bool loadOutfit);
    using ZyLayerJson::initFromJsonFile;

    ZySkeletonAnimation* getSkeleton() const { return skeleton; }
    int getModelNo() const { return modelNo; }
    // Also stores "petId"; a number that is no pet is refused with a log line.
    void setModelNo(int petNumber);
    std::string getModelName() const { return getModelName(modelNo); }
    // Empty for a number that is no pet.
    static std::string getModelName(int petNumber);
    static bool isPetNumber(int petNumber) {
        return petNumber >= kFirstPet && petNumber <= kLastPet;
    }

    // The idle step: "aniIdle" again once track 0 has run out.
    void play(float dt);
    void stopModelEffect();
    void resetModelEffect(float idleInterval);
    // The pets have no voice lines of their own, so nothing is heard.
    void speak() {}

    // --- outfit ---
    void loadHat();
    void loadClothes();
    void loadParts();
    void loadShoesL();
    void loadShoesR();
    // Each puts the item shown by the item node on, or takes it off when it is worn.
    void wearHat(ZySprite* item);
    void wearClothes(ZySprite* item);
    void wearTool(ZySprite* item);
    void wearShoesR(ZySprite* item);
    void wearShoesL(ZySprite* item);
    void setSlotTexture(const std::string& slot, const std::string& path);

    std::string getHatSlotPath() const;
    void setHatSlotPath(const std::string& path);
    std::string getClothesSlotPath(int index) const;
    void setClothesSlotPath(const std::string& path, int index);
    std::string getPartsSlotPath(int index) const;
    void setPartsSlotPath(const std::string& path, int index);
    std::string getShoesSlotPathL() const;
    void setShoesSlotPathL(const std::string& path);
    std::string getShoesSlotPathR() const;
    void setShoesSlotPathR(const std::string& path);

    int getHatItemSelect() const;
    void setHatItemSelect(int item);
    int getClothesItemSelect(int index) const;
    void setClothesItemSelect(int index, int item);
    int getPartsItemSelect(int index) const;
    void setPartsItemSelect(int index, int item);
    int getShoesItemSelectL() const;
    void setShoesItemSelectL(int item);
    int getShoesItemSelectR() const;
    void setShoesItemSelectR(int item);

    // Fireworks and a sparkle, at most once per kItemEffectIntervalMs over all models.
    void onPlayChangeClothesParticle();
    engine::ParticleSystem* getFireworks() const { return fireworks; }

    // "game/choosePage/clothes/clothes2" for "clothes_clothes2".
    static std::string slotFolder(const std::string& slot);
    // The settings keys of a pet's slot: its picture and its worn item.
    static std::string slotPathKey(const std::string& petName, const std::string& slot);
    static std::string slotSelectKey(const std::string& petName, const std::string& slot);
    // Lets the shared effect time go, as in a fresh process.
    static void resetItemEffectClock();

  private:
    void loadModel(bool loadOutfit);
    void placeSkeleton(ZySkeletonAnimation* node);
    void addFireworks();
    void loadSlot(const char* slot) { setSlotTexture(slot, slotPath(slot)); }

    std::string slotPath(const std::string& slot) const;
    void setSlotPath(const std::string& slot, const std::string& path);
    int slotSelect(const std::string& slot) const;
    void setSlotSelect(const std::string& slot, int item);

    // Hat and shoes: one slot, toggled by comparing pictures.
    void wearSingleSlot(const char* slot, ZySprite* item);
    // Clothing and accessories: every slot of the group where the item has a picture.
    void wearSlotGroup(const char* const* slots, int count, bool accessories, ZySprite* item);
    void takeOff(const std::string& slot, const std::string& emptyPicture);

    int modelNo = kFirstPet;
    ZySkeletonAnimation* skeleton = nullptr;
    engine::ParticleSystem* fireworks = nullptr;
};
