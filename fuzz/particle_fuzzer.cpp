#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyList.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch;

// A texture file is looked up next to the particle file and then on the
// search paths; a name that could leave the folder might name a device or a
// huge file, which is not the emitter's doing.
bool textureStaysInFolder(const engine::ValueMap& emitter) {
    const std::string name = engine::valueForKey(emitter, "textureFileName").asString();
    return name.find('/') == std::string::npos && name.rfind("..", 0) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLogs();
    scratch = fuzz::makeScratchFolder("particle-fuzzer");
    engine::Image* spark = engine::Image::create();
    if (!spark->initWithSize(8, 8) || !spark->saveToFile((scratch / "spark.png").string()))
        std::abort();
    engine::View* view = engine::Director::getInstance().getView();
    view->setFrameSize(1363, 768);
    view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
    fuzz::endIteration();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Value parsed = engine::readPropertyList(data, size);
    if (!parsed.isMap() || !textureStaysInFolder(parsed.asValueMap()))
        return 0;
    const std::string file = (scratch / "emitter.plist").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    if (system) {
        // On stage, moving, for a few frames and then a long step that ends
        // short lives and finite emissions.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(system);
        system->setPosition(engine::Point(400, 300));
        engine::Director& director = engine::Director::getInstance();
        director.runWithScene(scene);
        director.mainLoop(0);
        for (float step : {1.0f / 60, 1.0f / 60, 1.0f / 60, 2.0f}) {
            system->setPosition(system->getPosition() + engine::Point(5, -3));
            director.mainLoop(step);
            if (system->getParticleCount() > system->getTotalParticles())
                std::abort();
            for (std::size_t i = 0; i < system->getParticleCount(); ++i)
                system->getParticlePosition(i);
        }
        engine::Director::getInstance().reset();
    }
    fuzz::endIteration();
    // Embedded textures are cached by content; each input's would pile up.
    engine::TextureCache::getInstance().removeAllTextures();
    return 0;
}
