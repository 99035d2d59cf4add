/*
 * Drives menus the way a host does: touches enter through the View in frame pixels, and the tests
 * watch which item is activated, selected or skipped. The MenuTest fixture starts a scene in
 * SetUp, and its helpers turn design points into touch calls. A menu has its origin at the window
 * centre, so item positions and tap points are written as offsets from centre_. CatchAllLayer
 * shares the scene with a menu to show whether a touch was let through, and counters or a Receiver
 * record activations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "ScratchFolder.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

namespace {

using namespace engine;

// Claims every touch it is offered, like a game layer under the menu.
class CatchAllLayer : public Layer {
  public:
    static CatchAllLayer* create() { return createAutoreleased<CatchAllLayer>(); }
    bool ccTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Target for the object-and-member-function form of the item callbacks. Keeping the senders in
// order shows which item fired as well as how often.
struct Receiver {
    void onPress(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

// A bare node with a size is enough as an item image, since these tests look at hits and
// visibility, not at pixels.
Node* box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

class MenuTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        director().mainLoop(0);
        // Half the 1363 x 768 design, that is (681.5, 384).
        centre_ = Point(1363 / 2.0f, 768 / 2.0f);
    }

    // A 100 x 50 item counting its activations, with plain nodes as images.
    MenuItemSprite* countingItem(int* presses) {
        return MenuItemSprite::create(box(100, 50), box(100, 50), box(100, 50),
                                      [presses](Ref*) { ++*presses; });
    }

    // The host's calls, given design points (the frame is the design, y flipped).
    static void send(void (View::*phase)(int, const int[], const float[], const float[]),
                     const Point& at) {
        // One fixed id ties the begin, move and end calls together as the same finger.
        const int id = 1;
        const float x = at.x;
        // Design y grows upwards and frame y downwards: a point 100 above the centre, at 484, is
        // sent as 284.
        const float y = 768 - at.y;
        (director().getView()->*phase)(1, &id, &x, &y);
    }
    static void press(const Point& at) { send(&View::handleTouchesBegin, at); }
    static void moveTo(const Point& at) { send(&View::handleTouchesMove, at); }
    static void lift(const Point& at) { send(&View::handleTouchesEnd, at); }
    static void tap(const Point& at) {
        press(at);
        lift(at);
    }

    Scene* scene_ = nullptr;
    Point centre_;
};

TEST_F(MenuTest, CoversTheWindowWithItsOriginAtTheCentre) {
    Menu* menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), centre_);
    EXPECT_EQ(menu->getContentSize(), Size(1363, 768));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->getTouchPriority(), kMenuHandlerPriority);
    EXPECT_EQ(menu->getTouchMode(), TouchMode::OneByOne);
    scene_->addChild(menu);
    EXPECT_TRUE(
        director().getTouchDispatcher()->isRegistered(static_cast<TargetedTouchDelegate*>(menu)));
}

TEST_F(MenuTest, TapActivatesTheItemUnderTheFingerOnce) {
    Receiver receiver;
    MenuItemSprite* item =
        MenuItemSprite::create(box(100, 50), box(100, 50), &receiver, &Receiver::onPress);
    MenuItemSprite* other =
        MenuItemSprite::create(box(100, 50), box(100, 50), &receiver, &Receiver::onPress);
    // The items are 100 wide and centred on their positions, so they cover -50 to 50 and 250 to
    // 350 and cannot both be hit.
    other->setPosition(Point(300, 0));
    scene_->addChild(Menu::create(item, other, nullptr));

    tap(centre_ + Point(40, 20));
    ASSERT_EQ(receiver.senders.size(), 1u);
    EXPECT_EQ(receiver.senders[0], item);
    tap(centre_ + Point(300, 0));
    ASSERT_EQ(receiver.senders.size(), 2u);
    EXPECT_EQ(receiver.senders[1], other);
    tap(centre_ + Point(0, 100));  // between the items
    EXPECT_EQ(receiver.senders.size(), 2u);
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    int presses = 0;
    MenuItemSprite* item = countingItem(&presses);
    scene_->addChild(Menu::create(item));

    press(centre_);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    moveTo(centre_ + Point(200, 0));
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    lift(centre_ + Point(200, 0));
    EXPECT_EQ(presses, 0);

    // Sliding back onto the item before lifting still counts.
    press(centre_ + Point(10, 0));
    moveTo(centre_ + Point(200, 0));
    moveTo(centre_);
    EXPECT_TRUE(item->isSelected());
    lift(centre_);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
}

TEST_F(MenuTest, CancelledTouchDoesNotActivate) {
    int presses = 0;
    MenuItemSprite* item = countingItem(&presses);
    scene_->addChild(Menu::create(item));
    press(centre_);
    // A cancel has to clear the selection like a lift, but without calling the callback.
    send(&View::handleTouchesCancel, centre_);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, UnavailableItemsLetTheTouchThrough) {
    struct Case {
        const char* name;
        std::function<void(Menu*, MenuItemSprite*)> prepare;
    };
    const Case cases[] = {
        {"item disabled", [](Menu*, MenuItemSprite* item) { item->setEnabled(false); }},
        {"item hidden", [](Menu*, MenuItemSprite* item) { item->setVisible(false); }},
        {"menu disabled", [](Menu* menu, MenuItemSprite*) { menu->setEnabled(false); }},
        {"parent hidden",
         [](Menu* menu, MenuItemSprite*) { menu->getParent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        // A fresh holder per case, so hiding or disabling one menu cannot affect the next. The
        // layer below shares it, so in the "parent hidden" case the layer is hidden as well and
        // still gets the touch: visibility blocks the menu but not a plain touch layer.
        Node* holder = Node::create();
        scene_->addChild(holder);
        CatchAllLayer* below = CatchAllLayer::create();
        below->setTouchMode(TouchMode::OneByOne);
        below->setTouchEnabled(true);
        holder->addChild(below);
        int presses = 0;
        MenuItemSprite* item = countingItem(&presses);
        Menu* menu = Menu::create(item);
        holder->addChild(menu);
        c.prepare(menu, item);

        tap(centre_);
        EXPECT_EQ(presses, 0) << c.name;
        EXPECT_EQ(below->touches, 1) << c.name;
        // Takes the layer and menu off stage; a layer left behind would go on claiming touches in
        // later cases.
        scene_->removeChild(holder);
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage) {
    int presses = 0;
    MenuItemSprite* item = countingItem(&presses);
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Called directly, so the item itself has to refuse, not just the menu's hit test.
    item->activate();
    EXPECT_EQ(presses, 0);
    item->setEnabled(true);
    EXPECT_FALSE(item->getDisabledImage()->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, MenuTakesTouchesBeforeOrdinaryLayers) {
    CatchAllLayer* layer = CatchAllLayer::create();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    int presses = 0;
    // The menu joins the scene first and under the layer, yet is asked first.
    Menu* menu = Menu::create(countingItem(&presses));
    scene_->addChild(menu, -1);
    scene_->addChild(layer);

    tap(centre_);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->touches, 0);
    // The menu covers the whole window, yet a tap that misses its items goes on to the layer.
    tap(centre_ + Point(300, 200));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->touches, 1);

    // Behind the layer's priority, the layer swallows the tap first.
    menu->setTouchPriority(10);
    tap(centre_);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(layer->touches, 2);
}

TEST_F(MenuTest, TopmostItemWins) {
    int lowPresses = 0;
    int highPresses = 0;
    MenuItemSprite* low = countingItem(&lowPresses);
    MenuItemSprite* high = countingItem(&highPresses);
    Menu* menu = Menu::create();
    // The item with the higher z is added first, so being added last cannot explain the result.
    menu->addChild(high, 2);
    menu->addChild(low, 1);
    scene_->addChild(menu);
    tap(centre_);
    EXPECT_EQ(highPresses, 1);
    EXPECT_EQ(lowPresses, 0);
}

TEST_F(MenuTest, ItemMayRemoveItsMenuWhenActivated) {
    Menu* menu = Menu::create();
    // The callback takes the item's own menu off stage in the middle of touch handling, so both
    // have to stay alive until that handling returns.
    MenuItem* item = MenuItem::create([&menu](Ref*) { menu->removeFromParent(); });
    // This item is created without images that could give it a size, and a tap needs one to hit.
    item->setContentSize(Size(80, 80));
    menu->addChild(item);
    scene_->addChild(menu);
    tap(centre_);
    EXPECT_TRUE(scene_->getChildren().empty());
    tap(centre_);  // nothing is registered any more
}

TEST_F(MenuTest, AlignsItemsThroughTheOrigin) {
    Menu* menu = Menu::create();
    MenuItem* items[3];
    const float sizes[3] = {20, 30, 40};
    for (int i = 0; i < 3; ++i) {
        items[i] = MenuItem::create();
        items[i]->setContentSize(Size(sizes[i], sizes[i]));
        menu->addChild(items[i]);
    }
    // 90 of items and two gaps of 5, centred on the origin.
    menu->alignItemsVertically(5);
    // The column is 20 + 30 + 40 + 2 * 5 = 100 tall and starts at 50. The first centre is 50 - 10
    // = 40, the next item starts at 25 and centres at 10, and the last starts at -10 and centres
    // at -30.
    EXPECT_EQ(items[0]->getPosition(), Point(0, 40));
    EXPECT_EQ(items[1]->getPosition(), Point(0, 10));
    EXPECT_EQ(items[2]->getPosition(), Point(0, -30));
    menu->alignItemsHorizontally(5);
    // The row runs from -50 rightwards, which mirrors the signs. The y values left by the column
    // are overwritten with 0.
    EXPECT_EQ(items[0]->getPosition(), Point(-40, 0));
    EXPECT_EQ(items[1]->getPosition(), Point(-10, 0));
    EXPECT_EQ(items[2]->getPosition(), Point(30, 0));
}

TEST_F(MenuTest, ImageItemsLoadTheirFiles) {
    const testsupport::ScratchFolder scratch("menu-images");
    const std::filesystem::path& folder = scratch.path();
    for (const char* name : {"normal.png", "pressed.png"}) {
        Image* image = Image::create();
        ASSERT_TRUE(image->initWithSize(64, 32));
        ASSERT_TRUE(image->saveToFile((folder / name).string()));
    }
    Receiver receiver;
    MenuItemImage* item =
        MenuItemImage::create((folder / "normal.png").string(), (folder / "pressed.png").string(),
                              &receiver, &Receiver::onPress);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(64, 32));
    EXPECT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    scene_->addChild(Menu::create(item));
    tap(centre_ + Point(30, 15));
    EXPECT_EQ(receiver.senders.size(), 1u);

    // A missing normal image makes create return null instead of an item with nothing to show.
    EXPECT_EQ(MenuItemImage::create((folder / "absent.png").string(), ""), nullptr);
}

}  // namespace
