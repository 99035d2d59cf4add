/*
 * Measures the scheduler's update for a scene of 10000 moving, spinning nodes, without drawing.
 * The scene is started and run through one ordinary frame first, then the timed loop calls the
 * scheduler directly in place of the Director's mainLoop.
 */
#include <benchmark/benchmark.h>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

using namespace engine;

// One frame of a busy scene: every node has a looping eased move and a spin, and
// every tenth node a per-frame update.
class BusyNode : public Node {
  public:
    static BusyNode* create() { return createAutoreleased<BusyNode>(); }
    void update(float dt) override { ticks_ += dt; }

  private:
    float ticks_ = 0;
};

void BM_SchedulerAndActionsFrame(benchmark::State& state) {
    Director& director = Director::getInstance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    director.mainLoop(0);

    const int nodeCount = static_cast<int>(state.range(0));
    for (int i = 0; i < nodeCount; ++i) {
        BusyNode* node = BusyNode::create();
        node->setPosition(static_cast<float>(i % 1363), static_cast<float>(i % 768));
        scene->addChild(node);
        // The two moves cancel out after two seconds, the time the spin takes for a full turn, so
        // the load stays the same however many frames are run.
        auto* move = Sequence::create(EaseSineInOut::create(MoveBy::create(1.0f, Point(40, 0))),
                                      EaseSineInOut::create(MoveBy::create(1.0f, Point(-40, 0))));
        node->runAction(RepeatForever::create(move));
        node->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
        if (i % 10 == 0)
            node->scheduleUpdate();
    }
    director.mainLoop(1.0f / 60);

    for (auto _ : state) {
        director.getScheduler()->update(1.0f / 60);
    }
    // Counts each node once a frame, so the report gives nodes updated per second.
    state.SetItemsProcessed(state.iterations() * nodeCount);
    director.reset();
}

}  // namespace

BENCHMARK(BM_SchedulerAndActionsFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
