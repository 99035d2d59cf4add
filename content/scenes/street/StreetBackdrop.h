#pragma once

#include <string>

#include "pictures/PictureSet.h"

namespace content::scenes::street {

// The four layers behind the street, each a pair of tiles kBackTileWidth wide.
enum class Backdrop { Sky, Clouds, FarHills, NearHills };

struct BackdropLayer {
    Backdrop layer;
    // The layout's name before "_1" and "_2", and the layer's z-order.
    const char* key;
    int z;
    // Where its tiles stand and how tall they are.
    double y;
    int height;
};

inline constexpr BackdropLayer kBackdropLayers[] = {
    {Backdrop::Sky, "sky", 1, 0, 768},
    {Backdrop::Clouds, "cloud", 2, 430, 338},
    {Backdrop::FarHills, "mountain1", 3, 140, 340},
    {Backdrop::NearHills, "mountain2", 4, 140, 250},
};

// Tile 1 or 2 of a layer.
std::string backdropPath(const BackdropLayer& layer, int tile);
pictures::Picture backdropPicture(const BackdropLayer& layer, int tile);

}  // namespace content::scenes::street
