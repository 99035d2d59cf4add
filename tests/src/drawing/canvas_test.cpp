/*
 * Drives a canvas the way a user would, with synthetic touches on a running scene in a headless GL
 * context, then reads the pixels back. Touches are written in canvas points and shifted to the
 * screen, while results are read from an image of the canvas or, where visibility matters, from a
 * rendered frame. The fixture supplies a scene, a brush picture on disk and a canvas that is ready
 * to draw. Undo and stroke callbacks are collected by a small recorder, so the order and number of
 * reports can be checked beside the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "HeadlessGL.h"
#include "TestPictures.h"
#include "Touches.h"
#include "drawing/UndoImages.h"
#include "drawing/ZyCanvas.h"
#include "drawing/ZyPen.h"
#include "drawing/ZyPenDouble.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

using engine::Point;
using testsupport::touchDown;
using testsupport::touchMove;
using testsupport::touchUp;

// Pens take three channels and pixels are read back with four, so both forms exist. Exact
// comparison works because these paints are fully opaque.
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kBlue{0, 0, 255};
const engine::Color4B kOpaqueRed(255, 0, 0, 255);
const engine::Color4B kOpaqueBlue(0, 0, 255, 255);
const engine::Color4B kNothing(0, 0, 0, 0);

// Where the canvas stands on the screen; touches are given in canvas points.
const Point kCanvasOrigin(100, 100);

// Canvas point (10, 10) becomes screen point (110, 110). This fits canvases placed at
// kCanvasOrigin, as the fixture's helper does.
Point onScreen(float x, float y) {
    return kCanvasOrigin + Point(x, y);
}

// A picture taken from a canvas, y counted up from its bottom row.
class Picture {
  public:
    // Takes over the caller's reference without retaining it, and the destructor gives it back. A
    // null image can be held and destroyed, but the reading methods need a real one.
    explicit Picture(engine::Image* image) : image_(image) {}
    // Emptying the source makes sure the image is released once. Declaring this constructor also
    // removes copying, which would release it twice.
    Picture(Picture&& other) noexcept : image_(other.image_) { other.image_ = nullptr; }
    ~Picture() {
        if (image_)
            image_->release();
    }
    // Image rows count from the top, so in a 64-row picture yUp 10 reads row 53.
    engine::Color4B at(int x, int yUp) const {
        return image_->getPixel(x, image_->getHeight() - 1 - yUp);
    }
    // Looks at the raw bytes, so a pixel with colour left under zero alpha is not blank, and an
    // image without data is.
    bool blank() const {
        const std::uint8_t* data = image_->getData();
        return std::all_of(data, data + image_->getDataLen(),
                           [](std::uint8_t b) { return b == 0; });
    }
    // The lengths are compared first because std::equal would otherwise read past a shorter
    // buffer. Width and height are not compared themselves.
    bool operator==(const Picture& other) const {
        return image_->getDataLen() == other.image_->getDataLen() &&
               std::equal(image_->getData(), image_->getData() + image_->getDataLen(),
                          other.image_->getData());
    }

  private:
    engine::Image* image_;
};

// Keeps every report in order, so a test can check a whole sequence. Each test that uses one adds
// it to the scene, since create returns an autoreleased object.
class UndoWatcher : public engine::Layer {
  public:
    static UndoWatcher* create() { return engine::createAutoreleased<UndoWatcher>(); }
    void undoChanged(ZyCanvas*, int kind) { kinds.push_back(kind); }
    void strokeEnded(ZyCanvas*, engine::Touch*) { ++strokesEnded; }
    std::vector<int> kinds;
    int strokesEnded = 0;
};

class CanvasTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be asked about before the scene is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        pictures_ = std::make_unique<testsupport::TestPictures>();
        pictures_->write("brush.png", 4, 4);
        scene_ = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene_);
        renderFrame();
    }
    void TearDown() override {
        // Tear-down also runs after a skipped set-up, when this pointer is still null; reset
        // accepts that.
        pictures_.reset();
        HeadlessGLTest::TearDown();
    }

    // A 64 x 64 canvas on the running scene with a red pen, drawing with the finger.
    ZyCanvas* canvas(int width = 64, int height = 64) {
        ZyCanvas* sheet = ZyCanvas::create();
        sheet->setCanvasSize(width, height);
        sheet->setPosition(kCanvasOrigin);
        ZyPen* pen = ZyPen::create("brush.png");
        pen->setPenColor(kRed);
        sheet->setPen(pen);
        // Only the first switch is given here. Tests pass a second one for strokes that vanish on
        // lifting and a third for smoothing.
        sheet->setTouchDrawEnabled(true);
        scene_->addChild(sheet);
        return sheet;
    }
    static Picture picture(ZyCanvas* sheet) { return Picture(sheet->getCanvasImageNew()); }
    static void stroke(const std::vector<Point>& path) {
        std::vector<Point> screen;
        for (const Point& p : path)
            screen.push_back(onScreen(p.x, p.y));
        testsupport::drag(screen);
    }

    std::unique_ptr<testsupport::TestPictures> pictures_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(CanvasTest, AFingerPaintsIntoThePictureAsItMoves) {
    ZyCanvas* sheet = canvas();
    touchDown(1, onScreen(10, 10));
    touchMove(1, onScreen(40, 10));
    {
        // Taken while the finger is still down: x 25 lies between the touches at 10 and 40, so
        // only the move can have painted it. The block releases the image before the touch goes
        // on.
        Picture drawing = picture(sheet);
        EXPECT_EQ(drawing.at(10, 10), kOpaqueRed);
        EXPECT_EQ(drawing.at(25, 10), kOpaqueRed);  // before the finger lifts
        EXPECT_EQ(drawing.at(25, 30), kNothing);
        EXPECT_TRUE(sheet->isTouchDrawing());
    }
    touchUp(1, onScreen(40, 10));
    EXPECT_FALSE(sheet->isTouchDrawing());
    EXPECT_EQ(picture(sheet).at(40, 10), kOpaqueRed);

    // Outside the sheet nothing starts; with drawing off the touch is not taken.
    testsupport::tap(onScreen(70, 70));
    sheet->setTouchDrawEnabled(false);
    testsupport::tap(onScreen(30, 40));
    Picture after = picture(sheet);
    EXPECT_EQ(after.at(30, 40), kNothing);
}

TEST_F(CanvasTest, FlippedTouchesAndOffsetsMoveTheStroke) {
    ZyCanvas* sheet = canvas();
    sheet->setTouchDrawFlipY(true);
    // On a 64-high sheet y 63 flips to about y 1, and row 62 would be red if the flip were lost.
    testsupport::tap(onScreen(20, 63));
    Picture flipped = picture(sheet);
    EXPECT_EQ(flipped.at(20, 1), kOpaqueRed);  // the top edge draws at the bottom
    EXPECT_EQ(flipped.at(20, 62), kNothing);

    // The flip is switched off first so that the next tap shows the offset alone: 10 + 20 gives x
    // 30 at an unchanged y.
    sheet->setTouchDrawFlipY(false);
    sheet->setTouchDrawOffset(Point(20, 0));
    testsupport::tap(onScreen(10, 40));
    EXPECT_EQ(picture(sheet).at(30, 40), kOpaqueRed);
}

TEST_F(CanvasTest, UndoTakesBackWholeStrokesUpToItsLimit) {
    ZyCanvas* sheet = canvas();
    UndoWatcher* watcher = UndoWatcher::create();
    scene_->addChild(watcher);
    sheet->setOnUndoChanged(watcher, &UndoWatcher::undoChanged);
    // With room for three snapshots, the fourth stroke pushes out the oldest, that of the blank
    // sheet. It reports 3 instead of 1, and three undos then lead back to the picture after the
    // first stroke, not to an empty one.
    sheet->enableUndo(true, 3);

    stroke({Point(5, 5), Point(20, 5)});
    Picture afterFirst = picture(sheet);
    stroke({Point(5, 20), Point(20, 20), Point(20, 30)});
    stroke({Point(5, 40), Point(50, 40)});
    stroke({Point(40, 5), Point(40, 60)});
    EXPECT_EQ(watcher->kinds, (std::vector<int>{1, 1, 1, 3}));
    EXPECT_EQ(sheet->getUndoImages()->size(), 3u);

    EXPECT_TRUE(sheet->undo());
    EXPECT_TRUE(sheet->undo());
    EXPECT_TRUE(sheet->undo());
    EXPECT_EQ(picture(sheet), afterFirst);  // byte for byte
    // An undo with nothing left returns false and sends no report, so the list below ends with
    // exactly three 2s.
    EXPECT_FALSE(sheet->undo());
    EXPECT_EQ(watcher->kinds, (std::vector<int>{1, 1, 1, 3, 2, 2, 2}));

    // The undos above used up the history, so a fresh snapshot gives clearUndo something to drop.
    // Only the last report is compared because the push may add its own.
    sheet->pushUndo();
    sheet->clearUndo(true);
    EXPECT_FALSE(sheet->isUndoAble());
    EXPECT_EQ(watcher->kinds.back(), ZyCanvas::kUndoCleared);
}

TEST_F(CanvasTest, ASnapshotThatNoLongerFitsIsNotReportedAsRestored) {
    ZyCanvas* sheet = canvas();
    UndoWatcher* watcher = UndoWatcher::create();
    scene_->addChild(watcher);
    sheet->setOnUndoChanged(watcher, &UndoWatcher::undoChanged);
    // A limit of 0 is raised to 1, so undo still holds one snapshot.
    sheet->enableUndo(true, 0);
    EXPECT_EQ(sheet->getUndoLimit(), 1u);
    stroke({Point(5, 5), Point(20, 5)});
    // The stored snapshot is 64 x 64 and the canvas now is 80 x 80. Undo must refuse it, drop it,
    // leave the picture alone and report nothing beyond the stroke's own 1.
    sheet->setCanvasSize(80, 80);
    // Taken after the resize, so the later comparison shows the effect of undo alone.
    Picture resized = picture(sheet);
    EXPECT_FALSE(sheet->undo());
    EXPECT_FALSE(sheet->isUndoAble());
    EXPECT_EQ(picture(sheet), resized);
    EXPECT_EQ(watcher->kinds, (std::vector<int>{1}));
}

TEST_F(CanvasTest, ANewSizeKeepsThePictureCentredAndUpright) {
    ZyCanvas* sheet = canvas(32, 32);
    testsupport::tap(onScreen(6, 26));  // near the top-left corner
    engine::RenderTexture* render = sheet->getRender();
    // Asking for the present size must keep the same render texture, not build another.
    sheet->setCanvasSize(32, 32);
    EXPECT_EQ(sheet->getRender(), render);

    // The old picture is centred: (64 - 32) / 2 = 16 columns and (48 - 32) / 2 = 8 rows are added
    // before it, so (6, 26) moves to (22, 34). Row 13 is the mirror of row 34 and would be red if
    // the copy were upside down.
    sheet->setCanvasSize(64, 48);
    Picture bigger = picture(sheet);
    EXPECT_EQ(bigger.at(6 + 16, 26 + 8), kOpaqueRed);
    EXPECT_EQ(bigger.at(6 + 16, 48 - 1 - 26 - 8), kNothing);
    EXPECT_EQ(sheet->getContentSize(), engine::Size(64, 48));

    // A size with a zero side is ignored and the former size stays.
    sheet->setCanvasSize(0, 10);
    EXPECT_EQ(sheet->getCanvasSize(), engine::Size(64, 48));
}

TEST_F(CanvasTest, KeptStrokesVanishWhenTheFingerLifts) {
    ZyCanvas* sheet = canvas();
    sheet->setTouchDrawEnabled(true, true);
    touchDown(1, onScreen(10, 30));
    touchMove(1, onScreen(50, 30));
    // The stroke is checked on the rendered screen, because this mode shows it there but must
    // leave the canvas picture blank after lifting.
    engine::Image* frame = renderFrame();
    EXPECT_EQ(testsupport::probe(frame, onScreen(30, 30)), kOpaqueRed);  // shown while drawn
    touchUp(1, onScreen(50, 30));
    EXPECT_TRUE(picture(sheet).blank());
    frame = renderFrame();
    EXPECT_NE(testsupport::probe(frame, onScreen(30, 30)), kOpaqueRed);
}

TEST_F(CanvasTest, SmoothedStrokesIgnoreJitterAndAreRedrawnThroughTheirCorners) {
    ZyCanvas* sheet = canvas();
    sheet->setTouchDrawEnabled(true, false, true);
    touchDown(1, onScreen(10, 10));
    // This move is only about 3.2 points long and is dropped as jitter, while the next one, to x
    // 50, is kept.
    touchMove(1, onScreen(13, 11));
    EXPECT_EQ(sheet->getTouchDrawPoints().size(), 1u);
    EXPECT_TRUE(picture(sheet).blank());  // the stroke waits apart
    touchMove(1, onScreen(50, 10));
    EXPECT_EQ(sheet->getTouchDrawPoints().size(), 2u);
    touchUp(1, onScreen(50, 10));
    EXPECT_EQ(sheet->getTouchDrawSmoothPoints(),
              (std::vector<Point>{Point(10, 10), Point(50, 10)}));
    Picture straight = picture(sheet);
    EXPECT_EQ(straight.at(30, 10), kOpaqueRed);
    // Four points above the line is outside the 4-pixel brush, which reaches about 2 to either
    // side.
    EXPECT_EQ(straight.at(30, 14), kNothing);

    // A closed loop comes back round as a closed curve.
    const std::vector<Point> corners = {Point(20, 30), Point(40, 30), Point(40, 50), Point(20, 50),
                                        Point(20, 30)};
    // Each 20-point side is walked in four moves of 5 points, which makes 17 points with the
    // start, the last equal to the first.
    std::vector<Point> loopPath{corners.front()};
    for (std::size_t c = 1; c < corners.size(); ++c)
        for (int i = 1; i <= 4; ++i)
            loopPath.push_back(corners[c - 1] + (corners[c] - corners[c - 1]) * (i / 4.0f));
    stroke(loopPath);
    const auto& keys = sheet->getTouchDrawSmoothPoints();
    // Stops the test here if too few points are left, since front and back need a filled list.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(keys.front(), keys.back());
    Picture loop = picture(sheet);
    EXPECT_EQ(loop.at(40, 40).a, 255);
    // The middle of the loop is 10 points from each side, so it stays empty unless a curve cuts
    // across.
    EXPECT_EQ(loop.at(30, 40), kNothing);
}

TEST_F(CanvasTest, ACancelledOrLateEndingStrokeIsClosedAndKept) {
    ZyCanvas* sheet = canvas();
    UndoWatcher* watcher = UndoWatcher::create();
    scene_->addChild(watcher);
    sheet->setOnTouchDrawEnd(watcher, &UndoWatcher::strokeEnded);
    // Smoothed strokes wait apart from the picture until they end, so paint found there proves
    // that the ending really ran.
    sheet->setTouchDrawEnabled(true, false, true);
    touchDown(1, onScreen(10, 10));
    touchMove(1, onScreen(40, 10));
    testsupport::touchCancel(1, onScreen(40, 10));
    EXPECT_FALSE(sheet->isTouchDrawing());
    EXPECT_FALSE(sheet->getPen()->isDrawContinuousLine());
    EXPECT_EQ(picture(sheet).at(25, 10), kOpaqueRed);

    touchDown(1, onScreen(10, 40));
    touchMove(1, onScreen(40, 40));
    // Drawing is switched off in mid-stroke. The stroke already begun must still be finished, kept
    // and reported, which makes two reports with the cancelled one.
    sheet->setTouchDrawEnabled(false);
    touchUp(1, onScreen(40, 40));
    EXPECT_FALSE(sheet->isTouchDrawing());
    EXPECT_EQ(picture(sheet).at(25, 40), kOpaqueRed);
    EXPECT_EQ(watcher->strokesEnded, 2);
}

TEST_F(CanvasTest, ADoublePenLaysItsCoreOverTheWholeOutline) {
    pictures_->write("outer.png", 8, 8);
    pictures_->write("inner.png", 2, 2);
    ZyCanvas* sheet = canvas();
    ZyPenDouble* pen = ZyPenDouble::create("outer.png", 255, "inner.png");
    ASSERT_NE(pen, nullptr);
    pen->setPenColor(kRed);
    pen->getInnerPen()->setPenColor(kBlue);
    sheet->setPen(pen);
    // Back over its own start: a plain pen would paint the outline over the core here.
    stroke({Point(10, 30), Point(50, 30), Point(30, 30)});
    Picture drawing = picture(sheet);
    EXPECT_EQ(drawing.at(30, 30), kOpaqueBlue);
    EXPECT_EQ(drawing.at(30, 33), kOpaqueRed);
    EXPECT_EQ(drawing.at(30, 40), kNothing);
}

TEST_F(CanvasTest, SpritesCopiesAndRandomColoursGoIntoThePicture) {
    ZyCanvas* sheet = canvas(32, 32);
    engine::Layer* holder = engine::Layer::create();
    scene_->addChild(holder);
    engine::Sprite* owned = engine::Sprite::create("brush.png");
    owned->setPosition(Point(300, 300));
    holder->addChild(owned);
    // Drawing a sprite that already has a parent must leave that parent and its position as they
    // were. The second sprite has no parent at all.
    sheet->drawSprite(owned, Point(8, 8));
    EXPECT_EQ(owned->getParent(), holder);
    EXPECT_EQ(owned->getPosition(), Point(300, 300));
    sheet->drawSprite(engine::Sprite::create("brush.png"), Point(24, 24));
    Picture drawing = picture(sheet);
    EXPECT_EQ(drawing.at(8, 8).a, 255);
    EXPECT_EQ(drawing.at(24, 24).a, 255);

    ZyCanvas* copy = canvas(32, 32);
    // The helper gave this canvas a red pen. Removing it first means that the pen found later can
    // only come from cloneTo.
    copy->setPen(nullptr);
    sheet->cloneTo(copy);
    EXPECT_EQ(picture(copy), picture(sheet));
    ASSERT_NE(copy->getPen(), nullptr);
    EXPECT_EQ(copy->getPen()->getPenColor(), kRed);

    const engine::Color3B green{0, 255, 0};
    // With one colour in the array the random choice has a known result.
    sheet->setRandomCanvasColorArray(&green, 1);
    sheet->clearWithRandomColor();
    EXPECT_EQ(picture(sheet).at(16, 16), engine::Color4B(0, 255, 0, 255));
}

TEST_F(CanvasTest, WithoutAPenOrAPictureNothingIsDrawn) {
    ZyCanvas* sheet = canvas();
    sheet->setPen(nullptr);
    stroke({Point(10, 10), Point(40, 10)});
    EXPECT_TRUE(picture(sheet).blank());

    // This canvas never gets a size, so it has no picture. Drawing, snapshots and clearing must
    // all pass without effect, and the getters must return null.
    ZyCanvas* unsized = ZyCanvas::create();
    unsized->setPen(ZyPen::create("brush.png"));
    unsized->enableUndo(true, 2);
    unsized->beginDraw();
    unsized->drawLine(Point(0, 0), Point(10, 10));
    unsized->endDraw();
    unsized->pushUndo();
    unsized->clear(1, 0, 0, 1);
    EXPECT_FALSE(unsized->undo());
    EXPECT_EQ(unsized->getCanvasImageNew(), nullptr);
    EXPECT_EQ(unsized->getCanvasSprite(), nullptr);
}

TEST_F(CanvasTest, CanvasesCanShareOneHistory) {
    ZyCanvas* first = canvas(32, 32);
    ZyCanvas* second = ZyCanvas::create();
    second->setCanvasSize(32, 32);
    first->enableUndo(true, 4);
    // Hands over the first canvas's history. Both canvases have the same size because a snapshot
    // that does not fit is not restored.
    second->enableUndo(true, 4, first->getUndoImages());
    first->pushUndo();
    EXPECT_TRUE(second->isUndoAble());
    second->clear(0, 0, 1, 1);
    // Restores the blank snapshot pushed by the first canvas over the blue one. That uses up the
    // single shared entry, so the first canvas can no longer undo either.
    EXPECT_TRUE(second->undo());
    EXPECT_TRUE(picture(second).blank());
    EXPECT_FALSE(first->isUndoAble());
}

}  // namespace
