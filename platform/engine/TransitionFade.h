#pragma once

#include "engine/Color.h"
#include "engine/Scene.h"

namespace engine {

// Replaces the running scene through a colour: for the first half of the duration
// the old scene fades to the colour, for the second half the new scene fades in
// from it. The new scene's onEnterTransitionDidFinish runs when the fade ends.
class TransitionFade : public Scene {
  public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    static TransitionFade* create(float duration, Scene* scene) {
        return create(duration, scene, Color3B::black());
    }
    using Scene::init;
    bool init(float duration, Scene* scene, const Color3B& color);
    ~TransitionFade() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // The visible scene under a full-screen veil of the fade colour.
    void visit(Renderer& renderer) override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    const Color3B& getFadeColor() const { return fadeColor_; }
    // How much of the colour covers the screen now: 0 at both ends, 255 halfway.
    std::uint8_t getFadeOpacity() const;
    // The scene to draw under the colour: the old one for the first half, then the new one.
    Scene* getVisibleScene() const;
    bool isFinished() const { return finished_; }

  private:
    void finish();

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B fadeColor_;
    bool finished_ = false;
};

}  // namespace engine
