#include "sound/VoiceLines.h"

namespace content::sound {

namespace {

constexpr Speaker kGirl = Speaker::Girl;
constexpr Speaker kBoy = Speaker::Boy;
constexpr Speaker kSanta = Speaker::Santa;
constexpr Speaker kElf = Speaker::Elf;
constexpr Speaker kReindeer = Speaker::Reindeer;

const VoiceLine kLines[] = {
    // Laughing and crying, shared by many scenes.
    {"sound/haha_boy_1.mp3", kBoy, "Ha ha ha!"},
    {"sound/haha_boy_2.mp3", kBoy, "Hee hee hee!"},
    {"sound/haha_boy_3.mp3", kBoy, "Ha ha, yay!"},
    {"sound/haha_boy_4.mp3", kBoy, "Hooray! Ha ha!"},
    {"sound/haha_girl_1.mp3", kGirl, "Ha ha ha!"},
    {"sound/haha_girl_2.mp3", kGirl, "Hee hee hee!"},
    {"sound/haha_girl_3.mp3", kGirl, "Ha ha, yay!"},
    {"sound/haha_girl_4.mp3", kGirl, "Hooray! Ha ha!"},
    {"sound/cry_boy_1.mp3", kBoy, "Waaah!"},
    {"sound/cry_boy_2.mp3", kBoy, "Boo hoo hoo!"},
    {"sound/cry_girl_1.mp3", kGirl, "Waaah!"},
    {"sound/cry_girl_2.mp3", kGirl, "Boo hoo hoo!"},

    // The street: a friend at the door, the guest, the elf and Santa welcoming.
    {"sound/V_boy_street_0010.mp3", kBoy, "Welcome to my house!"},
    {"sound/V_girl_street_0010.mp3", kGirl, "Welcome to my house!"},
    {"sound/V_boy_street_0011.mp3", kBoy, "Let's go in and play!"},
    {"sound/V_girl_street_0011.mp3", kGirl, "Let's go in and play!"},
    {"sound/V_elf_street_0010.mp3", kElf, "Welcome to the toy workshop!"},
    {"sound/V_santa_06.mp3", kSanta, "Ho ho ho!"},
    {"sound/V_santa_07.mp3", kSanta, "Merry Christmas!"},
    {"sound/V_santa_08.mp3", kSanta, "Wonderful, my little friend!"},

    // Feeding.
    {"sound/V_boy_p001_0007.mp3", kBoy, "Yummy!"},
    {"sound/V_girl_p001_0007.mp3", kGirl, "Yummy!"},
    {"sound/V_boy_p001_0010.mp3", kBoy, "Mmm, delicious!"},
    {"sound/V_girl_p001_0010.mp3", kGirl, "Mmm, delicious!"},
    {"sound/V_boy_p001_0011.mp3", kBoy, "I'm hungry! Let's eat!"},
    {"sound/V_girl_p001_0011.mp3", kGirl, "I'm hungry! Let's eat!"},

    // Repairing, balloons, candy, rooms, toys and gifts.
    {"sound/V_boy_p002_0010.mp3", kBoy, "Good job!"},
    {"sound/V_girl_p002_0010.mp3", kGirl, "Good job!"},
    {"sound/V_boy_p003_0007.mp3", kBoy, "Wow, what a big balloon!"},
    {"sound/V_girl_p003_0007.mp3", kGirl, "Wow, what a big balloon!"},
    {"sound/V_boy_p003_0009.mp3", kBoy, "Let's blow up balloons!"},
    {"sound/V_girl_p003_0009.mp3", kGirl, "Let's blow up balloons!"},
    {"sound/V_boy_p005_0008.mp3", kBoy, "Yummy candy!"},
    {"sound/V_girl_p005_0008.mp3", kGirl, "Yummy candy!"},
    {"sound/V_boy_p005_0009.mp3", kBoy, "Let's play again!"},
    {"sound/V_girl_p005_0009.mp3", kGirl, "Let's play again!"},
    {"sound/V_santa_p005_0014.mp3", kSanta, "Here you go!"},
    {"sound/V_boy_p005_0016.mp3", kBoy, "I found it!"},
    {"sound/V_girl_p005_0016.mp3", kGirl, "I found it!"},
    {"sound/V_boy_p006_0016.mp3", kBoy, "What a cozy room!"},
    {"sound/V_girl_p006_0016.mp3", kGirl, "What a cozy room!"},
    {"sound/V_boy_p008_0015.mp3", kBoy, "Yippee!"},
    {"sound/V_girl_p008_0015.mp3", kGirl, "Yippee!"},
    {"sound/V_deer_p009_0002.mp3", kReindeer, "Mmm, that feels nice!"},
    {"sound/V_boy_p010_0009.mp3", kBoy, "Wow, so pretty!"},
    {"sound/V_girl_p010_0009.mp3", kGirl, "Wow, so pretty!"},
    {"sound/V_elf_p010_0011.mp3", kElf, "Well done! Into the tube it goes!"},
    {"sound/V_elf_p010_0012.mp3", kElf, "All the presents are ready. Thank you!"},

    // Dressing up.
    {"sound/boy_clothes_1.mp3", kBoy, "Wow, cool!"},
    {"sound/boy_clothes_2.mp3", kBoy, "I like it!"},
    {"sound/boy_clothes_3.mp3", kBoy, "Looking good!"},
    {"sound/boy_clothes_4.mp3", kBoy, "Awesome!"},
    {"sound/boy_clothes_5.mp3", kBoy, "So cool!"},
    {"sound/boy_clothes_6.mp3", kBoy, "Nice one!"},
    {"sound/girl_clothes_1.mp3", kGirl, "So pretty!"},
    {"sound/girl_clothes_2.mp3", kGirl, "I love it!"},
    {"sound/girl_clothes_3.mp3", kGirl, "How lovely!"},
    {"sound/girl_clothes_4.mp3", kGirl, "Beautiful!"},
    {"sound/girl_clothes_5.mp3", kGirl, "So cute!"},
    {"sound/girl_clothes_6.mp3", kGirl, "Wonderful!"},

    // Greetings when a pet is chosen, and at home.
    {"sound/boy_hi_1.mp3", kBoy, "Hi!"},
    {"sound/boy_hi_2.mp3", kBoy, "Hello!"},
    {"sound/boy_hi_3.mp3", kBoy, "Hi, friend!"},
    {"sound/boy_hi_4.mp3", kBoy, "Hello, let's play!"},
    {"sound/girl_hi_1.mp3", kGirl, "Hi!"},
    {"sound/girl_hi_2.mp3", kGirl, "Hello!"},
    {"sound/girl_hi_3.mp3", kGirl, "Hi, friend!"},
    {"sound/girl_hi_4.mp3", kGirl, "Hello, let's play!"},
    {"sound/V_boy_pethome_0001.mp3", kBoy, "Let's dress up!"},
    {"sound/V_girl_pethome_0001.mp3", kGirl, "Let's dress up!"},

    // Lines shared by several scenes.
    {"sound/V_girl_01.mp3", kGirl, "Let's open the presents!"},
    {"sound/V_girl_02.mp3", kGirl, "Let's wrap the presents!"},
    {"sound/V_girl_04.mp3", kGirl, "Oh no, not that one!"},
    {"sound/V_girl_05.mp3", kGirl, "Let's visit a friend!"},
    {"sound/V_girl_06.mp3", kGirl, "Let's give the reindeer a bath!"},
    {"sound/V_girl_07.mp3", kGirl, "Hello!"},
    {"sound/V_girl_08.mp3", kGirl, "I love the snow!"},
    {"sound/V_girl_09.mp3", kGirl, "Look, it's Santa!"},
    {"sound/V_girl_10.mp3", kGirl, "What a lovely day!"},
    {"sound/V_girl_11.mp3", kGirl, "Wow, a new toy!"},
    {"sound/V_boy_01.mp3", kBoy, "Let's open the presents!"},
    {"sound/V_boy_02.mp3", kBoy, "Let's wrap the presents!"},
    {"sound/V_boy_04.mp3", kBoy, "Oh no, not that one!"},
    {"sound/V_boy_05.mp3", kBoy, "Let's visit a friend!"},
    {"sound/V_boy_06.mp3", kBoy, "Let's give the reindeer a bath!"},
    {"sound/V_boy_07.mp3", kBoy, "Hello!"},
    {"sound/V_boy_08.mp3", kBoy, "I love the snow!"},
    {"sound/V_boy_09.mp3", kBoy, "Look, it's Santa!"},
    {"sound/V_boy_10.mp3", kBoy, "What a lovely day!"},
    {"sound/V_boy_11.mp3", kBoy, "Wow, a new toy!"},
    {"sound/V_elf_01.mp3", kElf, "Hello there, friend!"},
    {"sound/V_elf_03.mp3", kElf, "Please help me pack the toys for Santa!"},
    {"sound/V_elf_04.mp3", kElf, "Put it into the tube!"},
    {"sound/V_elf_05.mp3", kElf, "Good choice!"},
    {"sound/V_elf_06.mp3", kElf, "Merry Christmas!"},
    {"sound/V_santa_01.mp3", kSanta, "Ho ho ho! Help me fix my yard!"},
    {"sound/V_santa_02.mp3", kSanta, "Ho ho ho! My reindeer needs a bath!"},
    {"sound/V_santa_03.mp3", kSanta, "Ho ho ho! Where is the candy?"},
    {"sound/V_santa_04.mp3", kSanta, "Oh ho, try again!"},
    {"sound/V_santa_05.mp3", kSanta, "Ho ho ho! Thank you!"},

    // The welcome screen.
    {"sound/common1.mp3", kGirl, "Hee hee, yay!"},
    {"sound/V_girl_mary_christmas.mp3", kGirl, "Merry Christmas!"},
};

}  // namespace

const VoiceLine* findVoiceLine(const std::string& file) {
    for (const VoiceLine& line : kLines) {
        if (file == line.file)
            return &line;
    }
    return nullptr;
}

}  // namespace content::sound
