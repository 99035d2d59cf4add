/*
 * Turns calls for ads, dialogs, mail, ratings and similar services into numbered host requests
 * with one text argument. Arguments are joined into a separated string, with design coordinates
 * converted to pixels first, and then pass through callaction_void or callaction_retstr to the
 * bridge. Requests use either a comma or a bar as separator, so the order of fields and the
 * separator are a contract with the host and must change on both sides together.
 */
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "host/HostBridge.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

const char* flag(bool value) {
    return value ? "1" : "0";
}

// Negative values are the host's defaults and pass unchanged.
int pixelsX(float value, ZyAlignment alignment) {
    // At scale 1.5 with no viewport origin, 10 becomes 15. A negative value is not scaled: -1
    // stays -1 and still reads as a default.
    return value < 0 ? static_cast<int>(value)
                     : static_cast<int>(std::lround(ZyUtils::design2RuntimeX(value, alignment)));
}

int pixelsY(float value, ZyAlignment alignment) {
    return value < 0 ? static_cast<int>(value)
                     : static_cast<int>(std::lround(ZyUtils::design2RuntimeY(value, alignment)));
}

int pixelsW(float value) {
    // Widths, heights and offsets are distances, so they are scaled without the viewport origin
    // that pixelsX and pixelsY take into account.
    return value < 0 ? static_cast<int>(value)
                     : static_cast<int>(std::lround(ZyUtils::design2RuntimeW(value)));
}

int pixelsH(float value) {
    return value < 0 ? static_cast<int>(value)
                     : static_cast<int>(std::lround(ZyUtils::design2RuntimeH(value)));
}

std::string joined(std::initializer_list<std::string> fields, char separator) {
    std::string text;
    for (const std::string& field : fields) {
        // Comparing addresses finds the first field even if several have equal text. Empty fields
        // keep their separator, so later ones hold their position: "a", "", "b" gives "a,,b".
        if (&field != fields.begin())
            text += separator;
        text += field;
    }
    return text;
}

}  // namespace

void ZyUtils::callaction_void(int action, const std::string& text) {
    sendHostAction(action, text);
}

void ZyUtils::callaction_void_callback(int action, int tag, const std::string& text,
                                       const HostCallback& callback) {
    // The callback is registered and delivery started before the request goes out, so that an
    // answer arriving at once finds both ready.
    setPendingHostCallback(callback);
    startHostCallbackDelivery();
    sendHostActionWithCallback(action, tag, text);
}

std::string ZyUtils::callaction_retstr(int action, const std::string& text) {
    // The result is needed by the caller straight away, so this route returns the host's answer
    // instead of using a callback.
    return askHost(action, text);
}

void ZyUtils::openURL(const std::string& url) {
    callaction_void(HostRequest::kOpenUrl, url);
}

void ZyUtils::sendEmail(const std::string& to, const std::string& subject, const std::string& body,
                        const std::string& attachment) {
    // Joined with bars, so commas in the subject or body do not split a field.
    callaction_void(HostRequest::kEmail, joined({to, subject, body, attachment}, '|'));
}

std::string ZyUtils::getAlbumFolder(const std::string& prefix) {
    return callaction_retstr(HostRequest::kAlbumFolder, prefix);
}

void ZyUtils::facebookUploadPhoto(const std::string& appId, const std::string& imagePath,
                                  const std::string& message) {
    callaction_void(HostRequest::kFacebookUploadPhoto, joined({appId, imagePath, message}, '|'));
}

void ZyUtils::showAds(char kind, float x, float y, float width, float height,
                      const std::string& adUnit, float offsetX, float offsetY,
                      ZyAlignment alignment) {
    // Before the start-up that requireStarted checks for, the call is dropped and nothing is sent.
    if (!requireStarted("ZyUtils::showAds"))
        return;
    char text[256];
    // The kind comes first here. With scale 1.5 and no origin, kind 'B', x 0, y 10, default size
    // -1 and zero offsets give "B,0,15,-1,-1,", then the ad unit and ",0,0".
    std::snprintf(text, sizeof(text), "%c,%d,%d,%d,%d,%s,%d,%d", kind, pixelsX(x, alignment),
                  pixelsY(y, alignment), pixelsW(width), pixelsH(height), adUnit.c_str(),
                  pixelsW(offsetX), pixelsH(offsetY));
    callaction_void(HostRequest::kShowAds, text);
}

void ZyUtils::hideAds() {
    callaction_void(HostRequest::kHideAds, "");
}

void ZyUtils::notifySplashFinished() {
    callaction_void(HostRequest::kSplashFinished, "");
}

void ZyUtils::requestQuit() {
    callaction_void(HostRequest::kQuit, "");
}

std::string ZyUtils::getVersionName() {
    return callaction_retstr(HostRequest::kVersion, "");
}

void ZyUtils::showMoreGameButton(float x, float y, float width, float height, char kind,
                                 const std::string& key, const std::string& link,
                                 ZyAlignment alignment) {
    // Four 32-bit numbers of up to 11 characters, four commas, the kind and the terminator need at
    // most 50 bytes. The key and link can have any length, so they are joined afterwards as
    // strings.
    char text[64];
    std::snprintf(text, sizeof(text), "%d,%d,%d,%d,%c", pixelsX(x, alignment),
                  pixelsY(y, alignment), pixelsW(width), pixelsH(height), kind);
    callaction_void(HostRequest::kShowMoreGameButton, joined({text, key, link}, ','));
}

void ZyUtils::hideMoreGameButton() {
    callaction_void(HostRequest::kHideMoreGameButton, "");
}

void ZyUtils::updateMoreGameData(const std::string& folder, bool update, const std::string& key) {
    if (!requireStarted("ZyUtils::updateMoreGameData"))
        return;
    // The boolean travels as "1" or "0" in the middle field.
    callaction_void(HostRequest::kUpdateMoreGameData, joined({folder, flag(update), key}, ','));
}

void ZyUtils::checkRatingOnStartup(const std::string& title, const std::string& message,
                                   const std::string& link, bool force) {
    // Same four fields as showRatingPrompt, with force last; only the request code tells the host
    // which one is meant.
    callaction_void(HostRequest::kCheckRatingOnStartup,
                    joined({title, message, link, flag(force)}, ','));
}

void ZyUtils::showRatingPrompt(const std::string& title, const std::string& message,
                               const std::string& link, bool force) {
    callaction_void(HostRequest::kRatingPrompt, joined({title, message, link, flag(force)}, ','));
}

void ZyUtils::showMoreGameDialog(const std::string& key, const std::string& link) {
    callaction_void(HostRequest::kShowMoreGameDialog, joined({key, link}, ','));
}

void ZyUtils::showFullScreenAds(const std::string& location) {
    callaction_void(HostRequest::kInterstitial, location);
}

void ZyUtils::showVideoAds() {
    callaction_void(HostRequest::kVideoAds, "");
}

void ZyUtils::prepareAdsFullScreen(const std::string& adUnit) {
    callaction_void(HostRequest::kPrepareAdsFullScreen, adUnit);
}

void ZyUtils::umengEvent(const std::string& event, const std::string& values) {
    // Without values the event name is sent alone, with no trailing comma.
    callaction_void(HostRequest::kAnalyticsEvent,
                    values.empty() ? event : joined({event, values}, ','));
}

bool ZyUtils::isAdsReallyVisible() {
    // Only an exact "Y" counts, so an empty answer means not visible.
    return callaction_retstr(HostRequest::kIsAdsReallyVisible, "") == "Y";
}

void ZyUtils::showForParentDialog(const std::string& key, const std::string& url) {
    callaction_void(HostRequest::kForParentDialog, joined({key, url}, '|'));
}

bool ZyUtils::isMoreGameEnabled() {
    // The opposite default of isAdsReallyVisible: anything except "0" counts as enabled, even an
    // empty answer.
    return callaction_retstr(HostRequest::kIsMoreGameEnabled, "") != "0";
}

engine::Size ZyUtils::getAdsSize(char kind) {
    // Both start at zero, so a value the parser does not set stays 0. The size is returned in the
    // host's units, with no conversion to design units.
    float width = 0;
    float height = 0;
    parsePositionString(callaction_retstr(HostRequest::kAdsSize, std::string(1, kind)), width,
                        height);
    return engine::Size(width, height);
}
