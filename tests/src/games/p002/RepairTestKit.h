#pragma once

#include <string>

#include "../../street/StreetTestKit.h"
#include "games/p002/P002.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZySprite.h"
#include "ui/MqModalDialog.h"

// Santa's yard opened for a pet, played with fingers.
class RepairTest : public StreetTest {
  protected:
    // The child's pet 2 in Santa's yard, the story closed by itself.
    P002* openYard(int holeChoice = 2) {
        ZyUtils::saveIntegerForKey("PetTag", 2);
        engine::Director::getInstance().replaceScene(P002::scene());
        time_.frames(2);
        P002* game = running<P002>();
        if (!game)
            return nullptr;
        game->chooseHoles(holeChoice);
        time_.seconds(7.8f);
        return game;
    }

    static engine::Point worldOf(engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // Takes the node at its middle and leaves the finger down.
    engine::Point pickUp(engine::Node* node) {
        const engine::Point at = worldCentre(node);
        testsupport::touchDown(1, at);
        time_.seconds(0.25f);
        return at;
    }
    // Moves the held finger in small steps a frame apart.
    void moveFinger(const engine::Point& from, const engine::Point& to, int steps = 15) {
        for (int step = 1; step <= steps; ++step) {
            testsupport::touchMove(1, from + (to - from) * (static_cast<float>(step) / steps));
            time_.frames(1);
        }
    }
    // Moves the held finger to and fro a pixel at a spot, once a frame.
    void rub(const engine::Point& at, int moves) {
        for (int i = 0; i < moves; ++i) {
            testsupport::touchMove(1, at + engine::Point(i % 2 ? 2.0f : -2.0f, 0));
            time_.frames(1);
        }
    }
    void lift(const engine::Point& at) {
        testsupport::touchUp(1, at);
        time_.frames(1);
    }

    // The rake over a leaf (the one it meets first) and into the bin.
    void rakeALeaf(P002* game) {
        const engine::Point start = pickUp(game->getTool(P002::kRake));
        // The rake hangs at the finger + (-30, 30).
        const engine::Point onLeaf =
            worldCentre(game->getLeaves().front()) + engine::Point(30, -30);
        moveFinger(start, onLeaf);
        moveFinger(onLeaf, kBinDrop);
        lift(kBinDrop);
        time_.seconds(0.8f);
    }
    void rakeAll(P002* game) {
        for (int round = 0; round < 10 && !game->getLeaves().empty(); ++round)
            rakeALeaf(game);
    }
    // The hose held where its water covers every patch.
    void washAll(P002* game) {
        const engine::Point start = pickUp(game->getTool(P002::kHose));
        moveFinger(start, kHoseSpot);
        rub(kHoseSpot, 150);
        lift(kHoseSpot);
        time_.seconds(1.2f);
    }
    // The mop rubbed over the dust and then over every puddle.
    void mopAll(P002* game) {
        engine::Point finger = pickUp(game->getTool(P002::kMop));
        const engine::Point dust = worldCentre(game->getDust());
        moveFinger(finger, dust);
        rub(dust, 260);
        finger = dust;
        for (int round = 0; round < 20 && !game->getPuddles().empty(); ++round) {
            const engine::Point puddle = worldCentre(game->getPuddles().front());
            moveFinger(finger, puddle, 5);
            rub(puddle, 45);
            finger = puddle;
        }
        lift(finger);
        time_.seconds(0.3f);
    }

    // The hammer tool's finger on the hole's centre opens its dialog.
    void openDialogAt(P002* game, ZySprite* hole) {
        const engine::Point start = pickUp(game->getTool(P002::kHammerTool));
        moveFinger(start, worldCentre(hole));
        lift(worldCentre(hole));
        time_.seconds(0.9f);
    }
    ZySprite* dialogPart(P002* game, const char* key) {
        return game->getDialogLayout() ? game->getDialogLayout()->getSubSpriteByKey(key) : nullptr;
    }
    // The crowbar's claw onto the broken board; the new board and the hammer follow.
    void pullBoardOff(P002* game) {
        ZySprite* board = dialogPart(game, "brokenBorad");
        ZySprite* crowbar = dialogPart(game, "crowbar");
        ASSERT_NE(board, nullptr);
        ASSERT_NE(crowbar, nullptr);
        const engine::Point start = pickUp(crowbar);
        const engine::Point claw = worldCentre(board) - engine::Point(40, -147);
        moveFinger(start, claw);
        lift(claw);
        time_.seconds(3.0f);
    }
    // The hammer's head over the rivet: the head is the hammer's top-left 90 x 50.
    void hammerRivet(P002* game, ZySprite* rivet) {
        ZySprite* hammer = dialogPart(game, "hammer");
        ASSERT_NE(hammer, nullptr);
        const engine::Point start = pickUp(hammer);
        const engine::Point over = worldCentre(rivet) + engine::Point(55, -95);
        moveFinger(start, over);
        lift(over);
        time_.seconds(2.1f);
    }
    void repairHole(P002* game, ZySprite* hole) {
        openDialogAt(game, hole);
        ASSERT_TRUE(game->isDialogOpen());
        pullBoardOff(game);
        for (int round = 0; round < 8 && !game->getRivets().empty(); ++round)
            hammerRivet(game, game->getRivets().front());
        time_.seconds(0.8f);
    }

    static inline const engine::Point kBinDrop{330, 175};
    static inline const engine::Point kHoseSpot{980, 455};
};
