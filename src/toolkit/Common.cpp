#include "toolkit/Common.h"

#include <cstdint>
#include <string>

#include "app/Config.h"
#include "audio/ConfigDataTemplate.h"
#include "audio/ConfigLanguageSetting.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZyUtils.h"

namespace {

// An integer as a node's user object, released with the node.
class BoxedInt : public engine::Ref {
  public:
    explicit BoxedInt(int value) : value_(value) {}
    int value() const { return value_; }

  private:
    int value_;
};

}  // namespace

// Never destroyed, like the director: at exit its destructor would stop effects through an
// audio engine and effect lists that are already gone.
MqAudioControllerT<SoundTemplate>& Common::sound = *new MqAudioControllerT<SoundTemplate>();
int Common::s_bgMusicIndex = -1;

void Common::playBgMusic(int index) {
    if (index == s_bgMusicIndex)
        return;
    s_bgMusicIndex = index;
    ZyUtils::playBackgroundMusic("sound/background" + std::to_string(index) + ".mp3");
}

void Common::resetSoundState() {
    sound.reset();
    ConfigDataTemplate<SoundTemplate>::reset();
    ConfigLanguageSetting::release();
    s_bgMusicIndex = -1;
}

int Common::getUserDataAsInt(engine::Node* node) {
    const auto* boxed = node ? dynamic_cast<const BoxedInt*>(node->getUserObject()) : nullptr;
    return boxed ? boxed->value() : 0;
}

void Common::setUserDataAsInt(engine::Node* node, int value) {
    if (!node)
        return;
    auto* boxed = new BoxedInt(value);
    node->setUserObject(boxed);
    boxed->release();
}

// The integer is the slot's value itself: nodes copy the slot between them, and a
// shared allocation would be freed twice.
int Common::getUserData2AsInt(ZyBase* base) {
    return base ? static_cast<int>(reinterpret_cast<std::intptr_t>(base->getUserData2())) : 0;
}

void Common::setUserData2AsInt(ZyBase* base, int value) {
    if (base)
        base->setUserData2(reinterpret_cast<void*>(static_cast<std::intptr_t>(value)));
}

void Common::showChartBoost(bool showNow, bool video) {
    ZyUtils::showFullScreenAds(std::string(showNow ? "1" : "0") + "," + (video ? "1" : "0"));
}

void Common::showAds() {
    ZyUtils::showAds('5', -2, -1, -1, -1, Config::kBannerAdUnit);
}

engine::Size Common::getAdsSize() {
    const engine::Size pixels = ZyUtils::getAdsSize('5');
    return engine::Size(ZyUtils::runtime2DesignW(pixels.width),
                        ZyUtils::runtime2DesignH(pixels.height));
}
