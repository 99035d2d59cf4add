/*
 * Builds a scene with the game's name centred on a blue colour layer; a layer or label that cannot
 * be created is left out and init still succeeds.
 */
#include "app/TitleScene.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"

TitleScene* TitleScene::create() {
    return engine::createAutoreleased<TitleScene>();
}

bool TitleScene::init() {
    if (!engine::Scene::init())
        return false;
    const engine::Size size = getContentSize();
    if (engine::LayerColor* sky = engine::LayerColor::create(engine::Color4B(60, 110, 190, 255)))
        addChild(sky);
    if (engine::Label* title = engine::Label::create("Snowpaw", "Comfortaa Bold", 96)) {
        title->setPosition(size.width / 2, size.height / 2);
        addChild(title);
    }
    return true;
}
