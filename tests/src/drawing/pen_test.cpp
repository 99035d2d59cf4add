/*
 * Paints with single and double pens into small render textures and checks the resulting pixels,
 * after a few tests of pen settings that need no target. Brush pictures are written to disk for
 * each test, because a pen is made from a file name. Strokes that go into a texture run between
 * its begin and end calls, and the pixels are then read from a copy. Translucent and one-pixel
 * brushes make it possible to tell how many stamps were laid.
 */
#include <gtest/gtest.h>

#include "HeadlessGL.h"
#include "TestPictures.h"
#include "drawing/ZyPen.h"
#include "drawing/ZyPenDouble.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

namespace {

using engine::Point;

const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kBlue{0, 0, 255};

// Pixels of a render texture, y counted up from its bottom row.
class Picture {
  public:
    // The image is retained here and released in the destructor, one for one, so a Picture is
    // built in place and not copied.
    explicit Picture(engine::RenderTexture* target) : image_(target->newImage()) {
        image_->retain();
    }
    ~Picture() { image_->release(); }
    // Rows are stored from the top: in a 32-row image yUp 8 is row 23.
    engine::Color4B at(int x, int yUp) const {
        return image_->getPixel(x, image_->getHeight() - 1 - yUp);
    }
    // Counts every pixel with some alpha, whatever its colour, so overlapping stamps count only
    // once.
    int paintedPixels() const {
        int count = 0;
        for (int y = 0; y < image_->getHeight(); ++y)
            for (int x = 0; x < image_->getWidth(); ++x)
                count += image_->getPixel(x, y).a > 0;
        return count;
    }

  private:
    engine::Image* image_;
};

TEST(Pen, APenWithoutItsPictureIsNotMade) {
    testsupport::TestPictures pictures;
    EXPECT_EQ(ZyPen::create("no-such-brush.png"), nullptr);
    pictures.write("brush.png", 2, 2);
    // The outer picture exists and only the inner one is missing, yet no half-made double pen may
    // come back.
    EXPECT_EQ(ZyPenDouble::create("brush.png", 255, "no-such-brush.png"), nullptr);
}

TEST(Pen, StampsTurnWithTheStrokeAndClonesKeepTheLook) {
    testsupport::TestPictures pictures;
    pictures.write("brush.png", 4, 2);
    ZyPen* pen = ZyPen::create("brush.png");
    ASSERT_NE(pen, nullptr);
    pen->setPenAutoRotate(true);
    pen->setDrawStep(5);
    // A stroke to the right is the direction in which the brush picture stands unturned.
    pen->drawLine(Point(0, 0), Point(20, 0));
    EXPECT_FLOAT_EQ(pen->getStamp()->getRotation(), 0);
    pen->drawLine(Point(0, 0), Point(0, 20));
    // Clockwise-positive rotation: a stroke upwards turns the stamp a quarter anticlockwise.
    EXPECT_FLOAT_EQ(pen->getStamp()->getRotation(), -90);

    pen->setPenSize(2.5f, 0);
    pen->setPenColor(kBlue);
    pen->setPenOpacity(90);
    // The brush is 4 pixels wide and the size is a factor: 2.5 * 4 = 10.
    EXPECT_FLOAT_EQ(pen->getPenTextureSize(), 10);
    ZyPen* copy = pen->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPenImageFileName(), "brush.png");
    EXPECT_FLOAT_EQ(copy->getPenSize(0), 2.5f);
    EXPECT_EQ(copy->getPenColor(), kBlue);
    EXPECT_EQ(copy->getPenOpacity(), 90);
    // A clone takes over picture, size, colour and opacity, but rotation has to be switched on
    // again for the copy.
    EXPECT_FALSE(copy->isPenAutoRotate());
}

TEST(Pen, GlidingColoursNeedAPaletteAndBadIndicesAreIgnored) {
    testsupport::TestPictures pictures;
    pictures.write("brush.png", 2, 2);
    ZyPen* pen = ZyPen::create("brush.png");
    ASSERT_NE(pen, nullptr);
    pen->setPenColor(kRed);
    // No palette is set yet, so neither this call nor the two after it may change the plain red.
    pen->setSmoothPenColorEveryPoint(true, 0);
    pen->nextSmoothPenColor(0);
    pen->setSmoothPenColor(4, 9);
    EXPECT_EQ(pen->getPenColor(), kRed);

    pen->setPenColorArray({kRed, kBlue});
    pen->setSmoothPenColorEveryPoint(true, 3);
    pen->setSmoothPenColor(0, 1);
    EXPECT_EQ(pen->getPenColor(), (engine::Color3B{170, 0, 85}));
    // The backup covers the place in the glide as well as the colour: after restoring, the step is
    // 1 again and not 2.
    pen->backupPenColor();
    pen->nextSmoothPenColor(0);
    EXPECT_EQ(pen->getPenColor(), (engine::Color3B{85, 0, 170}));
    pen->restorePenColor();
    EXPECT_EQ(pen->getPenColor(), (engine::Color3B{170, 0, 85}));
    EXPECT_EQ(pen->getColorGlide().getStep(), 1);

    // There is no pen picture at index 42. Setting its size does nothing, and reading it gives the
    // size at index 0. A colour set at -1 is ignored too.
    pen->setPenSize(3, 42);
    pen->setPenColor(kBlue, -1);
    EXPECT_FLOAT_EQ(pen->getPenSize(42), pen->getPenSize(0));
    EXPECT_EQ(pen->getPenColor(), (engine::Color3B{170, 0, 85}));
}

class PenDrawingTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // The base set-up may have skipped or failed, and then nothing more should be prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        pictures_ = std::make_unique<testsupport::TestPictures>();
    }
    void TearDown() override {
        pictures_.reset();
        HeadlessGLTest::TearDown();
    }
    // Writes a square brush of the given colour and loads it at once. Each call overwrites the
    // same file, and the result can be null, so tests check it first.
    ZyPen* pen(const engine::Color4B& brush, int size = 4) {
        pictures_->write("brush.png", size, size, brush);
        return ZyPen::create("brush.png");
    }
    engine::RenderTexture* target(int width, int height) {
        engine::RenderTexture* render = engine::RenderTexture::create(width, height);
        // An ASSERT cannot be used in a function that returns a value, so a failure here is noted
        // and the test goes on.
        EXPECT_NE(render, nullptr);
        return render;
    }

    std::unique_ptr<testsupport::TestPictures> pictures_;
};

TEST_F(PenDrawingTest, ATapStampsExactlyOnce) {
    ZyPen* brush = pen(engine::Color4B(255, 255, 255, 128));
    ASSERT_NE(brush, nullptr);
    brush->setDrawStep(3);
    engine::RenderTexture* render = target(32, 32);
    render->begin();
    brush->drawLine(Point(16, 16), Point(16, 16));
    render->end();
    Picture picture(render);
    // Under ordinary blending a second stamp would raise the alpha from 128 to about 192, far
    // outside the tolerance.
    EXPECT_NEAR(picture.at(16, 16).a, 128, 2);  // one translucent stamp, not two
    // One stamp of the 4 x 4 brush covers 16 pixels.
    EXPECT_EQ(picture.paintedPixels(), 16);
}

TEST_F(PenDrawingTest, ARotatingPenTappedInPlaceStampsOnceAtTheEnd) {
    ZyPen* brush = pen(engine::Color4B(255, 255, 255, 128));
    ASSERT_NE(brush, nullptr);
    brush->setPenAutoRotate(true);
    engine::RenderTexture* render = target(32, 32);
    render->begin();
    brush->beginDrawContinuousLine();
    // The stroke has no direction yet, so the stamp is hidden and nothing is painted until the
    // stroke is closed.
    brush->drawLine(Point(10, 12), Point(10, 12));
    EXPECT_EQ(brush->getStamp()->isVisible(), false);
    render->end();
    EXPECT_EQ(Picture(render).paintedPixels(), 0);
    // The target is opened again because ending the line is what paints the owed stamp.
    render->begin();
    brush->endDrawContinuousLine();
    render->end();
    Picture picture(render);
    EXPECT_NEAR(picture.at(10, 12).a, 128, 2);
    EXPECT_GT(picture.paintedPixels(), 0);
}

TEST_F(PenDrawingTest, TheEraserTakesPaintAwayWhereTheBrushIsOpaque) {
    ZyPen* brush = pen(engine::Color4B(255, 255, 255, 255));
    ASSERT_NE(brush, nullptr);
    engine::RenderTexture* render = target(32, 32);
    // Starts from opaque green, so erased, repainted and untouched places can be told apart by one
    // pixel each.
    render->beginWithClear(0, 1, 0, 1);
    brush->setPenEraserMode(true);
    brush->drawLine(Point(8, 8), Point(8, 8));
    brush->setPenEraserMode(false);
    brush->setPenColor(kRed);
    brush->drawLine(Point(24, 24), Point(24, 24));
    render->end();
    Picture picture(render);
    EXPECT_EQ(picture.at(8, 8).a, 0);
    EXPECT_EQ(picture.at(24, 24), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(picture.at(2, 28), engine::Color4B(0, 255, 0, 255));
}

TEST_F(PenDrawingTest, ABatchDrawsAHundredStampsAtOnceAndTakesTheCurrentLook) {
    // A one-pixel brush makes the number of painted pixels equal to the number of stamps.
    ZyPen* brush = pen(engine::Color4B(255, 255, 255, 255), 1);
    ASSERT_NE(brush, nullptr);
    engine::RenderTexture* render = target(160, 8);

    brush->setPenColor(kRed);
    brush->beginBatchMode();
    render->begin();
    brush->beginDrawContinuousLine();
    // From 10.5 to 109.5 is 99 steps of 1, which with the first stamp makes 100. The halves put
    // each stamp on the middle of a pixel.
    brush->drawLine(Point(10.5f, 4.5f), Point(109.5f, 4.5f));  // stamps 1 to 100
    EXPECT_EQ(Picture(render).paintedPixels(), 0);
    // The hundred waiting stamps are drawn when one more arrives. That one waits in its turn, so
    // pixel 110 is still empty.
    brush->drawLine(Point(109.5f, 4.5f), Point(110.5f, 4.5f));  // the 101st
    {
        Picture picture(render);
        EXPECT_EQ(picture.paintedPixels(), 100);
        EXPECT_EQ(picture.at(110, 4).a, 0);
    }
    // Adds 19 stamps, at pixels 111 to 129, which makes 120 in all.
    brush->drawLine(Point(110.5f, 4.5f), Point(129.5f, 4.5f));
    brush->endDrawContinuousLine();
    // Draws the stamps still waiting, so it has to come before the target is closed.
    brush->endBatchMode();
    render->end();
    EXPECT_EQ(Picture(render).paintedPixels(), 120);

    // A second batch after a change of colour: every stamp shows, in the new colour.
    render->clear(0, 0, 0, 0);
    brush->setPenColor(kBlue);
    brush->beginBatchMode();
    render->begin();
    brush->beginDrawContinuousLine();
    // These 140 stamps pass the limit of a hundred once, so both a full batch and a remainder of
    // 40 are checked for the new colour.
    brush->drawLine(Point(10.5f, 4.5f), Point(149.5f, 4.5f));
    brush->endDrawContinuousLine();
    brush->endBatchMode();
    render->end();
    Picture picture(render);
    EXPECT_EQ(picture.paintedPixels(), 140);
    // Steps of 7 from 10 to 143 sample both parts of the batch.
    for (int x = 10; x < 150; x += 7)
        EXPECT_EQ(picture.at(x, 4), engine::Color4B(0, 0, 255, 255)) << x;
}

TEST_F(PenDrawingTest, ADoublePenDrawsEachPenIntoItsOwnTarget) {
    pictures_->write("outer.png", 6, 6);
    pictures_->write("inner.png", 2, 2);
    ZyPenDouble* brush = ZyPenDouble::create("outer.png", 200, "inner.png");
    ASSERT_NE(brush, nullptr);
    brush->setPenColor(kRed);
    brush->getInnerPen()->setPenColor(kBlue);
    // The number given to create is the opacity of the outer pen.
    EXPECT_EQ(brush->getPenOpacity(), 200);
    brush->setPenOpacity(255);  // overlapping stamps would blur a translucent outline
    brush->setPenSize(1);
    engine::RenderTexture* outer = target(32, 32);
    engine::RenderTexture* inner = target(32, 32);
    // With its own two targets set, the pen is used here without begin and end calls around the
    // stroke.
    brush->setPenRender(outer, inner);
    brush->beginDrawContinuousLine();
    brush->drawLine(Point(8, 16), Point(24, 16));
    brush->endDrawContinuousLine();
    Picture outerPicture(outer);
    Picture innerPicture(inner);
    // Two pixels above the line is inside the 6-pixel outline but outside the 2-pixel core.
    EXPECT_EQ(outerPicture.at(16, 18), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(outerPicture.at(16, 16).b, 0);  // the core went into the other target
    EXPECT_EQ(innerPicture.at(16, 18).a, 0);  // and is narrower
    EXPECT_EQ(innerPicture.at(16, 16), engine::Color4B(0, 0, 255, 255));
}

}  // namespace
