#pragma once

#include "audio/MqAudioControllerT.h"
#include "audio/SoundTemplate.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}
class ZyBase;

// Game-wide helpers: integers kept in user-data slots, the advert requests
// every scene makes the same way, the sounds and the background music.
class Common {
  public:
    // The one audio controller; it lives until the process ends.
    static MqAudioControllerT<SoundTemplate>& sound;
    // The background music last asked for; -1 before the first.
    static int s_bgMusicIndex;

    // Starts "sound/background<index>.mp3" looping, unless that one was the last asked for.
    static void playBgMusic(int index);
    // The sound state of a fresh process, for relaunches within one test run.
    static void resetSoundState();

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
