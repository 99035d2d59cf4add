#include "DemoScene.h"

#include <vector>

#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Random48.h"

using namespace engine;

namespace {
constexpr int kFlakeCount = 40;
constexpr float kWidth = 1363;
constexpr float kHeight = 768;
}  // namespace

DemoScene* DemoScene::create() {
    return createAutoreleased<DemoScene>();
}

bool DemoScene::init() {
    if (!Scene::init())
        return false;
    random48().seed(2026);
    for (int i = 0; i < kFlakeCount; ++i) {
        Node* flake = Node::create();
        flake->setPosition(static_cast<float>(random48().nextDouble() * kWidth),
                           static_cast<float>(random48().nextDouble() * kHeight));
        addChild(flake);
        startFlake(flake);
    }
    return true;
}

void DemoScene::startFlake(Node* flake) {
    float seconds = 3.0f + static_cast<float>(random48().nextDouble() * 4.0);
    float sway = 30.0f + static_cast<float>(random48().nextDouble() * 60.0);
    float fall = -flake->getPositionY() - 10;
    auto* drift = MoveBy::create(seconds, Point(0, fall));
    auto* swayOnce =
        Sequence::create(EaseSineInOut::create(MoveBy::create(0.75f, Point(sway, 0))),
                         EaseSineInOut::create(MoveBy::create(0.75f, Point(-sway, 0))));
    flake->runAction(Sequence::create(
        Spawn::create(drift, Repeat::create(swayOnce, static_cast<unsigned int>(seconds / 1.5f))),
        CallFuncN::create(this, &DemoScene::onFlakeLanded)));
}

void DemoScene::onFlakeLanded(Node* flake) {
    flake->setPosition(static_cast<float>(random48().nextDouble() * kWidth), kHeight + 10);
    startFlake(flake);
}

std::string DemoScene::renderAsText(int columns, int rows) const {
    std::vector<std::string> grid(rows, std::string(columns, ' '));
    for (Node* flake : getChildren()) {
        int column = static_cast<int>(flake->getPositionX() / kWidth * columns);
        int row = rows - 1 - static_cast<int>(flake->getPositionY() / kHeight * rows);
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            grid[row][column] = '*';
    }
    std::string text;
    for (const std::string& line : grid)
        text += line + '\n';
    text += std::string(columns, '=') + '\n';
    return text;
}
