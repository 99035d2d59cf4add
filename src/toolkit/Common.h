#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}
class ZyBase;

// Game-wide helpers: integers kept in user-data slots and the advert requests
// every scene makes the same way.
class Common {
  public:
    // The integer in the node's user object; 0 when it holds none.
    static int getUserDataAsInt(engine::Node* node);
    // Replaces whatever integer the node held.
    static void setUserDataAsInt(engine::Node* node, int value);
    static int getUserData2AsInt(ZyBase* base);
    static void setUserData2AsInt(ZyBase* base, int value);

    // A full-screen interstitial.
    static void showChartBoost(bool showNow, bool video);
    // The banner along the top, in its default place.
    static void showAds();
    // The banner's size in design units.
    static engine::Size getAdsSize();
};
