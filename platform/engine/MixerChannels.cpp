/*
 * Starts sound effects on SDL_mixer channels and hands out ids through which they can be paused or
 * stopped. The end of a sound arrives in a callback that only raises a counter for its channel.
 * Later calls compare that counter with its value from before the play and free the channel when
 * the two differ. attach must come before the first play; detach empties the channel table, while
 * the counters live on.
 */
#include "engine/MixerChannels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

// Beyond this a scene is leaking looping effects rather than being busy.
constexpr int kMaxChannels = 256;

// How many times each channel has finished. The mixer reports finishes from the
// audio thread with its own lock held, so this is guarded by a separate mutex that
// is never held while calling the mixer. Never destroyed: the audio thread may
// still report while static objects are torn down at exit.
struct FinishCounts {
    std::mutex mutex;
    std::vector<std::uint64_t> counts;
};

FinishCounts& finishCounts() {
    static FinishCounts* counts = new FinishCounts;
    return *counts;
}

// Runs inside the mixer, so it only counts. A channel without a counter is ignored, as growing the
// vector is left to the calling side.
void SDLCALL onChannelFinished(int channel) {
    FinishCounts& finishes = finishCounts();
    std::lock_guard<std::mutex> lock(finishes.mutex);
    if (channel >= 0 && static_cast<size_t>(channel) < finishes.counts.size())
        ++finishes.counts[channel];
}

// Returns a copy, so the caller can walk the channels without making the audio thread wait for the
// mutex.
std::vector<std::uint64_t> finishSnapshot() {
    FinishCounts& finishes = finishCounts();
    std::lock_guard<std::mutex> lock(finishes.mutex);
    return finishes.counts;
}

// The channel must already have a counter; attach and grow see to that before a channel enters the
// table.
std::uint64_t finishCountOf(int channel) {
    FinishCounts& finishes = finishCounts();
    std::lock_guard<std::mutex> lock(finishes.mutex);
    return finishes.counts[channel];
}

// Grows but does not shrink or reset, since running plays still compare against the old counts.
void reserveFinishCounts(int channelCount) {
    FinishCounts& finishes = finishCounts();
    std::lock_guard<std::mutex> lock(finishes.mutex);
    if (finishes.counts.size() < static_cast<size_t>(channelCount))
        finishes.counts.resize(channelCount, 0);
}

}  // namespace

void MixerChannels::attach() {
    // With -1 the mixer changes nothing and returns the current number of channels.
    const int count = Mix_AllocateChannels(-1);
    reserveFinishCounts(count);
    channels_.assign(count, Channel{});
    channelOfId_.clear();
    Mix_Volume(-1, volume_);
    Mix_ChannelFinished(&onChannelFinished);
    attached_ = true;
}

// volume_ and lastId_ are kept, so the next attach restores the volume, and ids from before do not
// match new plays unless the counter wraps.
void MixerChannels::detach() {
    if (!attached_)
        return;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    channels_.clear();
    channelOfId_.clear();
    attached_ = false;
}

unsigned int MixerChannels::play(Mix_Chunk* chunk, bool loop) {
    if (!attached_ || !chunk)
        return 0;
    // Ended sounds are cleared out first, so the pool grows only when no channel can be reused.
    collectFinished();
    int channel = freeChannel();
    if (channel < 0 && grow())
        channel = freeChannel();
    if (channel < 0) {
        logError(kLogTag, "AudioEngine: all %d effect channels are busy; effect dropped",
                 static_cast<int>(channels_.size()));
        return 0;
    }
    // Read before starting: any finish counted after this belongs to the new play.
    const std::uint64_t finishesBefore = finishCountOf(channel);
    Mix_Volume(channel, volume_);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        logError(kLogTag, "AudioEngine: cannot play an effect: %s", Mix_GetError());
        return 0;
    }
    const unsigned int id = nextId();
    // If the count was 7 before the start, the end of the sound makes it 8 and the mismatch frees
    // the slot. Read after the start, it could already be 8 for a very short sound, and the
    // channel would stay taken.
    channels_[channel] = Channel{id, chunk, finishesBefore};
    channelOfId_[id] = channel;
    return id;
}

void MixerChannels::stop(unsigned int id) {
    const int channel = channelOf(id);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    // The mixer reports a halt before Mix_HaltChannel returns, so the channel can be freed at
    // once.
    collectFinished();
}

void MixerChannels::pause(unsigned int id) {
    const int channel = channelOf(id);
    // A paused sound does not finish, so it keeps its channel and its id until it is resumed or
    // stopped.
    if (channel >= 0)
        Mix_Pause(channel);
}

void MixerChannels::resume(unsigned int id) {
    const int channel = channelOf(id);
    if (channel >= 0)
        Mix_Resume(channel);
}

void MixerChannels::stopAll() {
    if (!attached_)
        return;
    Mix_HaltChannel(-1);
    collectFinished();
}

void MixerChannels::pauseAll() {
    if (attached_)
        Mix_Pause(-1);
}

void MixerChannels::resumeAll() {
    if (attached_)
        Mix_Resume(-1);
}

void MixerChannels::stopPlaysOf(const Mix_Chunk* chunk) {
    if (!attached_)
        return;
    collectFinished();
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        // The id test leaves out free slots, whose chunk is null.
        if (channels_[channel].id != 0 && channels_[channel].chunk == chunk)
            Mix_HaltChannel(static_cast<int>(channel));
    }
    collectFinished();
}

void MixerChannels::setVolume(int volume) {
    volume_ = volume;
    if (attached_)
        Mix_Volume(-1, volume_);
}

int MixerChannels::playingCount() const {
    return attached_ ? Mix_Playing(-1) : 0;
}

void MixerChannels::collectFinished() {
    const std::vector<std::uint64_t> finishes = finishSnapshot();
    for (size_t channel = 0; channel < channels_.size(); ++channel) {
        Channel& slot = channels_[channel];
        if (slot.id != 0 && finishes[channel] != slot.finishesAtStart) {
            channelOfId_.erase(slot.id);
            slot = Channel{};
        }
    }
}

int MixerChannels::channelOf(unsigned int id) {
    if (!attached_ || id == 0)
        return -1;
    // Without this step an id whose sound has ended would still lead to its old channel.
    collectFinished();
    const auto found = channelOfId_.find(id);
    return found == channelOfId_.end() ? -1 : found->second;
}

int MixerChannels::freeChannel() const {
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [](const Channel& channel) { return channel.id == 0; });
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

bool MixerChannels::grow() {
    const int current = static_cast<int>(channels_.size());
    if (current >= kMaxChannels)
        return false;
    // Doubles up to the limit: 8 becomes 16 and 200 becomes 256. The lower bound of 1 lets an
    // empty pool grow at all.
    const int wanted = std::min(std::max(current * 2, 1), kMaxChannels);
    // Counted before the mixer can report on the new channels.
    reserveFinishCounts(wanted);
    const int allocated = Mix_AllocateChannels(wanted);
    if (allocated <= current)
        return false;
    // Sized by what the mixer granted, which may be less than was asked for.
    channels_.resize(allocated);
    // New channels start at full volume.
    Mix_Volume(-1, volume_);
    logDebug(kLogTag, "AudioEngine: %d effect channels", allocated);
    return true;
}

// After the largest unsigned value the counter wraps to 0, which stands for a failed play and is
// skipped. Ids still in use, such as that of a long loop, are skipped as well.
unsigned int MixerChannels::nextId() {
    do {
        ++lastId_;
    } while (lastId_ == 0 || channelOfId_.count(lastId_) != 0);
    return lastId_;
}

}  // namespace engine
