/*
 * Keeps one GL surface and renderer, made on the first glStage() call, and hands them to the
 * shared director. enter() has to succeed before each use, since it restores the context, view
 * size and renderer that other code may have replaced.
 */
#include "GLStage.h"

#include "engine/Director.h"
#include "engine/View.h"

namespace bench {

namespace {

void fitView() {
    engine::Director& director = engine::Director::getInstance();
    director.getView()->setFrameSize(kFrameWidth, kFrameHeight);
    director.getView()->setDesignResolutionSize(kFrameWidth, kFrameHeight,
                                                engine::ResolutionPolicy::NoBorder);
}

}  // namespace

GLStage::GLStage()
    : surface(desktop::GLSurface::create("bench", kFrameWidth, kFrameHeight, true, false)) {
    ready = surface && renderer.init();
}

GLStage& glStage() {
    static GLStage stage;
    return stage;
}

bool GLStage::enter() {
    if (!ready || !surface->makeCurrent())
        return false;
    fitView();
    engine::Director::getInstance().setRenderer(&renderer);
    return true;
}

}  // namespace bench
