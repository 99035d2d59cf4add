/*
 * Pins down how the JSON reader behaves, from well-formed trees to broken text, along with its
 * look-ups, allocation hooks and file reading. Texts go through Json_create, and the tests then
 * follow the links of the nodes or ask the getters. The error position is a pointer into the
 * caller's own text and is shared state that the next parse clears, so a test keeps its text alive
 * and reads the position before parsing again. The allocation and file fixtures swap in counting
 * hooks for the whole process and take them out afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "engine/FileUtils.h"
#include "layout/MqFile.h"
#include "layout/MqJson.h"
#include "layout/MqMemory.h"

namespace {

using mq::Json;
using JsonPtr = std::unique_ptr<Json, decltype(&mq::Json_dispose)>;

// Disposing of the root frees the whole tree. The tree keeps its own copies of keys and strings,
// so the text may be a temporary; a test that compares Json_getError must hold the text in a
// variable.
JsonPtr parse(const std::string& text) {
    return JsonPtr(mq::Json_create(text.c_str()), &mq::Json_dispose);
}

std::string repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// ---- structure and values -------------------------------------------------

TEST(JsonReader, ATreeLinksSiblingsBothWaysAndKeysOnlyObjectMembers) {
    JsonPtr root = parse(R"({"list": [1, "two", null], "empty": [], "obj": {}})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->type, mq::Json_Object);
    EXPECT_EQ(root->key, nullptr);
    EXPECT_EQ(root->prevSibling, nullptr);
    EXPECT_EQ(root->nextSibling, nullptr);

    // Children hang off firstChild and are chained through nextSibling. Members carry a key, array
    // elements have a null one, and both ends of a chain are null.
    Json* list = root->firstChild;
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->key, "list");
    EXPECT_EQ(list->type, mq::Json_Array);
    EXPECT_EQ(list->stringValue, nullptr);
    Json* empty = list->nextSibling;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->prevSibling, list);
    EXPECT_STREQ(empty->key, "empty");
    EXPECT_EQ(empty->firstChild, nullptr);
    Json* obj = empty->nextSibling;
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->type, mq::Json_Object);
    EXPECT_EQ(obj->firstChild, nullptr);
    EXPECT_EQ(obj->nextSibling, nullptr);

    Json* one = list->firstChild;
    ASSERT_NE(one, nullptr);
    Json* two = one->nextSibling;
    ASSERT_NE(two, nullptr);
    Json* none = two->nextSibling;
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(one->prevSibling, nullptr);
    EXPECT_EQ(two->prevSibling, one);
    EXPECT_EQ(none->prevSibling, two);
    EXPECT_EQ(none->nextSibling, nullptr);
    for (Json* element : {one, two, none}) {
        EXPECT_EQ(element->key, nullptr);
        EXPECT_EQ(element->firstChild, nullptr);
    }
    EXPECT_EQ(one->type, mq::Json_Number);
    EXPECT_EQ(two->type, mq::Json_String);
    EXPECT_STREQ(two->stringValue, "two");
    EXPECT_EQ(none->type, mq::Json_NULL);
}

TEST(JsonReader, LiteralsAreMatchedByTheirLettersAlone) {
    struct Case {
        const char* text;
        std::int32_t type;
        std::int32_t intValue;
    };
    // Just the letters of the literal are compared, so "nullx" and "true1" parse as well; what
    // follows them is leftover text, which is ignored at the top level.
    for (const Case& c : {
             Case{"true", mq::Json_True, 1},
             Case{"false", mq::Json_False, 0},
             Case{"null", mq::Json_NULL, 0},
             Case{"nullx", mq::Json_NULL, 0},
             Case{"true1", mq::Json_True, 1},
             Case{"  \n\tfalse", mq::Json_False, 0},
         }) {
        JsonPtr node = parse(c.text);
        ASSERT_TRUE(node) << c.text;
        EXPECT_EQ(node->type, c.type) << c.text;
        EXPECT_EQ(node->intValue, c.intValue) << c.text;
        EXPECT_EQ(node->floatValue, 0.0f) << c.text;
        EXPECT_EQ(node->stringValue, nullptr) << c.text;
    }
}

TEST(JsonReader, NumbersAccumulateInSinglePrecisionAndTruncateTowardZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
    const std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* text;
        float floatValue;
        std::int32_t intValue;
    };
    // An exponent without digits counts as 0, so "1e" is 1. A dot with no digit after it is not
    // part of the number, and leading zeros or a missing digit before the dot are accepted.
    // "25e-1" gives 2.5 and truncates to 2. Exponents too long for an int must still end in
    // infinity or zero and not wrap round.
    for (const Case& c : {
             Case{"0", 0.0f, 0},
             Case{"-0", 0.0f, 0},
             Case{"42", 42.0f, 42},
             Case{"-17", -17.0f, -17},
             Case{"2.9", 2.9f, 2},
             Case{"-2.9", -2.9f, -2},
             Case{"0.1", 0.1f, 0},
             Case{"1.5e2", 150.0f, 150},
             Case{"1E+2", 100.0f, 100},
             Case{"25e-1", 2.5f, 2},
             Case{"-.5", -0.5f, 0},
             Case{"0123", 123.0f, 123},
             Case{"1e", 1.0f, 1},
             Case{"3.", 3.0f, 3},
             Case{"7.x", 7.0f, 7},
             // 2^24 + 1 has no float: the digits themselves are summed as floats.
             Case{"16777217", 16777216.0f, 16777216},
             // Out of the int range the truncation saturates.
             Case{"3e9", 3e9f, intMax},
             Case{"-3e9", -3e9f, intMin},
             Case{"1e39", inf, intMax},
             Case{"-1e39", -inf, intMin},
             Case{"1e99999999999999999999", inf, intMax},
             Case{"1e-99999999999999999999", 0.0f, 0},
         }) {
        JsonPtr node = parse(c.text);
        ASSERT_TRUE(node) << c.text;
        EXPECT_EQ(node->type, mq::Json_Number) << c.text;
        // This comparison treats 0 and -0 as equal, so the "-0" case does not settle the sign of
        // the zero.
        EXPECT_FLOAT_EQ(node->floatValue, c.floatValue) << c.text;
        EXPECT_EQ(node->intValue, c.intValue) << c.text;
    }
}

TEST(JsonReader, ANumberTooLargeForItsDigitsBecomesNotANumberAndZeroAsInt) {
    // Fifty nines exceed the largest float, about 3.4e38, and sum to infinity. A scale of 100
    // decimal places is beyond float range too, so combining the two yields no number, although
    // the value written is near 1e-50.
    JsonPtr node = parse(repeat("9", 50) + "e-100");
    ASSERT_TRUE(node);
    EXPECT_TRUE(std::isnan(node->floatValue));
    EXPECT_EQ(node->intValue, 0);
}

TEST(JsonReader, ADotWithoutADigitEndsTheNumberBeforeIt) {
    // The number ends after the 3 at offset 1, and the array then finds a dot at offset 2 where it
    // wants a comma or a bracket. At the top level the same "3." passes, as the dot is leftover
    // text there.
    const std::string text = "[3.]";
    EXPECT_FALSE(parse(text));
    EXPECT_EQ(mq::Json_getError(), text.c_str() + 2);
}

// ---- strings ----------------------------------------------------------------

TEST(JsonReader, EscapesDecodeToTheirBytes) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    for (const Case& c : {
             Case{R"("plain")", "plain"},
             Case{R"("")", ""},
             Case{R"("a\"b\\c\/d")", "a\"b\\c/d"},
             Case{R"("\b\f\n\r\t")", "\b\f\n\r\t"},
             Case{R"("\q\'")", "q'"},
             Case{R"("\u0041")", "A"},
             Case{R"("\u00e9")", "\xC3\xA9"},
             Case{R"("\u00E9")", "\xC3\xA9"},
             Case{R"("\u07FF")", "\xDF\xBF"},
             Case{R"("\u20AC")", "\xE2\x82\xAC"},
             Case{R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
             Case{R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
             // Code points that cannot stand alone are dropped with their digits.
             Case{R"("a\u0000b")", "ab"},
             Case{R"("a\uDE00b")", "ab"},
             Case{R"("a\uD83Db")", "ab"},
             Case{R"("a\uD83D\nb")", "a\nb"},
             Case{R"("a\uD83D\u0041b")", "ab"},
             Case{"\"\\u00e9\xC3\xA9\"", "\xC3\xA9\xC3\xA9"},
         }) {
        JsonPtr node = parse(c.text);
        ASSERT_TRUE(node) << c.text;
        EXPECT_EQ(node->type, mq::Json_String) << c.text;
        ASSERT_NE(node->stringValue, nullptr) << c.text;
        EXPECT_EQ(std::string(node->stringValue), c.bytes) << c.text;
    }
}

// A string may end with the text in the middle of an escape: nothing is read
// past the text's terminating zero (the asan build checks this).
TEST(JsonReader, AnUnclosedStringEndsWithTheTextEvenInsideAnEscape) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    for (const Case& c : {
             Case{R"("abc)", "abc"},
             Case{R"("ab\)", "ab"},
             Case{R"("ab\u)", "ab"},
             Case{R"("ab\u4)", "ab\x04"},
             Case{R"("ab\u41)", "abA"},
             Case{R"("ab\uD83D\)", "ab"},
             Case{R"("ab\uD83D\u)", "ab"},
             Case{R"("ab\uD83D\uDE)", "ab"},
         }) {
        // Exact-size buffers, so that a read past the zero is out of bounds.
        const std::string text = c.text;
        const std::vector<char> top(text.c_str(), text.c_str() + text.size() + 1);
        JsonPtr string(mq::Json_create(top.data()), &mq::Json_dispose);
        ASSERT_TRUE(string) << c.text;
        EXPECT_EQ(std::string(string->stringValue), c.bytes) << c.text;

        // At the top level the unclosed string is accepted, but inside an array the closing
        // bracket is then missing. The parse fails at the terminating zero, at offset
        // array.size().
        const std::string array = "[" + text;
        const std::vector<char> inArray(array.c_str(), array.c_str() + array.size() + 1);
        EXPECT_EQ(mq::Json_create(inArray.data()), nullptr) << c.text;
        EXPECT_EQ(mq::Json_getError(), inArray.data() + array.size()) << c.text;
    }
}

// A short \u escape still takes four bytes, a quote among them included; the
// string then ends at the next quote and never writes past its buffer.
TEST(JsonReader, AShortUnicodeEscapeTakesFourBytesWithoutOverrunningTheString) {
    JsonPtr root = parse(R"(["\u1"abcdefghijkl", 5])");
    ASSERT_TRUE(root);
    ASSERT_NE(root->firstChild, nullptr);
    // The literal is split because c, d, e and f are hex digits and would otherwise be read as
    // part of \x01.
    EXPECT_EQ(std::string(root->firstChild->stringValue),
              "\x01"
              "cdefghijkl");
    // Finding 5 as the second element shows that reading went on right after the string's real
    // closing quote.
    EXPECT_EQ(mq::Json_getItemAt(root.get(), 1)->intValue, 5);
}

// ---- malformed input --------------------------------------------------------

TEST(JsonReader, MalformedTextFailsAtTheOffendingByte) {
    struct Case {
        const char* text;
        std::size_t errorAt;
    };
    // The position is where the reader got stuck, after skipping white space: "[1 2]" fails at the
    // 2, offset 3. A broken literal such as "nul" is reported at its first letter. Text that ends
    // too early is reported at its terminating zero, so "[" gives offset 1.
    for (const Case& c : {
             Case{"", 0},           Case{"   ", 3},       Case{"@", 0},
             Case{"nul", 0},        Case{"True", 0},      Case{"+1", 0},
             Case{"[1,]", 3},       Case{"[1 2]", 3},     Case{"[1}", 2},
             Case{"[", 1},          Case{"[1,", 3},       Case{R"(["abc)", 5},
             Case{R"({"a" 1})", 5}, Case{R"({a:1})", 1},  Case{R"({"a":1,})", 7},
             Case{R"({"a":})", 5},  Case{R"({"a":1)", 6}, Case{R"({"a":1]})", 6},
             Case{R"({"a)", 3},     Case{"[\x7f]", 1},
         }) {
        // The text is held in a local string so that the error pointer and the expected pointer
        // refer to the same buffer.
        const std::string text = c.text;
        EXPECT_FALSE(parse(text)) << c.text;
        EXPECT_EQ(mq::Json_getError(), text.c_str() + c.errorAt) << c.text;
    }
}

TEST(JsonReader, EachParseClearsTheErrorFirst) {
    const std::string bad = "[1,]";
    EXPECT_FALSE(parse(bad));
    EXPECT_NE(mq::Json_getError(), nullptr);
    EXPECT_TRUE(parse("[1]"));
    EXPECT_EQ(mq::Json_getError(), nullptr);
    EXPECT_FALSE(parse(bad));
    // A null text fails too, yet it clears the old error and sets none, so a null result does not
    // always come with a position.
    EXPECT_EQ(mq::Json_create(nullptr), nullptr);
    EXPECT_EQ(mq::Json_getError(), nullptr);
}

TEST(JsonReader, TextAfterTheTopLevelValueIsIgnored) {
    // Reading stops after the first complete value. Success therefore does not prove that the
    // whole text is valid JSON.
    for (const char* text : {"{} trailing", "1 2", "[1]]", R"("a" "b")", "null,"}) {
        EXPECT_TRUE(parse(text)) << text;
        EXPECT_EQ(mq::Json_getError(), nullptr) << text;
    }
}

TEST(JsonReader, EveryByteFromOneToThirtyTwoIsWhiteSpace) {
    // Puts control bytes between the tokens and around the document. Standard JSON allows just
    // space, tab, line feed and carriage return there; this reader skips the other low bytes as
    // well.
    JsonPtr root = parse("\x01{\x1f\"a\"\x02:\x20[\t1\n,\r2\x0b]\x10}\x05");
    ASSERT_TRUE(root);
    Json* a = mq::Json_getItem(root.get(), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mq::Json_getSize(a), 2);
    EXPECT_EQ(mq::Json_getItemAt(a, 1)->intValue, 2);
}

// ---- nesting limit ----------------------------------------------------------

TEST(JsonReader, ContainersNestDownToTheLimitAndNoDeeper) {
    const int limit = mq::Json_maxDepth;
    struct Case {
        std::string open;
        std::string close;
    };
    for (const Case& c : {Case{"[", "]"}, Case{R"({"k":)", "}"}, Case{R"([{"k":)", "}]"}}) {
        // The number of levels one opening piece adds: two for an array holding an object,
        // otherwise one. Dividing the limit by it makes the three documents equally deep.
        const int per = c.close.size() == 2 ? 2 : 1;
        const std::string atLimit =
            repeat(c.open, limit / per) + "0" + repeat(c.close, limit / per);
        JsonPtr deep = parse(atLimit);
        ASSERT_TRUE(deep) << c.open;
        int depth = 0;
        // Walks down the first children to the innermost number and counts the containers passed,
        // which must come to exactly the limit.
        for (Json* node = deep.get(); node && node->type != mq::Json_Number;
             node = node->firstChild)
            ++depth;
        EXPECT_EQ(depth, limit) << c.open;

        // An empty array takes the place of the number and is one level too deep. The error must
        // point at its opening bracket, right after limit / per opening pieces.
        const std::string past = repeat(c.open, limit / per) + "[]" + repeat(c.close, limit / per);
        EXPECT_FALSE(parse(past)) << c.open;
        EXPECT_EQ(mq::Json_getError(), past.c_str() + (limit / per) * c.open.size()) << c.open;
    }
}

TEST(JsonReader, DepthIsCountedPerPathNotPerDocument) {
    // With the outer array each branch reaches exactly the limit. Three in a row pass only if the
    // depth goes down again when a container closes; a running total would refuse the second
    // branch.
    const std::string branch =
        repeat("[", mq::Json_maxDepth - 1) + repeat("]", mq::Json_maxDepth - 1);
    JsonPtr root = parse("[" + branch + "," + branch + "," + branch + "]");
    ASSERT_TRUE(root);
    EXPECT_EQ(mq::Json_getSize(root.get()), 3);
}

TEST(JsonReader, FarTooDeepTextFailsInsteadOfExhaustingTheStack) {
    // The parse must stop at the first bracket beyond the limit, whose offset equals the limit
    // because each level takes one byte.
    const std::string text = repeat("[", 1000000);
    EXPECT_FALSE(parse(text));
    EXPECT_EQ(mq::Json_getError(), text.c_str() + mq::Json_maxDepth);
}

// ---- look-ups ---------------------------------------------------------------

class JsonLookup : public ::testing::Test {
  protected:
    JsonPtr root_ = parse(R"({
        "Name": "pet", "ratio": 2.9, "neg": -2.9, "yes": true, "no": false,
        "one": 1, "text": "true", "nothing": null, "dup": 1, "DUP": 2,
        "list": [10, 20, 30], "inner": {"deep": 5}, "@": 7, "[": 8, "\u00e9": 9
    })");
    Json* object() { return root_.get(); }
};

TEST_F(JsonLookup, KeysMatchIgnoringAsciiLetterCaseAndTheFirstDuplicateWins) {
    ASSERT_TRUE(root_);
    EXPECT_STREQ(mq::Json_getString(object(), "name", nullptr), "pet");
    EXPECT_STREQ(mq::Json_getString(object(), "NAME", nullptr), "pet");
    // "dup" is 1 and "DUP" is 2, and either spelling matches both, so the result depends on their
    // order in the text and not on the case asked for.
    EXPECT_EQ(mq::Json_getInt(object(), "dup", 0), 1);
    EXPECT_EQ(mq::Json_getInt(object(), "Dup", 0), 1);
    // Only letters fold: "@" and "`", "[" and "{" differ by the same bit.
    EXPECT_EQ(mq::Json_getItem(object(), "`"), nullptr);
    EXPECT_EQ(mq::Json_getItem(object(), "{"), nullptr);
    EXPECT_EQ(mq::Json_getInt(object(), "@", 0), 7);
    EXPECT_EQ(mq::Json_getInt(object(), "[", 0), 8);
    // These bytes are the capital form of the last key. Letters outside ASCII are not folded, so
    // it is not found.
    EXPECT_EQ(mq::Json_getItem(object(), "\xC3\x89"), nullptr);
    EXPECT_EQ(mq::Json_getInt(object(), "\xC3\xA9", 0), 9);
    // The whole key has to match: neither a shorter nor a longer name finds "Name".
    EXPECT_EQ(mq::Json_getItem(object(), "nam"), nullptr);
    EXPECT_EQ(mq::Json_getItem(object(), "names"), nullptr);
}

TEST_F(JsonLookup, LookUpsNeverDescend) {
    ASSERT_TRUE(root_);
    EXPECT_EQ(mq::Json_getItem(object(), "deep"), nullptr);
    Json* inner = mq::Json_getItem(object(), "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(mq::Json_getInt(inner, "deep", 0), 5);
    // The look-up does not go up either: "ratio" belongs to the outer object, so the inner one
    // gives the default.
    EXPECT_EQ(mq::Json_getInt(inner, "ratio", -1), -1);
}

TEST_F(JsonLookup, GettersReadTheirFieldWhenTheMemberExistsAndTheDefaultOnlyWhenMissing) {
    ASSERT_TRUE(root_);
    // The float is cut towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    EXPECT_EQ(mq::Json_getInt(object(), "ratio", 0), 2);
    EXPECT_EQ(mq::Json_getInt(object(), "neg", 0), -2);
    EXPECT_FLOAT_EQ(mq::Json_getFloat(object(), "ratio", 0), 2.9f);
    // Int reads the float field, which a true leaves at 0.
    EXPECT_EQ(mq::Json_getInt(object(), "yes", 9), 0);
    EXPECT_FLOAT_EQ(mq::Json_getFloat(object(), "yes", 9), 0.0f);
    EXPECT_EQ(mq::Json_getInt(object(), "missing", 9), 9);
    EXPECT_FLOAT_EQ(mq::Json_getFloat(object(), "missing", 1.5f), 1.5f);

    // The member exists but holds no text, so the result is null and not the default. A caller has
    // to expect null even after passing a default.
    EXPECT_EQ(mq::Json_getString(object(), "one", "default"), nullptr);
    EXPECT_EQ(mq::Json_getString(object(), "nothing", "default"), nullptr);
    EXPECT_STREQ(mq::Json_getString(object(), "missing", "default"), "default");

    struct BoolCase {
        const char* key;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // A true literal is the one value that counts as true; the number 1 and the text "true" do
    // not. The default matters just for the missing key, whose two columns differ for that reason.
    for (const BoolCase& c : {
             BoolCase{"yes", true, true},
             BoolCase{"no", false, false},
             BoolCase{"one", false, false},
             BoolCase{"text", false, false},
             BoolCase{"nothing", false, false},
             BoolCase{"list", false, false},
             BoolCase{"missing", false, true},
         }) {
        EXPECT_EQ(mq::Json_getBool(object(), c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(mq::Json_getBool(object(), c.key, true), c.whenDefaultTrue) << c.key;
    }
}

TEST_F(JsonLookup, ItemsAreCountedAndIndexedFromTheFirstChild) {
    ASSERT_TRUE(root_);
    Json* list = mq::Json_getItem(object(), "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(mq::Json_getSize(list), 3);
    // Both "dup" and "DUP" are counted, as the reader keeps duplicate members as separate nodes.
    EXPECT_EQ(mq::Json_getSize(object()), 15);
    EXPECT_EQ(mq::Json_getSize(mq::Json_getItem(object(), "one")), 0);
    struct Case {
        int index;
        int value;
    };
    // A negative index gives the first item, while an index at or past the count gives null, as
    // checked below.
    for (const Case& c : {Case{-5, 10}, Case{0, 10}, Case{1, 20}, Case{2, 30}}) {
        Json* item = mq::Json_getItemAt(list, c.index);
        ASSERT_NE(item, nullptr) << c.index;
        EXPECT_EQ(item->intValue, c.value) << c.index;
    }
    EXPECT_EQ(mq::Json_getItemAt(list, 3), nullptr);
    EXPECT_EQ(mq::Json_getItemAt(mq::Json_getItem(object(), "one"), 0), nullptr);
    // Array elements have no key: only a null key finds them.
    EXPECT_EQ(mq::Json_getItem(list, nullptr), list->firstChild);
    EXPECT_EQ(mq::Json_getItem(list, ""), nullptr);
    // Members of an object have keys, so a null key matches none of them.
    EXPECT_EQ(mq::Json_getItem(object(), nullptr), nullptr);
}

TEST(JsonReader, AnEmptyObjectHasNoChildrenAndEveryGetterGivesItsDefault) {
    // An empty object is a valid node without children, unlike a failed parse, so look-ups on it
    // run through no members and fall back to the default.
    JsonPtr root = parse("{ }");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->type, mq::Json_Object);
    EXPECT_EQ(root->firstChild, nullptr);
    EXPECT_EQ(mq::Json_getSize(root.get()), 0);
    EXPECT_EQ(mq::Json_getItemAt(root.get(), 0), nullptr);
    EXPECT_EQ(mq::Json_getItem(root.get(), "a"), nullptr);
    EXPECT_STREQ(mq::Json_getString(root.get(), "a", "d"), "d");
    EXPECT_FLOAT_EQ(mq::Json_getFloat(root.get(), "a", 2.5f), 2.5f);
    EXPECT_EQ(mq::Json_getInt(root.get(), "a", 3), 3);
    EXPECT_TRUE(mq::Json_getBool(root.get(), "a", true));
}

// ---- allocation hooks -------------------------------------------------------

struct Allocations {
    // Static because the hooks are plain functions without an object to carry state. The values
    // last from one test to the next, so SetUp resets them.
    static inline int made = 0;
    static inline int freed = 0;
    // The count starts at 0 and grows, so -1 lets every allocation through.
    static inline int failAt = -1;  // the index of the allocation that fails
    static inline std::map<const char*, std::size_t> live;  // block start, bytes

    static void* allocate(std::size_t size) {
        // A refused request does not raise the count, so once the index is reached the later
        // requests are refused as well until a test changes the counters.
        if (made == failAt)
            return nullptr;
        ++made;
        void* block = std::malloc(size);
        live[static_cast<const char*>(block)] = size;
        return block;
    }
    static void release(void* pointer) {
        // Freeing null is allowed but not counted, so that freed equals made exactly when each
        // block was given back.
        if (pointer)
            ++freed;
        live.erase(static_cast<const char*>(pointer));
        std::free(pointer);
    }
    // Whether [start, start + bytes) lies inside one block still held.
    static bool holds(const void* start, std::size_t bytes) {
        const char* first = static_cast<const char*>(start);
        // Finds the first block that begins after the start; the one before it is the sole
        // candidate, as blocks do not overlap. With blocks at 100 (50 bytes) and 200, a range of
        // 20 bytes from 120 ends at 140 and is inside, while 40 bytes end at 160 and are not.
        auto block = live.upper_bound(first);
        if (block == live.begin())
            return false;
        --block;
        return first + bytes <= block->first + block->second;
    }
};

class JsonAllocation : public ::testing::Test {
  protected:
    void SetUp() override {
        Allocations::made = 0;
        Allocations::freed = 0;
        Allocations::failAt = -1;
        Allocations::live.clear();
        mq::_setMalloc(&Allocations::allocate);
        mq::_setFree(&Allocations::release);
    }
    void TearDown() override {
        // Takes the counting hooks out again, as other tests in the process use the reader without
        // them.
        mq::_setMalloc(nullptr);
        mq::_setFree(nullptr);
    }
};

constexpr const char* kDocument =
    R"({"a": [1, "x", {"b": null, "c": "\u00e9"}], "d": {}, "e": [[], [true]]})";

// Every node, text and key under `node` (and its later siblings) in memory from the hooks.
int countHeldParts(const Json* node) {
    // Siblings are handled by the loop and children by recursion, so the stack grows with nesting
    // and not with the length of a list.
    int parts = 0;
    for (; node; node = node->nextSibling) {
        // A block may hold many nodes and texts, so a part is checked to lie within some block and
        // not to start one.
        EXPECT_TRUE(Allocations::holds(node, sizeof(Json)));
        ++parts;
        for (const char* text : {node->stringValue, node->key}) {
            if (!text)
                continue;
            // One byte more than the length, so that the terminating zero is covered too.
            EXPECT_TRUE(Allocations::holds(text, std::strlen(text) + 1)) << text;
            ++parts;
        }
        parts += countHeldParts(node->firstChild);
    }
    return parts;
}

TEST_F(JsonAllocation, EveryNodeTextAndKeyGoesThroughTheHooksAndIsFreedWithTheRoot) {
    // A small document, and one of many small nodes, denser than its first block allows.
    std::string large = "[";
    for (int i = 0; i < 20000; ++i)
        large += std::string(i ? "," : "") + R"({"k": "text", "n": [1, 2]})";
    large += "]";
    // The number of allocations is given as a lower bound because parts share blocks. The large
    // text has 1 + 20000 * 8 = 160001 parts and must need a second block at least.
    const struct {
        std::string text;
        int parts;
        int leastAllocations;
    } cases[] = {
        {kDocument, 12 + 2 + 5, 1},  // 12 nodes, 2 string values and 5 keys
        // Per element: the object, two members with their keys, a text, two numbers.
        {large, 1 + 20000 * (1 + 4 + 1 + 2), 2},
    };
    for (const auto& c : cases) {
        Allocations::made = 0;
        Allocations::freed = 0;
        Json* root = mq::Json_create(c.text.c_str());
        ASSERT_NE(root, nullptr);
        EXPECT_GE(Allocations::made, c.leastAllocations);
        // A successful parse keeps what it allocated; the blocks go back when the root is disposed
        // of.
        EXPECT_EQ(Allocations::freed, 0);
        EXPECT_EQ(countHeldParts(root), c.parts);
        mq::Json_dispose(root);
        EXPECT_EQ(Allocations::freed, Allocations::made);
        EXPECT_TRUE(Allocations::live.empty());
    }
}

TEST_F(JsonAllocation, AFailedAllocationAnywhereFreesEverythingAndLeavesNoErrorPosition) {
    // A first undisturbed run counts the allocations the document needs. The loop then lets the
    // first, the second and so on fail, which covers each point where memory can run out.
    Json* whole = mq::Json_create(kDocument);
    ASSERT_NE(whole, nullptr);
    mq::Json_dispose(whole);
    const int total = Allocations::made;
    for (int failAt = 0; failAt < total; ++failAt) {
        Allocations::made = 0;
        Allocations::freed = 0;
        Allocations::failAt = failAt;
        EXPECT_EQ(mq::Json_create(kDocument), nullptr) << failAt;
        // No position is set, which lets a caller tell running out of memory from malformed text.
        EXPECT_EQ(mq::Json_getError(), nullptr) << failAt;
        // Blocks obtained before the failure must be given back by the parse itself, as the caller
        // gets no root to dispose of.
        EXPECT_EQ(Allocations::freed, Allocations::made) << failAt;
    }
}

TEST_F(JsonAllocation, CallocZeroFillsAndRefusesASizeThatOverflows) {
    auto* bytes = static_cast<unsigned char*>(mq::_calloc(4, 8));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 32), std::vector<unsigned char>(32, 0));
    mq::_free(bytes);
    // Half the largest size times 4 does not fit in size_t. The request is turned down before it
    // reaches the hook, which is why the count below stays at 1.
    EXPECT_EQ(mq::_calloc(std::numeric_limits<std::size_t>::max() / 2, 4), nullptr);
    EXPECT_EQ(Allocations::made, 1);
    EXPECT_EQ(Allocations::freed, 1);
}

// ---- reading files ----------------------------------------------------------

class JsonFile : public JsonAllocation {
  protected:
    void SetUp() override {
        JsonAllocation::SetUp();
        folder_ = testsupport::makeScratchFolder("json");
        // FileUtils is shared by the process, so its search paths are saved here and put back in
        // TearDown before the folder is deleted.
        searchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(folder_.string(), true);
    }
    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths(searchPaths_);
        std::filesystem::remove_all(folder_);
        JsonAllocation::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before it is read.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
    std::vector<std::string> searchPaths_;
};

TEST_F(JsonFile, AFileIsFoundThroughTheSearchPathsAndEndsWithAZeroByte) {
    // A zero byte sits inside the content: the file has 13 bytes, but measuring it as a C string
    // would give 11. The length must come from the file.
    const std::string bytes = std::string(R"({"key": "v")") + '\0' + "}";
    write("layout.json", bytes);
    int length = -1;
    char* buffer = mq::_Util_readFile("layout.json", &length);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(length, static_cast<int>(bytes.size()));
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), bytes);
    EXPECT_EQ(buffer[length], '\0');
    EXPECT_EQ(Allocations::made, 1);
    // The buffer belongs to the caller and came from the allocation hook, so it goes back through
    // the matching _free.
    mq::_free(buffer);
    EXPECT_EQ(Allocations::freed, 1);
}

TEST_F(JsonFile, AnEmptyFileIsAnEmptyTextAndAMissingFileIsNull) {
    write("empty.json", "");
    int length = -1;
    char* buffer = mq::_Util_readFile("empty.json", &length);
    // An empty file and a missing one both report length 0, so the pointer is what tells them
    // apart.
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(buffer[0], '\0');
    mq::_free(buffer);

    // Set to a value that cannot be a length, so that the 0 below must have been written by the
    // call.
    length = -1;
    EXPECT_EQ(mq::_Util_readFile("missing.json", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(mq::_Util_readFile(nullptr, &length), nullptr);
}

TEST_F(JsonFile, ATruncatedFileFailsAtItsEndInsideTheBuffer) {
    write("cut.json", R"({"nodes": [{"x": 1}, {"x": 2)");
    int length = 0;
    char* buffer = mq::_Util_readFile("cut.json", &length);
    ASSERT_NE(buffer, nullptr);
    // Json_create is given no length and relies on the zero byte that _Util_readFile adds. The
    // last number runs up to that zero, where a comma or a brace is wanted, so the error lies at
    // buffer + length.
    EXPECT_EQ(mq::Json_create(buffer), nullptr);
    EXPECT_EQ(mq::Json_getError(), buffer + length);
    mq::_free(buffer);
}

}  // namespace
