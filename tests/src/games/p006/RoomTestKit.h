#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../../street/StreetTestKit.h"
#include "games/p006/P006.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZySprite.h"

// The room-decorating game opened for the child's pet, played with fingers.
class RoomTest : public StreetTest {
  protected:
    // Pet 2 is a girl. The bar has slid away by the time the game is handed over.
    P006* openGame(int pet = 2) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(P006::scene());
        time_.frames(2);
        P006* game = running<P006>();
        time_.seconds(2.0f);
        return game;
    }

    // Slides the bar in with its button.
    void openBar(P006* game) {
        ZySprite* bar = key(game, "propsBar");
        ASSERT_NE(bar, nullptr);
        tapNode(bar->getChildByTag(P006::kBarButtonTag));
        time_.seconds(0.6f);
        ASSERT_TRUE(game->isBarOpen());
    }

    static ZySprite* key(P006* game, const std::string& name) {
        return game && game->getLayout() ? game->getLayout()->getSubSpriteByKey(name) : nullptr;
    }
    static ZySprite* thing(P006* game, int n) {
        return key(game, ZyUtils::stringAddInt("prop", n, 3));
    }
    static ZySprite* icon(P006* game, int n) {
        return key(game, ZyUtils::stringAddInt("barProp0", n, 1));
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // A finger down on the node, moved in steps to each point, lifted at the last.
    void carry(engine::Node* node, const std::vector<engine::Point>& to) {
        ASSERT_NE(node, nullptr);
        testsupport::touchDown(1, worldCentre(node));
        time_.frames(1);
        for (const engine::Point& point : to) {
            testsupport::touchMove(1, point);
            time_.frames(1);
        }
        testsupport::touchUp(1, to.back());
        time_.frames(1);
    }
    // Where the finger goes to hold a thing with its feet at the point.
    static engine::Point fingerForFeet(engine::Node* node, const engine::Point& feet) {
        return feet + engine::Point(0, node->getContentSize().height / 3);
    }

    // The layout's children with the tag: the placed trees, snowmen or wreaths.
    static std::vector<ZySprite*> placed(P006* game, int tag) {
        std::vector<ZySprite*> found;
        for (engine::Node* child : game->getLayout()->getChildren())
            if (child->getTag() == tag)
                if (ZySprite* sprite = dynamic_cast<ZySprite*>(child))
                    found.push_back(sprite);
        return found;
    }

    int countOf(const std::string& soundKey) const {
        const std::vector<std::string> keys = soundKeys();
        return static_cast<int>(std::count(keys.begin(), keys.end(), soundKey));
    }
};
