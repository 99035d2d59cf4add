// The eight houses: the child's own house first, greetings as the pet passes, and
// what a tap on each house opens.
#include <string>

#include "app/GameManager.h"
#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneFactory.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "street/StreetScene.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqPopupMenu.h"

namespace {

// The picture, the rig and the button are drawn in this order, each above the one before.
constexpr int kHousePictureZOrder = -3;
constexpr int kHouseRigZOrder = -2;
constexpr int kHouseButtonZOrder = -1;
// Kept in the user tag of the house sprite. The user tag of the house's button is something else:
// it holds the house number.
constexpr int kGreeted = 1;
constexpr int kAtRest = 0;
constexpr float kGreetingLoopDelay = 1.0f;
// Longer than kSecondVoiceDelay, so both voices at the door have started before the next scene is
// opened.
constexpr float kFriendVisitDelay = 2.5f;
constexpr float kLongVisitSeconds = 3.5f;
constexpr float kFirstVoiceDelay = 0.5f;
constexpr float kSecondVoiceDelay = 2.0f;
constexpr engine::Color3B kHousePressedColor{204, 215, 219};

// Pages of the friend-house games, by the rotation's position.
constexpr int kFriendGamePages[] = {1006, 1008, 1009, 1011, 1012, 1013};
// The last index of kFriendGamePages; it has to change along with the list.
constexpr int kLastFriendGame = 5;
// Santa's house cycles bath, yard repair and candy jars; the jars open directly.
constexpr int kSantaBathPage = 1014;
constexpr int kSantaRepairPage = 1007;
constexpr int kSantaJarsPage = 1010;
// Visits count 0, 1, 2 and then start again.
constexpr int kLastSantaVisit = 2;

// Accepts a null house and returns null when the rig child is missing or of another type, so
// callers need only one check.
ZySkeletonAnimation* rigOf(ZySprite* house) {
    return house
               ? dynamic_cast<ZySkeletonAnimation*>(house->getChildByTag(StreetScene::kHouseRigTag))
               : nullptr;
}

// Takes the role from a button's tag, not the house number in its user tag. After swapHouse the
// two can differ.
bool isFriendRole(int role) {
    return role >= 2 && role <= 6;
}

}  // namespace

// Numbers start at 1, so house 3 is houses[2], and anything outside the street gives null. The
// arrays are not reordered by swapHouse: number 1 stays the same house wherever it stands.
ZySprite* StreetScene::getHouse(int number) const {
    return number >= 1 && number <= kHouseCount ? houses[number - 1] : nullptr;
}

ZyButton* StreetScene::getHouseButton(int number) const {
    return number >= 1 && number <= kHouseCount ? houseButtons[number - 1] : nullptr;
}

ZySkeletonAnimation* StreetScene::getHouseRig(int number) const {
    return rigOf(getHouse(number));
}

void StreetScene::initHouseItem() {
    if (!layout)
        return;
    for (int i = 1; i <= kHouseCount; ++i) {
        const std::string number = std::to_string(i);
        ZySprite* house = layout->getSubSpriteByKey("house_" + number);
        ZyButton* button = layout->getSubButtonByKey("Button_" + number);
        // Both parts are needed. When one is missing, both array entries are left unset and the
        // other methods pass over that house.
        if (!house || !button) {
            engine::logDebug(engine::kLogTag, "%s: %s %d", "StreetScene::initHouseItem",
                             "no house or button", i);
            continue;
        }
        houses[i - 1] = house;
        houseButtons[i - 1] = button;
        button->setTag(i);
        // The tag is the house's role and may be exchanged by swapHouse, while the user tag keeps
        // its number. They start out equal.
        button->setUserTag(static_cast<float>(i));
        button->setZOrder(kHouseButtonZOrder);
        button->clickAble = true;
        button->pressedColor = kHousePressedColor;
        button->pressedOpacity = 255;
        button->swallowTouches = false;
        button->setOnClick(this, &StreetScene::houseItemOnClick);

        // swapHouse reads these saved positions, so this method has to run before it.
        house->saveCurrentPosition();
        if (engine::Node* picture = house->getChildByTag(kHousePictureTag))
            picture->setZOrder(kHousePictureZOrder);
        if (ZySkeletonAnimation* rig = rigOf(house)) {
            rig->setZOrder(kHouseRigZOrder);
            rig->clearAllAnimation();
            // aniHouse04 is the resting animation, the same one nearHouse returns to when the pet
            // moves away.
            rig->playAnimation("aniHouse04", false, 0);
        }
    }
}

// Exchanges the child's own house with house 1, both on the screen and in the role tags. An own
// house numbered 1 is already in place.
void StreetScene::swapHouse() {
    const int own = petTag;
    ZySprite* first = getHouse(1);
    ZySprite* mine = getHouse(own);
    if (own == 1 || !first || !mine || !street.first || !street.second)
        return;
    const engine::Point firstPlace = first->getSavedPosition();
    const engine::Point minePlace = mine->getSavedPosition();
    if (own >= 5) {
        // The own house moves into the first tile, house 1 into the second.
        first->retain();
        // Both houses are held by an extra reference because leaving the parent could otherwise
        // free them before addChild. Passing false keeps their actions and callbacks through the
        // move.
        mine->retain();
        first->removeFromParent(false);
        mine->removeFromParent(false);
        street.first->addChild(mine, kSwappedHouseZOrder);
        street.second->addChild(first, kSwappedHouseZOrder);
        first->release();
        mine->release();
    } else {
        first->setZOrder(kSwappedHouseZOrder);
        mine->setZOrder(kSwappedHouseZOrder);
    }
    // Positions are relative to the parent. When the houses lie in different tiles, each place
    // fits only because the parents were exchanged as well.
    first->setPosition(minePlace);
    mine->setPosition(firstPlace);
    ZyButton* firstButton = getHouseButton(1);
    ZyButton* mineButton = getHouseButton(own);
    if (firstButton && mineButton) {
        // Only the role tags change. With own house 3, the button of house 1 now has tag 3 and
        // user tag 1, while the button of house 3 has the own-house role and user tag 3.
        firstButton->setTag(own);
        mineButton->setTag(kOwnHouseRole);
        firstButton->swallowTouches = false;
        mineButton->swallowTouches = false;
    }
}

void StreetScene::nearHouse() {
    if (!pet)
        return;
    // The pet and the houses have different parents, so their boxes are compared in world
    // coordinates.
    const engine::Rect petBox = ZyUtils::calculateAABBInWorld(pet);
    const int lastFriend = getFriendHouseTag();
    for (int i = 1; i <= kHouseCount; ++i) {
        ZySprite* house = getHouse(i);
        ZySkeletonAnimation* rig = rigOf(house);
        if (!house || !rig)
            continue;
        if (ZyUtils::calculateAABBInWorld(house).intersectsRect(petBox)) {
            // The child's own house and the friend visited last do not greet. A house already
            // greeting is skipped too, or its animation would start over on each call while the
            // pet stands there.
            if (i == petTag || house->getUserTag() == kGreeted || i == lastFriend)
                continue;
            house->setUserTag(kGreeted);
            rig->playAnimation("aniHouse01", false, 0);
            // The greeting plays once, and a second later playIdle puts the loop in its place.
            rig->runAction(
                engine::Sequence::create(engine::DelayTime::create(kGreetingLoopDelay),
                                         engine::CallFuncN::create(this, &StreetScene::playIdle)));
        } else {
            // A greeting still on its way is cancelled too.
            rig->stopAllActions();
            rig->clearAllAnimation();
            // Back at rest, the house can greet again the next time the pet comes by.
            house->setUserTag(kAtRest);
            rig->playAnimation("aniHouse04", false, 0);
        }
    }
}

// The node is the rig that ran the action. The loop goes on until nearHouse or playHouseDoor
// clears it.
void StreetScene::playIdle(engine::Node* node) {
    if (auto* rig = dynamic_cast<ZySkeletonAnimation*>(node))
        rig->playAnimation("aniHouse02", true, 0);
}

void StreetScene::enabledButton(bool enabled) {
    housesEnabled = enabled;
    for (ZyButton* button : houseButtons) {
        if (!button)
            continue;
        // Null entries are houses that initHouseItem skipped. Touches are passed on in both
        // states, so a disabled house does not hold them back either.
        button->clickAble = enabled;
        button->swallowTouches = false;
    }
}

void StreetScene::startVisit() {
    // From here on houseItemOnClick ignores every tap, so a second visit cannot start while the
    // first is waiting for its scene.
    leaving = true;
    enabledButton(false);
    if (popupMenu)
        popupMenu->setEnabled(false, true);
}

void StreetScene::stopSleighTimer() {
    // Unscheduling prevents further sleighs but does not reach the delay already running on the
    // current one. That is why its actions are stopped as well.
    unschedule(&StreetScene::playSanteComeOn);
    // Its voice, due a few seconds after the sleigh appears, would talk over the visit.
    if (sleigh)
        sleigh->stopAllActions();
}

void StreetScene::playHouseDoor(ZySprite* house) {
    ZySkeletonAnimation* rig = rigOf(house);
    if (!rig)
        return;
    rig->clearAllAnimation();
    // A pending playIdle would otherwise replace the opening door with the greeting loop.
    rig->stopAllActions();
    rig->playAnimation("aniHouse03", false, 0);
}

void StreetScene::houseItemOnClick(engine::Node* node, void*) {
    auto* button = dynamic_cast<ZyButton*>(node);
    if (!button || leaving)
        return;
    auto* house = dynamic_cast<ZySprite*>(button->getParent());
    // Switched off at once so that a quick second tap does nothing. When the dialog opens instead
    // of a visit, closeDialog switches it on again with the other houses.
    button->clickAble = false;
    // Role and number are kept in members because enterVoice1 and enterVoice2 run later, without
    // the button.
    clickedHouseTag = button->getTag();
    const int identity = static_cast<int>(button->getUserTag());
    clickedHouseIdentity = identity;

    if (clickedHouseTag == kOwnHouseRole) {
        startVisit();
        stopSleighTimer();
        Common::sound.stopAll();
        Common::sound.play("Common:open_door");
        replaceSceneThroughWhite(Loading::scene(kPagePetHome), 1.0f);
    } else if (isFriendRole(clickedHouseTag)) {
        // The same friend cannot be visited twice in a row; the dialog appears instead. The
        // comparison uses the house number, since the role may have been exchanged. The early
        // return leaves the saved friend unchanged.
        if (getFriendHouseTag() == identity) {
            showWDialog();
            if (house)
                house->setUserTag(kGreeted);
            return;
        }
        startVisit();
        playInHouseEffect();
        randHouse(button);
    } else if (clickedHouseTag == kGiftPackingRole || clickedHouseTag == kSantaRole) {
        const bool santa = clickedHouseTag == kSantaRole;
        startVisit();
        playInHouseEffect();
        // Must follow playInHouseEffect, which stops all sounds first and would cut this one off.
        Common::sound.play(santa ? "Street:0009" : "Street:0010");
        setDragging(false);
        playHouseDoor(house);
        if (santa)
            scheduleOnce(&StreetScene::intoSantaClauseHouse, kLongVisitSeconds);
        else
            replaceSceneThroughWhite(Loading::scene(kPageLastGame), kLongVisitSeconds);
        // Clears the last friend, so every friend's house is open again after this visit.
        saveFriendHouseTag(0);
    } else {
        return;
    }
    // With own house 3, a tap on house 1 arrives with tag 3 but saves 1, so the next tap on that
    // house opens the dialog. Numbers 7 and 8 are not saved, which preserves the 0 set above.
    if (identity <= 6)
        saveFriendHouseTag(identity);
    saveStreetPoint();
}

void StreetScene::randHouse(ZyButton* button) {
    enabledButton(false);
    setDragging(false);
    // A null button becomes a null house, which playHouseDoor ignores; the visit still goes ahead.
    playHouseDoor(button ? dynamic_cast<ZySprite*>(button->getParent()) : nullptr);
    scheduleOnce(&StreetScene::randFriendHouse, kFriendVisitDelay);
}

void StreetScene::randFriendHouse(float) {
    setDragging(true);
    GameManager* state = GameManager::sharedGameManager();
    const int game = state->getGameTag();
    // A stored position outside 0 to 5 falls back to the first page of the list, 1006.
    const int page = game >= 0 && game <= kLastFriendGame ? kFriendGamePages[game] : 1006;
    replaceSceneThroughWhite(Loading::scene(page), 1.0f);
    // Moves the rotation on for the next visit: position 2 opens 1009 and stores 3, position 5
    // opens 1013, stores 6 and is set back to 0.
    state->setGameTag(game + 1);
    if (state->getGameTag() > kLastFriendGame)
        state->setGameTag(0);
}

void StreetScene::intoSantaClauseHouse(float) {
    GameManager* state = GameManager::sharedGameManager();
    // The counter is left at 3 after the third visit and returns to 0 only here, at the start of
    // the fourth.
    if (state->santaHouseVisits > kLastSantaVisit)
        state->santaHouseVisits = 0;
    switch (state->santaHouseVisits) {
        case 0:
            replaceSceneThroughWhite(Loading::scene(kSantaBathPage), kLongVisitSeconds);
            break;
        case 1:
            replaceSceneThroughWhite(Loading::scene(kSantaRepairPage), kLongVisitSeconds);
            break;
        default:
            replaceSceneThroughWhite(createPageScene(kSantaJarsPage), kLongVisitSeconds);
            break;
    }
    ++state->santaHouseVisits;
}

void StreetScene::playInHouseEffect() {
    // The sleigh's voice and all running sounds are ended before the door sound starts; in the
    // reverse order the door would be silenced too.
    stopSleighTimer();
    Common::sound.stopAll();
    Common::sound.play("Street:0001");
    scheduleOnce(&StreetScene::enterVoice1, kFirstVoiceDelay);
    scheduleOnce(&StreetScene::enterVoice2, kSecondVoiceDelay);
}

// Also scheduled for the gift-packing house and Santa's, so the check on the role keeps the
// friend's greeting to roles up to 6.
void StreetScene::enterVoice1(float) {
    // The friend at the door speaks in its own voice, whichever place its house took.
    if (clickedHouseTag <= 6)
        Common::sound.play(isBoyPet(clickedHouseIdentity) ? "Street:0010boy" : "Street:0010girl");
}

void StreetScene::enterVoice2(float) {
    // The answer comes from the child's own pet, so the voice follows the protagonist and not the
    // house that was tapped.
    if (clickedHouseTag <= 6)
        Common::sound.play(protagonistVoice("Street:0011boy", "Street:0011girl"));
}
