/*
 * Ties each voice file to the speaker who says it, in one constant table that both functions read.
 * One looks up a single file and hands out a pointer into the table; the other copies the whole
 * table in its order. The table holds no spoken text, so a new row here settles only the file and
 * its speaker.
 */
#include "sound/VoiceLines.h"

#include <iterator>

namespace content::sound {

namespace {

// Short names that keep each table row to a file and a speaker.
constexpr Speaker kGirl = Speaker::Girl;
constexpr Speaker kBoy = Speaker::Boy;
constexpr Speaker kSanta = Speaker::Santa;
constexpr Speaker kElf = Speaker::Elf;
constexpr Speaker kReindeer = Speaker::Reindeer;

// The order of the rows matters: voiceLines() hands them out as they stand, and espeak-ng carries
// a little state from one line to the next, so moving or inserting a row can change the samples of
// the lines spoken after it. The speaker is set by hand and not worked out from the file name:
// "sound/common1.mp3" names nobody and is the girl's. File names must be unique, since a lookup
// stops at the first match and would never reach a second row with the same name.
const VoiceLine kLines[] = {
    // Laughing and crying, shared by many scenes.
    {"sound/haha_boy_1.mp3", kBoy},
    {"sound/haha_boy_2.mp3", kBoy},
    {"sound/haha_boy_3.mp3", kBoy},
    {"sound/haha_boy_4.mp3", kBoy},
    {"sound/haha_girl_1.mp3", kGirl},
    {"sound/haha_girl_2.mp3", kGirl},
    {"sound/haha_girl_3.mp3", kGirl},
    {"sound/haha_girl_4.mp3", kGirl},
    {"sound/cry_boy_1.mp3", kBoy},
    {"sound/cry_boy_2.mp3", kBoy},
    {"sound/cry_girl_1.mp3", kGirl},
    {"sound/cry_girl_2.mp3", kGirl},

    // The street: a friend at the door, the guest, the elf and Santa welcoming.
    {"sound/V_boy_street_0010.mp3", kBoy},
    {"sound/V_girl_street_0010.mp3", kGirl},
    {"sound/V_boy_street_0011.mp3", kBoy},
    {"sound/V_girl_street_0011.mp3", kGirl},
    {"sound/V_elf_street_0010.mp3", kElf},
    {"sound/V_santa_06.mp3", kSanta},
    {"sound/V_santa_07.mp3", kSanta},
    {"sound/V_santa_08.mp3", kSanta},

    // Feeding.
    {"sound/V_boy_p001_0007.mp3", kBoy},
    {"sound/V_girl_p001_0007.mp3", kGirl},
    {"sound/V_boy_p001_0010.mp3", kBoy},
    {"sound/V_girl_p001_0010.mp3", kGirl},
    {"sound/V_boy_p001_0011.mp3", kBoy},
    {"sound/V_girl_p001_0011.mp3", kGirl},

    // Repairing, balloons, candy, rooms, toys and gifts.
    {"sound/V_boy_p002_0010.mp3", kBoy},
    {"sound/V_girl_p002_0010.mp3", kGirl},
    {"sound/V_boy_p003_0007.mp3", kBoy},
    {"sound/V_girl_p003_0007.mp3", kGirl},
    {"sound/V_boy_p003_0009.mp3", kBoy},
    {"sound/V_girl_p003_0009.mp3", kGirl},
    {"sound/V_boy_p005_0008.mp3", kBoy},
    {"sound/V_girl_p005_0008.mp3", kGirl},
    {"sound/V_boy_p005_0009.mp3", kBoy},
    {"sound/V_girl_p005_0009.mp3", kGirl},
    {"sound/V_santa_p005_0014.mp3", kSanta},
    {"sound/V_boy_p005_0016.mp3", kBoy},
    {"sound/V_girl_p005_0016.mp3", kGirl},
    {"sound/V_boy_p006_0016.mp3", kBoy},
    {"sound/V_girl_p006_0016.mp3", kGirl},
    {"sound/V_boy_p008_0015.mp3", kBoy},
    {"sound/V_girl_p008_0015.mp3", kGirl},
    {"sound/V_deer_p009_0002.mp3", kReindeer},
    {"sound/V_boy_p010_0009.mp3", kBoy},
    {"sound/V_girl_p010_0009.mp3", kGirl},
    {"sound/V_elf_p010_0011.mp3", kElf},
    {"sound/V_elf_p010_0012.mp3", kElf},

    // Dressing up.
    {"sound/boy_clothes_1.mp3", kBoy},
    {"sound/boy_clothes_2.mp3", kBoy},
    {"sound/boy_clothes_3.mp3", kBoy},
    {"sound/boy_clothes_4.mp3", kBoy},
    {"sound/boy_clothes_5.mp3", kBoy},
    {"sound/boy_clothes_6.mp3", kBoy},
    {"sound/girl_clothes_1.mp3", kGirl},
    {"sound/girl_clothes_2.mp3", kGirl},
    {"sound/girl_clothes_3.mp3", kGirl},
    {"sound/girl_clothes_4.mp3", kGirl},
    {"sound/girl_clothes_5.mp3", kGirl},
    {"sound/girl_clothes_6.mp3", kGirl},

    // Greetings when a pet is chosen, and at home.
    {"sound/boy_hi_1.mp3", kBoy},
    {"sound/boy_hi_2.mp3", kBoy},
    {"sound/boy_hi_3.mp3", kBoy},
    {"sound/boy_hi_4.mp3", kBoy},
    {"sound/girl_hi_1.mp3", kGirl},
    {"sound/girl_hi_2.mp3", kGirl},
    {"sound/girl_hi_3.mp3", kGirl},
    {"sound/girl_hi_4.mp3", kGirl},
    {"sound/V_boy_pethome_0001.mp3", kBoy},
    {"sound/V_girl_pethome_0001.mp3", kGirl},

    // Lines shared by several scenes.
    {"sound/V_girl_01.mp3", kGirl},
    {"sound/V_girl_02.mp3", kGirl},
    {"sound/V_girl_04.mp3", kGirl},
    {"sound/V_girl_05.mp3", kGirl},
    {"sound/V_girl_06.mp3", kGirl},
    {"sound/V_girl_07.mp3", kGirl},
    {"sound/V_girl_08.mp3", kGirl},
    {"sound/V_girl_09.mp3", kGirl},
    {"sound/V_girl_10.mp3", kGirl},
    {"sound/V_girl_11.mp3", kGirl},
    {"sound/V_boy_01.mp3", kBoy},
    {"sound/V_boy_02.mp3", kBoy},
    {"sound/V_boy_04.mp3", kBoy},
    {"sound/V_boy_05.mp3", kBoy},
    {"sound/V_boy_06.mp3", kBoy},
    {"sound/V_boy_07.mp3", kBoy},
    {"sound/V_boy_08.mp3", kBoy},
    {"sound/V_boy_09.mp3", kBoy},
    {"sound/V_boy_10.mp3", kBoy},
    {"sound/V_boy_11.mp3", kBoy},
    {"sound/V_elf_01.mp3", kElf},
    {"sound/V_elf_03.mp3", kElf},
    {"sound/V_elf_04.mp3", kElf},
    {"sound/V_elf_05.mp3", kElf},
    {"sound/V_elf_06.mp3", kElf},
    {"sound/V_santa_01.mp3", kSanta},
    {"sound/V_santa_02.mp3", kSanta},
    {"sound/V_santa_03.mp3", kSanta},
    {"sound/V_santa_04.mp3", kSanta},
    {"sound/V_santa_05.mp3", kSanta},

    // The welcome screen.
    {"sound/common1.mp3", kGirl},
    {"sound/V_girl_mary_christmas.mp3", kGirl},
};

}  // namespace

// Searches the table from the top, which is quick enough for a list this short. The pointer leads
// into the constant table, so it stays valid for the whole run and the caller must not free it.
// Numbers may have gaps: "sound/V_boy_02.mp3" is found, while "sound/V_boy_03.mp3" has no row and
// gives null.
const VoiceLine* findVoiceLine(const std::string& file) {
    for (const VoiceLine& line : kLines) {
        // Compares the characters, not the pointers, because the left side is a std::string; the
        // whole name must match, with its "sound/" folder and in the same case.
        if (file == line.file)
            return &line;
    }
    return nullptr;
}

// The caller gets its own vector and may sort or filter it without touching the table. The file
// pointers in the copies still lead to string literals, so they outlive the vector.
std::vector<VoiceLine> voiceLines() {
    return {std::begin(kLines), std::end(kLines)};
}

}  // namespace content::sound
