// Settings of the build: the developer switches and the addresses and ids a release is made with.
// Nothing saved, downloaded or linked can change them; a developer build passes
// -DHALVANE_DEV_MODE=1 (and -DHALVANE_SKIP_TUTORIALS=1 to start with every guide and cutscene done).
#pragma once

#ifndef HALVANE_DEV_MODE
#define HALVANE_DEV_MODE 0
#endif
#ifndef HALVANE_SKIP_TUTORIALS
#define HALVANE_SKIP_TUTORIALS 0
#endif

namespace shell::build {

inline constexpr bool kDevMode = HALVANE_DEV_MODE != 0;
inline constexpr bool kSkipTutorialsAndCutscenes = HALVANE_SKIP_TUTORIALS != 0;

// The version the app was released as; the device reports the running build's own.
inline constexpr const char* kVersionNumber = "1.5.5";
inline constexpr const char* kMinimumVersionNumber = "1.5.1";

// The game's pages in the two phone stores.
inline constexpr const char* kAppStoreLink = "https://apps.apple.com/app/halvane-4/id6470000000";
inline constexpr const char* kGooglePlayStoreLink = "https://play.google.com/store/apps/details?id=com.quenmar.hlv";
inline constexpr const char* kAppStoreReviewLink =
    "https://apps.apple.com/app/halvane-4/id6470000000?action=write-review";
inline constexpr const char* kGooglePlayReviewLink =
    "https://play.google.com/store/apps/details?id=com.quenmar.hlv&showAllReviews=true";

// The leaderboard of the total score in Google's games service.
inline constexpr const char* kGoogleGamesBoardId = "CgkIhalvane4EAIQAQ";

}  // namespace shell::build
