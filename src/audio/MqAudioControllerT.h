#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/ConParam.h"
#include "engine/Ref.h"

// Plays the sounds of a table by key: picks one of the row's files, delays it,
// cuts it off after its play time, and loads each key's files on its first play.
// T is the row type; its table is ConfigDataTemplate<T>.
template <typename T>
class MqAudioControllerT : public engine::Ref {
  public:
    // What play returns when no effect id is known for the key.
    static constexpr unsigned int kNoEffect = 0xFFFFFFFFu;
    static constexpr float kTickInterval = 0.1f;

    MqAudioControllerT() = default;
    ~MqAudioControllerT() override;

    // With the row's own timing; kNoEffect for a key the table lacks.
    unsigned int play(const std::string& key);
    // The key's latest effect id: for a delayed play still that of the play before.
    unsigned int play(const std::string& key, float playTime, float delay, bool loop);
    // Also cancels a delayed start.
    void stop(const std::string& key);
    void stopAll();
    // Sounding with a play time that has not run out yet.
    bool isPlaying(const std::string& key) const;
    // Every key of the family, as Lis reads the prefix.
    void preload(const std::string& prefix);
    void preloadOne(const std::string& key);
    // One of the row's files, chosen as its play mode says; "" for an unknown key.
    std::string getSoundFilePath(const std::string& key);
    // Appends every piece, empty ones and the one after the last separator included.
    static void split(const std::string& text, const std::string& separator,
                      std::vector<std::string>& out);

    // Runs every tick interval once the first play has scheduled it.
    void tick(float dt);

    // As freshly made: nothing sounding, nothing loaded, the tick unscheduled.
    void reset();

  private:
    void startEffect(ConParam& param);
    void unscheduleTick();

    std::map<std::string, std::unique_ptr<ConParam>> params_;
    // Files registered as effects, with the number of row entries naming them.
    std::map<std::string, int> fileRefs_;
    std::map<std::string, int> lastIndex_;
    bool tickScheduled_ = false;
};
