/*
 * Checks UserDefault, a store of typed values by key that is loaded from a text file, changed in
 * memory and written back by flush(). Each test works in its own temporary folder, and a log sink
 * collects error messages so that both their presence and their absence can be checked. Most tests
 * write through one store or as raw text and then load a second store from the same path, which
 * shows what really reached the file. The rest cover damaged files, flushes that stop before the
 * file is replaced, and how often failures are logged.
 */
#include "engine/UserDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

class UserDefaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "user_default_test_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and pattern holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = folder + "/settings.txt";
        // The sink captures this fixture, so TearDown must take it out again before the fixture is
        // destroyed. Messages below Error are ignored.
        setLogSink([this](LogLevel level, const std::string&, const std::string& message) {
            if (level == LogLevel::Error)
                errors.push_back(message);
        });
    }
    void TearDown() override {
        setLogSink(nullptr);
        std::error_code error;
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        fs::remove_all(folder, error);
    }

    void writeRaw(const std::string& file, const std::string& contents) {
        // Binary mode keeps every byte as given. The temporary stream closes at the end of the
        // statement, so the contents can be read as soon as this returns.
        std::ofstream(file, std::ios::binary) << contents;
    }
    std::string readRaw(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // What loads of `path` kept beside it.
    std::vector<std::string> damagedCopies() const {
        std::vector<std::string> copies;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // rfind with position 0 can match only at the start, so this tests for a prefix. The
            // rest of the name varies from copy to copy.
            if (entry.path().filename().string().rfind("settings.txt.damaged-", 0) == 0)
                copies.push_back(entry.path().string());
        }
        return copies;
    }

    std::string folder;
    std::string path;
    std::vector<std::string> errors;
};

TEST_F(UserDefaultTest, EveryTypeSurvivesFlushAndReload) {
    {
        // The inner block destroys the first store before the second one loads, so the values
        // below can come only from the file.
        UserDefault store(path);
        store.setBoolForKey("music", true);
        // The smallest int is written as a subtraction because 2147483648 does not fit in an int,
        // so its negation would not be an int constant.
        store.setIntegerForKey("level", -2147483647 - 1);
        store.setFloatForKey("volume", 0.1f);
        store.setDoubleForKey("third", 1.0 / 3.0);
        store.setStringForKey("name", "Paw");
        ASSERT_TRUE(store.flush());
    }
    UserDefault loaded(path);
    EXPECT_TRUE(loaded.getBoolForKey("music"));
    EXPECT_EQ(loaded.getIntegerForKey("level"), std::numeric_limits<int>::min());
    EXPECT_EQ(loaded.getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(loaded.getDoubleForKey("third"), 1.0 / 3.0);
    EXPECT_EQ(loaded.getStringForKey("name"), "Paw");
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserDefaultTest, NumbersRoundTripBitForBit) {
    // Picks values that short decimal output would lose: the largest and smallest normal numbers,
    // subnormal ones such as 4.9e-324, negative zero and infinity.
    const std::vector<double> doubles = {0.1,
                                         -0.0,
                                         DBL_MAX,
                                         DBL_MIN,
                                         4.9e-324,
                                         1e300,
                                         123456789.123456789,
                                         std::numeric_limits<double>::infinity()};
    const std::vector<float> floats = {0.1f, FLT_MAX, FLT_MIN, 1e-45f, 16777217.0f, -3.4e38f};
    {
        UserDefault store(path);
        for (size_t i = 0; i < doubles.size(); ++i) {
            store.setDoubleForKey("d" + std::to_string(i), doubles[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            store.setFloatForKey("f" + std::to_string(i), floats[i]);
        }
        ASSERT_TRUE(store.flush());
    }
    UserDefault loaded(path);
    for (size_t i = 0; i < doubles.size(); ++i) {
        // The default 42 appears in neither list, so a key that was lost or rejected cannot pass
        // for a stored value.
        const double value = loaded.getDoubleForKey("d" + std::to_string(i), 42.0);
        EXPECT_EQ(value, doubles[i]) << i;
        // -0.0 == 0.0 is true, so the comparison above would miss a lost minus sign.
        EXPECT_EQ(std::signbit(value), std::signbit(doubles[i])) << i;
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(loaded.getFloatForKey("f" + std::to_string(i), 42.0f), floats[i]) << i;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserDefaultTest, AwkwardKeysAndValuesRoundTrip) {
    // Tab, newline and backslash have a meaning in the file format and must be escaped. A
    // backslash followed by the letter n must not come back as a newline, and "end" as a key must
    // not be taken for the closing line. Strings with a zero byte are given an explicit length,
    // since a plain literal would stop there.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "empty key"},
        {"empty value", ""},
        {"multi\nline", "first\nsecond\n"},
        {"tab\tkey", "a\tb"},
        {"k=v", "x=y=z"},
        {"back\\slash", "C:\\dir\\"},
        {"\\n literal", "\\t"},
        {"cr\r", "\r\n"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"end", "snowpaw-settings 1"},
    };
    {
        UserDefault store(path);
        for (const auto& [key, value] : entries)
            store.setStringForKey(key, value);
        ASSERT_TRUE(store.flush());
    }
    UserDefault loaded(path);
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(loaded.hasKey(key)) << key;
        // The default differs from every value in the list, so the stored empty string is told
        // apart from a missing entry.
        EXPECT_EQ(loaded.getStringForKey(key, "default"), value) << key;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserDefaultTest, DefaultsForMissingKeysAndOtherTypes) {
    UserDefault store(path);
    store.setIntegerForKey("count", 3);
    store.setStringForKey("text", "7");
    store.setBoolForKey("flag", true);

    EXPECT_EQ(store.getIntegerForKey("absent", 9), 9);
    EXPECT_EQ(store.getStringForKey("absent"), "");
    EXPECT_FALSE(store.getBoolForKey("absent"));

    // Values are not converted between types: the integer 3 read as a string, float, double or
    // bool gives the default, just as an absent key does.
    EXPECT_EQ(store.getStringForKey("count", "none"), "none");
    EXPECT_EQ(store.getFloatForKey("count", 1.5f), 1.5f);
    EXPECT_EQ(store.getDoubleForKey("count", 2.5), 2.5);
    EXPECT_FALSE(store.getBoolForKey("count"));
    EXPECT_EQ(store.getIntegerForKey("text", -1), -1);
    EXPECT_EQ(store.getIntegerForKey("flag", -1), -1);

    // A set replaces the type along with the value, so the key no longer answers as an integer.
    store.setStringForKey("count", "now text");
    EXPECT_EQ(store.getIntegerForKey("count", -1), -1);
    EXPECT_EQ(store.getStringForKey("count"), "now text");
}

TEST_F(UserDefaultTest, RemovedKeysStayRemovedAfterReload) {
    UserDefault store(path);
    store.setIntegerForKey("keep", 1);
    store.setIntegerForKey("drop", 2);
    store.removeKey("drop");
    // Removing a key that was never set is allowed and does not stop the flush below.
    store.removeKey("never there");
    EXPECT_FALSE(store.hasKey("drop"));
    ASSERT_TRUE(store.flush());

    UserDefault loaded(path);
    EXPECT_TRUE(loaded.hasKey("keep"));
    EXPECT_FALSE(loaded.hasKey("drop"));
}

TEST_F(UserDefaultTest, SettersDoNotTouchTheFileUntilFlush) {
    UserDefault store(path);
    store.setIntegerForKey("a", 1);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(store.flush());

    const std::string flushed = readRaw(path);
    // Changes memory only. The comparison below would fail if a setter rewrote the file.
    store.setIntegerForKey("a", 2);
    EXPECT_EQ(readRaw(path), flushed);
}

TEST_F(UserDefaultTest, MissingFileIsAQuietEmptyStore) {
    // Even the parent folder does not exist yet. This counts as a first run, not as damage, so
    // nothing is logged.
    UserDefault store(folder + "/first-run/settings.txt");
    EXPECT_FALSE(store.hasKey("anything"));
    EXPECT_TRUE(errors.empty());

    store.setBoolForKey("seen", true);
    EXPECT_TRUE(store.flush()) << "the folder is created on flush";
}

TEST_F(UserDefaultTest, ADamagedFileIsKeptBesideAndItsCompleteEntriesRecovered) {
    const std::string good = "snowpaw-settings 1\ni\tcoins\t10\ns\tname\tMia\nend\n";
    // The same as good but without the closing "end" line, as a base for the rows that stop early
    // or add a bad line.
    const std::string entries = "snowpaw-settings 1\ni\tcoins\t10\ns\tname\tMia\n";
    struct Case {
        const char* label;
        std::string contents;
        std::vector<std::string> recovered;
    };
    // Entries are taken in order up to the first bad line and nothing after it: in "unknown type"
    // the valid y entry is not recovered. A last line without its newline counts as incomplete, so
    // "pet" is dropped although it has all three fields. With a wrong header nothing is recovered,
    // even if good entries follow. 2147483648 is one above the largest int.
    const std::vector<Case> cases = {
        {"empty file", "", {}},
        {"wrong magic", "settings 1\ni\tcoins\t10\nend\n", {}},
        {"newer version", "snowpaw-settings 2\ni\tcoins\t10\nend\n", {}},
        {"header cut short", "snowpaw-set", {}},
        {"no end line", entries, {"coins", "name"}},
        {"cut before end's newline", good.substr(0, good.size() - 1), {"coins", "name"}},
        {"cut mid entry", entries + "s\tpet\tfo", {"coins", "name"}},
        {"cut after a key", "snowpaw-settings 1\ni\tcoins\t10\ns\tname", {"coins"}},
        {"text after end", good + "i\tx\t1\n", {"coins", "name"}},
        {"unknown type", entries + "q\tx\t1\ni\ty\t2\nend\n", {"coins", "name"}},
        {"missing field", "snowpaw-settings 1\ni\tcoins\t10\ni\tx\nend\n", {"coins"}},
        {"extra field", "snowpaw-settings 1\ni\tcoins\t10\ni\tx\t1\t2\nend\n", {"coins"}},
        {"long type", "snowpaw-settings 1\ni\tcoins\t10\nint\tx\t1\nend\n", {"coins"}},
        {"bad integer", "snowpaw-settings 1\ni\tcoins\t10\ni\tx\t12x\nend\n", {"coins"}},
        {"empty integer", "snowpaw-settings 1\ni\tcoins\t10\ni\tx\t\nend\n", {"coins"}},
        {"integer overflow",
         "snowpaw-settings 1\ni\tcoins\t10\ni\tx\t2147483648\nend\n",
         {"coins"}},
        {"spaced integer", "snowpaw-settings 1\ni\tcoins\t10\ni\tx\t 1\nend\n", {"coins"}},
        {"bad double", "snowpaw-settings 1\ni\tcoins\t10\nd\tx\t1.5.2\nend\n", {"coins"}},
        {"bad float", "snowpaw-settings 1\ni\tcoins\t10\nf\tx\tabc\nend\n", {"coins"}},
        {"bad bool", "snowpaw-settings 1\ni\tcoins\t10\nb\tx\tyes\nend\n", {"coins"}},
        {"bad escape", "snowpaw-settings 1\ni\tcoins\t10\ns\tx\ta\\qb\nend\n", {"coins"}},
        {"dangling backslash", "snowpaw-settings 1\ni\tcoins\t10\ns\tx\tab\\\nend\n", {"coins"}},
        {"repeated key", "snowpaw-settings 1\ni\tcoins\t10\ni\tcoins\t11\nend\n", {"coins"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears copies left by the previous row, so that the count of exactly one below belongs
        // to this row.
        for (const std::string& copy : damagedCopies())
            fs::remove(copy);
        writeRaw(path, c.contents);
        errors.clear();

        UserDefault store(path);
        // These are all the keys used in the table, so an entry recovered by mistake shows up as
        // well as a missing one.
        for (const char* key : {"coins", "name", "x", "y", "pet"}) {
            const bool kept =
                std::find(c.recovered.begin(), c.recovered.end(), key) != c.recovered.end();
            EXPECT_EQ(store.hasKey(key), kept) << key;
        }
        if (store.hasKey("coins")) {
            EXPECT_EQ(store.getIntegerForKey("coins"), 10) << "the first of a repeated key";
        }
        const std::vector<std::string> copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readRaw(copies[0]), c.contents);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("'" + path + "'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("'" + copies[0] + "'"), std::string::npos) << errors[0];
    }

    // Shows that the text the rows are derived from loads without an error, so the damage in them
    // comes from their changes alone.
    writeRaw(path, good);
    errors.clear();
    EXPECT_EQ(UserDefault(path).getIntegerForKey("coins"), 10) << "the baseline is valid";
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserDefaultTest, AfterDamageTheNextFlushKeepsTheRecoveredEntriesAndTheCopy) {
    const std::string damaged = "snowpaw-settings 1\ni\tcoins\t10\ni\tlevel\t3x\nend\n";
    writeRaw(path, damaged);
    // Loading does not repair the file, so each round finds the same damage and makes another
    // copy. The braces matter: with parentheses the statement would declare a variable called
    // path.
    for (int load = 0; load < 2; ++load)
        UserDefault{path};
    ASSERT_EQ(errors.size(), 2u);
    const std::vector<std::string> copies = damagedCopies();
    ASSERT_EQ(copies.size(), 2u) << "a second copy never replaces the first";

    UserDefault store(path);
    // Replaces the entry that was unreadable ("3x"). The flush then writes it together with the
    // recovered coins.
    store.setIntegerForKey("level", 4);
    ASSERT_TRUE(store.flush());
    UserDefault again(path);
    EXPECT_EQ(again.getIntegerForKey("coins"), 10);
    EXPECT_EQ(again.getIntegerForKey("level"), 4);
    for (const std::string& copy : copies)
        EXPECT_EQ(readRaw(copy), damaged);
}

TEST_F(UserDefaultTest, TheFileIsReadOnceNotOnEveryAccess) {
    writeRaw(path, "snowpaw-settings 1\ni\tcoins\t10\nend\n");
    UserDefault store(path);
    // Changes the file behind the store's back. Later reads, even of a key it does not have, must
    // still answer from what was loaded.
    writeRaw(path, "snowpaw-settings 1\ni\tcoins\t99\nend\n");
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
    EXPECT_FALSE(store.hasKey("other"));
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
}

TEST_F(UserDefaultTest, UnreadablePathIsLoggedAndEmpty) {
    // A folder stands where the file should be. Unlike a missing file this is an error, logged
    // once, but the store still works as an empty one.
    fs::create_directories(path);
    UserDefault store(path);
    EXPECT_FALSE(store.hasKey("x"));
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(UserDefaultTest, CrashBeforeRenameLeavesTheOldStoreWhole) {
    UserDefault store(path);
    store.setIntegerForKey("coins", 10);
    store.setStringForKey("name", "old");
    ASSERT_TRUE(store.flush());
    const std::string before = readRaw(path);

    store.setIntegerForKey("coins", 99);
    store.setStringForKey("name", "new");
    // The hook runs once the temporary file exists and before it replaces the real one. Throwing
    // here leaves the disk as a crash at that moment would.
    store.setBeforeReplaceHook([]() -> bool { throw std::runtime_error("power cut"); });
    EXPECT_THROW(store.flush(), std::runtime_error);

    // The new values went only into the temporary file, so the old one is unchanged to the byte.
    EXPECT_EQ(readRaw(path), before);
    EXPECT_TRUE(fs::exists(path + ".tmp")) << "the crash left its temporary file";
    UserDefault afterCrash(path);
    EXPECT_EQ(afterCrash.getIntegerForKey("coins"), 10);
    EXPECT_EQ(afterCrash.getStringForKey("name"), "old");
    EXPECT_TRUE(errors.empty()) << "the stale temporary file is not read";

    // The next run flushes over the stale temporary file.
    afterCrash.setIntegerForKey("coins", 11);
    ASSERT_TRUE(afterCrash.flush());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(UserDefault(path).getIntegerForKey("coins"), 11);
}

TEST_F(UserDefaultTest, AbandonedFlushReportsFailureAndKeepsTheOldFile) {
    UserDefault store(path);
    store.setIntegerForKey("coins", 1);
    ASSERT_TRUE(store.flush());

    store.setIntegerForKey("coins", 2);
    // Returning false makes flush() give up before the replacement and report failure, without an
    // exception.
    store.setBeforeReplaceHook([] { return false; });
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("coins"), 1);

    store.setBeforeReplaceHook(nullptr);
    // The value 2 stayed in memory through the failed flush, so it needs no second set to be saved
    // now.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("coins"), 2);
}

TEST_F(UserDefaultTest, GarbageTemporaryFileIsIgnoredAndOverwritten) {
    writeRaw(path + ".tmp", "half a file from last time \\");
    UserDefault store(path);
    EXPECT_FALSE(store.hasKey("x"));
    EXPECT_TRUE(errors.empty());

    store.setIntegerForKey("x", 5);
    ASSERT_TRUE(store.flush());
    // The leftover file is overwritten and then moved into place, so no temporary file remains
    // after a successful flush.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_EQ(UserDefault(path).getIntegerForKey("x"), 5);
}

TEST_F(UserDefaultTest, FlushIntoAnImpossiblePathFailsWithALogLine) {
    // A regular file takes the name the store needs for its folder, so that folder cannot be
    // created.
    writeRaw(folder + "/plain", "not a folder");
    UserDefault store(folder + "/plain/settings.txt");
    store.setIntegerForKey("x", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(errors.empty());
}

TEST_F(UserDefaultTest, AStoreThatCannotBeWrittenLogsEachKindOfFailureOnceUntilItWorks) {
    UserDefault store(path);
    store.setIntegerForKey("x", 1);
    // Flushes the given number of times, expecting each to fail, and returns how many errors were
    // logged. Clearing the list first makes each result count only its own flushes.
    auto flushes = [&](int times) {
        errors.clear();
        for (int i = 0; i < times; ++i)
            EXPECT_FALSE(store.flush()) << i;
        return errors.size();
    };
    // Creates a folder at the path with another inside it, so a file cannot be renamed over it.
    auto blockWithFolder = [&] { fs::create_directories(path + "/in the way"); };
    auto unblock = [&] { fs::remove_all(path); };

    // A folder where the file goes: the rename fails at every flush.
    blockWithFolder();
    EXPECT_EQ(flushes(5), 1u);
    // Another kind of failure is news, once.
    store.setBeforeReplaceHook([] { return false; });
    EXPECT_EQ(flushes(5), 1u);
    store.setBeforeReplaceHook(nullptr);
    // Both kinds are remembered, not just the latest: going back to the first after the second
    // logs nothing new.
    EXPECT_EQ(flushes(3), 0u) << "the first kind was already logged";

    unblock();
    errors.clear();
    // A successful flush logs nothing itself and resets what was already reported, which the next
    // part relies on.
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(UserDefault(path).getIntegerForKey("x"), 1);

    // After saving worked again, the same failure is logged again.
    fs::remove(path);
    blockWithFolder();
    EXPECT_EQ(flushes(4), 1u);
    unblock();

    // A folder that cannot exist, for a store pointed elsewhere.
    writeRaw(folder + "/plain", "not a folder");
    // Points the same store at another file, which drops its values, so x is set again before
    // flushing.
    store.reload(folder + "/plain/settings.txt");
    store.setIntegerForKey("x", 2);
    EXPECT_EQ(flushes(4), 1u);
    ASSERT_EQ(errors.size(), 1u);
    // The message must name the new path, not the one the store was created with.
    EXPECT_NE(errors[0].find(folder + "/plain/settings.txt"), std::string::npos) << errors[0];
}

TEST_F(UserDefaultTest, WriteListenerSeesEverySetAsText) {
    UserDefault store(path);
    std::vector<std::pair<std::string, std::string>> seen;
    store.setWriteListener(
        [&](const std::string& key, const std::string& value) { seen.emplace_back(key, value); });

    store.setBoolForKey("b", false);
    store.setIntegerForKey("i", -7);
    store.setFloatForKey("f", 0.5f);
    store.setDoubleForKey("d", 0.1);
    store.setStringForKey("s", "a\nb");
    // Setting the same value again is reported again; the listener hears of calls, not of changes.
    store.setIntegerForKey("i", -7);

    // Strings arrive as they were set, without the escapes used in the file. The double 0.1 is
    // written with 17 significant digits, enough to read back the same double, which gives
    // 0.10000000000000001.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"b", "false"}, {"i", "-7"}, {"f", "0.5"}, {"d", "0.10000000000000001"},
        {"s", "a\nb"},  {"i", "-7"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(UserDefaultTest, SharedInstanceCanBeRepointed) {
    const std::string other = folder + "/other.txt";
    writeRaw(other, "snowpaw-settings 1\ns\twho\tsaved\nend\n");

    FileUtils::getInstance().setWritablePath(folder);
    UserDefault& shared = UserDefault::getInstance();
    shared.reload(other);
    EXPECT_EQ(shared.getFilePath(), other);
    EXPECT_EQ(shared.getStringForKey("who"), "saved");

    // No file exists at this path in the fresh folder, so the reload must leave the store empty
    // instead of keeping "who" from the other file.
    shared.reload(path);
    EXPECT_FALSE(shared.hasKey("who")) << "values from the old file are dropped";
}

}  // namespace
}  // namespace engine
