#pragma once

#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p010/P010.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"

// The gift-packing game opened for a pet and played with fingers.
class PackingTest : public StreetTest {
  protected:
    // Pet 2 is a girl. The story closes by itself and the first toy comes.
    P010* openGame(int pet = 2) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(P010::scene());
        time_.frames(2);
        return running<P010>();
    }

    // Open, with the panel down in the box step.
    P010* openBoxStep() {
        P010* game = openGame();
        if (game)
            time_.seconds(0.1f + 5.5f + 3.1f + 0.7f);
        return game;
    }

    static ZySprite* node(P010* game, const std::string& key) {
        return game->getLayout()->getSubSpriteByKey(key);
    }
    static engine::Node* anyNode(P010* game, const std::string& key) {
        return game->getLayout()->getSubNodeByKey(key);
    }
    static ZySprite* choice(P010* game, int i) { return node(game, "Button_" + std::to_string(i)); }
    static ZySprite* frame(P010* game, int i) {
        return node(game, "selected_" + std::to_string(i));
    }
    static bool frameSelected(P010* game, int i) {
        return frame(game, i)->getSpriteFileName() == "game/P010/selected.png";
    }
    static bool nextShown(P010* game) {
        ZySprite* next = node(game, "next");
        return next->isVisible() && next->isEnabled();
    }

    static engine::Point worldCentre(engine::Node* n) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(n);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // A choice tapped, past the half-second guard on clicks.
    void tapChoice(P010* game, int i) {
        tapNode(choice(game, i));
        time_.seconds(0.6f);
    }
    void tapNext(P010* game) {
        tapNode(node(game, "next"));
        // The panel goes up and comes down with the next step.
        time_.seconds(0.4f + 0.6f);
    }

    // A finger from the centre of `what` to `to` in steps, then lifted.
    void dragTo(engine::Node* what, const engine::Point& to) {
        const engine::Point from = worldCentre(what);
        std::vector<engine::Point> path;
        for (int step = 0; step <= 8; ++step)
            path.push_back(from + (to - from) * (static_cast<float>(step) / 8));
        testsupport::drag(path);
    }

    // Box and ribbon tapped, "next" to the end: the toy packed, the hoses out.
    void packToy(P010* game) {
        tapChoice(game, 1);
        tapNext(game);
        tapChoice(game, 2);
        tapNext(game);
        tapNext(game);
    }

    // Sounds from a mark on, for checks within one run of the game.
    std::size_t mark() const { return soundKeys().size(); }
    bool playedSince(std::size_t from, const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return std::find(keys.begin() + static_cast<std::ptrdiff_t>(std::min(from, keys.size())),
                         keys.end(), key) != keys.end();
    }

    int countOf(const std::string& key) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), key));
    }
};
