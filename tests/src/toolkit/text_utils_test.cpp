/*
 * Fixes the exact results of the toolkit's string and list helpers, above all at the edges: empty
 * input, repeated separators, malformed numbers and a list copied onto itself. The helpers are
 * called directly and need no engine set-up. Several write into an argument passed by the caller,
 * so the tests also check what was in it before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/ZyUtils.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(TextUtils, SplitTreatsRunsOfSeparatorsAsOneAndDropsATrailingPiece) {
    struct Case {
        const char* text;
        const char* delimiters;
        Pieces pieces;
    };
    for (const Case& c : {
             // A leading separator still yields an empty first piece, whereas the double comma
             // counts once and the final one adds nothing.
             Case{",a,,b,", ",", {"", "a", "b"}},
             Case{"a b\tc", " \t", {"a", "b", "c"}},
             Case{"abc", ",", {"abc"}},
             Case{"a,,", ",", {"a"}},
         }) {
        Pieces out;
        ZyUtils::split(c.text, c.delimiters, out);
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(TextUtils, PositionsColoursAndIntegerListsAreParsed) {
    float x = 0;
    float y = 0;
    ZyUtils::parsePositionCString("{12.5,-3}", x, y);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, -3.0f);
    // One number is not a position, so x and y keep their earlier values.
    ZyUtils::parsePositionString("{7}", x, y);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_FLOAT_EQ(y, -3.0f);

    const engine::Color3B colour = ZyUtils::parseColorString("255|300|7");
    // A channel holds eight bits, so 300 wraps to 300 - 256 = 44.
    EXPECT_EQ(colour, (engine::Color3B{255, 44, 7}));
    EXPECT_EQ(ZyUtils::parseColorString("1|2"), engine::Color3B::black());

    std::vector<int> numbers = {9};
    // Parsed numbers are appended, so the 9 stays in front.
    ZyUtils::parseIntString("0,3,12", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{9, 0, 3, 12}));
    ZyUtils::parseIntString("", numbers);
    EXPECT_EQ(numbers.size(), 4u);
}

TEST(TextUtils, StartAndEndAreJudgedByTheFirstOccurrence) {
    EXPECT_TRUE(ZyUtils::startWith(std::string("iPhone5"), std::string("iPhone")));
    EXPECT_FALSE(ZyUtils::startWith("an iPhone", "iPhone"));
    EXPECT_TRUE(ZyUtils::endWith("shot.png", ".png"));
    // The first ".png" starts at index 1 and not at the end, so the answer is false despite the
    // suffix.
    EXPECT_FALSE(ZyUtils::endWith(std::string("a.png.png"), std::string(".png")));
    EXPECT_FALSE(ZyUtils::endWith("png", ".png"));
    EXPECT_TRUE(ZyUtils::equals("a", "a"));
    EXPECT_FALSE(ZyUtils::equals(std::string("a"), std::string("A")));
}

TEST(TextUtils, ReplaceChangesTheFirstOccurrenceAndReplaceAllEveryOne) {
    std::string text = "a-b-c";
    EXPECT_TRUE(ZyUtils::replace(text, "-", "+"));
    EXPECT_EQ(text, "a+b-c");
    EXPECT_FALSE(ZyUtils::replace(text, "x", "y"));
    EXPECT_EQ(ZyUtils::replace("a-b", "-", "--"), "a--b");
    std::string all = "a-b-c";
    // The replacement contains the pattern, so the search must go on behind the inserted text or
    // it would never finish.
    ZyUtils::replaceAll(all, "-", "--");
    EXPECT_EQ(all, "a--b--c");
    ZyUtils::replaceAll(all, "", "x");
    EXPECT_EQ(all, "a--b--c");
}

TEST(TextUtils, ListsAreCopiedInFrontOrBehind) {
    std::vector<std::string> list = {"c"};
    ZyUtils::vectorCopy({"a", "b"}, list, false);
    EXPECT_EQ(list, (Pieces{"a", "b", "c"}));
    // Source and target are the same list, so the copy must survive the list growing while it is
    // read.
    ZyUtils::vectorCopy(list, list, true);
    EXPECT_EQ(list, (Pieces{"a", "b", "c", "a", "b", "c"}));
    const char* array[] = {"x", "y"};
    Pieces fromArray;
    ZyUtils::arrayToVector(array, 2, fromArray);
    EXPECT_EQ(fromArray, (Pieces{"x", "y"}));
    const char* back[2] = {};
    ZyUtils::vectorToArray(fromArray, back);
    EXPECT_STREQ(back[1], "y");
}

}  // namespace
