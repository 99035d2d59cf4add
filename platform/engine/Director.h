#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class View;

// Where a frame's time on the game thread went, in seconds: the scheduler and
// actions, the node visit with its batching, and handing batches to GL.
struct FramePhases {
    double update = 0;
    double visit = 0;
    double submit = 0;
};

// Runs the scene graph: one running scene, scene changes at frame starts, the
// scheduler and actions, the input dispatchers and the view geometry. The host
// calls mainLoop once per frame.
class Director {
  public:
    static Director& getInstance();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_.get(); }
    View* getView() const { return view_.get(); }

    // --- scenes: both take effect at the start of the next frame; a fade asked for
    // while another runs waits for that one's scene to take the stage ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }

    // Called each time a scene has entered the stage (after its enter-transition-did-finish
    // when there is no transition; a transition's own scene counts too).
    void setSceneEnteredListener(std::function<void(Scene*)> listener) {
        sceneEnteredListener_ = std::move(listener);
    }

    // --- the frame ---
    // One frame: scene change, scheduler and actions (unless paused), drawing when a
    // renderer is attached, autorelease drain.
    void mainLoop(float dt);
    // Not owned; null stops drawing (the host attaches one once it has a GL context).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Draws the running scene to the screen with the attached renderer.
    void drawScene();
    // Drawn over the running scene in design space, outside every scene: what the
    // host shows of its own. Retained; null removes it. Let go when the run ends.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_; }
    // Off: frames run without being drawn, the renderer staying attached for
    // render textures (a headless run that needs no pictures of every frame).
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Paused: frames go on but timers and actions stand still.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stopped: mainLoop does nothing until started again.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    unsigned int getTotalFrames() const { return totalFrames_; }
    // The phases of the frame mainLoop ran last.
    const FramePhases& getLastFramePhases() const { return lastPhases_; }
    // Called at the end of every frame mainLoop ran.
    void setFrameEndedListener(std::function<void()> listener) {
        frameEndedListener_ = std::move(listener);
    }

    // --- geometry (design units) ---
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // --- caches and shutdown ---
    // Caches register how to empty themselves; purgeCachedData empties them all.
    void addCachePurger(std::function<void()> purge);
    void purgeCachedData();
    // Ends the run at the next frame: the scene exits and is released.
    void end() { endRequested_ = true; }
    bool isEnded() const { return ended_; }
    // Back to a fresh state with no scene: for tests and restarts of the host loop.
    void reset();

  private:
    Director();
    ~Director();

    void setNextScene();
    void purgeDirector();

    std::unique_ptr<Scheduler> scheduler_;
    ActionManager* actionManager_ = nullptr;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::unique_ptr<KeypadDispatcher> keypadDispatcher_;
    std::unique_ptr<View> view_;
    std::vector<std::function<void()>> cachePurgers_;
    std::function<void(Scene*)> sceneEnteredListener_;
    std::function<void()> frameEndedListener_;
    Renderer* renderer_ = nullptr;
    Node* overlay_ = nullptr;
    FramePhases lastPhases_;
    bool drawsFrames_ = true;
    Color4F clearColor_{0, 0, 0, 1};

    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    // A fade that starts from the scene a running fade brings in.
    Scene* pendingScene_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool nextDeltaTimeZero_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    unsigned int totalFrames_ = 0;
};

}  // namespace engine
