/*
 * Compares the game's sound table with what is expected of it: which keys exist, which row wins
 * when a key repeats, and which files and timing each row carries. Most tests first build a map
 * from the raw rows, keeping the first row of a repeated key, and look keys up there. Tests that
 * count repeats or check file names walk the raw rows instead, so the rows that lose are covered
 * too. Rows with special settings are spelled out, and the remaining ones must follow a single
 * plain pattern.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/SoundTable.h"
#include "sound/SoundFiles.h"

namespace {

using sound_table::kRowCount;
using sound_table::kRows;
using sound_table::SoundTemplate;

// The table as the game builds it: rows inserted in order, a key inserted twice keeps its first.
std::map<std::string, const SoundTemplate*> builtTable() {
    std::map<std::string, const SoundTemplate*> table;
    // Emplace leaves a key that is already present alone; assigning through the index operator
    // would let the last row win. The values point at the rows themselves and are not copies.
    for (const SoundTemplate& row : kRows)
        table.emplace(row.name, &row);
    return table;
}

std::string joined(const std::vector<std::string>& files) {
    std::string out;
    // The colon goes in front of a file only once there is text before it, so the list has none at
    // either end: two files a and b give a:b.
    for (const std::string& file : files)
        out += (out.empty() ? "" : ":") + file;
    return out;
}

// Puts 1 up to the count in place of the first # and joins the results, so x_#.mp3 with 2 gives
// x_1.mp3:x_2.mp3. The pattern must contain a #, or the replacement throws.
std::string numbered(const std::string& pattern, int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) {
        std::string file = pattern;
        file.replace(file.find('#'), 1, std::to_string(i));
        files.push_back(file);
    }
    return joined(files);
}

TEST(SoundTable, Has217RowsFor214DistinctKeys) {
    // The difference of 3 is the three keys that occur twice. Adding a row means changing both
    // numbers, and the family sizes below as well.
    EXPECT_EQ(kRowCount, 217u);
    EXPECT_EQ(builtTable().size(), 214u);
}

TEST(SoundTable, KeysInsertedTwiceKeepTheirFirstRows) {
    const auto table = builtTable();
    // The repeated keys, each with the file its first row names. Reordering those rows in the
    // table changes which sound plays.
    const std::map<std::string, std::string> firstFiles = {
        {"P001:0005", "sound/sfx_general_005.mp3"},
        {"P001:0006", "sound/sfx_general_001.mp3"},
        {"P002:0009", "sound/sfx_p002_009.mp3"},
    };
    std::map<std::string, int> insertions;
    for (const SoundTemplate& row : kRows)
        ++insertions[row.name];
    // Checks both directions: the listed keys occur exactly twice, and any other key exactly once.
    for (const auto& [key, count] : insertions) {
        EXPECT_EQ(count, firstFiles.count(key) ? 2 : 1) << key;
    }
    for (const auto& [key, file] : firstFiles) {
        ASSERT_TRUE(table.count(key)) << key;
        EXPECT_EQ(table.at(key)->files, file) << key;
    }
}

TEST(SoundTable, FamiliesHoldTheirKeys) {
    const auto table = builtTable();
    // The sizes add up to the 214 distinct keys, so a new key has to be counted here too.
    const std::map<std::string, std::size_t> familySizes = {
        {"Street", 14}, {"P001", 25},   {"P002", 16},   {"P003", 11},
        {"P004", 7},    {"P005", 19},   {"P006", 13},   {"P007", 10},
        {"P008", 20},   {"P009", 15},   {"P010", 13},   {"Dressup", 4},
        {"Menu", 12},   {"PetHome", 2}, {"Common", 31}, {"welcome", 2},
    };
    std::map<std::string, std::size_t> counted;
    for (const auto& [key, row] : table)
        counted[key.substr(0, key.find(':'))] += 1;
    // Comparing whole maps also catches a family that is not listed, not just a wrong count.
    EXPECT_EQ(counted, familySizes);
    // Keys match letter by letter, so Dressup:0004gril has to be spelled just like this; the next
    // test expects the spelling with girl to be absent.
    for (const char* key : {"P001:0015", "P005:0016girl", "P008:choice", "P004:trash",
                            "Dressup:0004gril", "Common:santa_06complete", "Menu:0012",
                            "Common:girl_07street", "P010:0013elf", "P009:0012deer"}) {
        EXPECT_TRUE(table.count(key)) << key;
    }
}

TEST(SoundTable, KeysScenesAskForInVainAreAbsent) {
    const auto table = builtTable();
    // A row added under one of these keys would make a lookup succeed that now finds nothing, and
    // this test would fail.
    for (const char* key : {"P003:0006boy", "P003:0006girl", "P006:0014boy", "P006:0014girl",
                            "P007:0006boy", "P007:0006girl", "Dressup:0004girl"}) {
        EXPECT_FALSE(table.count(key)) << key;
    }
}

// What a row must hold: its files joined by colons in playing order as stored, its delay and play
// time, and whether it loops. A play time of 0 stands for playing to the end.
struct TellingRow {
    std::string key;
    std::string files;
    float delay;
    float playTime;
    bool loop;
};

TEST(SoundTable, TellingRowsPlayAsGiven) {
    const std::string girlStreet =
        "sound/V_girl_07.mp3:sound/V_girl_10.mp3:sound/V_girl_08.mp3:sound/V_girl_05.mp3:"
        "sound/haha_girl_1.mp3:sound/haha_girl_2.mp3";
    const std::string boyStreet =
        "sound/V_boy_07.mp3:sound/V_boy_10.mp3:sound/V_boy_08.mp3:sound/V_boy_05.mp3:"
        "sound/haha_boy_1.mp3:sound/haha_boy_2.mp3";
    // Two keys, Common:santa_06complete and Street:0009, carry this same list.
    const std::string santaDone = "sound/V_santa_06.mp3:sound/V_santa_07.mp3:sound/V_santa_08.mp3";
    std::vector<TellingRow> rows = {
        {"Menu:0001", "sound/button.mp3", 0, 0, false},
        {"Menu:0002", "sound/camera.wav", 0, 0, false},
        {"Menu:0003", "sound/close.mp3", 0, 0, false},
        {"Common:effect", "sound/effect.mp3", 0, 0, false},
        {"Street:0003", "sound/sfx_street_003.mp3", 0, 0, true},
        {"P002:0010", "sound/sfx_p002_0010.mp3", 0, 0, true},
        {"P009:0006", "sound/sfx_p009_006.mp3", 0, 0, true},
        {"P009:0008", "sound/sfx_p009_008.mp3", 0, 0, true},
        {"P009:0005", "sound/sfx_p009_005.mp3", 0, 2.0f, false},
        {"P009:0009", "sound/wipe.mp3", 0, 0.8f, false},
        {"Common:girl_07street", girlStreet, 0, 3.0f, false},
        {"Common:boy_07street", boyStreet, 0, 3.0f, false},
        {"Common:elf_04", "sound/V_elf_04.mp3", 2.0f, 0, false},
        {"welcome:happy", "sound/common1.mp3", 4.0f, 0, false},
        {"welcome:christmas", "sound/V_girl_mary_christmas.mp3", 2.0f, 0, false},
        {"P010:0006", "sound/sfx_p010_006.mp3", 0.3f, 0, false},
        {"P010:0013elf", "sound/sfx_p010_0013.mp3", 0.7f, 0, false},
        {"Dressup:0003boy", numbered("sound/boy_clothes_#.mp3", 6), 0, 0, false},
        {"Dressup:0004gril", numbered("sound/girl_clothes_#.mp3", 6), 0, 0, false},
        {"Menu:0004boy", numbered("sound/boy_hi_#.mp3", 4), 0, 0, false},
        {"Menu:0004girl", numbered("sound/girl_hi_#.mp3", 4), 0, 0, false},
        {"Common:santa_06complete", santaDone, 0, 0, false},
        {"Street:0009", santaDone, 0, 0, false},
    };
    for (const char* laugh : {"P001:0009", "Street:0009", "P002:0007", "P003:0008", "P005:0005",
                              "P007:0007", "P010:0008"}) {
        // The speaker is a string, not a character pointer, so that adding it to the key joins
        // text: P001:0009 and boy give P001:0009boy.
        for (const std::string speaker : {"boy", "girl"}) {
            rows.push_back(
                {laugh + speaker, numbered("sound/haha_" + speaker + "_#.mp3", 4), 0, 0, false});
        }
    }
    for (const char* cry : {"P001:0008", "P005:0006", "P007:0008"}) {
        for (const std::string speaker : {"boy", "girl"}) {
            rows.push_back(
                {cry + speaker, numbered("sound/cry_" + speaker + "_#.mp3", 2), 0, 0, false});
        }
    }
    // These keys must exist although they name no file. They are listed because an empty list
    // would fail the rule of exactly one file applied to the unlisted rows.
    for (const char* empty :
         {"P002:0011",     "P004:0005boy",  "P004:0005girl", "P005:0012santa", "P005:0013santa",
          "P006:0014",     "P006:0015boy",  "P006:0015girl", "P008:0013boy",   "P008:0013girl",
          "P008:0014boy",  "P008:0014girl", "P009:0009boy",  "P009:0009girl",  "P009:0010boy",
          "P009:0010girl", "P009:0011deer", "P009:0012deer", "P010:0001",      "P010:0007"}) {
        rows.push_back({empty, "", 0, 0, false});
    }

    const auto table = builtTable();
    // Remembers which keys were compared in full, so the loop at the end can leave them out.
    std::set<std::string> telling;
    for (const TellingRow& expected : rows) {
        telling.insert(expected.key);
        // Fatal, because the lookup on the next line throws for a missing key.
        ASSERT_TRUE(table.count(expected.key)) << expected.key;
        const SoundTemplate& row = *table.at(expected.key);
        EXPECT_EQ(row.files, expected.files) << expected.key;
        EXPECT_FLOAT_EQ(row.delay, expected.delay) << expected.key;
        EXPECT_FLOAT_EQ(row.playTime, expected.playTime) << expected.key;
        EXPECT_EQ(row.loop, expected.loop) << expected.key;
    }
    // Every other row is one file, played at once, to its end, once.
    for (const auto& [key, row] : table) {
        // A new row with a delay, a play time, a loop, or more or fewer files than one has to be
        // added to the list above, or it fails here.
        if (telling.count(key))
            continue;
        EXPECT_EQ(content::sound::splitFileList(row->files).size(), 1u) << key;
        EXPECT_EQ(row->delay, 0.0f) << key;
        EXPECT_EQ(row->playTime, 0.0f) << key;
        EXPECT_FALSE(row->loop) << key;
    }
}

TEST(SoundTable, FilesAreMp3UnderTheSoundFolderButTheShutter) {
    // Walks the raw rows, so the second rows of repeated keys are checked as well.
    for (const SoundTemplate& row : kRows) {
        EXPECT_STREQ(row.playMode, "") << row.name;
        for (const std::string& file : content::sound::splitFileList(row.files)) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a test for the prefix.
            EXPECT_EQ(file.rfind("sound/", 0), 0u) << row.name << " " << file;
            // The length check comes first because the subtraction would wrap round for a name
            // shorter than four characters. It also turns down a name that is nothing but the
            // ending.
            const bool mp3 = file.size() > 4 && file.substr(file.size() - 4) == ".mp3";
            EXPECT_TRUE(mp3 || file == "sound/camera.wav") << row.name << " " << file;
        }
    }
}

TEST(SoundTable, VoicedKeysComeAsBoyAndGirlPairs) {
    const auto table = builtTable();
    for (const auto& [key, row] : table) {
        // Takes the last "boy" in the key and swaps it for "girl" in place, so Common:boy_07street
        // asks for Common:girl_07street. Dressup keys are exempt, and a girl key without a boy
        // partner goes unnoticed.
        const std::size_t boy = key.rfind("boy");
        if (boy == std::string::npos || key.rfind("Dressup:", 0) == 0)
            continue;
        std::string girl = key;
        girl.replace(boy, 3, "girl");
        EXPECT_TRUE(table.count(girl)) << key;
    }
}

TEST(SoundFileList, SplitsAtColonsKeepingEmptyPieces) {
    using content::sound::splitFileList;
    // Null and empty text both give no pieces at all, not one empty piece.
    EXPECT_TRUE(splitFileList("").empty());
    EXPECT_TRUE(splitFileList(nullptr).empty());
    EXPECT_EQ(splitFileList("sound/a.mp3"), std::vector<std::string>{"sound/a.mp3"});
    // Two colons in a row and a colon at the end each leave an empty piece, so four colons always
    // give five pieces here.
    EXPECT_EQ(splitFileList("a:b::c:"), (std::vector<std::string>{"a", "b", "", "c", ""}));
}

}  // namespace
