// The bucket on the colouring page, the pens' scribble sound and wiping the page.
#include "drawing/ZyCanvas.h"
#include "drawing/ZyGraphics.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "games/p007/P007.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

namespace {

const engine::Color4B kLines(0, 0, 0, 255);
const engine::Color4B kPaper(255, 255, 255, 255);
constexpr std::int64_t kDrawSoundIntervalMs = 500;

}  // namespace

// Answers a touch only with the bucket in hand on the pen tab and inside the picture. The colour
// goes into fillImage in memory first, and refreshFillCanvas then brings it to the screen.
void P007::onFillTouchAble(engine::Node*, void* touch) {
    auto* finger = static_cast<engine::Touch*>(touch);
    if (toolMode != kToolBucket || !penTabActive || !picture || !finger || !fillImage ||
        fillImage->isEmpty())
        return;
    engine::Node* parent = picture->getParent();
    const engine::Point t = parent->convertTouchToNodeSpace(finger);
    const engine::Rect box = picture->boundingBox();
    if (!box.containsPoint(t))
        return;
    // Counted from the picture's top-left corner, as the image's rows run.
    const engine::Point p = picture->getPosition();
    const float w = box.size.width;
    const float h = box.size.height;
    // The picture's position is its centre, and its y runs upwards while image rows run down. For
    // a 600 by 400 picture at (400, 300), a touch at (250, 450) is 150 from the left edge at 100
    // and 50 below the top edge at 500, giving (150, 50).
    const engine::Point point(std::fabs(t.x - (p.x - w / 2)), std::fabs(t.y - (p.y + h / 2)));
    ZyGraphics::fillColor(fillImage, point, bucketColour(), kLines, 0);
    refreshFillCanvas();
}

// The eraser paints white and a selected crayon its own colour. With neither, the table's colours
// are taken in turn, so a call in that case also moves the counter on, back to 0 after the last
// colour.
engine::Color4B P007::bucketColour() {
    if (pickMode == kPickEraser)
        return kPaper;
    for (const barItem& item : penItems)
        if (item.selected && item.colourIndex >= 0) {
            const engine::Color3B& c = g_ccc3[item.colourIndex];
            return engine::Color4B(c.r, c.g, c.b, 255);
        }
    const engine::Color3B& c = g_ccc3[s_bucketCounter];
    s_bucketCounter = (s_bucketCounter + 1) % kColorCount;
    return engine::Color4B(c.r, c.g, c.b, 255);
}

// Redraws the whole canvas from fillImage. It is cleared first so that no earlier fill shows
// through.
void P007::refreshFillCanvas() {
    if (!fillCanvas || !fillImage || fillImage->isEmpty())
        return;
    engine::Texture2D* texture = engine::Texture2D::createWithImage(fillImage);
    if (!texture)
        return;
    texture->setAntiAliasTexParameters();
    engine::Sprite* page = engine::Sprite::createWithTexture(texture);
    // Anchor and position at zero put the image's lower left corner on the canvas's own.
    page->setAnchorPoint(engine::Point(0, 0));
    page->setPosition(0, 0);
    fillCanvas->clear(0, 0, 0, 0);
    fillCanvas->beginRenderVisit();
    if (engine::RenderTexture* render = fillCanvas->getRender())
        render->drawNode(page);
    fillCanvas->endRenderVisit();
}

// Plays at most one sound per interval: calls at 0, 200, 499 and 500 ms sound at the first and the
// last. The time is stored only when a sound plays, so a long stroke keeps sounding.
void P007::onCanvasTouchDrawing(ZyCanvas*, engine::Touch*) {
    const std::int64_t now = ZyUtils::millisecond();
    if (now - lastDrawSound < kDrawSoundIntervalMs)
        return;
    lastDrawSound = now;
    Common::sound.play("P007:0002");
}

void P007::cleanMyDraw() {
    if (!fillImage || fillImage->isEmpty()) {
        engine::logError(engine::kLogTag, "P007::cleanMyDraw: no colouring page to wipe");
        return;
    }
    const std::vector<ZySprite*> placed = stickers;
    // The list is emptied before the nodes go, so it holds no pointer to a removed sticker.
    stickers.clear();
    for (ZySprite* sticker : placed)
        sticker->removeFromParent(true);
    drawCanvas->clear(0, 0, 0, 0);
    fillCanvas->clear(0, 0, 0, 0);
    // Fills are painted into fillImage itself, so clearing the canvases is not enough: a clean
    // page is read again from its file, or the next fill would bring the old colours back.
    engine::Image* fresh = engine::Image::create();
    if (!fresh->initWithImageFile(fillImageFile)) {
        engine::logError(engine::kLogTag, "P007::cleanMyDraw: %s cannot be read",
                         fillImageFile.c_str());
        return;
    }
    engine::assignRetained(fillImage, fresh);
}
