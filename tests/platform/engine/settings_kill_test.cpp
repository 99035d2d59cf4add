/*
 * Kills a process that keeps writing settings at a random moment, 200 times over, and checks that
 * the settings file is still whole. Writer starts the process, reads its reports from a pipe and
 * ends it with SIGKILL; the test then loads the same file in this process and compares it with the
 * highest number reported. The file and that number carry over from round to round, so a round is
 * checked against the reports of the earlier ones too.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SettingsWriter.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

// A writer process whose reports arrive on a pipe.
class Writer {
  public:
    explicit Writer(const std::string& file) {
        int ends[2];
        // O_CLOEXEC keeps the two original ends out of the child; the copy that dup2 makes on
        // stdout does not carry the flag. Our own write end is closed below as well, so once the
        // child dies no writer is left and reads reach the end.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const std::string program = SNOWPAW_SETTINGS_WRITER;
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(file.c_str()),
                        nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        reports_ = ends[0];
    }
    ~Writer() {
        // kill() sets pid_ to -1 once it has reaped the child, and a pid of -1 passed to ::kill
        // would address every process we may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reports_ >= 0)
            ::close(reports_);
    }

    bool started() const { return pid_ > 0; }

    // The next reported line; empty at the end of the reports.
    std::string nextLine() {
        // Bytes past the first newline stay in pending_ for the next call. A last line without its
        // newline is dropped: "41", a newline and "4" give "41" and then the empty end, so a
        // number cut off by the kill is not taken for a report.
        for (;;) {
            const std::size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                const std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t count = ::read(reports_, chunk, sizeof(chunk));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return std::string();
            pending_.append(chunk, static_cast<std::size_t>(count));
        }
    }

    // Kills it with SIGKILL; true when that is what ended it.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        const pid_t waited = ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return waited > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t pid_ = -1;
    int reports_ = -1;
    std::string pending_;
};

class SettingsKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "settings_kill_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    errors_.push_back(message);
            });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        std::error_code error;
        fs::remove_all(folder_, error);
    }

    std::vector<std::string> filesBeside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder_;
    std::vector<std::string> errors_;
};

// Every write the writer was told had finished must be in the file after a
// kill at any moment, and the file must read back whole.
TEST_F(SettingsKillTest, EveryFinishedWriteSurvivesAKillAtAnyMoment) {
    constexpr int kKills = 200;
    const std::string path = folder_ + "/settings.txt";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> microseconds(0, 20000);

    int reported = 0;
    int killsDuringWrites = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        {
            Writer writer(path);
            ASSERT_TRUE(writer.started());
            ASSERT_EQ(writer.nextLine(), "ready");
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
            ASSERT_TRUE(writer.kill()) << "the writer ended before it was killed";
            const int before = reported;
            // The pipe still holds what was written before the kill, so the reports can be drained
            // afterwards.
            for (std::string line = writer.nextLine(); !line.empty(); line = writer.nextLine())
                reported = std::max(reported, std::stoi(line));
            killsDuringWrites += reported > before;
        }

        errors_.clear();
        const UserDefault loaded(path);
        ASSERT_TRUE(errors_.empty()) << errors_.front();
        for (const std::string& name : filesBeside())
            ASSERT_TRUE(name == "settings.txt" || name == "settings.txt.tmp") << name;
        const int last = loaded.getIntegerForKey("last", 0);
        // Not an equality: the kill can land after a write is stored but before it is reported.
        // With 41 reported, 42 in the file is fine and 40 means a lost write.
        ASSERT_GE(last, reported);
        EXPECT_EQ(loaded.getStringForKey("note"), settingswriter::noteFor(last));
        // The last kSlots numbers must still be in their slots. When last is 0 the loop starts at
        // 1 and does not run.
        for (int n = std::max(1, last - settingswriter::kSlots + 1); n <= last; ++n)
            ASSERT_EQ(loaded.getIntegerForKey(settingswriter::slotKey(n), -1), n) << n;
    }
    RecordProperty("writes", reported);
    RecordProperty("kills_during_writes", killsDuringWrites);
    // Without this the test would pass even if no round got as far as a write.
    EXPECT_GT(reported, 0) << "no write ever finished";
}

}  // namespace
