#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p004/P004.h"
#include "layout/ZyLayerJson.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"

// The tree-decorating game opened for two girls, played with fingers.
// Keeps a node alive across the frames in which the game lets go of it, so a test can
// still ask where it went.
class Held {
  public:
    explicit Held(engine::Ref* object) : object_(object) {
        if (object_)
            object_->retain();
    }
    ~Held() {
        if (object_)
            object_->release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

  private:
    engine::Ref* object_;
};

class TreeTest : public StreetTest {
  protected:
    void SetUp() override {
        StreetTest::SetUp();
        // The last voice's time outlives scenes; every test starts a fresh run.
        P004::lastVoiceTime() = 0;
    }

    P004* openGame(int pet = 2, int friendPet = 1) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        ZyUtils::saveIntegerForKey("houseTag", friendPet);
        engine::Director::getInstance().replaceScene(P004::scene());
        time_.frames(2);
        P004* game = running<P004>();
        time_.seconds(1.0f);
        return game;
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // One finger from the node's middle to the point, held there a moment, then lifted.
    void carry(engine::Node* node, const engine::Point& to) {
        const engine::Point from = worldCentre(node);
        testsupport::touchDown(1, from);
        for (int step = 1; step <= 12; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, from + (to - from) * (step / 12.0f));
        }
        time_.seconds(0.6f);
        testsupport::touchMove(1, to);
        time_.frames(1);
        testsupport::touchUp(1, to);
        time_.frames(1);
    }

    static ZySprite* waiting(P004* game, int kind) { return game->getThings()[kind - 1].sprite; }
    static int hungCount(P004* game) {
        return static_cast<int>(game->getDecorationLayer()->getChildren().size());
    }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }

    // On the middle of the second tier, and on the third tier's left.
    const engine::Point onTree{681, 560};
    const engine::Point onTreeLeft{560, 430};
};
