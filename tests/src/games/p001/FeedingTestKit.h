#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p001/P001.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZySprite.h"

// The feeding game opened for a pet and a friend, played with fingers.
class FeedingTest : public StreetTest {
  protected:
    // The child's pet 2 (a girl) visits the dog, pet 5 (a boy).
    P001* openGame(int pet = 2, int friendPet = 5) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        ZyUtils::saveIntegerForKey("houseTag", friendPet);
        engine::Director::getInstance().replaceScene(P001::scene());
        time_.frames(2);
        return running<P001>();
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // Where a finger grabs food slot k: its plate's centre, always inside the food.
    static engine::Point grabPoint(P001* game, int slot) {
        return worldCentre(
            game->getLayout()->getSubNodeByKey("plate00" + std::to_string(slot + 1)));
    }

    // Down on the food, along to the point a step a frame, and (unless told not to) up.
    void dragFood(P001* game, int slot, const engine::Point& to, bool lift = true, int id = 1) {
        const engine::Point from = grabPoint(game, slot);
        testsupport::touchDown(id, from);
        for (int step = 1; step <= 20; ++step) {
            time_.frames(1);
            testsupport::touchMove(id, from + (to - from) * (step / 20.0f));
        }
        time_.frames(20);
        if (lift)
            testsupport::touchUp(id, to);
    }

    void dragCup(P001* game, int cup, const engine::Point& to, int id = 1) {
        const engine::Point from = worldCentre(game->getCup(cup).parts[0]);
        testsupport::touchDown(id, from);
        for (int step = 1; step <= 20; ++step) {
            time_.frames(1);
            testsupport::touchMove(id, from + (to - from) * (step / 20.0f));
        }
        testsupport::touchUp(id, to);
    }

    static int eatenCount(P001* game) {
        int eaten = 0;
        for (int slot = 0; slot < P001::kFoodCount; ++slot)
            eaten += game->getFood(slot).eaten ? 1 : 0;
        return eaten;
    }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
};
