#pragma once

#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p009/P009.h"
#include "games/p009/P009Story.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZySprite.h"
#include "ui/MqModalDialog.h"

// The reindeer bath opened for a pet, played with fingers.
class BathTest : public StreetTest {
  protected:
    void SetUp() override {
        StreetTest::SetUp();
        P009::resetClocks();
    }

    // The child's pet 2 (a girl) at the bath, the story open.
    P009* openGame(int pet = 2) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(P009::scene());
        time_.frames(2);
        P009* game = running<P009>();
        time_.seconds(0.5f);
        return game;
    }

    // The bath with its story closed by its button.
    P009* openBath(int pet = 2) {
        P009* game = openGame(pet);
        if (!game || !game->getStoryDialog())
            return game;
        auto* story = dynamic_cast<P009Story*>(game->getStoryDialog()->getContent());
        if (story)
            tapNode(story->getLayout()->getSubNodeByKey("btnClose"));
        // The dialog takes the screen's touches until it has gone.
        time_.seconds(1.0f);
        return game;
    }

    static engine::Point worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // Takes the tool at its middle and leaves the finger down.
    engine::Point pickUp(P009* game, const std::string& tool) {
        const engine::Point at = worldCentre(game->getTool(tool));
        testsupport::touchDown(1, at);
        time_.seconds(0.15f);
        return at;
    }
    // Moves the held finger from one point to another in small steps a frame apart.
    void moveFinger(const engine::Point& from, const engine::Point& to, int steps = 15) {
        for (int step = 1; step <= steps; ++step) {
            testsupport::touchMove(1, from + (to - from) * (static_cast<float>(step) / steps));
            time_.frames(1);
        }
    }
    void lift(const engine::Point& at) {
        testsupport::touchUp(1, at);
        time_.frames(1);
    }

    // The finger that holds a tool at `from` brings the tool's point `at` (world) to `to`.
    static engine::Point fingerFor(const engine::Point& finger, const engine::Point& at,
                                   const engine::Point& to) {
        return finger + (to - at);
    }

    // The gloves take leaf k and drop it `beside` the bin mouth's centre line, 100 above it.
    void binLeaf(P009* game, int k, float beside = 0) {
        const engine::Point start = pickUp(game, "gloves");
        const engine::Point grip(-60, 30);
        const engine::Point leaf = worldCentre(game->getLeaves()[k].sprite);
        moveFinger(start, leaf - grip);
        const engine::Rect bin = ZyUtils::calculateAABBInWorld(game->getBinFront());
        const engine::Point high(bin.getMidX() + beside, bin.getMaxY() + 300);
        const engine::Point low(bin.getMidX() + beside, bin.getMaxY() + 100);
        moveFinger(leaf - grip, high - grip);
        moveFinger(high - grip, low - grip);
        lastFinger_ = low - grip;
    }

    // The shower gel scrubbing round a point for a while, the finger left down.
    void latherAt(P009* game, const engine::Point& point, float seconds) {
        const engine::Point start = pickUp(game, "showerGel");
        const engine::Point bottle = point - engine::Point(40, -125);
        moveFinger(start, bottle);
        const int rounds = static_cast<int>(seconds * 10);
        for (int i = 0; i < rounds; ++i) {
            const engine::Point wiggle((i % 4) * 8.0f - 12, ((i / 4) % 3) * 8.0f - 8);
            testsupport::touchMove(1, bottle + wiggle);
            time_.seconds(0.1f);
        }
        lastFinger_ = bottle;
    }

    // The dryer blowing at a point (its hot air lies left of the nozzle) for a while.
    void blowAt(P009* game, const engine::Point& point, float seconds) {
        const engine::Point start = pickUp(game, "hair");
        const engine::Point dryer = point + engine::Point(115, 0);
        moveFinger(start, dryer);
        time_.seconds(seconds);
        lastFinger_ = dryer;
    }

    engine::Point lastFinger_;

    static int remaining(const std::vector<P009::_thing>& things) {
        int left = 0;
        for (const P009::_thing& thing : things)
            left += thing.done ? 0 : 1;
        return left;
    }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
};
