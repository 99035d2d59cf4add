#pragma once

#include "drawing/Colour.h"

namespace content::scenes::pet {

enum class TorsoCut { Jumper, Tee, Coat, Tunic, Dress, Dungarees };
enum class SleeveCut { None, Long, Short, Puffed };
// All over the cloth, torso and sleeves alike.
enum class Print { Plain, Stripes, Snowflakes, Sparkles, NordicBands, Dots };
// On the front of the top only.
enum class Motif { None, Reindeer, Tree, SantaBelt, ElfBelt, Toggles, WaistBow, StarPocket };

struct GarmentLook {
    TorsoCut torso;
    SleeveCut sleeve;
    drawing::Rgba cloth;
    // Cuffs, collar, hem and print colour.
    drawing::Rgba trim;
    Print print;
    Motif motif;
};

// The look of clothing item 1-9.
const GarmentLook& garmentLook(int item);

}  // namespace content::scenes::pet
