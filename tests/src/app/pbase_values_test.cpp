/*
 * Covers three small services of a page: comparing the boxes of two nodes, telling which pet tags
 * are boys, and storing the chosen pet and the visited house. The box test builds small node trees
 * whose world places are easy to work out, and the storage test reads the settings file directly
 * and then again through a page after a relaunch.
 */
#include "PBaseTestKit.h"
#include "engine/Node.h"
#include "engine/UserDefault.h"

namespace {

class PBaseValuesTest : public PBaseTest {};

// With the anchor at (0, 0) the given position is the box's lower left corner, so x and width give
// the edges directly: 100 and 200 span 100 to 300. The parent owns the node after addChild.
engine::Node* box(engine::Node* parent, float x, float y, float width, float height) {
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(engine::Point(0, 0));
    node->setContentSize(engine::Size(width, height));
    node->setPosition(x, y);
    parent->addChild(node);
    return node;
}

TEST_F(PBaseValuesTest, NodesMeetOrContainEachOtherByTheirWorldBoxes) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    engine::Node* root = engine::Node::create();
    page->addChild(root);
    engine::Node* big = box(root, 100, 100, 200, 200);
    // Inside big as drawn, though its own numbers lie outside it.
    engine::Node* scaled = engine::Node::create();
    scaled->setAnchorPoint(engine::Point(0, 0));
    scaled->setScale(0.5f);
    root->addChild(scaled);
    // Halved by its parent, the box spans 150 to 200 both ways, inside the 100 to 300 of big.
    engine::Node* shrunk = box(scaled, 300, 300, 100, 100);
    // Its own numbers lie inside big, but its parent moves it away.
    engine::Node* moved = engine::Node::create();
    moved->setPosition(1000, 0);
    root->addChild(moved);
    // Moved by 1000, the box spans 1150 to 1160 across, far right of big.
    engine::Node* away = box(moved, 150, 150, 10, 10);

    struct Case {
        const char* name;
        engine::Node* a;
        engine::Node* b;
        bool meets;
        bool inside;
    };
    // Containment is directional, the first node in the second, so "around" meets but isn't
    // inside. Shared edges still count as inside, even when the two boxes are equal.
    const Case cases[] = {
        {"no first node", nullptr, big, false, false},
        {"no second node", big, nullptr, false, false},
        {"apart", box(root, 400, 100, 50, 50), big, false, false},
        {"overlapping", box(root, 250, 250, 100, 100), big, true, false},
        {"inside", box(root, 150, 150, 20, 20), big, true, true},
        {"the same box", box(root, 100, 100, 200, 200), big, true, true},
        {"inside, touching an edge", box(root, 100, 120, 50, 50), big, true, true},
        {"around", big, box(root, 150, 150, 20, 20), true, false},
        {"scaled into it", shrunk, big, true, true},
        {"moved out of it", away, big, false, false},
    };
    for (const Case& c : cases) {
        // The last argument picks the question: false asks whether the boxes meet, true whether
        // the first lies wholly in the second.
        EXPECT_EQ(page->isNodeInNode(c.a, c.b, false), c.meets) << c.name;
        EXPECT_EQ(page->isNodeInNode(c.a, c.b, true), c.inside) << c.name;
    }
}

TEST_F(PBaseValuesTest, PetTagsFourToSixAreTheBoys) {
    // Runs past both ends of the range, including a negative tag.
    for (int tag = -1; tag <= 8; ++tag)
        EXPECT_EQ(PBase::isBoyPet(tag), tag >= 4 && tag <= 6) << tag;
}

TEST_F(PBaseValuesTest, TheChosenPetAndTheVisitedHouseSurviveARestart) {
    TestPage* page = startPage(1004);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getProtagonistPetTag(), 1);
    EXPECT_EQ(page->getFriendHouseTag(), 0);
    page->setProtagonistPetTag(5);
    page->saveFriendHouseTag(3);
    // Written to the file at once.
    engine::UserDefault stored(sandbox_.settingsFile());
    EXPECT_EQ(stored.getIntegerForKey("PetTag", -1), 5);
    EXPECT_EQ(stored.getIntegerForKey("houseTag", -1), 3);

    relaunch();
    // The page from before the relaunch must not be used any more, so the pointer is set anew; a
    // different page reads the values back.
    page = startPage(1003);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getProtagonistPetTag(), 5);
    EXPECT_EQ(page->getFriendHouseTag(), 3);
}

}  // namespace
