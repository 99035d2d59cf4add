/*
 * Checks how a scroll layer derives its layout from children placed by hand, and how backgrounds
 * are put behind the items. Children added with addChild2 become items, sorted along the axis, and
 * each boundary falls in the middle of the gap between two neighbours. These tests set size and
 * position first, add the children, call initWithSubNodes and only then add the layer to the
 * scene, since the children must be there when the items are built. Item sizes, content length and
 * page count all follow from the children's edges.
 */
#include "ScrollTest.h"
#include "engine/LayerColor.h"
#include "toolkit/ZySprite.h"

namespace {

class ScrollLayoutTest : public ScrollTest {
  protected:
    ZySprite* child(ZyScrollLayer* layer, const std::string& file, const engine::Point& at, int w,
                    int h) {
        ZySprite* sprite = makeSprite(file, at, w, h);
        // addChild2 is what makes the sprite an item; a node added with plain addChild stays
        // decoration.
        layer->addChild2(sprite);
        return sprite;
    }
};

TEST_F(ScrollLayoutTest, ChildrenBecomeItemsSplitAtTheMiddleOfEachGap) {
    ZyScrollLayer* layer = ZyHScrollLayer::create();
    layer->setContentSize(engine::Size(400, 100));
    layer->setPosition(100, 200);
    // Added out of order on purpose: the items must come out as a, b, c by position, not in the
    // order of the calls.
    child(layer, "sub/c.png", engine::Point(300, 50), 60, 60);
    child(layer, "sub/a.png", engine::Point(50, 50), 60, 60);
    child(layer, "sub/b.png", engine::Point(150, 50), 60, 60);
    layer->initWithSubNodes(true);
    // Entering the scene shows the first page where the children were placed.
    scene->addChild(layer);
    EXPECT_EQ(layer->getPosition(), engine::Point(100, 200));

    EXPECT_EQ(layer->getScrollRect(), engine::Rect(100, 200, 400, 100));
    ASSERT_EQ(layer->getItemCount(), 3);
    // The edges are a 20 to 80, b 120 to 180 and c 270 to 330. The gaps split at 100 and 225,
    // which gives 100, 225 - 100 = 125 and 330 - 225 = 105.
    const float widths[] = {100, 125, 105};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(layer->getItem(i)->width, widths[i]) << i;
        EXPECT_FLOAT_EQ(layer->getItem(i)->height, 100) << i;
        EXPECT_EQ(layer->getItem(i)->getContentNode()->getTag(), i);
    }
    EXPECT_EQ(static_cast<ZySprite*>(layer->getItem(0)->getContentNode())->getSpriteFileName(),
              "sub/a.png");
    // The content ends at the last child's edge, not at the layer's 400. It is shorter than the
    // window, so there is one page.
    EXPECT_FLOAT_EQ(layer->getContentWidth(), 330);
    EXPECT_EQ(layer->getScrollOrigin().x, 100);
    EXPECT_EQ(layer->getPageCount(), 1);
}

TEST_F(ScrollLayoutTest, VerticalChildrenRunFromTheTop) {
    ZyScrollLayer* layer = ZyVScrollLayer::create();
    layer->setContentSize(engine::Size(100, 400));
    layer->setPosition(100, 200);
    // The lower child is added first, yet item 0 must be the upper one, as vertical strips count
    // downwards.
    child(layer, "sub/b.png", engine::Point(50, 200), 60, 60);
    child(layer, "sub/a.png", engine::Point(50, 350), 60, 60);
    layer->initWithSubNodes(false);
    scene->addChild(layer);
    EXPECT_EQ(layer->getPosition(), engine::Point(100, 200));

    ASSERT_EQ(layer->getItemCount(), 2);
    // a: from the top (400) to the middle of the gap (320 + 230) / 2; b: to its bottom edge.
    EXPECT_FLOAT_EQ(layer->getItem(0)->height, 400 - 275);
    EXPECT_FLOAT_EQ(layer->getItem(1)->height, 275 - 170);
    // The item heights of 125 and 105 add up to these 230 units.
    EXPECT_FLOAT_EQ(layer->getContentHeight(), 400 - 170);
    EXPECT_EQ(layer->getScrollOrigin().y, 200);
}

TEST_F(ScrollLayoutTest, AStripWithoutInteractiveChildrenHasNoPages) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (const bool decorated : {false, true}) {
            SCOPED_TRACE(::testing::Message() << axis << (decorated ? " with a picture" : ""));
            ZyScrollLayer* layer = axis.horizontal
                                       ? static_cast<ZyScrollLayer*>(ZyHScrollLayer::create())
                                       : ZyVScrollLayer::create();
            layer->setContentSize(engine::Size(400, 400));
            layer->setPosition(100, 200);
            // A plain node is decoration, not an item.
            engine::Node* picture = engine::Node::create();
            picture->setContentSize(engine::Size(60, 60));
            picture->setPosition(50, 50);
            if (decorated)
                layer->addChild(picture);
            layer->initWithSubNodes(false);
            scene->addChild(layer);

            EXPECT_EQ(layer->getItemCount(), 0);
            // Only the length along the axis drops to zero; across it the content keeps the
            // layer's 400.
            EXPECT_EQ(layer->getContentWidth(), axis.horizontal ? 0 : 400);
            EXPECT_EQ(layer->getContentHeight(), axis.horizontal ? 400 : 0);
            EXPECT_EQ(layer->getPageCount(), 0);
            // With no content the range shrinks to one point, so there is nowhere to scroll.
            EXPECT_EQ(layer->getMinPosition(), layer->getMaxPosition());
            // Paging with no pages must be harmless: after the wait the current page is still 0.
            layer->showNextPage();
            time.seconds(0.5f);
            EXPECT_EQ(layer->getCurrentPage(), 0);
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollLayoutTest, BackgroundsSitBehindTheItems) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->setBackgroundColor(engine::Color4B(10, 20, 30, 255));
        engine::LayerGradient* gradient = layer->getBackgroundLayer();
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->getParent(), layer);
        // Far below the -1000 used for a background picture, so the picture is drawn over the
        // colour when both are set.
        EXPECT_EQ(gradient->getZOrder(), -999999);
        const engine::Size display = director().getWinSize();
        // Along the axis the gradient is two displays longer than the 1200 units of content;
        // across it, it matches the window's 100.
        EXPECT_EQ(gradient->getContentSize(), axis.horizontal
                                                  ? engine::Size(display.width * 2 + 1200, 100)
                                                  : engine::Size(100, display.height * 2 + 1200))
            << axis;
        layer->setBackgroundColor(engine::Color4B(40, 50, 60, 255));
        // A second colour must reuse the existing layer instead of stacking another one on top.
        EXPECT_EQ(layer->getBackgroundLayer(), gradient);

        pictures->write("bg.png", 10, 10);
        ZySprite* first = ZySprite::create("bg.png");
        layer->setBackground(first, 5, 6);
        EXPECT_EQ(first->getParent(), layer);
        EXPECT_EQ(first->getZOrder(), -1000);
        EXPECT_EQ(first->getPosition(), engine::Point(5, 6));
        // Keeps the sprite alive after the layer lets go of it, so its parent can still be read.
        // The release below balances this.
        first->retain();
        // Passing null takes the old picture away without putting another in its place.
        layer->setBackground(nullptr, 0, 0);
        EXPECT_EQ(first->getParent(), nullptr);
        first->release();
        layer->removeFromParent();
    }
}

}  // namespace
