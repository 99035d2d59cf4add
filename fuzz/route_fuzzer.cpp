/*
 * Writes each input out as a route file and reads it through two readers, the toolkit's for open
 * and closed routes and the game's for absolute and relative ones. Whatever they return is flown
 * on a fresh scene, with the time steps driven by hand, so the actions run as well as the parsing.
 * One input therefore flies four times.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "games/p003/P003.h"
#include "toolkit/ZyUtils.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// Each route flown the way the games fly them: one sequence on its own node,
// stepped through the middle and past the end.
void fly(const std::vector<std::vector<engine::FiniteTimeAction*>>& routes) {
    engine::Scene* scene = engine::Scene::create();
    for (const auto& route : routes) {
        // Only the second reader's routes are checked for being empty, so the first one's may
        // still arrive here with no actions.
        if (route.empty())
            continue;
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        if (engine::Sequence* flight = engine::Sequence::create(route))
            node->runAction(flight);
    }
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    director.mainLoop(0);
    // Time on stage reaches 0.1, then 0.8, then 100.8 seconds.
    for (float step : {0.1f, 0.7f, 100.0f})
        director.mainLoop(step);
    // The next flight of the same input starts its own scene, so this one must be gone by then.
    director.reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("route-fuzzer");
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(1363, 768);
    view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = (scratch / "route.plist").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    for (bool closed : {false, true})
        fly(ZyUtils::readBezierActionPlist(file, 0.5f, closed));
    for (bool relative : {false, true}) {
        const auto routes =
            P003::readBezierActionPlist(file, 0.5f, engine::Point(300, 200), relative);
        for (const auto& route : routes) {
            if (route.empty())
                std::abort();  // the balloons' reader drops curves with nothing to fly
        }
        fly(routes);
    }
    // The pool is cleared only after the last flight: the readers hand out plain action pointers,
    // and clearing between reading and flying could free them.
    fuzz::endIteration();
    return 0;
}
