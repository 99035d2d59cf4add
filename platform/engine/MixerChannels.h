#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Which effect id plays on which mixer channel. Plays start on a channel picked
// here (the pool doubles when every channel is busy), and a channel is reused only
// after the mixer has reported it finished, so a stale id never reaches a sound
// started later on its channel. One instance may be attached to the mixer at a time.
class MixerChannels {
  public:
    // Starts tracking the mixer; the device must be open.
    void attach();
    // Stops every play and forgets them; call before closing the device.
    void detach();

    // The new play's id, 0 (with a log line) when it could not start.
    unsigned int play(Mix_Chunk* chunk, bool loop);
    void stop(unsigned int id);
    void pause(unsigned int id);
    void resume(unsigned int id);
    void stopAll();
    void pauseAll();
    void resumeAll();
    // Stops every play of `chunk` so it can be freed.
    void stopPlaysOf(const Mix_Chunk* chunk);
    // 0..MIX_MAX_VOLUME, for the plays sounding now and later ones.
    void setVolume(int volume);
    // Channels still sounding, paused ones included.
    int playingCount() const;

  private:
    struct Channel {
        unsigned int id = 0;  // 0: free
        const Mix_Chunk* chunk = nullptr;
        std::uint64_t finishesAtStart = 0;
    };

    // Frees the channels whose plays the mixer has reported finished.
    void collectFinished();
    // The channel `id` still plays on, or -1.
    int channelOf(unsigned int id);
    int freeChannel() const;
    bool grow();
    unsigned int nextId();

    bool attached_ = false;
    int volume_ = 128;  // MIX_MAX_VOLUME
    std::vector<Channel> channels_;
    std::unordered_map<unsigned int, int> channelOfId_;
    unsigned int lastId_ = 0;
};

}  // namespace engine
