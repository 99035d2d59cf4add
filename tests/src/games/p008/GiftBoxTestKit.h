#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/common/GestureCircle.h"
#include "games/p008/P008.h"
#include "layout/ZyLayerJson.h"
#include "pet/Model.h"
#include "toolkit/ZySprite.h"

// The gift-box game opened for a pet and a friend, played with fingers.
class GiftBoxTest : public StreetTest {
  protected:
    // The child's pet 2 (a girl) visits the dog, pet 5 (a boy); the first box in play.
    P008* openGame(int pet = 2, int friendPet = 5) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        ZyUtils::saveIntegerForKey("houseTag", friendPet);
        engine::Director::getInstance().replaceScene(P008::scene());
        time_.frames(2);
        P008* game = running<P008>();
        time_.seconds(1.5f);
        return game;
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // A throw far beyond the screen, which a finger on the glass cannot give.
    void throwOut(P008* game, engine::Node* node) {
        b2Body* body = game->bodyOf(node);
        ASSERT_NE(body, nullptr);
        body->SetTransform(b2Vec2(60, 10), 0);
        time_.frames(2);
    }

    // Taps the box in play and waits for the toy it holds; its tag, or 0 when none came.
    int openBoxByTap(P008* game) {
        const std::vector<int> before = game->getToyOrder();
        tapNode(game->getBox());
        time_.seconds(3.0f);
        const std::vector<int>& after = game->getToyOrder();
        for (int tag : before)
            if (std::find(after.begin(), after.end(), tag) == after.end())
                return tag;
        return 0;
    }

    // Opens boxes, throwing out every other toy, until the toy with the tag is out.
    bool bringOut(P008* game, int wanted) {
        for (int round = 0; round < P008::kToyCount; ++round) {
            if (!game->getBox())
                return false;
            const int tag = openBoxByTap(game);
            if (tag == wanted)
                return true;
            if (tag == 0)
                return false;
            throwOut(game, game->getToy(tag));
            time_.seconds(1.5f);
        }
        return false;
    }

    // A finger takes the node at its middle, carries it to the point in a third of a
    // second, holds it there as long again and lets go.
    void carryTo(engine::Node* node, const engine::Point& target) {
        const engine::Point from = worldCentre(node);
        testsupport::touchDown(1, from);
        for (int step = 1; step <= 40; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, from + (target - from) * std::min(1.0f, step / 20.0f));
        }
        testsupport::touchUp(1, target);
    }

    // A finger once round the point, clockwise or not, radius 100, in 24 steps.
    void circleAround(const engine::Point& centre, bool clockwise) {
        const float kPi = 3.14159265f;
        auto at = [&](int step) {
            const float a = (clockwise ? -1.0f : 1.0f) * 2 * kPi * static_cast<float>(step) / 24;
            return centre + engine::Point(100 * std::cos(a), 100 * std::sin(a));
        };
        testsupport::touchDown(1, at(0));
        for (int step = 1; step <= 24; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, at(step));
        }
        testsupport::touchUp(1, at(24));
        time_.frames(1);
    }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
};
