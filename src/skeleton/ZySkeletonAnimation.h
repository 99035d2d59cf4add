#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handler.h"
#include "engine/TouchDelegate.h"
#include "skeletal/SkeletonNode.h"
#include "toolkit/ZyBase.h"

class ZySkeletonData;

namespace engine {
class Texture2D;
}

namespace skeletal {
class Atlas;
class Bone;
class RegionAttachment;
class SkeletonData;
class Slot;
struct AnimationStateEvent;
}  // namespace skeletal

// A touchable skeleton: animation tracks with completion and event callbacks,
// slot pictures replaced by whole images, and slot and bone positions for the
// game to place things by. Hit tests use the skeleton's posed bounds unless a
// touch rectangle is set.
class ZySkeletonAnimation : public skeletal::SkeletonNode,
                            public ZyBase,
                            public engine::TargetedTouchDelegate {
  public:
    using CompletedHandler = engine::Handler<void(ZySkeletonAnimation*, int)>;
    // (node, event name, float value, int value, string value, track index)
    using EventHandler = engine::Handler<void(ZySkeletonAnimation*, const std::string&, float, int,
                                              const std::string&, int)>;

    // The name of the region every replaced slot picture shows.
    static constexpr const char* kSlotAttachmentName = "zyattachment";
    // The registry key a texture in memory goes under while its atlas is made.
    static constexpr const char* kSlotTextureKey = "_slotTextureKey_";

    // The atlas text of one region covering a whole w x h image.
    static std::string slotAtlasText(const std::string& imagePath, const std::string& pixelFormat,
                                     float w, float h);

    // All autoreleased; null with a log line when the skeleton cannot be made.
    static ZySkeletonAnimation* createWithFile(const std::string& skeletonFile,
                                               const std::string& atlasFile, float scale);
    static ZySkeletonAnimation* createWithFile(const std::string& skeletonFile,
                                               skeletal::Atlas* atlas, float scale);
    // Holds the shared data until the node is gone.
    static ZySkeletonAnimation* createWithData(ZySkeletonData* data);
    static ZySkeletonAnimation* createWithData(skeletal::SkeletonData* skeletonData);

    ZySkeletonAnimation() = default;
    ~ZySkeletonAnimation() override;

    // --- animation; tracks are small non-negative numbers ---
    void playAnimation(const std::string& name, bool loop, int track);
    void addAnimation(const std::string& name, bool loop, int track, float delay);
    // The runtime's (track, name, ...) order stays callable rather than converting.
    using skeletal::SkeletonNode::addAnimation;
    void stopAnimation(int track);
    void clearAllAnimation();
    void setAnimationMix(const std::string& from, const std::string& to, float duration);
    // The same crossfade for every ordered pair of different names.
    void setAnimationMix(const char* const* names, int count, float duration);
    const skeletal::Animation* getAnimation(const std::string& name) const;
    bool isSkeletonAniCompleted(int track);
    bool isAnimationLoop(int track);
    // Empty when the track's animation has finished and does not loop.
    std::string getPlayingAnimationName(int track);
    // The animation last started on the track, also after it finished.
    std::string getAnimationName(int track) const;

    // At every completion, the end of each loop included; a null target clears.
    template <typename T, typename U>
    void setOnSkeletonCompleted(T* target, void (U::*handler)(ZySkeletonAnimation*, int)) {
        completedTarget = target;
        completedHandler =
            target && handler ? CompletedHandler(target, handler) : CompletedHandler();
    }
    void setOnSkeletonCompleted(std::nullptr_t, std::nullptr_t) {
        completedTarget = nullptr;
        completedHandler = CompletedHandler();
    }
    // For every keyed event; a missing string value comes as empty text.
    template <typename T, typename U>
    void setOnSkeletonEventsTrigger(T* target,
                                    void (U::*handler)(ZySkeletonAnimation*, const std::string&,
                                                       float, int, const std::string&, int)) {
        eventTarget = target;
        eventHandler = target && handler ? EventHandler(target, handler) : EventHandler();
    }

    void setOnSkeletonEventsTrigger(std::nullptr_t, std::nullptr_t) {
        eventTarget = nullptr;
        eventHandler = EventHandler();
    }

    // --- slot pictures ---
    // Shows the whole image in the slot, in the place and size of the slot's setup
    // picture. Nothing changes for an unknown slot or an image that cannot load.
    void setSlotTexture(const std::string& slotName, const std::string& imagePath,
                        const std::string& pixelFormat);
    void setSlotTexture(const std::string& slotName, engine::Texture2D* texture);
    // Frees the picture this node made for the slot; the slot then shows nothing.
    void clearSlotTexture(const std::string& slotName);

    // --- positions: node position + root bone + bone, without the node's own
    // scale, rotation or parent transform ---
    engine::Point getBoneWorldPosition(const std::string& boneName);
    engine::Point getBoneWorldPosition(skeletal::Bone* bone);
    engine::Point getSlotWorldPosition(const std::string& slotName);
    engine::Point getSlotWorldPosition(skeletal::Slot* slot);
    // Where the slot's bone origin lies in its region picture, as an anchor fraction.
    engine::Point getSlotAnchorPoint(const std::string& slotName);
    static engine::Point getSlotAnchorPoint(skeletal::Slot* slot);
    void getSlotInfo(skeletal::Slot* slot, engine::Point& anchor, engine::Point& worldPosition,
                     engine::Size& size, float& rotation);

    const std::string& getSkeletonDataFile() const { return skeletonDataFile; }
    const std::string& getAtlasFile() const { return atlasFile; }
    bool isOwnsSkeletonData() const { return ownsSkeletonData; }

    // --- touch ---
    // A touch rectangle of that size placed by the anchor point, in node space.
    void setTouchAbleSize(const engine::Size& size);
    bool containsTouchLocation(engine::Touch* touch) override;
    void addTouchDelegate() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // --- what ZyBase asks of the node ---
    engine::Node* nodeInstance() override { return this; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    // The posed bounds as the parent sees them.
    engine::Size getContentScaleSize() override;
    engine::Rect getContentRectInWorld() override;
    engine::Rect getContentRectNotTransform() override;
    void setOpacity2(std::uint8_t) override {}
    void setColor2(const engine::Color3B& color) override;
    engine::Color3B getColor2() override { return color2; }
    void runActionFadeIn(float duration, float delay, bool show, int tag, bool stopOthers) override;
    void runActionFadeOut(float duration, float delay, bool hide, int tag,
                          bool stopOthers) override;
    void runActionFadeTo(float duration, std::uint8_t opacity, float delay,
                         bool stopOthers) override;
    // From the same shared data when there is one, else from the files at scale 1.
    ZyBase* clone(bool copyProperties, bool flag) override;
    // On the very same skeleton data, not reloaded.
    virtual ZyBase* cloneWithSkeletonData(bool copyProperties, bool flag);
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}
    int getZyInstanceType() const override { return kTypeSkeleton; }

    void update(float dt) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

  protected:
    // Records track starts and passes completions and events to the callbacks.
    virtual void onAnimationStateEvent(const skeletal::AnimationStateEvent& event);

  private:
    bool initWithFiles(const std::string& skeletonPath, skeletal::Atlas* atlas, float scale);
    bool initWithShared(ZySkeletonData* data);
    bool initNode(skeletal::SkeletonData* skeletonData);
    // The posed bounds in the parent's coordinates.
    engine::Rect boundsInParent() const;
    // Opacity and color2.
    void copyLookTo(ZySkeletonAnimation* copy);
    // Frees the made picture the slot shows, if it shows one.
    void disposeSlotAttachment(skeletal::Slot& slot);
    void clearOpacity() { setOpacity(0); }

    std::string skeletonDataFile;
    std::string atlasFile;
    bool ownsSkeletonData = false;
    ZySkeletonData* sharedData = nullptr;
    std::vector<std::unique_ptr<skeletal::RegionAttachment>> slotAttachments;
    std::vector<skeletal::Atlas*> slotAtlases;  // retained, parallel to slotAttachments
    engine::Ref* completedTarget = nullptr;
    CompletedHandler completedHandler;
    engine::Ref* eventTarget = nullptr;
    EventHandler eventHandler;
    std::map<int, std::string> trackAnimationNames;
    engine::Color3B color2 = engine::Color3B::white();
    bool touchRegistered = false;
};
