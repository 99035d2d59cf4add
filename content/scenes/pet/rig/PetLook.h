#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing/Colour.h"

namespace content::scenes::pet {

// One picture of a pet. It is drawn in a frame: root space (skeleton units, y up, the
// feet centre at the origin) turned by `rotation` degrees about (originX, originY). The
// picture covers the box left..left+width, bottom..bottom+height of that frame, one
// pixel a unit.
struct PetPart {
    std::string slot;
    std::string key;  // attachment key and image name
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    std::function<void(cairo_t*)> draw;  // in frame units, y up
    float originX = 0;
    float originY = 0;
    float rotation = 0;
};

// A part drawn straight in root space over the box (left, bottom)-(right, top).
PetPart rootPart(std::string slot, std::string key, float left, float bottom, float right,
                 float top, std::function<void(cairo_t*)> draw);

struct PetCoat {
    drawing::Rgba fur;
    drawing::Rgba belly;  // muzzle, tummy and paw pads
    drawing::Rgba inner;  // inside the ears
};

// What makes one pet itself. The common body (torso, arms, feet, face) is drawn from
// the coat; `parts` add the pet's own pictures (head, ears, tail, shell, fronds, bow)
// and replace a common one with the same slot and key.
struct PetLook {
    bool girl = false;
    PetCoat coat;
    float earX = 62;  // the ear bones' pivots, mirrored for the left side
    float earY = 330;
    bool earsHang = false;  // floppy ears turn the other way to tip outwards
    float tailX = 60;       // the tail bone's pivot
    float tailY = 70;
    std::vector<PetPart> parts;
};

}  // namespace content::scenes::pet
