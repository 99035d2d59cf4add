/*
 * Queries the sound table directly: Tem() finds one row by its full key, Lis() lists the rows
 * under a prefix, and mapdata holds the rows themselves. The table follows the current language
 * name and is rebuilt when that name changes, which discards edits made to mapdata. Tests that
 * edit rows therefore settle the language first.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "audio/ConfigLanguageSetting.h"
#include "toolkit/ZyUtils.h"

namespace {

class SoundTableQueriesTest : public SoundTest {
  protected:
    static std::vector<std::string> names(const std::vector<SoundTemplate>& rows) {
        std::vector<std::string> out;
        for (const SoundTemplate& row : rows)
            out.push_back(row.name);
        return out;
    }
};

TEST_F(SoundTableQueriesTest, RowsKeepTheirTimingAndDoubledKeysTheirFirstFiles) {
    struct Case {
        const char* key;
        const char* files;
        float playTime;
        float delay;
        bool loop;
    };
    // Keys are matched letter for letter: Dressup:0004gril is a row, while the next test expects
    // Dressup:0004girl to find nothing. A row with no files, such as P005:0012santa, is still
    // found and holds an empty string.
    const Case cases[] = {
        {"welcome:happy", "sound/common1.mp3", 0, 4, false},
        {"P009:0005", "sound/sfx_p009_005.mp3", 2, 0, false},
        {"P009:0006", "sound/sfx_p009_006.mp3", 0, 0, true},
        {"P010:0013elf", "sound/sfx_p010_0013.mp3", 0, 0.7f, false},
        {"Dressup:0004gril",
         "sound/girl_clothes_1.mp3:sound/girl_clothes_2.mp3:sound/girl_clothes_3.mp3:"
         "sound/girl_clothes_4.mp3:sound/girl_clothes_5.mp3:sound/girl_clothes_6.mp3",
         0, 0, false},
        {"P005:0012santa", "", 0, 0, false},
        {"P001:0005", "sound/sfx_general_005.mp3", 0, 0, false},
        {"P001:0006", "sound/sfx_general_001.mp3", 0, 0, false},
        {"P002:0009", "sound/sfx_p002_009.mp3", 0, 0, false},
    };
    for (const Case& c : cases) {
        const SoundTemplate* row = Table::Tem(c.key);
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_EQ(row->name, c.key);
        EXPECT_EQ(row->files, c.files) << c.key;
        EXPECT_EQ(row->playMode, "") << c.key;
        EXPECT_FLOAT_EQ(row->playTime, c.playTime) << c.key;
        EXPECT_FLOAT_EQ(row->delay, c.delay) << c.key;
        EXPECT_EQ(row->loop, c.loop) << c.key;
    }
}

TEST_F(SoundTableQueriesTest, AMissingKeyFindsNothingAndAddsNothing) {
    // A lookup first, so that filling the table on demand cannot change the size measured next.
    Table::Tem("Menu:0001");
    const std::size_t before = Table::mapdata.size();
    for (const char* key : {"P003:0006boy", "Dressup:0004girl", "Menu", ""}) {
        EXPECT_EQ(Table::Tem(key), nullptr) << key;
        // Guards against a lookup that inserts an empty row for an unknown key, as operator[] on a
        // standard map would.
        EXPECT_EQ(Table::mapdata.count(key), 0u) << key;
    }
    EXPECT_EQ(Table::mapdata.size(), before);
}

// Rows come back sorted by key, and a family may be named with or without its closing colon.
TEST_F(SoundTableQueriesTest, ListsAWholeFamilyOrExactlyOneKey) {
    const std::vector<std::string> family = names(Table::Lis("P001"));
    EXPECT_EQ(family.size(), 25u);
    EXPECT_TRUE(std::is_sorted(family.begin(), family.end()));
    for (const std::string& name : family)
        EXPECT_EQ(name.rfind("P001:", 0), 0u) << name;
    EXPECT_EQ(names(Table::Lis("P001:")), family);

    struct Case {
        const char* prefix;
        std::vector<std::string> keys;
    };
    // The colon separates the parts, so Menu:0004 does not reach Menu:0004boy, although the text
    // begins the same way. A prefix without a match gives an empty list.
    const Case cases[] = {
        {"Menu:0004boy", {"Menu:0004boy"}},
        {"welcome", {"welcome:christmas", "welcome:happy"}},
        {"PetHome:", {"PetHome:0001boy", "PetHome:0001girl"}},
        // Prefixes match whole parts only.
        {"Menu:0004", {}},
        {"P00", {}},
        {"Nowhere", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(Table::Lis(c.prefix)), c.keys) << c.prefix;
    EXPECT_EQ(Table::Lis("Menu:0004boy").front().files,
              "sound/boy_hi_1.mp3:sound/boy_hi_2.mp3:sound/boy_hi_3.mp3:sound/boy_hi_4.mp3");
}

TEST_F(SoundTableQueriesTest, TheTableIsRebuiltOnlyWhenTheLanguageNameChanges) {
    ConfigLanguageSetting::instance()->setCurLanguage(0);
    addRow({"Test:extra", "sound/extra.mp3", "", 0, 0, false});
    // The added row and the erased one serve as markers: a rebuild would remove the first and
    // bring back the second. Choosing language 0 again must leave both edits in place.
    Table::mapdata.erase("Menu:0001");

    ConfigLanguageSetting::instance()->setCurLanguage(0);
    EXPECT_NE(Table::Tem("Test:extra"), nullptr);
    EXPECT_EQ(Table::Tem("Menu:0001"), nullptr);

    ConfigLanguageSetting::instance()->setCurLanguage(7);
    EXPECT_EQ(Table::Tem("Test:extra"), nullptr);
    EXPECT_NE(Table::Tem("Menu:0001"), nullptr);
    EXPECT_EQ(Table::lastLoadLanguage, "Russian");
    // Every unknown code shares one name.
    ConfigLanguageSetting::instance()->setCurLanguage(40);
    // addRow looks the key up before inserting, so a rebuild due for the change from Russian to
    // code 40 is over by then. Code 41 has the same name as 40, so the row must survive it.
    addRow({"Test:extra", "sound/extra.mp3", "", 0, 0, false});
    ConfigLanguageSetting::instance()->setCurLanguage(41);
    EXPECT_NE(Table::Tem("Test:extra"), nullptr);
}

}  // namespace
