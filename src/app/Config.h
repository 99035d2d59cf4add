#pragma once

// Values that identify the publisher's accounts and the game in its store.
namespace Config {

constexpr const char* kPackageIdentifier = "org.snowpaw.winterpets";
// Fourteen capital letters and digits.
constexpr const char* kAnalyticsKey = "SNOWPAW2024APP";
constexpr const char* kStoreLink = "market://details?id=org.snowpaw.winterpets";
// The store page as a web link, for texts a person reads.
constexpr const char* kStoreWebLink = "https://snowpaw.example/app";
constexpr const char* kInterstitialAdUnit = "snowpaw-interstitial-01";
constexpr const char* kBannerAdUnit = "snowpaw-banner-01";
constexpr const char* kSupportAddress = "support@snowpaw.example";
constexpr const char* kSocialPageLink = "https://snowpaw.example/community";
constexpr const char* kParentsPageLink = "https://snowpaw.example/parents";
constexpr const char* kMoreGamesKey = "snowpawgames";
constexpr const char* kMoreGamesLink = "https://snowpaw.example/games";
constexpr const char* kAppId = "snowpaw-games-app";
// The mail that goes with a photo of the child's picture.
constexpr const char* kPhotoMailSubject = "Snowpaw!";
constexpr const char* kPhotoMailBody =
    "Look at the best app for you!\n\nIt's the funnest Kids game.\n\nHere is a link to Snowpaw "
    "in the App Store: ";
// The album photos are saved into.
constexpr const char* kAlbumName = "Snowpaw";
constexpr const char* kRatingMessage =
    "If you like this game please rate it to keep free updates coming. Thanks!";

}  // namespace Config
