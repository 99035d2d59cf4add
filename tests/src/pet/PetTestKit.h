#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../app/OpeningTestKit.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "pet/Model.h"
#include "skeletal/Atlas.h"
#include "skeletal/Attachment.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZySprite.h"

// A launched game with pets to dress, as the dress-up room does it.
class PetTest : public OpeningTest {
  protected:
    static constexpr const char* kItemSoundFile = "sound/sfx_p005_0003.mp3";

    void SetUp() override {
        OpeningTest::SetUp();
        launch();
        showStage();
    }

    // A scene of the test's own in place of the splash, so that nothing replaces it.
    void showStage() {
        engine::Director::getInstance().replaceScene(engine::Scene::create());
        time_.frames(2);
    }

    // A model on the running scene, so its schedules and actions run.
    Model* showModel(int petNumber, bool loadOutfit = true) {
        Model* model = Model::create(petNumber, 4, loadOutfit);
        engine::Scene* scene = engine::Director::getInstance().getRunningScene();
        if (model && scene)
            scene->addChild(model);
        return model;
    }

    // The item button of the dress-up room: its picture names the item, its tag numbers it.
    static ZySprite* item(int number) {
        ZySprite* sprite = ZySprite::create();
        char name[16];
        std::snprintf(name, sizeof(name), "%03d.png", number);
        sprite->setSpriteFileName(std::string("game/choosePage/classify002/icon/") + name);
        sprite->setTag(number);
        return sprite;
    }

    // The picture file a slot shows; "" while it shows its setup picture or nothing.
    static std::string shownPicture(Model* model, const std::string& slot) {
        ZySkeletonAnimation* skeleton = model ? model->getSkeleton() : nullptr;
        const skeletal::Slot* found = skeleton ? skeleton->getSkeleton().findSlot(slot) : nullptr;
        const skeletal::Attachment* attachment = found ? found->getAttachment() : nullptr;
        if (!attachment || attachment->getType() != skeletal::AttachmentType::Region ||
            attachment->getName() != ZySkeletonAnimation::kSlotAttachmentName)
            return "";
        const auto* region = static_cast<const skeletal::RegionAttachment*>(attachment);
        return region->getRegion() ? region->getRegion()->page->name : "";
    }

    static std::string emptyPicture(const std::string& slot) {
        return Model::slotFolder(slot) + "/clothes00.png";
    }

    int itemSounds() {
        const std::vector<std::string> files = sandbox_.audio().playedEffectFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), kItemSoundFile));
    }

    static int storedInt(const std::string& key, int fallback = -99) {
        return engine::UserDefault::getInstance().getIntegerForKey(key, fallback);
    }
    static std::string storedText(const std::string& key) {
        return engine::UserDefault::getInstance().getStringForKey(key, "<none>");
    }
};
