#pragma once

#include <string>

namespace content::formats {

// Numbers as data files should show them: the shortest text that reads back as
// the same float ("0.1", "12", "-3.5"), never "0.10000000149".
std::string numberText(float value);
// The double whose shortest text is the float's, for writers that store doubles.
double tidyNumber(float value);

// Geometry strings of property lists: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
std::string pointText(float x, float y);
std::string sizeText(float width, float height);
std::string rectText(float x, float y, float width, float height);

}  // namespace content::formats
