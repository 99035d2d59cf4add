/*
 * Keeps the top of the screen in step with the host's banner. Once stratDetection has run,
 * detectionAD asks twice a second whether the banner is really visible, then moves the popup menu
 * and back button and toggles a grey band to match. Asking for the banner, in showAds, is separate
 * and depends on the page number.
 */
#include "app/PBase.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "toolkit/Common.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZyUtils.h"
#include "ui/MqPopupMenu.h"

namespace {

constexpr float kBandWidth = 1363;
constexpr std::uint8_t kBandOpacity = 125;
constexpr int kBandZOrder = 100000;
constexpr float kDetectionSeconds = 0.5f;

}  // namespace

void PBase::initLayerAds() {
    const float height = Common::getAdsSize().height;
    engine::LayerColor* band = engine::LayerColor::create(
        engine::Color4B(110, 110, 110, kBandOpacity), kBandWidth, height);
    if (!band)
        return;
    // Anchored by the middle of its top edge, the band hangs down from the top of the visible
    // area.
    band->ignoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Point(0.5f, 1));
    band->setPosition(winSize.width / 2,
                      winSize.height - engine::Director::getInstance().getVisibleOrigin().y);
    band->setVisible(false);
    addChild(band, kBandZOrder);
    adsBand = band;
}

void PBase::showAds() {
    const int page = getPageNumber();
    if (page == kPageWelcome || page == kPageSelectPet || page == kPageLastGame)
        ZyUtils::hideAds();
    else
        Common::showAds();
}

void PBase::showLayerAds() {
    if (adsBand)
        adsBand->setVisible(true);
}

void PBase::hideLayerAds() {
    if (adsBand)
        adsBand->setVisible(false);
}

void PBase::stratDetection() {
    schedule(&PBase::detectionAD, kDetectionSeconds);
}

void PBase::stopDetection() {
    // Polling ends before the band is hidden, since another poll could show it again.
    unschedule(&PBase::detectionAD);
    hideLayerAds();
}

void PBase::detectionAD(float) {
    adsVisible = ZyUtils::isAdsReallyVisible();
    placeTopControls(adsVisible ? Common::getAdsSize().height : 0);
    if (adsVisible)
        showLayerAds();
    else
        hideLayerAds();
}

// The menu and the back button sit `drop` below their saved places.
void PBase::placeTopControls(float drop) {
    // The offset is taken from the saved position, not the current one, so repeated polls do not
    // add up. With a saved y of 700 and a banner 50 high, each poll gives 650, and 700 returns
    // once the banner is gone.
    if (popupMenu) {
        const engine::Point saved = popupMenu->getSavedPosition();
        popupMenu->setPosition(saved.x, saved.y - drop);
    }
    if (backBut) {
        const engine::Point saved = backBut->getSavedPosition();
        backBut->setPosition(saved.x, saved.y - drop);
    }
}
