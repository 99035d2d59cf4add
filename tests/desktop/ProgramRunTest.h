#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a built program, named by an environment variable that ctest sets, in a
// fresh folder of its own; skipped when the variable is missing.
class ProgramRunTest : public ::testing::Test {
  protected:
    explicit ProgramRunTest(std::string binaryVariable)
        : binaryVariable_(std::move(binaryVariable)) {}

    void SetUp() override {
        const char* binary = std::getenv(binaryVariable_.c_str());
        if (!binary || !*binary)
            GTEST_SKIP() << binaryVariable_ << " names the program under test (set by ctest)";
        binary_ = binary;
        folder_ = std::filesystem::temp_directory_path() /
                  ("program_run_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }

    // The exit status; what the program printed is kept in out_ and err_.
    int run(const std::string& arguments) {
        const std::string command = "cd '" + folder_.string() + "' && '" + binary_ + "' " +
                                    arguments + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        out_ = readFile(folder_ / "out.txt");
        err_ = readFile(folder_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string binary_;
    std::filesystem::path folder_;
    std::string out_;
    std::string err_;

  private:
    std::string binaryVariable_;
};
