#pragma once

// Visible width / 1363 and visible height / 768, set once at launch; every
// scene built from a layout scales by them.
extern float TO_SCALE_WIDTH;
extern float TO_SCALE_HEIGHT;
