#include "scenes/pet/outfit/GarmentLooks.h"

#include <algorithm>
#include <iterator>

namespace content::scenes::pet {

using namespace drawing;

const GarmentLook& garmentLook(int item) {
    static const GarmentLook kLooks[] = {
        // A party dress with puffed sleeves.
        {TorsoCut::Dress, SleeveCut::Puffed, rgb(0xff8cc6), palette::kWhite, Print::Sparkles,
         Motif::WaistBow},
        // An elf's tunic.
        {TorsoCut::Tunic, SleeveCut::Short, palette::kGreen, palette::kRed, Print::Plain,
         Motif::ElfBelt},
        // The Christmas jumper with a reindeer.
        {TorsoCut::Jumper, SleeveCut::Long, palette::kRed, palette::kWhite, Print::NordicBands,
         Motif::Reindeer},
        {TorsoCut::Jumper, SleeveCut::Long, palette::kBlue, palette::kWhite, Print::Snowflakes,
         Motif::None},
        // Santa's coat with its belt.
        {TorsoCut::Coat, SleeveCut::Long, palette::kRed, palette::kSnow, Print::Plain,
         Motif::SantaBelt},
        // Dungarees: no sleeves.
        {TorsoCut::Dungarees, SleeveCut::None, rgb(0x4f86d9), palette::kYellow, Print::Plain,
         Motif::StarPocket},
        // A candy-stripe top.
        {TorsoCut::Tee, SleeveCut::Short, palette::kWhite, palette::kRed, Print::Stripes,
         Motif::None},
        // A winter coat with big buttons.
        {TorsoCut::Coat, SleeveCut::Long, palette::kPurple, palette::kYellow, Print::Plain,
         Motif::Toggles},
        // A green jumper with a tree.
        {TorsoCut::Jumper, SleeveCut::Long, rgb(0x7ed98c), palette::kRed, Print::Dots, Motif::Tree},
    };
    const int index = std::clamp(item - 1, 0, static_cast<int>(std::size(kLooks)) - 1);
    return kLooks[index];
}

}  // namespace content::scenes::pet
