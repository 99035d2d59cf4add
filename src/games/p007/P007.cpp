/*
 * Builds the painting page from its JSON layout and carries a visit from entry to leaving. The
 * layout is loaded first, because the steps after it look their sprites up there; then the buttons
 * are wired, a picture is chosen and two canvases are laid on it. Static counters outlive the
 * scene, so successive visits step through the pictures. What the page holds is released in onExit
 * and in the destructor, and one flag keeps the back key from leaving twice.
 */
#include "games/p007/P007.h"
#include "games/p007/P007Pictures.h"

#include "app/Loading.h"
#include "app/SceneChange.h"
#include "app/SceneLayer.h"
#include "drawing/ZyCanvas.h"
#include "drawing/ZyPen.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "games/common/RvUtils.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqModalDialog.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kLayoutFile = "game/json/P007.json";
// The number runs from 1 to 4, giving picture01.png to picture04.png. The _c file of the same
// number is the outline shown over the canvases, so the two must match.
constexpr const char* kPictureFormat = "game/P007/picture0%d.png";
constexpr const char* kOutlineFormat = "game/P007/picture0%d_c.png";
constexpr const char* kBrushFile = "dotWhite.png";
constexpr int kButtonPriority = -10;
constexpr int kCoverPriority = -10500;
// Pen strokes at 5 cover the fills at 3, and the outline at 6 stays visible over both.
constexpr int kDrawCanvasZOrder = 5;
constexpr int kFillCanvasZOrder = 3;
constexpr int kPictureZOrder = 6;
constexpr float kLeaveFadeSeconds = 1.0f;

std::string pictureFile(const char* format, int n) {
    // A name longer than 63 characters would be cut off by snprintf.
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace

const engine::Color3B P007::g_ccc3[kColorCount] = {
    {252, 240, 217}, {255, 224, 158}, {255, 213, 65},  {236, 170, 86},  {244, 93, 53},
    {147, 59, 35},   {90, 26, 16},    {175, 14, 22},   {240, 37, 37},   {255, 138, 149},
    {192, 65, 152},  {207, 239, 252}, {138, 221, 255}, {61, 123, 216},  {27, 34, 89},
    {226, 250, 202}, {39, 207, 125},  {23, 109, 67},   {145, 137, 137},
};

const engine::Point P007::g_modelOffset[6] = {};

// Starts one before the first picture, because initDrawPicture counts up before it uses the value.
int P007::s_pictureCounter = -1;
int P007::s_bucketCounter = 0;

engine::Scene* P007::scene() {
    return sceneHolding(P007::create());
}

P007* P007::create() {
    return engine::createAutoreleased<P007>();
}

// Covers a page that is destroyed without onExit. After a normal exit these calls run a second
// time, so the release methods must cope with items already let go.
P007::~P007() {
    releaseItems(penItems);
    releaseItems(stickerItems);
    releaseImage();
}

void P007::resetCounters() {
    s_pictureCounter = -1;
    s_bucketCounter = 0;
}

int P007::getPictureCounter() {
    return s_pictureCounter;
}

int P007::getBucketCounter() {
    return s_bucketCounter;
}

bool P007::init() {
    if (!PBase::init())
        return false;
    moveOutPopupMenu();
    ZyUtils::randomize();
    initSceneWithJson(kLayoutFile);
    // Without a layout the page still counts as created and stays empty. The steps below use
    // layout unchecked, so they must not run.
    if (!layout) {
        engine::logError(engine::kLogTag, "P007::init: %s cannot be read", kLayoutFile);
        return true;
    }
    initBtnTool();
    initScrollLayer();
    initBtnSystem();
    initDrawPicture();
    initSnapLayer();
    initSkMode();
    coverSprite = RvUtils::createCorverSprite(layout, kCoverPriority, false);
    if (coverSprite)
        coverSprite->setVisible(false);
    return true;
}

void P007::initBtnTool() {
    const struct {
        const char* key;
        void (P007::*handler)(engine::Node*, void*);
    } buttons[] = {{"btnPen", &P007::onBtnPenClicked},
                   {"btnBeautify", &P007::onBtnBeautifyClicked}};
    // A missing button is logged and skipped, so the other one still works.
    for (const auto& button : buttons) {
        ZySprite* sprite = layout->getSubSpriteByKey(button.key);
        if (!sprite) {
            engine::logError(engine::kLogTag, "P007::initBtnTool: no %s", button.key);
            continue;
        }
        sprite->clickAble = true;
        sprite->setNewTouchPriority(kButtonPriority);
        sprite->setOnClick(this, button.handler);
    }
}

void P007::initBtnSystem() {
    // The layout's own quit button is taken out if there is one.
    if (layout->getSubNodeByKey("btnQuit"))
        layout->removeSubNode("btnQuit", true);
    const struct {
        const char* key;
        void (P007::*handler)(engine::Node*, void*);
    } buttons[] = {{"btnSave", &P007::onBtnSaveClicked}, {"btnReplay", &P007::onBtnReplayClicked}};
    for (const auto& button : buttons) {
        ZySprite* sprite = layout->getSubSpriteByKey(button.key);
        if (!sprite) {
            engine::logError(engine::kLogTag, "P007::initBtnSystem: no %s", button.key);
            continue;
        }
        sprite->clickAble = true;
        sprite->setNewTouchPriority(kButtonPriority);
        sprite->setOnClick(this, button.handler);
    }
}

void P007::initDrawPicture() {
    // From -1 the first visit gets 0 and shows picture01; after 3 the count wraps to 0 again. The
    // file numbers start at 1, hence n.
    s_pictureCounter = (s_pictureCounter + 1) % kPictureCount;
    const int n = s_pictureCounter + 1;
    if (ZySprite* back = layout->getSubSpriteByKey("backPen"))
        back->loadSpriteTexture(p007pictures::kActiveTabBack, false);
    setBtnPenFace(p007pictures::kBucketFace);

    fillImageFile = pictureFile(kPictureFormat, n);
    fillImage = engine::Image::create();
    // The page keeps its own reference beyond this call; releaseImage gives it back.
    fillImage->retain();
    // A failed read is only logged, so fillImage is then set but holds no picture.
    if (!fillImage->initWithImageFile(fillImageFile))
        engine::logError(engine::kLogTag, "P007::initDrawPicture: %s cannot be read",
                         fillImageFile.c_str());

    picture = layout->getSubSpriteByKey("picture");
    // Leaving here skips initCanvas, so both canvases and the pen stay null.
    if (!picture) {
        engine::logError(engine::kLogTag, "P007::initDrawPicture: no picture");
        return;
    }
    picture->loadSpriteTexture(pictureFile(kOutlineFormat, n), false);
    // The canvases copy the picture's size, anchor and position, so the outline is loaded before
    // them.
    initCanvas(picture);
    picture->setZOrder(kPictureZOrder);
}

void P007::initCanvas(ZySprite* page) {
    const engine::Size size = page->getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Both canvases are made to lie exactly on the page, which is why the anchor point must count
    // for their position. They let touches through and do not draw yet, since the page starts with
    // the bucket.
    auto makeCanvas = [&](int zOrder) {
        ZyCanvas* canvas = ZyCanvas::create();
        canvas->setCanvasSize(width, height);
        canvas->ignoreAnchorPointForPosition(false);
        canvas->setAnchorPoint(page->getAnchorPoint());
        canvas->setPosition(page->getPosition());
        canvas->setSwallowTouches(false);
        canvas->setTouchDrawEnabled(false);
        layout->addChild(canvas, zOrder);
        return canvas;
    };
    drawCanvas = makeCanvas(kDrawCanvasZOrder);
    pen = ZyPen::create(kBrushFile);
    if (pen) {
        pen->setPenSize(kThinPenSize, 0);
        pen->setPenColor(g_ccc3[0]);
    }
    drawCanvas->setPen(pen);
    drawCanvas->setOnTouchDrawing(this, &P007::onCanvasTouchDrawing);
    fillCanvas = makeCanvas(kFillCanvasZOrder);

    // The layer itself receives the touches for filling. Movement is on, but off along both axes.
    moveAble = true;
    clickAble = true;
    moveAbleX = false;
    moveAbleY = false;
    noClickMoveEffect();
    setOnTouchAble(this, &P007::onFillTouchAble);
}

void P007::releaseImage() {
    engine::safeRelease(fillImage);
}

void P007::onEnter() {
    PBase::onEnter();
    placeBar(true);
}

void P007::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    petVoice("P007:0006boy", "P007:0006girl");
}

// The page's own things are released before the base class handles the exit.
void P007::onExit() {
    releaseItems(penItems);
    releaseItems(stickerItems);
    releaseImage();
    PBase::onExit();
}

void P007::petVoice(const char* boy, const char* girl) {
    Common::sound.play(isBoyPet(getProtagonistPetTag()) ? boy : girl);
}

// A shown photo is hidden first and the method goes on. An open dialog then uses up the key press;
// without one the page leaves, even if a photo was just hidden.
void P007::keyBackClicked() {
    if (leaving)
        return;
    if (photoShown) {
        hidePhoto();
        photoShown = false;
    }
    if (dialogOpen && restartDialog) {
        // Forgotten at once, so the next back key leaves instead of closing it again.
        restartDialog->close(true);
        restartDialog = nullptr;
        dialogOpen = false;
        return;
    }
    leave();
}

void P007::onBtnQuitClicked(engine::Node*, void*) {
    leave();
}

// The flag is set before the one second fade starts, so a back key during it is ignored. The back
// button is disabled for the same reason.
void P007::leave() {
    leaving = true;
    if (backBut)
        backBut->setEnabled(false, true);
    ZyUtils::showScene(Loading::scene(kPageStreet), kLeaveFadeSeconds);
}

void P007::clearBusy(float) {
    busy = false;
}
