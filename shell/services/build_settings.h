// Settings of the build: the developer switches and the addresses and ids a release is made with.
// Nothing saved, downloaded or linked can change them; a developer build is configured with
// -DHALVANE_DEVELOPER_BUILD=ON (and may pass -DHALVANE_SKIP_TUTORIALS=1 to start with every guide
// and cutscene done).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Set by the CMake option HALVANE_DEVELOPER_BUILD, never by hand.
#ifndef HALVANE_DEVELOPER_BUILD
#define HALVANE_DEVELOPER_BUILD 0
#endif
#ifndef HALVANE_SKIP_TUTORIALS
#define HALVANE_SKIP_TUTORIALS 0
#endif
// The phone store's public key of the app, base64 of its DER form; a release passes the real one
// with -DHALVANE_BILLING_PUBLIC_KEY="...". Empty: billing stays unset and nothing can be bought.
#ifndef HALVANE_BILLING_PUBLIC_KEY
#define HALVANE_BILLING_PUBLIC_KEY ""
#endif
// The store signs purchase records with SHA-1; -DHALVANE_BILLING_SHA256=1 for a store on SHA-256.
#ifndef HALVANE_BILLING_SHA256
#define HALVANE_BILLING_SHA256 0
#endif
// The game's two servers, each "host" or "host:port" as a string literal; none by default, and then
// no request leaves the device (the device clock stands in for the time, and no weekday comes).
#ifndef HALVANE_CONTENT_HOST
#define HALVANE_CONTENT_HOST ""
#endif
#ifndef HALVANE_TIME_HOST
#define HALVANE_TIME_HOST ""
#endif

namespace shell::build {

inline constexpr bool kDevMode = HALVANE_DEVELOPER_BUILD != 0;
inline constexpr bool kSkipTutorialsAndCutscenes = HALVANE_SKIP_TUTORIALS != 0;

// The clip folders a build loads for the library folder `folder`: the folder itself and, in a
// developer build, its sibling "<folder>-developer" when there is one (the debug menu's art, which
// a player build never reads).
inline std::vector<std::string> clipFolders(const std::string& folder) {
    std::vector<std::string> folders{folder};
    if constexpr (kDevMode) {
        std::string developer = folder;
        while (developer.size() > 1 && developer.back() == '/') developer.pop_back();
        developer += "-developer";
        std::error_code ec;
        if (std::filesystem::is_directory(developer, ec)) folders.push_back(developer);
    }
    return folders;
}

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

// The maker's terms of service and privacy policy, opened from the terms notice.
inline constexpr const char* kTermsOfServiceLink = "https://quenmar.com/terms-of-service";
inline constexpr const char* kPrivacyPolicyLink = "https://quenmar.com/privacy-policy";
// The three social pages whose follow the shop rewards with gold: the game's page and the maker's
// two accounts. An empty address opens nothing; the gold is granted all the same.
inline constexpr const char* kFacebookPageLink = "https://www.facebook.com/halvane4";
inline constexpr const char* kInstagramLink = "https://www.instagram.com/quenmar";
inline constexpr const char* kTwitterLink = "https://twitter.com/quenmar";
// The maker's support page, opened from the settings; empty in a build that offers none.
inline constexpr const char* kSupportLink = "https://quenmar.com/support";
// What every link that opens the app starts with; anything else is not ours and is ignored.
inline constexpr const char* kDeepLinkScheme = "halvane4://";
inline constexpr size_t kDeepLinkMaxLength = 2048;

// A server setting: empty, or a host name of letters, digits, '-' and '.' with an optional ":port"
// of 1 to 5 digits. Anything else (a scheme, a path, a user) would change what the game asks.
constexpr bool isServerHostSetting(std::string_view s) {
    size_t n = 0;
    while (n < s.size() && ((s[n] >= 'a' && s[n] <= 'z') || (s[n] >= 'A' && s[n] <= 'Z') ||
                            (s[n] >= '0' && s[n] <= '9') || s[n] == '-' || s[n] == '.'))
        ++n;
    if (n == s.size()) return true;
    if (n == 0 || s[n] != ':' || s.size() - n - 1 < 1 || s.size() - n - 1 > 5) return false;
    for (size_t i = n + 1; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

inline constexpr const char* kContentHost = HALVANE_CONTENT_HOST;
inline constexpr const char* kTimeHost = HALVANE_TIME_HOST;
static_assert(isServerHostSetting(kContentHost), "HALVANE_CONTENT_HOST must be host or host:port");
static_assert(isServerHostSetting(kTimeHost), "HALVANE_TIME_HOST must be host or host:port");

// The servers a run asks: the build's, unless a test names its own before start-up step 47.
struct ServerHosts {
    std::string content = kContentHost;  // game values
    std::string time = kTimeHost;        // time and weekday
};

// The key the store's purchase signatures are checked with; never logged or shown.
inline constexpr const char* kBillingPublicKey = HALVANE_BILLING_PUBLIC_KEY;
inline constexpr bool kBillingSignsWithSha256 = HALVANE_BILLING_SHA256 != 0;

// The leaderboard of the total score in Google's games service.
inline constexpr const char* kGoogleGamesBoardId = "CgkIhalvane4EAIQAQ";

}  // namespace shell::build
