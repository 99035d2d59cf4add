/*
 * Pins the string helpers that build numbered file names, swap name suffixes and take paths apart,
 * working on text alone without touching the disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/ZyUtils.h"

namespace {

// The digit count is a minimum: with two digits 7 becomes 07, while 123 is kept whole.
TEST(FileNames, NumberedNamesArePaddedToTheDigitsGiven) {
    EXPECT_EQ(ZyUtils::createFileName("pet/a", 7, 2), "pet/a07.png");
    EXPECT_EQ(ZyUtils::createFileName("pet/a", 123, 2), "pet/a123.png");
    EXPECT_EQ(ZyUtils::createFileName("song", 3, 3, ".mp3"), "song003.mp3");
    EXPECT_EQ(ZyUtils::createFileNameSuffix("b", 3, 12, 2), "b03-12.png");
    EXPECT_EQ(ZyUtils::stringAddInt("box", 5, 3), "box005");
    std::string key = "house";
    // This overload writes its result into the string passed in.
    ZyUtils::stringAddInt(key, 8, 2);
    EXPECT_EQ(key, "house08");
}

TEST(FileNames, AFileListCountsUpFromItsStart) {
    // After the name come the count, the first number and the digits. The caller owns the list and
    // hands it back to deleteFileList with the same count.
    char** list = ZyUtils::createFileList("c", 3, 1, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list[0], "c1.png");
    EXPECT_STREQ(list[1], "c2.png");
    EXPECT_STREQ(list[2], "c3.png");
    ZyUtils::deleteFileList(list, 3);
    char** padded = ZyUtils::createFileList("frames/f", 2, 9, 2);
    EXPECT_STREQ(padded[0], "frames/f09.png");
    EXPECT_STREQ(padded[1], "frames/f10.png");
    ZyUtils::deleteFileList(padded, 2);
}

TEST(FileNames, SuffixesAreRemovedAndAddedBeforeTheExtension) {
    struct Case {
        const char* name;
        const char* suffix;
        const char* removed;
        const char* added;
    };
    // The folder part is not searched, and removal cuts everything from the suffix to the
    // extension, so hat_s_1.png becomes hat.png. A name without an extension comes back unchanged.
    for (const Case& c : {
             Case{"a_s.png", "_s", "a.png", "a_s.png"},
             Case{"a.png", "_s", "a.png", "a_s.png"},
             Case{"dir_s/a.png", "_s", "dir_s/a.png", "dir_s/a_s.png"},
             Case{"pet/hat_s_1.png", "_s", "pet/hat.png", "pet/hat_s.png"},
             Case{"noext_s", "_s", "noext_s", "noext_s"},
         }) {
        EXPECT_EQ(ZyUtils::removeFileSuffix(c.name, c.suffix), c.removed) << c.name;
        EXPECT_EQ(ZyUtils::addFileSuffix(c.name, c.suffix), c.added) << c.name;
    }
    EXPECT_EQ(ZyUtils::addFileSuffix("cup.png", "_", 2), "cup_2.png");
    // Adding first cuts the name at an existing suffix, so _3 replaces _2 and the result is not
    // cup_2_3.png.
    EXPECT_EQ(ZyUtils::addFileSuffix(ZyUtils::addFileSuffix("cup.png", "_", 2), "_", 3),
              "cup_3.png");
}

TEST(FileNames, PathsSplitAtTheLastSlash) {
    EXPECT_EQ(ZyUtils::getFilePath("game/json/street.json"), "game/json/");
    EXPECT_EQ(ZyUtils::getFilePath("street.json"), "");
    EXPECT_EQ(ZyUtils::getFileName("game/json/street.json"), "street.json");
    EXPECT_EQ(ZyUtils::getFileName("street.json"), "street.json");
    // The number has to stand between a slash and an extension; if either is lacking, the answer
    // is -1.
    EXPECT_EQ(ZyUtils::getFileNameNo("sound/12.mp3"), 12);
    EXPECT_EQ(ZyUtils::getFileNameNo("12.mp3"), -1);
    EXPECT_EQ(ZyUtils::getFileNameNo("sound/12"), -1);
}

}  // namespace
