#pragma once

#include <string>

#include "../../street/StreetTestKit.h"
#include "HeadlessGL.h"
#include "drawing/ZyCanvas.h"
#include "engine/Image.h"
#include "games/p007/P007.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZySprite.h"

// The painting game opened on the generated content, played with fingers. Pixels of
// the canvases are there only where this machine offers GL.
class PaintingTest : public StreetTest {
  protected:
    void SetUp() override {
        StreetTest::SetUp();
        testsupport::HeadlessGL* gl = testsupport::HeadlessGL::get();
        hasGL_ = gl && gl->attach();
        P007::resetCounters();
    }

    // The child's pet 2 (a girl) at the easel, the bar glided in.
    P007* openGame(int pet = 2) {
        ZyUtils::saveIntegerForKey("PetTag", pet);
        engine::Director::getInstance().replaceScene(P007::scene());
        time_.frames(2);
        P007* game = running<P007>();
        time_.seconds(1.2f);
        return game;
    }

    static engine::Node* key(P007* game, const std::string& name) {
        return game->getLayout()->getSubNodeByKey(name);
    }

    static engine::Point worldCentre(engine::Node* node) {
        const engine::Rect box = ZyUtils::calculateAABBInWorld(node);
        return engine::Point(box.getMidX(), box.getMidY());
    }

    // A point of the page counted from its top-left corner, on the screen.
    static engine::Point onPage(P007* game, float x, float y) {
        engine::Node* picture = key(game, "picture");
        const engine::Size size = picture->getContentSize();
        return picture->convertToWorldSpace(engine::Point(x, size.height - y));
    }

    // The colour the page's source has at a point counted from its top-left corner.
    static engine::Color4B sourceAt(P007* game, int x, int y) {
        return game->getFillImage()->getPixel(x, y);
    }

    // A point of white paper in the page's middle area, where a bucket tap fills.
    static engine::Point pageCentre(P007* game) {
        const engine::Size size = key(game, "picture")->getContentSize();
        return engine::Point(size.width / 2, size.height / 2);
    }

    void tapCrayon(P007* game, int item) {
        tapNode(game->getPenItems()[item].sprite);
        time_.frames(1);
    }

    // Down, along in small steps a frame apart, and up.
    void slide(const engine::Point& from, const engine::Point& to, int steps = 12) {
        testsupport::touchDown(1, from);
        for (int step = 1; step <= steps; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, from + (to - from) * (static_cast<float>(step) / steps));
        }
        time_.frames(1);
        testsupport::touchUp(1, to);
        time_.frames(1);
    }

    static engine::Color4B colour(int index) {
        const engine::Color3B& c = P007::g_ccc3[index];
        return engine::Color4B(c.r, c.g, c.b, 255);
    }

    bool hasGL_ = false;
};
