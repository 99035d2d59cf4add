#pragma once

#include <string>

#include "engine/Geometry.h"
#include "toolkit/ZyLayer.h"

namespace engine {
class LayerColor;
class Node;
class Ref;
class Scene;
}  // namespace engine

class MqPopupMenu;
class MqSnapshotLayer;
class ZyButton;
class ZyLayerJson;
class ZySprite;

// The base of every scene layer: the layout scaled to the screen, the page number
// shared code recognises the scene by, music by page, the hidden popup menu and
// the back button, the camera flow with its snapshot layer, the grey band behind a
// host banner, a tips window, the back key and the few values shared by scenes.
class PBase : public ZyLayer {
  public:
    // Tags of the popup-menu items and the snapshot buttons.
    static constexpr int kTagMenuMain = 3101;
    static constexpr int kTagHome = 107;
    static constexpr int kTagBack = 1111;
    static constexpr int kTagMusic = 3102;
    static constexpr int kTagCamera = 109;
    static constexpr int kTagRate = 111;
    static constexpr int kTagMoreGames = 125;
    static constexpr int kTagSnapshotClose = 3104;
    static constexpr int kTagShare = 104;
    static constexpr int kTagEmail = 102;
    static constexpr int kTagAlbum = 110;
    // The full-screen layer that closes the open popup menu when touched.
    static constexpr int kTagPopupMenuDismissLayer = 1000001;

    // Page numbers.
    static constexpr int kPageBase = 1001;
    static constexpr int kPageWelcome = 1002;
    static constexpr int kPageStreet = 1003;
    static constexpr int kPageSelectPet = 1004;
    static constexpr int kPagePetHome = 1005;
    static constexpr int kPageFirstGame = 1006;
    static constexpr int kPageLastGame = 1015;
    static constexpr int kPageLoading = 1016;
    static constexpr int kPageTest = 1017;

    // Settings keys of the shared values.
    static constexpr const char* kPetTagKey = "PetTag";
    static constexpr const char* kHouseTagKey = "houseTag";

    static PBase* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;

    // Notifications and hooks scenes override.
    virtual void onNotifyOverToolRestored(engine::Node* node);
    virtual void onNotifyOpenPopupMenu();
    virtual void onNotifyClosePopupMenu();
    virtual void onNotifyScreenShotBegin();
    virtual void onNotifyScreenShotEnd();
    virtual void onNotifyGameCompleted() {}
    virtual void onNotifyGohome() {}
    virtual void onNotifyLoadingHide() {}
    virtual int getPageNumber() { return kPageBase; }
    virtual void onNextClick() {}
    virtual void onBackClick() {}
    virtual void onClickCamera() {}
    virtual void onCloseCamera() {}

    // The layout, scaled by the screen height and centred, at z-order 100.
    void initSceneWithJson(const std::string& path);

    // --- popup menu and back button ---
    void generatePopupMenuHere();
    void autoInitPopupMenu();
    // Hides the popup menu; every page but the welcome screen gets the back button instead.
    void moveOutPopupMenu();
    void notifyOperatePopupMenu();
    void onTouchPopupMenuLayer(engine::Node* node, void* data);
    void ResetOriginPopMenuPoint();
    void onClickButton(engine::Node* sender);
    ZyButton* getBackBut() const { return backBut; }
    void backClick(engine::Node* node, void* data);
    void onClickGoBack(engine::Node* node = nullptr, void* data = nullptr);
    void onClickGoNext(engine::Node* node = nullptr, void* data = nullptr);
    void generateGoBackButtonHere();
    // Hides the top controls for a photo; showElement brings back those that were shown.
    void hideElement();
    void showElement();

    // --- camera ---
    void autoInitSnapShotLayer();
    // An empty frame file photographs the whole visible area.
    void screenShot(const std::string& frameFile = "");
    // What the photo's share buttons do with the last screenshot.
    static void mailLastPhoto();
    static void postLastPhoto();
    // At most once every three seconds.
    static void saveLastPhotoToAlbum();

    // --- banner advert ---
    void initLayerAds();
    void showAds();
    void showLayerAds();
    void hideLayerAds();
    void stratDetection();
    void stopDetection();
    void detectionAD(float dt);

    // --- tips window ---
    void showGameTipsWindow(int n);
    void onClickTipsWindow(engine::Node* node, void* data);

    // --- tools the child drags and that fly back ---
    void saveToolStatus(engine::Node* node);
    void restoreToolStatus(engine::Node* node, float seconds, bool stopActions);

    // Whether the world boxes intersect, or with `contained` whether a lies inside b.
    bool isNodeInNode(engine::Node* a, engine::Node* b, bool contained);

    // --- values shared by scenes, persisted ---
    void setProtagonistPetTag(int tag);
    int getProtagonistPetTag();
    void saveFriendHouseTag(int tag);
    int getFriendHouseTag();
    // Pet tags 4 to 6 are the boys.
    static bool isBoyPet(int tag);

    // --- music and loading hooks ---
    void autoPlayBackgroundMusic();
    void onLoadingShowed() {}
    void onLoadingHided() { onNotifyLoadingHide(); }
    void autoAddEffectSound() {}
    void autoInitLoadingPage() {}
    void autoInitGoBackButton() {}

    ZyLayerJson* getLayout() const { return layout; }
    MqPopupMenu* getPopupMenu() const { return popupMenu; }
    ZySprite* getGoBackSprite() const { return goBackSprite; }
    MqSnapshotLayer* getSnapshotLayer() const { return snapshotLayer; }
    ZyLayer* getTipsWindow() const { return tipsWindow; }
    bool isAdsVisible() const { return adsVisible; }
    engine::LayerColor* getAdsBand() const { return adsBand; }

  protected:
    ZyLayerJson* layout = nullptr;
    MqPopupMenu* popupMenu = nullptr;
    ZySprite* goBackSprite = nullptr;
    MqSnapshotLayer* snapshotLayer = nullptr;
    ZyLayer* tipsWindow = nullptr;
    engine::LayerColor* tipsShade = nullptr;
    engine::Size winSize;
    bool adsVisible = false;
    engine::LayerColor* adsBand = nullptr;
    ZyButton* backBut = nullptr;

  private:
    // The more-games item of the popup menu, or null.
    ZySprite* moreGamesItem() const;
    // The back controls' place, priority and layer in the top-left corner.
    void addAtBackCorner(ZySprite* control);
    void closePopupMenuAndNotify();
    void onTipsWindowClosed(engine::Node* node);
    void placeTopControls(float drop);

    // What hideElement found shown, for showElement.
    bool elementsHidden = false;
    bool popupMenuWasVisible = false;
    bool goBackSpriteWasVisible = false;
    bool backButWasVisible = false;
};
