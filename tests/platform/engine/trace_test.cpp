/*
 * Checks the JSON text Trace builds for a line and how its file is opened, written and closed. The
 * TraceJson tests call the formatting functions directly, while the fixture tests emit lines and
 * read them back through TraceCapture. The fixture sets a manual clock and the launch time to the
 * same 50000, so lines carry time 0 until a test advances the clock. Both are set through static
 * calls, so TearDown puts them back for the tests that follow.
 */
#include "engine/Trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "TraceCapture.h"
#include "engine/Clock.h"

namespace engine {
namespace {

class TraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::useManualTime(50000);
        Trace::setLaunchTime(50000);
    }
    void TearDown() override {
        Trace::close();
        Trace::setLaunchTime(0);
        Clock::useRealTime();
    }
};

TEST(TraceJson, QuotesAndEscapesText) {
    struct Case {
        std::string text;
        std::string json;
    } cases[] = {
        {"", "\"\""},
        {"plain words", "\"plain words\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\tand\rtab", "\"two\\nlines\\tand\\rtab\""},
        {std::string("bell\x07 nul", 9) + '\0', "\"bell\\u0007 nul\\u0000\""},
        {"sn\xC3\xB8 \xE2\x9D\x84", "\"sn\xC3\xB8 \xE2\x9D\x84\""},
        {"bad\xFF byte", "\"bad\xEF\xBF\xBD byte\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Trace::quoteJson(c.text), c.json) << c.text;
}

TEST(TraceJson, LineHasTimeEventThenFieldsInOrder) {
    EXPECT_EQ(Trace::formatLine(0, "quit", {}), "{\"t\":0,\"ev\":\"quit\"}");
    EXPECT_EQ(Trace::formatLine(1234, "host", {{"action", 7}, {"text", "a \"b\""}}),
              "{\"t\":1234,\"ev\":\"host\",\"action\":7,\"text\":\"a \\\"b\\\"\"}");
    // This number is 2^53 + 1, which a double cannot hold, so the exact digits show that integers
    // do not pass through floating point.
    EXPECT_EQ(Trace::formatLine(-5, "n", {{"big", INT64_C(9007199254740993)}, {"neg", -3}}),
              "{\"t\":-5,\"ev\":\"n\",\"big\":9007199254740993,\"neg\":-3}");
    // The type decides about quotes, not the look of the value: a string "12" stays a string.
    EXPECT_EQ(Trace::formatLine(1, "setting", {{"value", std::string("12")}}),
              "{\"t\":1,\"ev\":\"setting\",\"value\":\"12\"}");
}

TEST_F(TraceTest, WritesFlushedLinesTimedFromTheLaunch) {
    testsupport::TraceCapture trace;
    EXPECT_TRUE(Trace::isOpen());
    Trace::emit("scene", {{"page", 3}});
    Clock::advance(1017);
    Trace::emit("music", {{"file", "sound/bg.mp3"}});
    // Readable while still open: each line is flushed as it is written.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "{\"t\":0,\"ev\":\"scene\",\"page\":3}",
                                 "{\"t\":1017,\"ev\":\"music\",\"file\":\"sound/bg.mp3\"}"}));
}

TEST_F(TraceTest, NothingIsWrittenWhileClosedAndReopeningStartsAfresh) {
    // The capture only lends its file: this case opens and closes the trace itself.
    testsupport::TraceCapture trace;
    // The capture has already opened the trace, so it is closed first to make the next emit fall
    // into a closed one.
    Trace::close();
    Trace::emit("lost", {});
    ASSERT_TRUE(Trace::open(trace.path()));
    Trace::emit("first", {});
    Trace::close();
    EXPECT_FALSE(Trace::isOpen());
    Trace::emit("after-close", {});
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"{\"t\":0,\"ev\":\"first\"}"});

    // Opening the same path again drops its earlier contents, so only "second" is left.
    ASSERT_TRUE(Trace::open(trace.path()));
    Trace::emit("second", {});
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"{\"t\":0,\"ev\":\"second\"}"});
}

TEST_F(TraceTest, OpeningAnUnwritablePathFailsAndLeavesTheTraceClosed) {
    EXPECT_FALSE(Trace::open("/nonexistent-folder/trace.jsonl"));
    EXPECT_FALSE(Trace::isOpen());
}

TEST_F(TraceTest, LinesFromManyThreadsNeverInterleave) {
    testsupport::TraceCapture trace;
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    // The long padding makes a line more likely to be torn if writes from several threads mix.
    const std::string text(300, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &text] {
            for (int i = 0; i < kLines; ++i)
                Trace::emit("worker", {{"thread", t}, {"i", i}, {"pad", text}});
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const std::vector<std::string> lines = trace.lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    // Holds the next index expected from each thread. Threads may alternate freely, but each one
    // must count 0, 1, 2 and so on.
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : lines) {
        int thread = -1;
        int i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "{\"t\":0,\"ev\":\"worker\",\"thread\":%d,\"i\":%d,",
                              &thread, &i),
                  2)
            << line;
        ASSERT_TRUE(thread >= 0 && thread < kThreads);
        EXPECT_EQ(i, next[thread]++) << "lines of one thread keep their order";
        // A whole line ends in a quote, the 300 padding characters, a quote and a brace, 303
        // characters in all; hence the length of the text plus 3.
        EXPECT_EQ(line.substr(line.size() - text.size() - 3), "\"" + text + "\"}");
    }
}

}  // namespace
}  // namespace engine
