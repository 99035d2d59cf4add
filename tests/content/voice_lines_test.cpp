/*
 * Checks the spoken lines from their texts to the finished recordings. Fixed strings exercise the
 * text parser and the character counter, then the languages and their texts are compared with the
 * list of voice lines, and at last every recording is decoded and measured. The key that lineKeyOf
 * takes from a line's file joins the two sides: it finds the text for a voice line, while
 * voiceFileIn gives the path of the recording in that language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SoundDecoding.h"
#include "audio/LocalizedSounds.h"
#include "sound/LineTexts.h"
#include "sound/SoundFiles.h"
#include "sound/VoiceLanguages.h"
#include "sound/VoiceLines.h"

namespace {

namespace snd = content::sound;

const std::string kAssetRoot = std::string(SNOWPAW_ASSET_ROOT) + "/";

TEST(LineTexts, ReadOneLinePerFileAndReportWhatTheyCannotRead) {
    const snd::LineTexts read = snd::parseLineTexts(
        "# German\n"
        "\n"
        "V_boy_01: Lass uns die Geschenke auspacken!\n"
        "  haha_boy_1 :  Ha ha: ha!  \r\n"
        "no colon here\n"
        "V_boy_02:\n"
        "two words: text\n"
        "V_boy_01: Noch einmal!\n");
    // The comment and the blank line are passed over without a report. Only the first colon
    // separates, so "Ha ha: ha!" keeps its own, and the spaces and the carriage return around key
    // and text are dropped. The second V_boy_01 does not replace the first.
    EXPECT_EQ(read.texts,
              (std::map<std::string, std::string>{{"V_boy_01", "Lass uns die Geschenke auspacken!"},
                                                  {"haha_boy_1", "Ha ha: ha!"}}));
    // Line numbers count skipped lines too, which makes the first bad line number 5. A missing
    // colon, an empty text and a key with a space all give the same message; a repeated key has
    // its own.
    EXPECT_EQ(read.problems, (std::vector<std::string>{
                                 "line 5: not \"<file>: <text>\"",
                                 "line 6: not \"<file>: <text>\"",
                                 "line 7: not \"<file>: <text>\"",
                                 "line 8: V_boy_01 is said twice",
                             }));
}

TEST(LineTexts, CountTheCharactersAReaderSees) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    // Spaces and punctuation count, bytes do not. "Noe\xCC\x88l" is six bytes, but the two accent
    // bytes join the e, which leaves 4.
    const Case cases[] = {
        {"Hi!", 3},
        {"Joyeux Noël !", 13},
        // A written-apart accent, and Arabic short vowels, belong to the letter before them.
        {"Noe\xCC\x88l", 4},
        {"هَا هَا!", 6},
        {"圣诞快乐！", 5},
        {"メリー クリスマス！", 10},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snd::spokenLength(c.text), c.length) << c.text;
}

TEST(VoiceLanguages, AreTheLanguagesOfTheSettingInTheGamesFolders) {
    const std::vector<snd::VoiceLanguage>& languages = snd::voiceLanguages();
    ASSERT_EQ(languages.size(), 13u);
    EXPECT_STREQ(languages[0].name, "English");
    for (const snd::VoiceLanguage& language : languages) {
        // The folder the game looks in and the folder in the voice list must agree, or a recording
        // would be written where it is not looked for.
        EXPECT_EQ(soundFolderOf(language.name), language.folder) << language.name;
        // An empty folder name means that the language's files lie directly in sound/. A folder x
        // would give sound/x/V_boy_01.mp3.
        EXPECT_EQ(snd::voiceFileIn(language, "sound/V_boy_01.mp3"),
                  *language.folder ? "sound/" + std::string(language.folder) + "/V_boy_01.mp3"
                                   : "sound/V_boy_01.mp3");
    }
}

TEST(VoiceLanguages, EveryLanguageSaysEveryVoiceLineAndNothingElse) {
    std::vector<std::string> keys;
    for (const snd::VoiceLine& line : snd::voiceLines())
        keys.push_back(snd::lineKeyOf(line.file));
    // The texts come out of a std::map in key order, so the expected keys need the same order. A
    // key listed twice would fail the comparison, since the map holds it once.
    std::sort(keys.begin(), keys.end());
    for (const snd::VoiceLanguage& language : snd::voiceLanguages()) {
        const snd::LineTexts read = snd::readLineTexts(language.code);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(read.problems.empty()) << language.code << ": " << read.problems.front();
        std::vector<std::string> said;
        for (const auto& [key, text] : read.texts)
            said.push_back(key);
        EXPECT_EQ(said, keys) << language.code;
    }
}

// Each language's voice files as the generator wrote them, with what they say.
struct WrittenVoice {
    std::string path;
    std::string language;
    snd::Speaker speaker;
    std::string text;
};

std::vector<WrittenVoice> writtenVoices() {
    std::vector<WrittenVoice> voices;
    for (const snd::VoiceLanguage& language : snd::voiceLanguages()) {
        const snd::LineTexts read = snd::readLineTexts(language.code);
        for (const snd::VoiceLine& line : snd::voiceLines()) {
            const auto said = read.texts.find(snd::lineKeyOf(line.file));
            // A line without a text is left out here; the count in the pace test then comes up
            // short.
            if (said != read.texts.end())
                voices.push_back({snd::voiceFileIn(language, line.file), language.code,
                                  line.speaker, said->second});
        }
    }
    return voices;
}

const char* speakerName(snd::Speaker speaker) {
    switch (speaker) {
        case snd::Speaker::Girl:
            return "girl";
        case snd::Speaker::Boy:
            return "boy";
        case snd::Speaker::Santa:
            return "Santa";
        case snd::Speaker::Elf:
            return "elf";
        case snd::Speaker::Reindeer:
            return "reindeer";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new speaker lacks a name.
    return "?";
}

// The generator writes every line in every language, and each plays at a pace a small child
// can follow: at most 15 characters a second of speech.
TEST(GeneratedVoices, EveryLanguagesLinesAreWrittenAndSpokenAtAChildsPace) {
    const std::vector<WrittenVoice> voices = writtenVoices();
    // With 20 voice lines this expects 260 recordings. The loop below could not notice an entry
    // that is absent from the list.
    ASSERT_EQ(voices.size(), 13 * snd::voiceLines().size());
    std::map<std::string, double> fastest;  // by language and speaker
    for (const WrittenVoice& voice : voices) {
        const std::vector<std::uint8_t> bytes = sound_decoding::readFile(kAssetRoot + voice.path);
        ASSERT_FALSE(bytes.empty()) << voice.path << " is missing";
        const sound_decoding::DecodedMp3 decoded = sound_decoding::decodeMp3(bytes);
        ASSERT_TRUE(decoded.ok) << voice.path;
        EXPECT_EQ(decoded.sampleRate, 44100) << voice.path;
        int peak = 0;
        for (short sample : decoded.samples)
            peak = std::max(peak, std::abs(int{sample}));
        // A quarter of full scale is 8192; at least one sample must be louder than that.
        EXPECT_GT(peak, 32768 / 4) << voice.path << " is nearly silent";
        // Fatal, because the length is the divisor of the pace below.
        ASSERT_GT(decoded.seconds(), 0.3) << voice.path;
        EXPECT_LT(decoded.seconds(), 7.0) << voice.path;
        // Thirty characters in 2.5 seconds make a pace of 12, within the limit of 15.
        const double pace = snd::spokenLength(voice.text) / decoded.seconds();
        EXPECT_LE(pace, 15.0) << voice.path << " \"" << voice.text << "\"";
        const std::string who = voice.language + " " + speakerName(voice.speaker);
        // A new key starts at 0, so the first pace measured for a speaker is taken as it is.
        fastest[who] = std::max(fastest[who], pace);
    }
    // These values go into the test report for reading and decide nothing.
    for (const auto& [who, pace] : fastest)
        RecordProperty("fastest " + who, std::to_string(pace));
}

}  // namespace
