/*
 * Checks the log from formatting to output: printf-style arguments, escaping of raw bytes, locking
 * between threads and the default stderr writer. LogTest replaces the sink and collects the lines
 * in its own vector, while the LogDefaultSinkTest cases capture stderr to see what the default
 * writer prints. The sink is global state, so a test that sets one has to clear it again.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Line {
    LogLevel level;
    std::string tag;
    std::string message;
};

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setLogSink([this](LogLevel level, const std::string& tag, const std::string& message) {
            lines.push_back({level, tag, message});
        });
    }
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { setLogSink(nullptr); }

    std::vector<Line> lines;
};

TEST_F(LogTest, SinkReceivesLevelTagAndFormattedMessage) {
    log(LogLevel::Warning, "Net", "retry %d of %s", 2, "login");
    logDebug(kLogTag, "%.2f", 1.5);
    logError(kLogTag, "plain");

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].tag, "Net");
    EXPECT_EQ(lines[0].message, "retry 2 of login");
    EXPECT_EQ(lines[1].level, LogLevel::Debug);
    EXPECT_EQ(lines[1].tag, "ZyUtils");
    EXPECT_EQ(lines[1].message, "1.50");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].message, "plain");
}

// Names and values quoted from a damaged file must not reach a terminal or a
// log file as raw bytes: control characters and broken UTF-8 show as \xNN.
TEST_F(LogTest, RawBytesInMessagesAreEscaped) {
    // Valid UTF-8 passes through, while a broken sequence is escaped byte by byte, so E2 98
    // without its third byte shows as two escapes. C2 9B is well-formed but encodes a control
    // character, so it is escaped too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain ascii", "plain ascii"},
        {"line\nbreak\ttab\rreturn", "line\\x0Abreak\\x09tab\\x0Dreturn"},
        {"\x1b[2Jclear", "\\x1B[2Jclear"},
        {"del\x7f", "del\\x7F"},
        {"sn\xc3\xb8w \xe2\x98\x83 \xf0\x9f\x8e\x81", "sn\xc3\xb8w \xe2\x98\x83 \xf0\x9f\x8e\x81"},
        {"lone \xff and \x80", "lone \\xFF and \\x80"},
        {"cut \xe2\x98", "cut \\xE2\\x98"},
        {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"too high \xf4\x90\x80\x80", "too high \\xF4\\x90\\x80\\x80"},
        {"c1 \xc2\x9b", "c1 \\xC2\\x9B"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& [raw, shown] : cases) {
        // The sink appends, so the previous case's line has to go first.
        lines.clear();
        logError(kLogTag, "frame '%s'", raw.c_str());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].message, "frame '" + shown + "'");
    }
    // A message cannot carry a nul through printf, but text handed over whole can.
    EXPECT_EQ(escapeLogText(std::string("nul\0byte", 8)), "nul\\x00byte");

    // Back to the default writer, to show that the embedded newline cannot start a second line
    // that looks like a log entry.
    setLogSink(nullptr);
    ::testing::internal::CaptureStderr();
    logError("Tag", "name '%s'", "a\nE/Tag: forged");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "E/Tag: name 'a\\x0AE/Tag: forged'\n");
}

TEST_F(LogTest, LongMessagesAreNotTruncated) {
    // Long enough that a fixed formatting buffer of a few kilobytes would cut it.
    const std::string longText(5000, 'x');
    log(LogLevel::Info, "T", "<%s>", longText.c_str());

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "<" + longText + ">");
}

TEST_F(LogTest, NullTagBecomesEmpty) {
    // Building a std::string from a null pointer is undefined, so the tag has to be checked before
    // it becomes one.
    log(LogLevel::Info, nullptr, "x");

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, "");
}

// The sink itself has no lock; the log's mutex must keep concurrent lines whole.
TEST_F(LogTest, ConcurrentLinesAllArriveIntact) {
    constexpr int kThreads = 4;
    constexpr int kLinesPerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesPerThread; ++i)
                log(LogLevel::Info, "T", "%d:%d", t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLinesPerThread));
    // Lines from different threads may interleave in any order, but those of one thread must count
    // 0, 1, 2 and so on, which also catches lost and repeated lines.
    std::vector<int> nextPerThread(kThreads, 0);
    for (const Line& line : lines) {
        int thread = -1;
        int index = -1;
        ASSERT_EQ(std::sscanf(line.message.c_str(), "%d:%d", &thread, &index), 2);
        // The number is used as an index below, so a garbled line must stop the test here.
        ASSERT_GE(thread, 0);
        ASSERT_LT(thread, kThreads);
        EXPECT_EQ(index, nextPerThread[thread]++);
    }
}

TEST(LogDefaultSinkTest, WritesLetterTagAndMessageToStderr) {
    const std::vector<std::pair<LogLevel, std::string>> cases = {
        {LogLevel::Debug, "D/ZyUtils: hello 7\n"},
        {LogLevel::Info, "I/ZyUtils: hello 7\n"},
        {LogLevel::Warning, "W/ZyUtils: hello 7\n"},
        {LogLevel::Error, "E/ZyUtils: hello 7\n"},
    };
    for (const auto& [level, expected] : cases) {
        ::testing::internal::CaptureStderr();
        log(level, kLogTag, "hello %d", 7);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected);
    }
}

TEST(LogDefaultSinkTest, EmptySinkRestoresStderr) {
    int captured = 0;
    // This sink is replaced before anything is logged, so its counter has to stay at 0.
    setLogSink([&](LogLevel, const std::string&, const std::string&) { ++captured; });
    setLogSink(nullptr);

    ::testing::internal::CaptureStderr();
    logError("Tag", "back");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "E/Tag: back\n");
    EXPECT_EQ(captured, 0);
}

}  // namespace
}  // namespace engine
