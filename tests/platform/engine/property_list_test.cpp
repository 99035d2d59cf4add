/*
 * Checks that property lists survive reading and writing, and that a Value converts and compares
 * as its callers expect. The fixture diverts the engine's log and keeps the error messages, so a
 * test can judge both the value returned and the complaints made on the way. Most tests pass text
 * straight to the reader; the one about files first writes them to a temporary folder that is made
 * on first use and removed afterwards. The accessor tests at the end need neither log nor folder
 * and use no fixture.
 */
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class PropertyListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink writes into this fixture's own list, so it must not outlive the fixture;
        // TearDown takes it out again. Messages below error level are dropped, so warnings never
        // affect the counts.
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    void TearDown() override {
        setLogSink(nullptr);
        if (!folder.empty()) {
            std::error_code error;
            // With an error code passed in, a failed removal does not throw, so a leftover folder
            // cannot fail a test that has passed.
            fs::remove_all(folder, error);
        }
    }

    // The length travels separately from the pointer, so the empty string among the malformed
    // inputs arrives as zero bytes.
    static Value read(const std::string& text) {
        return readPropertyList(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    // Returns the full path of the new file. The folder is created by the first call and shared by
    // later ones, so files written in one test lie side by side.
    std::string writeFile(const std::string& name, const std::string& contents) {
        if (folder.empty()) {
            std::string pattern = (fs::temp_directory_path() / "plist_test_XXXXXX").string();
            // mkdtemp replaces the six X characters in place, which is why the pattern is a
            // writable string and holds the real folder name afterwards.
            EXPECT_NE(mkdtemp(pattern.data()), nullptr);
            folder = pattern;
        }
        const std::string path = folder + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is returned. Binary mode keeps line ends as given.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    std::vector<std::string> errors;
    std::string folder;
};

TEST_F(PropertyListTest, ReadsEveryElementType) {
    const Value root = read(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>name</key><string>Snow &amp; ice &lt;3</string>
    <key>count</key><integer>-42</integer>
    <key>big</key><integer>9007199254740993</integer>
    <key>ratio</key><real>0.25</real>
    <key>exp</key><real>-1.5e3</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>blob</key><data>
        AAEC
        /w==
    </data>
    <key>when</key><date>2013-05-01T12:00:00Z</date>
    <key>blank</key><string>   </string>
    <key>empty</key><string/>
    <key>raw</key><string><![CDATA[a<b]]></string>
    <key>list</key>
    <array>
        <integer>1</integer>
        <dict><key>inner</key><string>x</string></dict>
        <array/>
    </array>
</dict>
</plist>)");

    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(root.isMap());
    const ValueMap& map = root.asValueMap();
    EXPECT_EQ(valueForKey(map, "name"), Value("Snow & ice <3"));
    EXPECT_EQ(valueForKey(map, "count"), Value(-42));
    // This number is 2^53 + 1, which a double cannot hold; it would come back as 9007199254740992
    // if integers were read through floating point.
    EXPECT_EQ(valueForKey(map, "big").asInt64(), 9007199254740993LL);
    EXPECT_EQ(valueForKey(map, "ratio"), Value(0.25));
    EXPECT_EQ(valueForKey(map, "exp"), Value(-1500.0));
    EXPECT_EQ(valueForKey(map, "on"), Value(true));
    EXPECT_EQ(valueForKey(map, "off"), Value(false));
    // The base64 text is split over two indented lines, so white space inside it must be skipped:
    // AAEC gives 0, 1, 2 and /w== gives 255.
    EXPECT_EQ(valueForKey(map, "blob"), Value(ValueBytes{0, 1, 2, 255}));
    // Dates have no type of their own in Value; the text is kept as a string.
    EXPECT_EQ(valueForKey(map, "when"), Value("2013-05-01T12:00:00Z"));
    // White space between elements is ignored, but inside a string element it is content and must
    // survive.
    EXPECT_EQ(valueForKey(map, "blank"), Value("   "));
    EXPECT_EQ(valueForKey(map, "empty"), Value(""));
    EXPECT_EQ(valueForKey(map, "raw"), Value("a<b"));
    const ValueVector& list = valueForKey(map, "list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(valueForKey(list[1].asValueMap(), "inner"), Value("x"));
    EXPECT_EQ(list[2], Value(ValueVector{}));
    EXPECT_TRUE(valueForKey(map, "absent").isNull());
}

TEST_F(PropertyListTest, MalformedInputGivesNullAndOneErrorLine) {
    // Each input breaks one rule: no document, an unclosed element, a key without a value or a
    // value without a key, bad scalar text, an unknown element, two roots, or loose text in an
    // array. The last hides its unknown element three containers deep, so the failure has to pass
    // up through every level without being logged again.
    const std::vector<std::string> inputs = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><integer>12abc</integer></plist>",
        "<plist><integer></integer></plist>",
        "<plist><real>fast</real></plist>",
        "<plist><data>!!!!</data></plist>",
        "<plist><colour>red</colour></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist><array>loose<integer>1</integer></array></plist>",
        "<plist><dict><key>deep</key><array><array><foo/></array></array></dict></plist>",
    };
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        // The list grows across the loop, so it is emptied to make the count below belong to this
        // input alone.
        errors.clear();
        EXPECT_TRUE(read(input).isNull());
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(PropertyListTest, WrittenTextReadsBackEqual) {
    ValueVector allBytes;
    ValueBytes every(256);
    for (int i = 0; i < 256; ++i)
        every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // The values sit at the edges of what the text form can carry: characters that need escaping,
    // control characters, both ends of the 64-bit range, and reals such as 1.0 / 3 that need all
    // their digits. Byte arrays of length 1, 2 and 3 end in two, one and no base64 padding signs.
    const Value original(ValueMap{
        {"strings", ValueVector{"", "   ", "<&>\"'", "line\r\nbreak\ttab", "\x01\x1f",
                                "caf\xc3\xa9", " padded "}},
        {"integers", ValueVector{0, -1, std::numeric_limits<std::int64_t>::max(),
                                 std::numeric_limits<std::int64_t>::min()}},
        {"reals",
         ValueVector{0.1, 2.0, -1e-300, 1e300, std::numeric_limits<double>::infinity(), 1.0 / 3}},
        {"bools", ValueVector{true, false}},
        {"bytes",
         ValueVector{ValueBytes{}, ValueBytes{7}, ValueBytes{7, 8}, ValueBytes{7, 8, 9}, every}},
        {"empties", ValueVector{ValueVector{}, ValueMap{}}},
        {"nested", ValueMap{{"a & b", ValueMap{{"deeper", ValueVector{ValueMap{{"x", 1}}}}}}}},
    });

    const std::string text = writePropertyList(original);
    const Value copy = read(text);

    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(copy, original) << text;
    // A whole-number real stays a real.
    EXPECT_TRUE(valueForKey(copy.asValueMap(), "reals").asValueVector()[1].isDouble());
}

TEST_F(PropertyListTest, NullsHaveNoPropertyListForm) {
    const Value original(ValueMap{{"gone", Value()}, {"list", ValueVector{Value(), 1}}});
    const Value copy = read(writePropertyList(original));
    // A null under a key vanishes together with its key, while a null in an array becomes an empty
    // string, so that the elements after it keep their positions.
    EXPECT_EQ(copy, Value(ValueMap{{"list", ValueVector{"", 1}}}));
    EXPECT_TRUE(read(writePropertyList(Value())).isNull());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropertyListTest, FileReadingFallsBackToAnEmptyMapNamingTheFile) {
    const std::string good =
        writeFile("good.plist", writePropertyList(Value(ValueMap{{"speed", 3}})));
    const std::string broken = writeFile("broken.plist", "<plist><dict><key>a</key>");
    const std::string array = writeFile("array.plist", writePropertyList(Value(ValueVector{1})));
    // The folder name is set by the first writeFile call, so this path must be built after it. The
    // folder exists but the file does not.
    const std::string missing = folder + "/missing.plist";

    EXPECT_EQ(readPropertyListFile(good), (ValueMap{{"speed", 3}}));
    EXPECT_TRUE(errors.empty());

    // The array file is well formed, but its root is not a map, so it must be refused just like
    // the broken and the missing one.
    for (const std::string& path : {broken, array, missing}) {
        SCOPED_TRACE(path);
        errors.clear();
        EXPECT_TRUE(readPropertyListFile(path).empty());
        ASSERT_FALSE(errors.empty());
        // Only the last message has to name the file, which leaves room for earlier ones that
        // describe the parse error itself.
        EXPECT_NE(errors.back().find(path), std::string::npos) << errors.back();
    }
}

TEST(ValueTest, ScalarAccessorsConvertLeniently) {
    struct Case {
        Value value;
        bool asBool;
        int asInt;
        double asDouble;
        std::string asString;
    };
    // Conversion to int cuts towards zero, so -2.75 gives -2, and 1e30 is held at the largest int.
    // Truth follows the number, not its int form: 0.1 is true though asInt gives 0. Strings are
    // parsed with surrounding blanks allowed, and text that is neither a number nor a truth word
    // counts as zero and false. Bytes and arrays convert to nothing even when they have contents.
    const std::vector<Case> cases = {
        {Value(), false, 0, 0, ""},
        {Value(true), true, 1, 1, "true"},
        {Value(false), false, 0, 0, "false"},
        {Value(12), true, 12, 12, "12"},
        {Value(0), false, 0, 0, "0"},
        {Value(2.75), true, 2, 2.75, "2.75"},
        {Value(-2.75), true, -2, -2.75, "-2.75"},
        {Value(0.1), true, 0, 0.1, "0.1"},
        {Value("12"), true, 12, 12, "12"},
        {Value(" +7 "), true, 7, 7, " +7 "},
        {Value("1.5"), true, 1, 1.5, "1.5"},
        {Value("true"), true, 1, 1, "true"},
        {Value("YES"), true, 1, 1, "YES"},
        {Value("false"), false, 0, 0, "false"},
        {Value("0"), false, 0, 0, "0"},
        {Value("1"), true, 1, 1, "1"},
        {Value("snow"), false, 0, 0, "snow"},
        {Value(1e30), true, std::numeric_limits<int>::max(), 1e30, "1e+30"},
        {Value(ValueBytes{1}), false, 0, 0, ""},
        {Value(ValueVector{1}), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(c.value.asFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(ValueTest, ContainerAccessorsOfOtherTypesAreEmpty) {
    const Value number(3);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asBytes().empty());
    EXPECT_TRUE(number.isInteger() && number.isNumber() && !number.isString());
    // Equality includes the type, which is what lets the round-trip test above notice an integer
    // that comes back as a real.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
}

}  // namespace
}  // namespace engine
