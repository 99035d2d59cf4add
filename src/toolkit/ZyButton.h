#pragma once

#include <string>

#include "engine/Color.h"
#include "toolkit/ZySprite.h"

namespace engine {
class Label;
}

// What a button does of its own when clicked: 0 nothing, 1 a sound and a wiggle
// of the scale, any other value the sound only.
enum clickEffectType : int {
    kClickEffectNone = 0,
    kClickEffectSoundAndScale = 1,
    kClickEffectSound = 2,
};

// An interactive sprite with an optional title, click feedback and an idle
// animation that invites the child to press it.
class ZyButton : public ZySprite {
  public:
    // The action tag of the click wiggle.
    static constexpr int kClickWiggleTag = 6387;

    static ZyButton* create();
    static ZyButton* create(const std::string& file);
    // For buttons made afterwards.
    static void setClickEffectDefault(clickEffectType type);
    static void setClickButtonSoundName(const std::string& name);

    void setTitle(const std::string& text);
    engine::Label* getTitleControl();
    void setTitleFont(const std::string& name);
    void setTitleColor(const engine::Color3B& color);
    void setTitleFontSize(float size);
    // Makes the title label once.
    void checkLabelControl();
    void playEffectScale();

    void doEventClick(engine::Node* node, void* touch) override;
    void onEnter() override;

  protected:
    engine::Label* titleLabel = nullptr;

  public:
    clickEffectType buttonClickEffect = s_clickEffectDefault;
    // 0 none, 1 a wiggle every 5 s, 2 breathing; read when the button enters.
    int idleEffect = 0;
    // An effect key; empty plays nothing.
    std::string clickSoundName = s_clickSoundName;

  private:
    static clickEffectType s_clickEffectDefault;
    static std::string s_clickSoundName;
};
