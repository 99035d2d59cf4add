/*
 * Holds the whole state of one painting visit in a single layer class. What a touch does depends
 * on three values kept side by side: the tool, the kind of item picked and the tab that is open.
 * Handlers come in sets of touch, move and end for the pens, the stickers in the bar and the
 * stickers on the page. Strokes and fills have a canvas each, so they can be handled apart. Two
 * counters are static and pass from visit to visit, while the rest starts anew with each page.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/PBase.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

class Model;
class MqModalDialog;
class MqSnapshotLayer;
class ZyCanvas;
class ZyHScrollLayer;
class ZyLayer;
class ZyPen;
class ZyScrollItemArray;
class ZySprite;
class ZySkeletonAnimation;

// The painting game: a colouring page on an easel, filled area by area with the
// bucket, painted with a thin or a thick pen, rubbed out, decorated with stickers
// pulled up out of a scrolling bar, photographed and started again. The pet stands
// beside the easel and reacts now and then. There is no end: the child goes back.
class P007 : public PBase {
  public:
    static constexpr int kPagePainting = 1012;
    // Must match the number of rows in g_ccc3; a row too few would leave a black colour at the
    // end.
    static constexpr int kColorCount = 19;
    // The picture counter is taken modulo this, so it stays within 0 to 3. A larger count needs a
    // picture and an outline file for each new number.
    static constexpr int kPictureCount = 4;
    // One more than the 19 colours, which leaves a place for the eraser.
    static constexpr int kPenItemCount = 20;
    static constexpr int kStickerIconCount = 7;
    // The pen starts at the thin size; the eraser is five times as wide.
    static constexpr float kThinPenSize = 0.5f;
    static constexpr float kThickPenSize = 1.0f;
    static constexpr float kEraserPenSize = 2.5f;
    // Entry 0 is the colour the pen starts with. An item's colourIndex of -1 is no valid index
    // here and has to be sorted out first.
    static const engine::Color3B g_ccc3[kColorCount];
    // All six points are zero.
    static const engine::Point g_modelOffset[6];

    // Says what a touch on the page does, apart from PickMode, which says what was chosen in the
    // bar. Both are stored and returned as int.
    enum ToolMode { kToolThinPen = 0, kToolThickPen = 1, kToolBucket = 2 };
    enum PickMode { kPickColor = 0, kPickEraser = 1, kPickStickers = 2, kPickStickerEraser = 3 };

    // One entry of a bar: the item's sprite, the colour it paints (-1 for the eraser,
    // its position minus 1 for stickers) and whether it is the chosen one.
    struct barItem {
        ZySprite* sprite = nullptr;
        ZyLayer* wrapper = nullptr;
        int colourIndex = -1;
        bool selected = false;
    };

    static engine::Scene* scene();
    static P007* create();
    ~P007() override;

    bool init() override;
    int getPageNumber() override { return kPagePainting; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    // Only marks the page as leaving and starts no scene change; keyBackClicked does nothing from
    // then on.
    void onBackClick() override { leaving = true; }

    // init calls these steps once the layout is loaded, except initCanvas, which initDrawPicture
    // calls when it has found the picture. They run after construction, so a subclass's versions
    // are used.
    virtual void initBtnTool();
    virtual void initScrollLayer();
    virtual void initDrawPicture();
    virtual void initBtnSystem();
    virtual void initSkMode();
    virtual void initCanvas(ZySprite* picture);
    virtual void initSnapLayer();
    virtual void attachEventToItems(std::vector<barItem>& items, bool isSticker);
    virtual void rebuiltScrollLayer();
    // The destructor calls this and releaseImage too. By then a subclass part is already gone, so
    // an override would not run from there.
    virtual void releaseItems(std::vector<barItem>& items);
    virtual void releaseImage();
    virtual void onBtnPenClicked(engine::Node* node, void* touch);
    virtual void onBtnBeautifyClicked(engine::Node* node, void* touch);
    virtual void onItemPenTouchAble(engine::Node* node, void* touch);
    virtual void onItemPenWillMoveTo(engine::Node* node, void* moveEvent);
    virtual void onItemPenTouchEnd(engine::Node* node, void* moveEvent);
    virtual void onItemBeautifyTouchAble(engine::Node* node, void* touch);
    virtual void onItemBeautifyWillMoveTo(engine::Node* node, void* moveEvent);
    virtual void onItemBeautifyTouchEnd(engine::Node* node, void* moveEvent);
    virtual void onBeautifySpriteTouchAble(engine::Node* node, void* touch);
    virtual bool onBeautifySpriteMoving(engine::Node* node, void* moveEvent);
    virtual void onBeautifySpriteTouchEnd(engine::Node* node, void* moveEvent);
    // Set as the layer's own touch handler in initCanvas, so it is not connected when the picture
    // is missing.
    virtual void onFillTouchAble(engine::Node* node, void* touch);
    virtual void onBtnQuitClicked(engine::Node* node, void* touch);
    virtual void onBtnSaveClicked(engine::Node* node, void* touch);
    virtual void onBtnReplayClicked(engine::Node* node, void* touch);
    virtual void onSnapLayerClicked(engine::Node* button);
    virtual void onCanvasTouchDrawing(ZyCanvas* canvas, engine::Touch* touch);
    virtual void onSKPlayCompleted(ZySkeletonAnimation* skeleton, int track);
    virtual void changeSkAction(float dt);

    // Called by the restart dialog.
    void onRestartDialogButton(int tag);
    // Every sticker removed, both canvases cleared, the colouring page read anew.
    void cleanMyDraw();

    // Lets the picture and bucket counters go, as in a fresh process.
    static void resetCounters();

    // --- what tests look at ---
    int getToolMode() const { return toolMode; }
    int getPickMode() const { return pickMode; }
    bool isPenTabActive() const { return penTabActive; }
    ZyCanvas* getDrawCanvas() const { return drawCanvas; }
    ZyCanvas* getFillCanvas() const { return fillCanvas; }
    ZyPen* getPen() const { return pen; }
    engine::Image* getFillImage() const { return fillImage; }
    const std::string& getFillImageFile() const { return fillImageFile; }
    ZyHScrollLayer* getScrollBar() const { return scrollBar; }
    // A reference to the live list, which changes along with the page; copy it to compare before
    // and after.
    const std::vector<barItem>& getPenItems() const { return penItems; }
    const std::vector<barItem>& getStickerItems() const { return stickerItems; }
    const std::vector<ZySprite*>& getStickers() const { return stickers; }
    ZySprite* getDragSprite() const { return dragSprite; }
    MqSnapshotLayer* getPhotoLayer() const { return photoLayer; }
    MqModalDialog* getRestartDialog() const { return restartDialog; }
    ZySprite* getCoverSprite() const { return coverSprite; }
    Model* getPet() const { return pet; }
    bool isDialogOpen() const { return dialogOpen; }
    bool isPhotoShown() const { return photoShown; }
    bool isLeaving() const { return leaving; }
    static int getPictureCounter();
    static int getBucketCounter();

  private:
    // Which page a visit shows and which colour the bucket takes next live as long as
    // the process.
    static int s_pictureCounter;
    static int s_bucketCounter;

    void loadItems(std::vector<barItem>& items, const std::vector<std::string>& files);
    // Returns the list itself, not a copy, so changes reach the bar of the open tab.
    std::vector<barItem>& activeItems() { return penTabActive ? penItems : stickerItems; }
    // The pointer leads into the vector, so it must not be kept while items are added or removed.
    barItem* itemOf(engine::Node* sprite, std::vector<barItem>& items);
    void setItmesBeginStatus();
    void placeBar(bool glideIn);
    void removeBar();
    void selectPenItem(barItem& item);
    void deselectPenItem(barItem& item);
    void markBarTouch(engine::Node* node, void* touch);
    void trackBarMove();
    float penSizeForTool() const;
    void setBtnPenFace(const char* file);
    void setTabBacks(bool penTab);

    engine::Color4B bucketColour();
    void refreshFillCanvas();

    ZySprite* createBeautifySprite(const std::string& file, const engine::Point& worldPosition);
    void startStickerDrag(barItem& icon, void* moveEvent);
    void finishStickerDrag(barItem& icon);
    void disarmStickerEraser(float duration);
    void dropSticker(ZySprite* sticker);
    void removeSticker(ZySprite* sticker);
    void forgetSticker(ZySprite* sticker);
    // Static, so the result depends on the icon's file name and not on the state of the page.
    static std::string stickerFileOf(const std::string& iconFile);

    void petVoice(const char* boy, const char* girl);
    void hidePhoto();
    void leave();
    void clearBusy(float dt);

    ZySprite* picture = nullptr;
    // The bucket is the starting tool, in line with the button face that initDrawPicture sets and
    // with canvases that do not draw on touch.
    int toolMode = kToolBucket;
    bool penTabActive = true;
    ZyHScrollLayer* scrollBar = nullptr;
    std::vector<barItem> penItems;
    std::vector<barItem> stickerItems;
    std::vector<std::string> stickerIconFiles;
    // Both canvases are children of the layout. They stay null when the layout or the picture is
    // missing, so check them before use.
    ZyCanvas* drawCanvas = nullptr;
    ZyCanvas* fillCanvas = nullptr;
    // Also null when the brush cannot be created.
    ZyPen* pen = nullptr;
    // Retained in initDrawPicture and given back in releaseImage; a new image put here needs the
    // same pair.
    engine::Image* fillImage = nullptr;
    // Set before the image is read, so it names the file even when reading failed.
    std::string fillImageFile;
    engine::Point barTouchStart{-1, -1};
    bool barTouchValid = false;
    bool barTouchMoved = false;
    int pickMode = kPickColor;
    bool draggingSticker = false;
    ZySprite* dragSprite = nullptr;
    std::string dragStickerFile;
    std::vector<ZySprite*> stickers;
    // Starts well above the page's own depths of 3, 5 and 6.
    int stickerZ = 51;
    MqSnapshotLayer* photoLayer = nullptr;
    // Created hidden at the end of init; null if it could not be made.
    ZySprite* coverSprite = nullptr;
    ZySprite* logoSprite = nullptr;
    bool busy = false;
    // The back key closes the dialog only when this is set and restartDialog is not null, and it
    // clears both together.
    bool dialogOpen = false;
    bool photoShown = false;
    MqModalDialog* restartDialog = nullptr;
    Model* pet = nullptr;
    ZySkeletonAnimation* petSkeleton = nullptr;
    std::int64_t lastDrawSound = 0;
    bool firstBarShow = true;
    bool firstBarRebuild = true;
    // Set by leave and by onBackClick, and read first in keyBackClicked.
    bool leaving = false;
};
