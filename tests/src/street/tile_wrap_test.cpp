/*
 * Checks one step of a pair of equally wide tiles that scroll sideways as an endless strip. Each
 * table row places two nodes, makes a single moveTilePair call and compares both x positions, so
 * the rows do not depend on one another. A last test covers a pair with one tile absent.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "street/StreetScene.h"

namespace {

struct WrapCase {
    const char* name;
    float width;
    float firstX;
    float secondX;
    float step;
    bool left;
    float firstAfter;
    float secondAfter;
};

class TileWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TileWrapTest, ATileLeavingOneEndComesBackAtTheOtherBesideItsPartner) {
    const WrapCase& c = GetParam();
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    first->setContentSize(engine::Size(c.width, 768));
    second->setContentSize(engine::Size(c.width, 768));
    first->setPosition(c.firstX, -5);
    second->setPosition(c.secondX, -5);

    StreetScene::moveTilePair({first, second}, c.step, c.left);

    EXPECT_FLOAT_EQ(first->getPositionX(), c.firstAfter);
    EXPECT_FLOAT_EQ(second->getPositionX(), c.secondAfter);
    EXPECT_FLOAT_EQ(first->getPositionY(), -5);
}

// A tile leaves once its stepped x passes plus or minus its width, and then both tiles are put at
// fixed places, so no overshoot is kept. In FirstLeavesLeft, -3740 - 10 = -3750 lies beyond -3747:
// the first goes to 3747 and the second to 0, not to 7 - 10 = -3.
INSTANTIATE_TEST_SUITE_P(
    Street, TileWrapTest,
    ::testing::Values(WrapCase{"LeftStep", 3747, 0, 3747, 10, true, -10, 3737},
                      WrapCase{"FirstLeavesLeft", 3747, -3740, 7, 10, true, 3747, 0},
                      WrapCase{"SecondLeavesLeft", 3747, 3740, -3740, 10, true, 0, 3747},
                      // Reaching the bound exactly is not leaving.
                      WrapCase{"FirstOnTheLeftBound", 3747, -3737, 10, 10, true, -3747, 0},
                      WrapCase{"RightStep", 3747, -3747, 0, 10, false, -3737, 10},
                      WrapCase{"FirstLeavesRight", 3747, 3740, 0, 10, false, -3747, 0},
                      WrapCase{"SecondLeavesRight", 3747, -3740, 3740, 10, false, 0, -3747},
                      WrapCase{"BackTilesLeft", 2000, -1990, 10, 20, true, 2000, 0},
                      WrapCase{"BackTilesRight", 2000, 0, 1995, 10, false, 0, -2000}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// With a null partner, even the tile that exists must not take the step of 10.
TEST(TileWrap, APairMissingATileStaysPut) {
    engine::Node* first = engine::Node::create();
    first->setContentSize(engine::Size(3747, 768));
    StreetScene::moveTilePair({first, nullptr}, 10, true);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
}

}  // namespace
