/*
 * Holds one shared pair of street tile positions with two presets, each 3747 apart: -1337 with
 * 2410, and 228 with -3519.
 */
#include "street/StreetPoint.h"

namespace {

constexpr float kTileY = -5;

}  // namespace

StreetPoint* StreetPoint::sharedStreetPoint() {
    static StreetPoint* instance = new StreetPoint();
    return instance;
}

void StreetPoint::initPointFirstInGame() {
    street1X = -1337;
    street1Y = kTileY;
    street2X = 2410;
    street2Y = kTileY;
}

void StreetPoint::initPoint() {
    street1X = 228;
    street1Y = kTileY;
    street2X = -3519;
    street2Y = kTileY;
}
