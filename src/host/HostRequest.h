#pragma once

// The numbers of the requests the game sends to the host and of the callbacks
// the host sends back.
namespace HostRequest {

constexpr int kOpenUrl = 1;
constexpr int kEmail = 2;
constexpr int kAlbumFolder = 5;
constexpr int kFacebookUploadPhoto = 8;
constexpr int kShowAds = 12;
constexpr int kHideAds = 13;
constexpr int kSplashFinished = 14;
constexpr int kQuit = 16;
constexpr int kAlbumSaved = 17;
constexpr int kVersion = 18;
constexpr int kShowMoreGameButton = 19;
constexpr int kHideMoreGameButton = 20;
constexpr int kUpdateMoreGameData = 21;
constexpr int kCheckRatingOnStartup = 22;
constexpr int kRatingPrompt = 23;
constexpr int kShowMoreGameDialog = 25;
constexpr int kFolderListing = 28;
constexpr int kInterstitial = 31;
constexpr int kDeviceType = 33;
constexpr int kAlbumSaveFinished = 34;
constexpr int kTemporaryFolder = 40;
constexpr int kPrepareAdsFullScreen = 41;
constexpr int kAnalyticsEvent = 43;
constexpr int kVideoAds = 51;
constexpr int kIsAdsReallyVisible = 57;
constexpr int kForParentDialog = 63;
constexpr int kIsMoreGameEnabled = 79;
constexpr int kAdsSize = 102;

}  // namespace HostRequest

// Callbacks: the tag or action the host calls back with.
namespace HostCallbackAction {

// As a tag: memory is short.
constexpr int kPurgeTexturesTag = 15;
constexpr int kEnd = 16;
constexpr int kPauseAudio = 54;
constexpr int kResumeAudio = 55;
// Text "name,payload": an engine notification.
constexpr int kNotification = 56;
constexpr int kRestoreVolumes = 76;

}  // namespace HostCallbackAction
