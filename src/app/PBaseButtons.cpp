/*
 * Handles taps on the popup menu and on the snapshot layer in one place, choosing the action by
 * the sender's tag. Menu actions that leave or cover the page close the menu first, except the
 * home button, which replaces the scene at once. The three photo actions work on the last
 * screenshot and need no scene, so they are static.
 */
#include <string>

#include "app/Config.h"
#include "app/PBase.h"
#include "app/SceneChange.h"
#include "app/Welcome.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr std::int64_t kCameraIntervalMs = 300;
constexpr std::int64_t kAlbumIntervalMs = 3000;
constexpr float kHomeFadeSeconds = 0.5f;

}  // namespace

void PBase::onClickButton(engine::Node* sender) {
    Common::sound.play("P007:0005");
    if (!sender)
        return;
    switch (sender->getTag()) {
        case kTagMenuMain:
            // This only reacts to the state the menu is in; it does not open or close it.
            notifyOperatePopupMenu();
            break;
        case kTagHome:
            replaceSceneThroughWhite(Welcome::scene(), kHomeFadeSeconds);
            break;
        case kTagBack:
            closePopupMenuAndNotify();
            // The welcome page has no page to go back to here, so it gets its own hook. Elsewhere
            // the scene change is requested before onBackClick runs.
            if (getPageNumber() == kPageWelcome) {
                onNotifyGohome();
            } else {
                onClickGoBack();
                onBackClick();
            }
            break;
        case kTagCamera:
            // The interval check comes before any other step, so a refused tap leaves the menu as
            // it was.
            if (!ZyUtils::canClick(kCameraIntervalMs))
                break;
            closePopupMenuAndNotify();
            onClickCamera();
            Common::sound.play("Menu:0002");
            screenShot();
            break;
        case kTagRate:
            Common::sound.play("Menu:0001");
            ZyUtils::showRatingPrompt("", Config::kRatingMessage, Config::kStoreLink, false);
            break;
        case kTagMoreGames:
            closePopupMenuAndNotify();
            ZyUtils::showMoreGameDialog(Config::kMoreGamesKey, Config::kMoreGamesLink);
            break;
        case kTagSnapshotClose:
            // showElement and onNotifyScreenShotEnd pair with hideElement and
            // onNotifyScreenShotBegin in screenShot; leaving one out would keep the controls
            // hidden or the banner polling stopped.
            onCloseCamera();
            showElement();
            onNotifyScreenShotEnd();
            Common::sound.play("Menu:0003");
            break;
        case kTagEmail:
            mailLastPhoto();
            break;
        case kTagShare:
            postLastPhoto();
            break;
        case kTagAlbum:
            saveLastPhotoToAlbum();
            break;
        default:
            break;
    }
}

void PBase::mailLastPhoto() {
    ZyUtils::sendEmail("", Config::kPhotoMailSubject,
                       std::string(Config::kPhotoMailBody) + Config::kStoreWebLink,
                       ZyUtils::saveLastScreenShot(true, false));
}

void PBase::postLastPhoto() {
    ZyUtils::facebookUploadPhoto(Config::kAppId, ZyUtils::saveLastScreenShot(true, false), "");
}

void PBase::saveLastPhotoToAlbum() {
    if (ZyUtils::canClick(kAlbumIntervalMs))
        ZyUtils::saveLastScreenShotToSystemAlbum(Config::kAlbumName, true, false);
}
