/*
 * Checks how voice lines are swapped for those of the chosen language, first in the path functions
 * alone and then in the table built from them. A file is replaced by its copy in the language's
 * folder if that copy exists; otherwise the English path stays. The table tests select the content
 * first and the language second, because the rows depend on which files are found when the table
 * is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "SoundTest.h"
#include "audio/ConfigLanguageSetting.h"
#include "audio/LocalizedSounds.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(LocalizedSoundFiles, TakeEachFileTheLanguageHasAndKeepTheRest) {
    const std::set<std::string> present = {"sound/de/V_girl_01.mp3", "sound/de/haha_girl_2.mp3"};
    // Stands in for the file system, so the cases depend on just the two names in present.
    const auto exists = [&](const std::string& file) { return present.count(file) > 0; };
    struct Case {
        const char* files;
        const char* folder;
        const char* expected;
    };
    // Each file of a list is decided separately: of the three haha_girl files German has the
    // second, so that path alone gains the de folder while the order and the colons stay.
    const Case cases[] = {
        {"sound/V_girl_01.mp3", "de", "sound/de/V_girl_01.mp3"},
        // A line the language lacks, and an effect, which no language has of its own.
        {"sound/V_girl_02.mp3", "de", "sound/V_girl_02.mp3"},
        {"sound/button.mp3", "de", "sound/button.mp3"},
        {"sound/haha_girl_1.mp3:sound/haha_girl_2.mp3:sound/haha_girl_3.mp3", "de",
         "sound/haha_girl_1.mp3:sound/de/haha_girl_2.mp3:sound/haha_girl_3.mp3"},
        // English is the table's own files; an empty row stays empty.
        {"sound/V_girl_01.mp3", "", "sound/V_girl_01.mp3"},
        {"", "de", ""},
        // Only files under sound/ have voices in other languages.
        {"music/V_girl_01.mp3", "de", "music/V_girl_01.mp3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(localizedSoundFiles(c.files, c.folder, exists), c.expected) << c.files;
}

TEST(LocalizedSoundFiles, EveryLanguageOfTheSettingHasAFolderAndOthersSpeakEnglish) {
    std::vector<std::string> logged;
    // The sink writes to a local vector, so it is removed again before the test ends, and ahead of
    // the ASSERT that could return early.
    engine::setLogSink([&](engine::LogLevel, const std::string&, const std::string& message) {
        logged.push_back(message);
    });
    std::set<std::string> folders;
    for (int code = 1; code <= 12; ++code)
        folders.insert(soundFolderOf(ConfigLanguageSetting::languageName(code)));
    // Twelve distinct entries mean that no two languages share a folder.
    EXPECT_EQ(folders.size(), 12u);
    EXPECT_EQ(folders.count(""), 0u);
    EXPECT_TRUE(logged.empty());

    EXPECT_EQ(soundFolderOf("English"), "");
    EXPECT_TRUE(logged.empty());
    // English and Default both give the empty folder, but Default is logged as a name without a
    // folder of its own. The log must hold that one message.
    EXPECT_EQ(soundFolderOf("Default"), "");
    engine::setLogSink(nullptr);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Default"), std::string::npos) << logged[0];
}

// The table as the game builds it for a stored language, over the generated content or over a
// content folder that has only some of a language's voices.
class VoiceLanguageTableTest : public SoundTest {
  protected:
    // The reset forces a new build even if the language name stays the same. Codes 13 and -7 are
    // both called Default, and a change of content folder does not alter the name either.
    void chooseLanguage(int code) {
        ConfigLanguageSetting::instance()->setCurLanguage(code);
        Table::reset();
    }
    // The marker text keeps a missing row apart from a row whose file list is empty.
    std::string filesOf(const char* key) {
        const SoundTemplate* row = Table::Tem(key);
        return row ? row->files : "(no row)";
    }
};

TEST_F(VoiceLanguageTableTest, GermanPlaysGermanVoicesAndTheSameEffects) {
    sandbox.useGeneratedContent();
    chooseLanguage(4);
    EXPECT_EQ(filesOf("Common:girl_01"), "sound/de/V_girl_01.mp3");
    EXPECT_EQ(filesOf("welcome:christmas"), "sound/de/V_girl_mary_christmas.mp3");
    EXPECT_EQ(filesOf("Menu:0001"), "sound/button.mp3");
    EXPECT_EQ(filesOf("P005:0012santa"), "");
    const SoundTemplate* delayed = Table::Tem("Common:elf_04");
    ASSERT_NE(delayed, nullptr);
    EXPECT_FLOAT_EQ(delayed->delay, 2);

    Common::sound.play("Common:girl_01");
    EXPECT_EQ(played(), std::vector<std::string>{"sound/de/V_girl_01.mp3"});
}

TEST_F(VoiceLanguageTableTest, ALineTheLanguageLacksIsSpokenInEnglish) {
    const fs::path root = fs::path(sandbox.folder()) / "assets";
    fs::create_directories(root / "sound" / "fr");
    // Gives French a single voice line, so girl_01 has a French file and girl_02 has to fall back.
    // The lookup needs the file to exist; its content is not real audio.
    std::ofstream(root / "sound" / "fr" / "V_girl_01.mp3") << "mp3";
    engine::FileUtils::getInstance().setAssetRoot(root.string());
    chooseLanguage(2);
    EXPECT_EQ(filesOf("Common:girl_01"), "sound/fr/V_girl_01.mp3");
    EXPECT_EQ(filesOf("Common:girl_02"), "sound/V_girl_02.mp3");
}

TEST_F(VoiceLanguageTableTest, AStoredCodeWithoutALanguageSpeaksEnglish) {
    sandbox.useGeneratedContent();
    for (int code : {13, -7}) {
        chooseLanguage(code);
        EXPECT_EQ(filesOf("Common:girl_01"), "sound/V_girl_01.mp3") << code;
        EXPECT_EQ(filesOf("welcome:happy"), "sound/common1.mp3") << code;
    }
}

TEST_F(VoiceLanguageTableTest, ChangingTheLanguageRebuildsTheTable) {
    sandbox.useGeneratedContent();
    chooseLanguage(0);
    EXPECT_EQ(filesOf("Common:boy_01"), "sound/V_boy_01.mp3");
    // Sets the language without the reset in chooseLanguage, so the change of name alone has to
    // bring about the rebuild.
    ConfigLanguageSetting::instance()->setCurLanguage(9);
    EXPECT_EQ(filesOf("Common:boy_01"), "sound/ja/V_boy_01.mp3");
}

}  // namespace
