/*
 * Keeps the state that the game's steps share and declares the callbacks that join them. Timers,
 * actions and touch handlers call these methods, so what one step leaves behind reaches the next
 * through the fields: packingState says what touches may do, toyNumber which hose is right, and
 * sentCount when the game ends. Node pointers start as null and may stay so when the layout lacks
 * a part, which is why methods test them before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Scene;
}  // namespace engine

class Model;
class MqModalDialog;
class ZyButton;
class ZyLayerJson;
class ZySkeletonAnimation;
class ZySprite;

// The gift-packing game in the elf's workshop: the elf's magic brings a stuffed toy, a
// panel slides down with six boxes, then six ribbons, then six decorations that stick on
// the toy, and the packed toy is dragged into the one of four hoses that shows it. Each
// toy is packed once; after the fourth, fireworks and back to the street.
class P010 : public PBase {
  public:
    static constexpr int kPageGiftPacking = 1015;
    static constexpr int kToyCount = 4;
    static constexpr int kChoiceCount = 6;
    static constexpr int kHoseCount = 4;
    // The body takes seven decorations; a kind counts up to the same.
    static constexpr int kMaxDecorations = 7;
    // Finds the hint hand among the layout's children again, so no pointer to it has to be kept.
    static constexpr int kHandTag = 12;
    // kPacked is the state that changes the touch rules: decorations no longer react, and the toy
    // may be dropped into a hose.
    enum State { kWaiting = 1, kBoxStep, kRibbonStep, kDecorationStep, kPacked };

    static engine::Scene* scene();
    static P010* create();
    P010();
    ~P010() override;

    bool init() override;
    int getPageNumber() override { return kPageGiftPacking; }
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    void onBackClick() override;

    // --- set-up and story ---
    void initjson();
    void initModel();
    void initPackingBoxDialog();
    void initParticle();
    void resetPackage();
    void showStoryDialog(float dt);
    void showStory();
    // Ignores both arguments, so timers and failure paths may pass null.
    void closeStoryDialog(engine::Node* node, void* touch);

    // --- magic and reactions ---
    void spriteAniMagic();
    void spriteAniMagicEnd(float dt);
    void spriteActionMagicEnd();
    void showstuffedToyEffect(float dt);
    void beginLoopPalyAni(float interval);
    void LoopPalyAni(float dt);
    void unLoopPalyAni();
    void aniIdle();
    void aniHappy();
    void aniWow();
    void aniSad();

    // --- panel ---
    void showPackage();
    void closePackage();
    void actionEnd();
    void closeActionEnd();
    void showPackingState(int state);
    void nextSstate(engine::Node* node, void* touch);
    void canNext(bool can);
    void changePackingBoxDialogContent(int state);
    void showItemSelectEffect(int state);
    void setEnabledItemClick(bool enabled);

    // --- choices ---
    void packingBoxDialogButtonClick(engine::Node* button, void* touch);
    void itemButtonTouchAble(engine::Node* button, void* touch);
    bool itemButtonWillMoveTo(engine::Node* button, void* moveEvent);
    // Like the other callbacks with a void pointer, it depends on the caller passing the type that
    // the body casts to.
    void itemButtonTouchEnd(engine::Node* button, void* moveEvent);
    void itemButtonTouchEndLogic(ZySprite* button, engine::Node* target);
    void itemSpriteWillMoveToActionEnd(engine::Node* button);
    void itemSpriteFadeInEnd(engine::Node* button);
    void restoreToolActionEnd(engine::Node* button);

    // --- decorations ---
    void onNewItemTouchBegan(engine::Node* item, void* touch);
    void onNewItemTouchEnd(engine::Node* item, void* moveEvent);
    void toyRect(ZySprite* item);
    void newItemActionEnd(engine::Node* item);
    void decAddSelfCount(int kind);
    void decSubSelfCount(int kind);
    int getDecSelfCount(int kind) const;
    void resetDecSelfCount();

    // --- sending ---
    void packageFinish();
    void setHoseVisible(bool visible);
    void hintTouch(const engine::Point& from, const engine::Point& to);
    void removeHintTouch();
    void stuffedToyTouchAble(engine::Node* toy, void* touch);
    bool stuffedToyWillMoveTo(engine::Node* toy, void* moveEvent);
    void updateStuffedToy(float dt);
    void stuffedToyTouchEnd(engine::Node* toy, void* moveEvent);
    void hoseEffect(ZySprite* toy, ZySprite* hose);
    // Here the toy is the node running the action and the hose travels as data. In resetstuffedToy
    // and hoseActionEnd it is the other way round.
    void hoseEffectEnd(engine::Node* toy, void* hose);
    void resetstuffedToy(engine::Node* hose, void* toy);
    void hoseActionEnd(engine::Node* hose, void* toy);
    // Turns a toy's picture path into its number, 0 to 3.
    static int toyStrTag(const std::string& file);
    void playParticleEffect(const engine::Point& point);
    void finishGame();
    void showScene(float dt);

    // --- what tests look at ---
    int getPackingState() const { return packingState; }
    int getToyNumber() const { return toyNumber; }
    int getSentCount() const { return sentCount; }
    const std::vector<std::string>& getToyFiles() const { return toyFiles; }
    const std::vector<ZySprite*>& getNewItems() const { return newItems; }
    int getSelectedBox() const { return selectedBox; }
    int getSelectedRibbon() const { return selectedRibbon; }
    bool isHintShown() const { return hintShown; }
    bool isToyShrinking() const { return toyShrinking; }
    bool isLeaving() const { return leaving; }
    ZySprite* getPackageDialog() const { return packageDialog; }
    ZySprite* getStuffedToy() const { return stuffedToy; }
    Model* getPet() const { return pet; }
    MqModalDialog* getStoryDialog() const { return storyDialog; }

  private:
    ZySprite* choiceButton(int i) const;
    ZySprite* choiceFrame(int i) const;
    // Null without a layout or when the layout has no such sprite; callers must check. The same
    // holds for toyHint.
    ZySprite* hose(int i) const;
    ZySprite* toyHint(int i) const;
    engine::Node* stepTarget() const;
    void petVoice(const std::string& key);
    void leave();

    // Toys not yet sent. resetstuffedToy erases the one just delivered, so indexes shift during
    // play.
    std::vector<std::string> toyFiles;
    // Index into toyFiles, valid only until that list shrinks; it has to be drawn again after an
    // erase.
    int currentToyIndex = 0;
    // Number from the picture's name, compared with the hose's tag. It can differ from
    // currentToyIndex once toys have been erased.
    int toyNumber = 0;
    // Goes up by one at the end of each delivery; the fourth ends the game.
    int sentCount = 0;
    int packingState = kWaiting;
    // For the three selections, -1 means nothing is chosen.
    int selectedBox = -1;
    int selectedRibbon = -1;
    int selectedDecoration = -1;
    bool boxChosen = false;
    bool ribbonChosen = false;
    // One counter per kind, kept between 0 and kMaxDecorations. When a kind drops back to 0, its
    // choice button is reset.
    int decorationCounts[kChoiceCount] = {};
    // Decorations now on the toy. The node tree owns them, so a pointer must leave this list no
    // later than its node is removed.
    std::vector<ZySprite*> newItems;
    // Once true, packageFinish gives no further hint, so the hand helps with the first toy and not
    // with the later ones.
    bool hintShown = false;
    // True while updateStuffedToy is running for the current drag; it keeps each further move from
    // scheduling it again.
    bool toyShrinking = false;
    std::int64_t lastCheerTime = 0;
    // Where toys appear, in layout coordinates. It keeps its default value if the layout has no
    // such point.
    engine::Point savePoint;
    int petTag = 1;
    Model* pet = nullptr;
    ZySprite* stuffedToy = nullptr;
    ZySkeletonAnimation* elf = nullptr;
    ZySkeletonAnimation* magic = nullptr;
    engine::ParticleSystem* magicParticle = nullptr;
    ZySprite* packageDialog = nullptr;
    ZyLayerJson* storyLayout = nullptr;
    MqModalDialog* storyDialog = nullptr;
    // Makes closeStoryDialog work once, whichever of its callers comes first.
    bool storyClosed = false;
    // Set by every way out and tested before a new one starts.
    bool leaving = false;
};
