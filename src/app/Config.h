#pragma once

// Values that identify the publisher's accounts and the game in its store.
namespace Config {

constexpr const char* kPackageIdentifier = "org.snowpaw.winterpets";
// Fourteen capital letters and digits.
constexpr const char* kAnalyticsKey = "SNOWPAW2024APP";
constexpr const char* kStoreLink = "market://details?id=org.snowpaw.winterpets";
constexpr const char* kInterstitialAdUnit = "snowpaw-interstitial-01";
constexpr const char* kBannerAdUnit = "snowpaw-banner-01";
constexpr const char* kRatingMessage =
    "If you like this game please rate it to keep free updates coming. Thanks!";

}  // namespace Config
