/*
 * Checks which attachment each slot shows as skins are chosen, switched and overridden by key.
 * Each test starts with a new skeleton that has no skin chosen, changes it through setSkin or
 * setAttachment, and reads the slots back by attachment name. A lookup tries the chosen skin first
 * and then the default one.
 */
#include <gtest/gtest.h>

#include "SkeletonSamples.h"
#include "skeletal/Attachment.h"
#include "skeletal/Skeleton.h"

namespace {

using namespace skeletal;

// The slots differ in where their pictures come from: head is in all three skins, hat only in red,
// and weapon and jewel only in the default one. The gem bone is marked as needing a skin, and only
// red lists it.
const char* kDressUp = R"({
  "skeleton": { "spine": "3.8.99" },
  "bones": [ { "name": "root" }, { "name": "gem", "parent": "root", "skin": true } ],
  "slots": [
    { "name": "head", "bone": "root", "attachment": "head" },
    { "name": "hat", "bone": "root", "attachment": "hat" },
    { "name": "weapon", "bone": "root", "attachment": "sword" },
    { "name": "jewel", "bone": "gem", "attachment": "jewel" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "head": { "head": { "width": 10, "height": 10 } },
      "weapon": { "sword": { "width": 2, "height": 30 } },
      "jewel": { "jewel": { "width": 1, "height": 1 } }
    } },
    { "name": "red", "bones": [ "gem" ], "attachments": {
      "head": { "head": { "name": "red/head", "width": 10, "height": 10 } },
      "hat": { "hat": { "name": "red/hat", "width": 12, "height": 4 } }
    } },
    { "name": "blue", "attachments": {
      "head": { "head": { "name": "blue/head", "width": 10, "height": 10 } }
    } }
  ]
})";

class SkinTest : public samples::SkeletalTest {
  protected:
    void SetUp() override {
        SkeletonData* data = samples::read(kDressUp);
        ASSERT_NE(data, nullptr);
        skeleton_ = std::make_unique<Skeleton>(data);
    }
    // The name of what the slot shows, or "-" for nothing.
    std::string shown(const char* slot) {
        // Names tell the skins apart where keys cannot, since each skin files its head under the
        // key "head". An entry without a name of its own goes by its key.
        const Attachment* attachment = skeleton_->findSlot(slot)->getAttachment();
        return attachment ? attachment->getName() : "-";
    }
    std::unique_ptr<Skeleton> skeleton_;
};

TEST_F(SkinTest, WithoutASkinTheDefaultSkinShows) {
    EXPECT_EQ(shown("head"), "head");
    // The slot asks for a hat in its setup, but the default skin has none, so it stays empty.
    EXPECT_EQ(shown("hat"), "-");
    EXPECT_EQ(shown("weapon"), "sword");
    // The jewel's bone is only active with a skin that lists it.
    EXPECT_FALSE(Skeleton::isSlotShown(*skeleton_->findSlot("jewel")));
}

TEST_F(SkinTest, FirstSkinAttachesItsSetupAttachments) {
    // No skin was chosen before, so the slots are filled from their setup keys. That is how the
    // hat appears in a slot that was empty.
    ASSERT_TRUE(skeleton_->setSkin("red"));
    EXPECT_EQ(shown("head"), "red/head");
    EXPECT_EQ(shown("hat"), "red/hat");
    EXPECT_EQ(shown("weapon"), "sword");
    EXPECT_TRUE(Skeleton::isSlotShown(*skeleton_->findSlot("jewel")));
}

TEST_F(SkinTest, SwitchingReplacesTheOldSkinsAttachments) {
    ASSERT_TRUE(skeleton_->setSkin("red"));
    ASSERT_TRUE(skeleton_->setSkin("blue"));
    EXPECT_EQ(shown("head"), "blue/head");
    // Blue has no weapon, and the sword came from the default skin, so the switch leaves it alone.
    EXPECT_EQ(shown("weapon"), "sword");
    EXPECT_FALSE(skeleton_->findBone("gem")->isActive());
    // Lookups fall back to the default skin.
    ASSERT_NE(skeleton_->getAttachment("weapon", "sword"), nullptr);
    // Neither blue nor the default skin has a hat. Red does, but it is no longer the chosen skin.
    EXPECT_EQ(skeleton_->getAttachment("hat", "hat"), nullptr);
    // An unknown skin name is refused and blue stays chosen.
    EXPECT_FALSE(skeleton_->setSkin("green"));
    EXPECT_EQ(skeleton_->getSkin()->getName(), "blue");
}

TEST_F(SkinTest, SettingAttachmentsByKey) {
    ASSERT_TRUE(skeleton_->setSkin("red"));
    EXPECT_TRUE(skeleton_->setAttachment("hat", ""));
    EXPECT_EQ(shown("hat"), "-");
    EXPECT_TRUE(skeleton_->setAttachment("hat", "hat"));
    EXPECT_EQ(shown("hat"), "red/hat");
    // A key that is not found changes nothing, unlike the empty key, which clears the slot.
    EXPECT_FALSE(skeleton_->setAttachment("hat", "crown"));
    EXPECT_EQ(shown("hat"), "red/hat");
    EXPECT_FALSE(skeleton_->setAttachment("cape", "cape"));
    // The reset looks up setup keys in the chosen skin, so the head stays red.
    skeleton_->setSlotsToSetupPose();
    EXPECT_EQ(shown("head"), "red/head");
}

}  // namespace
