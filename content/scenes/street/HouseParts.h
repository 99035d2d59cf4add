#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::street {

// The pieces every house picture is built of, drawn in a house picture's pixels on the
// shared footprint (see HouseFootprint.h). Body pieces go under the house rig; front
// pieces go on the front overlay, over the rig.

enum class RoofShape {
    Gable,
    // A gable with a soft round ridge.
    Rounded,
    // Tall and pointed, like a kennel's.
    Steep,
    // Low, wide and round-ridged, like a grass hut's.
    Thatch,
    // A half dome.
    Dome,
    // A round-ridged gable with a leafy, bumpy edge.
    Leafy,
    // Santa's: the widest and tallest gable.
    Grand,
};

// The roof's top edge from its left eave to its right eave, in house coordinates.
std::vector<drawing::Point> roofLine(RoofShape shape);
// Adds the roof as a closed path, in picture pixels.
void roofPath(cairo_t* cr, RoofShape shape);
// The roof's height at x, in house coordinates.
double roofHeightAt(RoofShape shape, double x);

// Body pieces, back to front.
void drawChimney(cairo_t* cr, const drawing::Rgba& colour, double width = 54);
void wallsPath(cairo_t* cr);
void drawWalls(cairo_t* cr, const drawing::Rgba& colour);
enum class WallTexture { Planks, Bricks, Logs, Bamboo, Stripes, Dots };
// Lines or dots over the walls, kept inside them.
void drawWallTexture(cairo_t* cr, WallTexture texture, const drawing::Rgba& colour);
void drawRoof(cairo_t* cr, RoofShape shape, const drawing::Rgba& colour);
// Keeps the following drawing inside the roof until the state is restored.
void clipToRoof(cairo_t* cr, RoofShape shape);
// Rows of round shingles across the roof.
void drawShingles(cairo_t* cr, RoofShape shape, const drawing::Rgba& colour);
// The dark openings the rig fills: the doorway, both windows and the attic window.
void drawOpenings(cairo_t* cr);
void doorArchPath(cairo_t* cr, double grow);
// The plaque over the door: a framed disc with the pet's head and shoulders in it.
void drawPetPlaque(drawing::Canvas& canvas, int petNumber, const drawing::Rgba& frame,
                   const drawing::Rgba& backing);
// The same plaque with any picture inside, given its centre and the disc's radius.
void drawPlaque(drawing::Canvas& canvas, const drawing::Rgba& frame, const drawing::Rgba& backing,
                const std::function<void(cairo_t*, double, double, double)>& inside);

// Front pieces.
void drawWindowFrames(cairo_t* cr, const drawing::Rgba& trim);
void drawDoorFrame(cairo_t* cr, const drawing::Rgba& trim);
void drawRoofSnow(cairo_t* cr, RoofShape shape);
void drawChimneySnow(cairo_t* cr, double width = 54);
// Icicles under the eave between house x `left` and `right`.
void drawIcicles(cairo_t* cr, double left, double right, unsigned seed);
// Drifts at the foot of the walls, leaving the doorway clear.
void drawFootSnow(cairo_t* cr);
void drawWreath(cairo_t* cr, double cx, double cy, double radius);
// Coloured bulbs on a wire in swoops under the eave.
void drawEaveLights(cairo_t* cr, double left, double right);
// Windows, door, roof snow, chimney cap, icicles and drifts: what every front overlay has.
void drawStandardFront(cairo_t* cr, RoofShape shape, const drawing::Rgba& trim,
                       double chimneyWidth = 54);

}  // namespace content::scenes::street
