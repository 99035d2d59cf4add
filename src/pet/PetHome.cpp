/*
 * Builds the dress-up page from a JSON layout and runs its sliding panel. The layout is made
 * first, because the pet and the panel are both placed by looking up nodes in it. A tab click goes
 * through onButtonClick to onShowOther, which marks the tab, builds the item list and slides the
 * panel in. panelReady is false during that slide, and button clicks are ignored until
 * onShowMainFrameEnd sets it again. Once leaving is set, clicks and a second exit are ignored too.
 */
#include "pet/PetHome.h"

#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneLayer.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/choosePage.json";
constexpr int kLayoutTouchPriority = -60;
constexpr int kLayoutZOrder = 100;
constexpr int kModelZOrder = 110;
constexpr float kModelIdleInterval = 4;
constexpr int kTabTouchPriority = -200;
constexpr int kTabZOrder = -4;
constexpr int kCloseTouchPriority = -1000;
// The order follows the category tags: initFrame gives entry i the tag kTagHats + i, so
// "classify005" at index 3 becomes 105, kTagShoes.
const char* const kTabKeys[] = {"classify002", "classify003", "classify004", "classify005"};

void logMissing(const char* operation, const std::string& what) {
    engine::logDebug(engine::kLogTag, "%s: %s %s", operation, "missing", what.c_str());
}

}  // namespace

engine::Scene* PetHome::scene() {
    return sceneHolding(PetHome::create());
}

PetHome* PetHome::create() {
    return engine::createAutoreleased<PetHome>();
}

bool PetHome::init() {
    list = nullptr;
    openCategory = -1;
    lastTag = -1;
    panelReady = true;
    if (!PBase::init())
        return false;
    petTag = getProtagonistPetTag();
    initSceneJson();
    moveOutPopupMenu();
    // Without a layout the page still counts as created, but it has no pet and no panel. That is
    // why model and panel are checked for null elsewhere.
    if (!layout)
        return true;
    initModel();
    initFrame();
    return true;
}

void PetHome::initSceneJson() {
    ZyLayerJson* json = ZyLayerJson::create(kLayoutFile);
    if (!json)
        return;
    // Unlike other pages, the room is shown at its own size.
    json->setScale(1.0f);
    json->ignoreAnchorPointForPosition(false);
    // The anchor in the middle and a position at half the window size centre the room on the
    // screen.
    json->setAnchorPoint(engine::Point(0.5f, 0.5f));
    json->setPosition(winSize.width / 2, winSize.height / 2);
    json->noClickMoveEffect();
    json->touchPriority = kLayoutTouchPriority;
    json->swallowTouches = false;
    addChild(json, kLayoutZOrder);
    // The back button's recursive disable then covers the room too.
    layout = json;
}

void PetHome::initModel() {
    engine::Node* place = layout->getSubNodeByKey("chooseAnimal");
    model = Model::create(petTag, kModelIdleInterval, true);
    if (!model)
        return;
    if (place) {
        place->setVisible(false);
        // The layout's node only marks the spot. The pet is set half its own height lower: with
        // the mark at y 300 and a pet 200 high, it is placed at y 200.
        model->setPosition(place->getPositionX(),
                           place->getPositionY() - model->getContentSize().height / 2);
    } else {
        logMissing("PetHome::initModel", "chooseAnimal");
    }
    layout->addChild(model, kModelZOrder);
}

void PetHome::initFrame() {
    const engine::Director& director = engine::Director::getInstance();
    if (engine::Node* frame = layout->getSubNodeByKey("frame"))
        frame->setPositionX(frame->getPositionX() +
                            frame->convertToNodeSpace(director.getVisibleOrigin()).x);
    panel = layout->getSubNodeByKey("frame002");
    if (ZyBase* sliding = ZyBase::convertToZyBase(panel)) {
        // Has to come before the panel is moved off screen, since onShowMainFrame slides back to
        // this saved position.
        sliding->saveCurrentPosition();
        panel->setPositionX(-winSize.width);
    } else {
        // A panel that is not a ZyBase has no saved position to return to. Dropping it here lets
        // onShowMainFrame use the conversion without checking it again.
        panel = nullptr;
        logMissing("PetHome::initFrame", "frame002");
    }
    // Hides the mark here as well, because initModel returns before doing so when the pet cannot
    // be created.
    if (engine::Node* place = layout->getSubNodeByKey("chooseAnimal"))
        place->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        ZyButton* tab = layout->getSubButtonByKey(kTabKeys[i]);
        if (!tab) {
            logMissing("PetHome::initFrame", kTabKeys[i]);
            continue;
        }
        tab->setTag(kTagHats + i);
        tab->touchPriority = kTabTouchPriority;
        tab->setZOrder(kTabZOrder);
        tab->setOnClick(this, &PetHome::onButtonClick);
    }
    if (ZyButton* close = layout->getSubButtonByKey("frame002_close")) {
        close->setTag(kTagClose);
        close->touchPriority = kCloseTouchPriority;
        close->swallowTouches = true;
        close->defaultClickMoveEffect();
        close->setOnClick(this, &PetHome::onButtonClick);
    }
    // The first category is opened without passing through onButtonClick, so lastTag is set by
    // hand. Left at -1, it would make loadSeletedItems wear nothing when a hat is tapped. The loop
    // above must have run already, as createScrollLayer reads the category from the node's tag.
    lastTag = kTagHats;
    if (engine::Node* hats = layout->getSubNodeByKey("classify002"))
        onShowOther(hats);
}

void PetHome::onButtonClick(engine::Node* button, void*) {
    if (!panelReady || leaving || !button)
        return;
    const int tag = button->getTag();
    // Set before the handlers run, because removeScrollLayer copies it into openCategory. After a
    // close that value is 109, so the tab that was just closed can be opened again.
    lastTag = tag;
    Common::sound.play("Dressup:0002");
    if (tag >= kTagHats && tag <= kTagShoes) {
        if (tag != openCategory)
            onShowOther(button);
    } else if (tag == kTagClose) {
        onCloseFrame();
    }
}

void PetHome::onShowOther(engine::Node* button) {
    enableClickEffect(button);
    createScrollLayer(button);
    onShowMainFrame();
}

// Resets the pictures and glows of all five names and marks just the one whose key belongs to the
// given node. onCloseFrame passes the panel, whose key "frame002" matches none of them, so no tab
// stays marked.
void PetHome::enableClickEffect(engine::Node* button) {
    const std::string* key = layout->getSubKeyByNode(button);
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "classify" + ZyUtils::createFileName("", i, 3, "");
        const bool chosen = key && *key == name;
        if (ZySprite* picture = layout->getSubSpriteByKey(name + "_choose")) {
            // The suffix is removed before it is added, so choosing the same tab repeatedly starts
            // from the plain picture.
            picture->loadSpriteTextureRemoveSuffix("_", false);
            if (chosen)
                picture->loadSpriteTextureAddSuffix("_", "choose", false);
        }
        if (engine::Node* glow = layout->getSubNodeByKey(name + "_choose_bg"))
            glow->setVisible(chosen);
    }
}

void PetHome::onShowMainFrame() {
    panelReady = false;
    if (list)
        list->setVisible(false);
    if (!panel) {
        // With no panel there is no slide to wait for; finishing at once keeps panelReady from
        // staying false and blocking the buttons.
        onShowMainFrameEnd();
        return;
    }
    const engine::Point home = ZyBase::convertToZyBase(panel)->getSavedPosition();
    // Closing does not clear panelReady, so a tab can be clicked while the panel is still sliding
    // out. That move is stopped before the new one starts.
    panel->stopAllActions();
    std::vector<engine::FiniteTimeAction*> slide;
    // A panel right of the parking place first slides out and then in, taking 0.7 seconds instead
    // of 0.35. This includes a closed one: in a window 1000 wide, a panel 400 wide rests at -400,
    // not at -1000.
    if (panel->getPositionX() > -winSize.width)
        slide.push_back(engine::MoveTo::create(
            kSlideSeconds, engine::Point(-winSize.width, panel->getPositionY())));
    slide.push_back(engine::MoveTo::create(kSlideSeconds, home));
    // Must stay last in the sequence: it shows the list and accepts clicks again once the panel
    // has arrived.
    slide.push_back(engine::CallFunc::create(this, &PetHome::onShowMainFrameEnd));
    panel->runAction(engine::Sequence::create(slide));
}

void PetHome::onShowMainFrameEnd() {
    panelReady = true;
    if (list)
        list->setVisible(true);
}

void PetHome::onCloseFrame() {
    removeScrollLayer();
    if (!panel)
        return;
    enableClickEffect(panel);
    panel->stopAllActions();
    // Closing moves the panel by its own width, and the ease carries it slightly past the target
    // before it settles.
    panel->runAction(engine::EaseBackOut::create(engine::MoveTo::create(
        kSlideSeconds, engine::Point(-panel->getContentSize().width, panel->getPositionY()))));
}

void PetHome::keyBackClicked() {
    if (leaving)
        return;
    // Set before the scene is replaced, so a repeated back key cannot start a second change.
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    replaceSceneThroughWhite(Loading::scene(kPageStreet), 1.0f);
}

void PetHome::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    engine::TextureCache::getInstance().removeUnusedTextures();
    // The pet waits for the end of the transition before it speaks and moves.
    if (model) {
        model->speak();
        model->play(0);
    }
}
