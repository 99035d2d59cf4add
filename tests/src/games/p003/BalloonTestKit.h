#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p003/P003.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"

// The balloon game opened for a pet and a friend, played with fingers.
class BalloonTest : public StreetTest {
  protected:
    // The child's pet 2 (a girl) visits the dog, pet 5 (a boy).
    P003* openGame(int pet = 2, int friendPet = 5) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        ZyUtils::saveIntegerForKey("houseTag", friendPet);
        engine::Director::getInstance().replaceScene(P003::scene());
        time_.frames(2);
        P003* game = running<P003>();
        time_.seconds(0.5f);
        return game;
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // Where a finger takes holder n: on its string, inside its touch square.
    static engine::Point onString(P003* game, int n) { return worldCentre(game->getHolder(n)); }

    // A finger down on holder n, the balloon's own steps stopped so the test counts them.
    ZySprite* grabWithoutSteps(P003* game, int n) {
        testsupport::touchDown(n, onString(game, n));
        ZySprite* balloon = game->getBalloon(n);
        balloon->stopAllActions();
        return balloon;
    }

    static void blow(P003* game, ZySprite* balloon, int steps) {
        for (int i = 0; i < steps; ++i)
            game->beginBlowBalloon(balloon);
    }

    // Holder n carried to the point and held there until its balloon is full and floats
    // on its body; the finger stays down.
    void holdUntilFull(P003* game, int n, const engine::Point& at) {
        const engine::Point from = onString(game, n);
        testsupport::touchDown(n, from);
        for (int step = 1; step <= 10; ++step) {
            time_.frames(1);
            testsupport::touchMove(n, from + (at - from) * (step / 10.0f));
        }
        for (int frame = 0; frame < 200 && !P003::bodyOf(game->getBalloon(n)); ++frame)
            time_.frames(1);
    }

    // A balloon held until free and let go, floating at the top once it has settled.
    ZySprite* freeBalloon(P003* game, int n) {
        const engine::Point at = onString(game, n);
        holdUntilFull(game, n, at);
        testsupport::touchUp(n, at);
        time_.frames(2);
        return game->getBalloon(n);
    }

    // Holder n let go after the given steps; the flight is under way.
    void releaseAfter(P003* game, int n, int steps) {
        ZySprite* balloon = grabWithoutSteps(game, n);
        blow(game, balloon, steps);
        testsupport::touchUp(n, onString(game, n));
        time_.frames(1);
    }

    static int flagOf(ZySprite* balloon) { return Common::getUserData2AsInt(balloon); }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }

    // Sounds from here on, for tests that open the game more than once.
    void markSounds() { soundMark_ = soundKeys().size(); }
    int countSinceMark(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(
            std::count(keys.begin() + static_cast<std::ptrdiff_t>(soundMark_), keys.end(), key));
    }
    bool playedSinceMark(const std::string& key) const { return countSinceMark(key) > 0; }

    std::size_t soundMark_ = 0;
};
