#pragma once

#include <string>

namespace content::scenes::p005 {

// The candy jars' page in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;

struct Spot {
    double x;
    double y;
};

// Jars 1 to 3 stand in the middle of the table; 4 and 5 fade in at its ends.
inline constexpr int kJarCount = 5;
inline constexpr Spot kJarSpots[kJarCount] = {
    {481.5, 280}, {681.5, 280}, {881.5, 280}, {281.5, 280}, {1081.5, 280}};
inline constexpr int kJarWidth = 150;
inline constexpr int kJarHeight = 190;
// The lid sits on the jar's top, seen from the jar's centre; tagged 1 for the game.
inline constexpr int kLidTag = 1;
inline constexpr int kLidWidth = 120;
inline constexpr int kLidHeight = 40;
inline constexpr Spot kLidOnJar = {0, 100};
// The game lays the candy 40 below a jar's centre, inside the jar's picture.
inline constexpr double kCandyBelowJar = 40;
inline constexpr int kCandyWidth = 90;
inline constexpr int kCandyHeight = 50;
// Where the jars' mouths rest.
inline constexpr double kTableTop = 185;

inline constexpr Spot kSantaSpot = {120, 60};
// The pet's place: the game stands the pet 10 left and 20 up of its bottom middle.
inline constexpr Spot kPetPlace = {1220, 170};
inline constexpr int kPetPlaceWidth = 200;
inline constexpr int kPetPlaceHeight = 260;

inline constexpr int kBackgroundZ = -10;
inline constexpr int kCandyZ = 4;
inline constexpr int kJarZ = 20;
inline constexpr int kFigureZ = 30;

// Paths, as the game asks for them.
inline const std::string kJarsLayout = "game/json/P005.json";
inline const std::string kJarsFolder = "game/P005/";
inline const std::string kBackgroundPath = kJarsFolder + "bg.png";
inline const std::string kJarPath = kJarsFolder + "jar.png";
inline const std::string kLidPath = kJarsFolder + "lid.png";
inline const std::string kCandyPath = kJarsFolder + "candy.png";
// The one Santa every game shares.
inline const std::string kSantaRigPath = "game/skeleton/santa/santa";

inline std::string jarKey(int number) {
    return "jar_" + std::to_string(number);
}

}  // namespace content::scenes::p005
