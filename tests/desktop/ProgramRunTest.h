#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a built program, named by an environment variable that ctest sets, in a
// fresh folder of its own; skipped when the variable is missing.
// The opening of a script: the rabbit chosen at launch walks along the street into the
// cat's house, which opens the game the rotation value names, and the game's page is checked.
inline std::string throughTheCatsHouse(int gameTag, int page) {
    return "wait 3.3\n"
           "tap-key start\n"
           "wait 2.5\n"
           "tap-key Pet_1\n"
           "wait 5.5\n"
           "drag 1000 400 400 400 0.5\n"
           "wait 1.5\n"
           "setting GameManagerGametag " +
           std::to_string(gameTag) +
           "\n"
           "tap-key Button_2\n"
           "wait 8\n"
           "expect-page " +
           std::to_string(page) + "\n";
}

// The opening of a script: the rabbit chosen at launch walks along the street until
// Santa's house is in sight.
inline std::string alongTheStreetToSantasHouse() {
    std::string script =
        "wait 3.3\n"
        "tap-key start\n"
        "wait 2.5\n"
        "tap-key Pet_1\n"
        "wait 5.5\n";
    for (int drag = 0; drag < 4; ++drag)
        script += "drag 1000 400 300 400 0.5\nwait 1\n";
    return script + "wait 0.5\n";
}

class ProgramRunTest : public ::testing::Test {
  protected:
    explicit ProgramRunTest(std::string binaryVariable)
        : binaryVariable_(std::move(binaryVariable)) {}

    void SetUp() override {
        const char* binary = std::getenv(binaryVariable_.c_str());
        if (!binary || !*binary)
            GTEST_SKIP() << binaryVariable_ << " names the program under test (set by ctest)";
        binary_ = binary;
        folder_ = testsupport::makeScratchFolder("program-run");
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
