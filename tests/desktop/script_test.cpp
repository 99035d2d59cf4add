/*
 * Checks the script parser on text alone, without running any command. Good scripts must yield
 * commands with the right kind, arguments and line number. Bad ones must yield a single error
 * naming the file and line, and no commands at all. The last test covers reading a script from
 * disk, where a missing file and a folder have different messages.
 */
#include "Script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using desktop::parseScript;
using desktop::ScriptCommand;
using Kind = desktop::ScriptCommand::Kind;

// Each kind of command fills only some of the fields, so just those that belong to the line are
// checked.
TEST(ScriptParsing, ReadsEveryCommandWithItsArguments) {
    const desktop::ScriptResult result = parseScript(
        "wait 1.5\n"
        "tap 100 -20.5\n"
        "tap-key btnPlay\n"
        "drag 1 2 3 4 0.25\n"
        "drag-key slider 600 300 2\n"
        "key back\n"
        "key menu\n"
        "background\n"
        "foreground\n"
        "shot street_01.a\n"
        "expect-page -4\n"
        "quit\n",
        "run.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& c = result.script.commands;
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(result.script.file, "run.txt");

    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].from, engine::Point(100, -20.5f));
    EXPECT_EQ(c[2].kind, Kind::TapKey);
    EXPECT_EQ(c[2].name, "btnPlay");
    EXPECT_EQ(c[3].kind, Kind::Drag);
    EXPECT_EQ(c[3].from, engine::Point(1, 2));
    EXPECT_EQ(c[3].to, engine::Point(3, 4));
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.25);
    EXPECT_EQ(c[4].kind, Kind::DragKey);
    EXPECT_EQ(c[4].name, "slider");
    EXPECT_EQ(c[4].to, engine::Point(600, 300));
    EXPECT_DOUBLE_EQ(c[4].seconds, 2);
    EXPECT_EQ(c[5].kind, Kind::Key);
    EXPECT_EQ(c[5].key, engine::KeypadKey::Back);
    EXPECT_EQ(c[6].key, engine::KeypadKey::Menu);
    EXPECT_EQ(c[7].kind, Kind::Background);
    EXPECT_EQ(c[8].kind, Kind::Foreground);
    EXPECT_EQ(c[9].kind, Kind::Shot);
    EXPECT_EQ(c[9].name, "street_01.a");
    EXPECT_EQ(c[10].kind, Kind::ExpectPage);
    // The parser accepts a negative page number.
    EXPECT_EQ(c[10].page, -4);
    EXPECT_EQ(c[11].kind, Kind::Quit);
    // Lines count from 1, while the commands are indexed from 0.
    for (std::size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].line, static_cast<int>(i + 1));
}

TEST(ScriptParsing, ReadsAPathOfAnyLengthAndASetting) {
    const desktop::ScriptResult result = parseScript(
        "path 1 2 3 4 0.5\n"
        "path 0 0 10 0 10 10 -5.5 10 2\n"
        "setting music_volume -2147483648\n"
        "wait 7e13\n",
        "run.txt");
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& c = result.script.commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].kind, Kind::Path);
    // The last number of a path is its duration and the ones before it are pairs: five numbers
    // make two points and the seconds.
    EXPECT_EQ(c[0].points, (std::vector<engine::Point>{{1, 2}, {3, 4}}));
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].points, (std::vector<engine::Point>{{0, 0}, {10, 0}, {10, 10}, {-5.5f, 10}}));
    EXPECT_DOUBLE_EQ(c[1].seconds, 2);
    EXPECT_EQ(c[2].kind, Kind::Setting);
    EXPECT_EQ(c[2].name, "music_volume");
    // Written as a difference because 2147483648 does not fit an int, so the smallest int cannot
    // be written as one plain literal.
    EXPECT_EQ(c[2].value, -2147483647 - 1);
    // At sixty frames a second this is 4.2e15 frames. The table of bad lines below refuses 8e13
    // seconds, so the limit lies between the two.
    EXPECT_DOUBLE_EQ(c[3].seconds, 7e13) << "long, but still countable";
}

TEST(ScriptParsing, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
    const desktop::ScriptResult result = parseScript(
        "# a run of the street\n"
        "\n"
        "   \t \n"
        "  wait   2   # settle first\n"
        "#shot hidden\n"
        "shot street\r\n",
        "s");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.script.commands.size(), 2u);
    // The comment and the two blank lines before it count, although they give no command.
    EXPECT_EQ(result.script.commands[0].line, 4);
    EXPECT_DOUBLE_EQ(result.script.commands[0].seconds, 2);
    EXPECT_EQ(result.script.commands[1].line, 6);
    // The line ends in a carriage return and a line feed, and the carriage return must not become
    // part of the name.
    EXPECT_EQ(result.script.commands[1].name, "street");
}

TEST(ScriptParsing, AnEmptyScriptHasNoCommands) {
    const desktop::ScriptResult result = parseScript("# nothing\n\n", "s");
    // A script without commands is valid, not an error.
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(result.script.commands.empty());
}

TEST(ScriptParsing, ABadLineIsNamedWithItsFileAndNumber) {
    struct Case {
        std::string line;
        // Only the part after the file and line number; the prefix is added where the result is
        // compared.
        std::string message;
    } cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"pad", "'pad' takes arguments move DX DY SECONDS | press | release"},
        {"pad move 1 2", "'pad move' takes arguments DX DY SECONDS"},
        {"pad move 1 up 1", "bad dy 'up'"},
        {"pad move 1 2 -1", "seconds must not be negative"},
        {"pad press now", "'pad press' takes no arguments"},
        {"pad kick", "unknown pad action 'kick' (move, press or release)"},
        {"Wait 1", "unknown command 'Wait'"},
        {"wait", "'wait' takes arguments SECONDS"},
        {"wait 1 2", "'wait' takes arguments SECONDS"},
        {"wait soon", "bad seconds 'soon'"},
        {"wait -1", "seconds must not be negative"},
        {"wait nan", "bad seconds 'nan'"},
        {"tap 10", "'tap' takes arguments X Y"},
        {"tap 10 y", "bad y 'y'"},
        {"tap 1e999 5", "bad x '1e999'"},
        // Finite as a double, but no float holds it.
        {"tap 1e39 5", "bad x '1e39'"},
        {"drag-key k 1 -5e88 1", "bad y '-5e88'"},
        {"path 1 2 3 4e38 0.5", "bad y '4e38'"},
        {"drag 1 2 3 4", "'drag' takes arguments X1 Y1 X2 Y2 SECONDS"},
        {"drag 1 2 x 4 1", "bad x 'x'"},
        {"drag 1 2 3 4 -0.5", "seconds must not be negative"},
        {"drag-key k 1 2", "'drag-key' takes arguments KEY X2 Y2 SECONDS"},
        {"drag-key k 1 2 later", "bad seconds 'later'"},
        {"tap-key", "'tap-key' takes arguments KEY"},
        {"key home", "unknown key 'home' (back or menu)"},
        {"background now", "'background' takes no arguments"},
        {"quit 0", "'quit' takes no arguments"},
        {"shot ../escape", "bad shot name '../escape' (letters, digits, '-', '_', '.')"},
        {"shot a/b", "bad shot name 'a/b' (letters, digits, '-', '_', '.')"},
        {"shot ..", "bad shot name '..' (letters, digits, '-', '_', '.')"},
        {"expect-page two", "bad page number 'two'"},
        {"expect-page 1.5", "bad page number '1.5'"},
        {"expect-page 99999999999", "bad page number '99999999999'"},
        {"wait inf", "bad seconds 'inf'"},
        {"wait 1e300", "seconds '1e300' are too many to count"},
        {"wait 8e13", "seconds '8e13' are too many to count"},
        {"drag 1 2 3 4 1e20", "seconds '1e20' are too many to count"},
        {"path 1 2 0.5", "'path' takes arguments X1 Y1 X2 Y2 ... XN YN SECONDS"},
        {"path 1 2 3 4", "'path' takes arguments X1 Y1 X2 Y2 ... XN YN SECONDS"},
        {"path 1 2 3 4 5 0.5", "'path' takes X Y pairs then SECONDS; an x has no y"},
        {"path 1 2 x 4 0.5", "bad x 'x'"},
        {"path 1 2 3 4 5 y 0.5", "bad y 'y'"},
        {"path 1 2 3 4 -1", "seconds must not be negative"},
        {"path 1 2 3 4 1e300", "seconds '1e300' are too many to count"},
        {"setting volume", "'setting' takes arguments KEY VALUE"},
        {"setting volume 1 2", "'setting' takes arguments KEY VALUE"},
        {"setting volume loud", "bad setting value 'loud' (a whole number in int range)"},
        {"setting volume 1.5", "bad setting value '1.5' (a whole number in int range)"},
        {"setting volume 2147483648",
         "bad setting value '2147483648' (a whole number in int range)"},
    };
    for (const Case& c : cases) {
        // The bad line is always the third, after a comment and a good command, which is why each
        // message says 3. The good "wait 1" before it must not survive either: a script is taken
        // whole or not at all.
        const desktop::ScriptResult result =
            parseScript("# header\nwait 1\n" + c.line + "\nquit\n", "dir/run.txt");
        EXPECT_FALSE(result.ok()) << c.line;
        // The order of the parser's checks shows in the message. "path 1 2 3 4" lacks a number for
        // two points and seconds, so it gets the usage text; "path 1 2 3 4 5 0.5" has enough, but
        // five coordinates leave an x without a y.
        EXPECT_EQ(result.error, "script dir/run.txt:3: " + c.message) << c.line;
        EXPECT_TRUE(result.script.commands.empty()) << c.line;
    }
}

TEST(ScriptParsing, TheFirstBadLineIsTheOneReported) {
    const desktop::ScriptResult result = parseScript("wait 1\nfly\nswim\n", "s");
    EXPECT_EQ(result.error, "script s:2: unknown command 'fly'");
}

TEST(ScriptParsing, AMissingFileOrAFolderIsAnError) {
    const desktop::ScriptResult missing = desktop::loadScriptFile("/nonexistent/run.txt");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error, "script /nonexistent/run.txt: cannot be read");

    // The temporary folder serves as a folder that exists wherever the test runs. It must be told
    // apart from a file that cannot be read, hence the separate message.
    const std::string folder = std::filesystem::temp_directory_path().string();
    const desktop::ScriptResult directory = desktop::loadScriptFile(folder);
    EXPECT_FALSE(directory.ok());
    EXPECT_EQ(directory.error, "script " + folder + ": is a folder, not a file");
}
