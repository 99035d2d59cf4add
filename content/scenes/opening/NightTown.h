#pragma once

#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/opening/TownLights.h"

namespace content::scenes::opening {

// The design space of every opening screen.
inline constexpr double kDesignWidth = 1363.0;
inline constexpr double kDesignHeight = 768.0;

// The snowy night town behind the welcome screen and the splash, in design units with y
// down. It reaches past the design width on both sides so wider screens see more town.
inline constexpr double kTownLeft = -150.0;
inline constexpr double kTownWidth = kDesignWidth + 2 * 150.0;

// The strings of lights the game blinks, in the order of their sprites: the left house's
// eaves, the right house's eaves and the tree.
std::vector<LightString> townLightStrings();
// Centre of the street lamp's glass.
drawing::Point streetLampHead();

// Paints the town with the canvas's left edge at design x `left`. Unlit, the lights are dull
// glass for the blinking sprites to cover.
void drawNightTown(drawing::Canvas& canvas, double left, bool lightsLit);
// The lamp's shining glass and halo, centred on (cx, cy).
void drawLampGlow(cairo_t* cr, double cx, double cy);

}  // namespace content::scenes::opening
