#include "MonkeyRoute.h"

#include <algorithm>
#include <string>

#include "MonkeyCommands.h"
#include "ScriptRunner.h"

namespace desktop {

namespace {

constexpr int kWelcome = 1002;
constexpr int kStreet = 1003;
constexpr int kPetSelection = 1004;
constexpr int kLoading = 1016;

// Each call plans at least half a second, so this is well over a minute and a half.
constexpr int kMostSteps = 200;
constexpr int kMostStreetDrags = 16;
// A tapped house that has not opened by then was blocked (a dialog, a photo).
constexpr long kHouseOpensWithinFrames = 12 * 60;
constexpr long kPollFrames = 30;

// Where the street keeps a house before it is tapped: well inside the screen.
constexpr float kSightLeft = 150;
constexpr float kSightRight = 1213;
constexpr float kScreenMiddle = 682;
constexpr float kDragHeight = 400;
constexpr float kLongestDrag = 700;

struct House {
    int page;
    const char* button;
    // The friend-game rotation value that opens the page; -1 for other houses.
    int gameTag;
};

// With the first pet chosen its own house is button 1 and the friends' houses
// open the rotation's game, whichever friend it is.
constexpr House kHouses[] = {
    {1005, "Button_1", -1}, {1006, "Button_2", 0},  {1007, "Button_8", -1}, {1008, "Button_2", 1},
    {1009, "Button_2", 2},  {1010, "Button_8", -1}, {1011, "Button_2", 3},  {1012, "Button_2", 4},
    {1013, "Button_2", 5},  {1014, "Button_8", -1}, {1015, "Button_7", -1},
};

const House* houseFor(int page) {
    for (const House& house : kHouses) {
        if (house.page == page)
            return &house;
    }
    return nullptr;
}

bool isHousePage(int page) {
    return page >= 1005 && page <= MonkeyRoute::kLastPage;
}

std::vector<ScriptCommand> pressBack(double settle) {
    return {monkey::key(engine::KeypadKey::Back), monkey::wait(settle)};
}

std::vector<ScriptCommand> pause() {
    return {monkey::wait(kPollFrames / 60.0)};
}

}  // namespace

MonkeyRoute::Next MonkeyRoute::next(std::optional<int> page, ScriptTarget& target) {
    if (page && *page == target_)
        return {Outcome::Arrived, {}};
    if (++steps_ > kMostSteps)
        return {Outcome::GaveUp, {}};
    if (!page || *page == kLoading)
        return {Outcome::Step, pause()};
    if (isHousePage(*page))
        return {Outcome::Step, pressBack(2.5)};
    if (*page == kWelcome) {
        // An info dialog left open takes the tap meant for the start button.
        const bool closeDialog = steps_ % 2 == 0;
        std::optional<engine::Point> at = target.findNodeCentre(closeDialog ? "btnClose" : "start");
        if (!at)
            return {Outcome::Step, pause()};
        return {Outcome::Step, {monkey::tap(*at), monkey::wait(closeDialog ? 1 : 3)}};
    }
    if (*page == kPetSelection) {
        if (target_ == kWelcome)
            return {Outcome::Step, pressBack(2.5)};
        std::optional<engine::Point> pet = target.findNodeCentre("Pet_1");
        if (!pet)
            return {Outcome::Step, pause()};
        petChosen_ = true;
        waitedAfterTap_ = -1;
        return {Outcome::Step, {monkey::tap(*pet), monkey::wait(3)}};
    }
    if (*page == kStreet)
        return {Outcome::Step, onStreet(target)};
    return {Outcome::Step, pause()};
}

std::vector<ScriptCommand> MonkeyRoute::onStreet(ScriptTarget& target) {
    if (waitedAfterTap_ >= 0) {
        if (waitedAfterTap_ < kHouseOpensWithinFrames) {
            waitedAfterTap_ += kPollFrames;
            return pause();
        }
        // Back closes what blocked the house, or leaves for the pet selection.
        waitedAfterTap_ = -1;
        petChosen_ = false;
        return pressBack(2.5);
    }
    const House* house = houseFor(target_);
    if (!house || !petChosen_) {
        // The welcome page and the pet selection lie behind the street.
        petChosen_ = false;
        return pressBack(2.5);
    }
    std::optional<engine::Point> at = target.findNodeCentre(house->button);
    if (!at)
        return pause();
    if (at->x < kSightLeft || at->x > kSightRight) {
        if (++streetDrags_ > kMostStreetDrags) {
            steps_ = kMostSteps;
            return pause();
        }
        const float shift = std::clamp(kScreenMiddle - at->x, -kLongestDrag, kLongestDrag);
        return {monkey::drag(engine::Point(kScreenMiddle - shift / 2, kDragHeight),
                             engine::Point(kScreenMiddle + shift / 2, kDragHeight), 0.5),
                monkey::wait(1.5)};
    }
    // The friend visited last would answer with a dialog instead of a game.
    target.storeSetting("houseTag", 0);
    if (house->gameTag >= 0)
        target.storeSetting("GameManagerGametag", house->gameTag);
    waitedAfterTap_ = 0;
    return {monkey::tap(*at), pause().front()};
}

}  // namespace desktop
