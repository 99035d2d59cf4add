#pragma once

#include "formats/Picture.h"

namespace content::particles {

// Small white-ish pictures that the emitters tint; drawn with cairo at a fixed
// size, so every run gives the same pixels.
formats::Picture softDotTexture();    // round glow fading to nothing at its edge
formats::Picture snowflakeTexture();  // six arms with side branches
formats::Picture starTexture();       // five points around a bright centre, softly glowing
formats::Picture petalTexture();      // a five-petal blossom
formats::Picture waterDropTexture();  // a falling drop, point up, with a highlight
formats::Picture bubbleTexture();     // a clear bubble: bright rim and a glint

}  // namespace content::particles
