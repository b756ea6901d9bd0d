// The game values: when a fetch is due, and what a reply changes. The fetch never blocks start-up
// and is never retried within a run; the values reach the save with the next save.
#include "shell/game_values.h"

#include "runtime/core/value.h"
#include "shell/game_root.h"
#include "shell/version_check.h"
#include "shell/services/web_loader.h"

namespace shell {

namespace {

// Decodes the downloaded text into a map and applies it to the root's fields. loadGameValues asks
// isGamevaluesTimeToload whether a fetch is due and sends the request, which ends in the loaded,
// error or timeout handler. The loaded handler decodes the whole body before it touches a field,
// and passes a body that does not decode to the error handler. The minimum version, campaign flags
// and campaign times are then set, and the store neighbour is called last.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one name or one value, never a whole pair, because a decoded "&" or "=" must not be
// taken for a separator.
std::optional<std::string> formDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%') {
            // The bounds checks turn a "%" cut off by the end of the text into a failure instead
            // of a read past it. "%41" gives 4 * 16 + 1 = 65, the letter A.
            int hi = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
            int lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

// An empty or blank body gives an empty map, not a failure, so myGameDataLoaded treats it as a
// valid reply without values.
std::optional<std::map<std::string, std::string, std::less<>>> decodeGameValues(std::string_view body) {
    size_t b = 0, e = body.size();
    while (b < e && isBlank(body[b])) ++b;
    while (e > b && isBlank(body[e - 1])) --e;
    body = body.substr(b, e - b);
    std::map<std::string, std::string, std::less<>> values;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        if (pair.empty()) continue;
        // The split is at the first "=", so "a=b=c" gives a the value "b=c", and "a=" is a valid
        // empty value.
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        auto name = formDecode(pair.substr(0, eq));
        auto value = formDecode(pair.substr(eq + 1));
        if (!name || !value || name->empty()) return std::nullopt;
        // Names are compared after decoding, so "a=1&%61=2" is refused as a name given twice.
        if (!values.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    return values;
}

void GameRoot::loadGameValues() {
    setCrashTags("loadGameValues");
    log("loadGameValues fired...");
    if (!isGamevaluesTimeToload()) return;
    sendServerRequest(myGameDataLoader, gameDataUrl, &GameRoot::myGameDataLoaded, &GameRoot::gameValuesLoad_errorHandler,
                      &GameRoot::loadGameValuesTimedOut);
    log("LOADING GAME VALUES...");
}

// This is more than a question: a true answer uses up the turn by setting the count back to 0, so
// call it only when a request will follow.
bool GameRoot::isGamevaluesTimeToload() {
    setCrashTags("isGamevaluesTimeToload");
    if (downloadGameValuesTime < downloadGameValuesInterval) return false;
    // The count restarts as the request goes out, whatever comes of it.
    downloadGameValuesTime = 0;
    // Stays true until a reply decodes; an error or a timeout leaves it set.
    gamevaluesTimeToload = true;
    return true;
}

void GameRoot::myGameDataLoaded(const rt::WebResult& evt) {
    setCrashTags("myGameDataLoaded");
    auto values = decodeGameValues(evt.body);
    if (!values) {
        gameValuesLoad_errorHandler(evt);
        return;
    }
    if (myGameDataLoader) myGameDataLoader->close();
    gamevaluesTimeToload = false;
    auto find = [&](std::string_view key) -> const std::string* {
        auto it = values->find(key);
        return it == values->end() ? nullptr : &it->second;
    };

    // A minimum version the version check could not compare keeps the one the game had.
    if (const std::string* v = find("minimumVersionNumber"); v && versionValue(*v)) minimumVersionNumber = *v;
    log("minimumVersionNumber: " + bodyForLog(minimumVersionNumber.value_or("")));
    // Runs after the general key so that the platform's own minimum wins: with 1.2.0 for all and
    // 1.3.0 for iOS, an iOS device ends at 1.3.0. A platform value that cannot be compared leaves
    // the general one standing.
    for (auto [key, name] : {std::pair{"minimumVersionNumber_ios", "iOS"}, std::pair{"minimumVersionNumber_android", "Android"}}) {
        if (platform != name) continue;
        if (const std::string* v = find(key); v && versionValue(*v)) {
            minimumVersionNumber = *v;
            log(std::string(name) + ": minimumVersionNumber: " + *v);
        }
    }
    // Any text at all turns a product's campaign on, even "false"; only none or "" turn it off.
    bool* flags[] = {&iap1_campaign, &iap2_campaign, &iap3_campaign, &iap4_campaign, &iap5_campaign, &iap6_campaign};
    // All six flags are rewritten on each decoded reply, so a campaign the reply no longer names
    // is turned off.
    for (int i = 0; i < 6; ++i) {
        const std::string* v = find("iap" + std::to_string(i + 1) + "_campaign");
        *flags[i] = v && !v->empty();
    }
    const std::string* start = find("iap_campaign_startTime");
    const std::string* end = find("iap_campaign_endTime");
    // A missing time becomes 0 instead of keeping the one from an earlier reply.
    iap_campaign_startTime = start ? rt::toInt32(rt::toNumber(*start)) : 0;
    iap_campaign_endTime = end ? rt::toInt32(rt::toNumber(*end)) : 0;

    // Called after the flags and times are set, since the store gets the whole root and can read
    // them.
    store().setiAPProducts(*this);
    log("GAME VALUES: LOADED");
}

void GameRoot::gameValuesLoad_errorHandler(const rt::WebResult&) {
    setCrashTags("gameValuesLoad_errorHandler");
    log("GAME VALUES: ERROR LOADING");
    if (myGameDataLoader) myGameDataLoader->close();
}

void GameRoot::loadGameValuesTimedOut() {
    setCrashTags("loadGameValuesTimedOut");
    log("GAME VALUES TIMED OUT");
    if (myGameDataLoader) myGameDataLoader->close();
}

}  // namespace shell
