// The server addresses, and the time and weekday requests: each sent in place of any older one of
// its kind, each ending in exactly one handler; a time that does not come is the device clock's.
#include "shell/server_time.h"

#include <cmath>

#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/services/web_loader.h"

namespace shell {

namespace {

// Two kinds of request share one path: sendServerRequest puts a fresh loader in the member for
// that kind and routes its outcome to a reply, error or time-out method. loadTimeStamp first notes
// a provisional device time, then either settles on the device clock or asks the server. Both
// branches end with serverTimeStamp set and serverTimeKnown true before allAwayCompensations and
// the campaign check run. The weekday path has no such substitute: only a valid answer reaches
// checkDailyBonus. setServerAddresses has to run before the requests, since an unset address is
// sent as an empty one.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The digits between the blanks, or empty when anything else stands there.
std::string_view digitsOnly(std::string_view body) {
    // For " 42\n" b stops at 1 and e at 3, leaving "42"; an all-blank body leaves b equal to e and
    // so an empty view. The result points into body and must not outlive it.
    size_t b = 0, e = body.size();
    while (b < e && isBlank(body[b])) ++b;
    while (e > b && isBlank(body[e - 1])) --e;
    std::string_view s = body.substr(b, e - b);
    // A blank between digits fails here too, so "1 2" is refused rather than read as 12.
    for (char c : s)
        if (c < '0' || c > '9') return {};
    return s;
}

// Can be null, so each caller tests it and falls back to 0.
rt::Device* theDevice() { return rt::Runtime::current().services().device; }

}  // namespace

std::optional<double> readServerSeconds(std::string_view body) {
    std::string_view d = digitsOnly(body);
    // Leading zeros count towards the limit. The largest value let through, 999999999999999, is
    // below 2^53, so every step of the sum stays exact.
    if (d.empty() || d.size() > 15) return std::nullopt;
    double v = 0;
    for (char c : d) v = v * 10 + (c - '0');
    return v;
}

std::optional<int32_t> readServerWeekday(std::string_view body) {
    std::string_view d = digitsOnly(body);
    // Three digits keep v below 1000, so it cannot overflow; "006" reads as 6 while "0006" is
    // refused.
    if (d.empty() || d.size() > 3) return std::nullopt;
    int32_t v = 0;
    for (char c : d) v = v * 10 + (c - '0');
    if (v > 6) return std::nullopt;
    return v;
}

// 1499 ms gives 1 and 1500 ms gives 2.
double secondsFromClockMs(int64_t clockMs) { return std::round(static_cast<double>(clockMs) / 1000.0); }

void GameRoot::setServerAddresses() {
    // No host means no address: every request then fails at once, with no network call.
    const std::string& content = serverHosts.content;
    const std::string& time = serverHosts.time;
    serverDirectoryUrl = content.empty() ? "" : "https://" + content + "/liveData/";
    bgServerDirectory = content.empty() ? "" : "https://" + content + "/BGs/";
    // Built from the directory address assigned above, which must therefore be set first.
    gameDataUrl = content.empty() ? "" : *serverDirectoryUrl + "gameData.txt";
    serverTimeUrl = time.empty() ? "" : "https://" + time + "/time";
    serverWeekDayURL = time.empty() ? "" : "https://" + time + "/weekDay";
}

// The loader is taken by reference because the root's own member is replaced. The callback holds a
// bare this, so a request must be closed before the root goes.
void GameRoot::sendServerRequest(std::shared_ptr<WebLoader>& loader, const std::optional<std::string>& url,
                                 void (GameRoot::*onReply)(const rt::WebResult&),
                                 void (GameRoot::*onError)(const rt::WebResult&), void (GameRoot::*onTimeout)()) {
    // The older request of the kind is cancelled: its answer and its time-out are never heard.
    if (loader) loader->close();
    // Stored before load starts, so a handler that closes the member closes its own request.
    loader = std::make_shared<WebLoader>();
    loader->load(url.value_or(""), [this, onReply, onError, onTimeout](const rt::WebResult& r) {
        switch (r.kind) {
            case rt::WebResult::Kind::Reply: (this->*onReply)(r); break;
            case rt::WebResult::Kind::Failure: (this->*onError)(r); break;
            case rt::WebResult::Kind::TimedOut: (this->*onTimeout)(); break;
        }
    });
}

void GameRoot::closeServerRequests() {
    // Pointers to the members let empty ones be skipped. A closed request runs no handler, so
    // closing does not settle a time still awaited.
    for (auto* loader : {&myGameDataLoader, &serverTimeStampLoader, &serverWeekDayLoader})
        if (*loader) (*loader)->close();
}

void GameRoot::loadTimeStamp() {
    setCrashTags("loadTimeStamp");
    // Until the answer, "now" is the device's, and a save keeps the saved time it read.
    rt::Device* d = theDevice();
    serverTimeStamp = d ? secondsFromClockMs(d->clockMs()) : 0.0;
    // Reset before the branch below: loadLocalTimeStamp sets the flag to true before it returns,
    // and a later reset would undo that.
    serverTimeKnown = false;
    awayMadeUp_ = false;
    if (platform == "Android") loadLocalTimeStamp();
    else loadServerTimeStamp();
}

void GameRoot::loadServerTimeStamp() {
    setCrashTags("loadServerTimeStamp");
    log("loadServerTimeStamp");
    sendServerRequest(serverTimeStampLoader, serverTimeUrl, &GameRoot::onServerTimeStampLoaded,
                      &GameRoot::serverTimeStamp_ErrorHandler, &GameRoot::timeStampTimedout);
    log("loadServerTimeStamp waiting...");
}

void GameRoot::onServerTimeStampLoaded(const rt::WebResult& evt) {
    setCrashTags("onServerTimeStampLoaded");
    log("serverTimeStamp loaded: " + bodyForLog(evt.body));
    // The loader has already dropped its token when a handler runs, so this close cancels nothing
    // and is harmless.
    if (serverTimeStampLoader) serverTimeStampLoader->close();
    std::optional<double> seconds = readServerSeconds(evt.body);
    // Returning here keeps the compensations from running a second time with the unread value.
    if (!seconds) {
        loadLocalTimeStamp();
        return;
    }
    serverTimeStamp = *seconds;
    serverTimeKnown = true;
    allAwayCompensations();
    store().iapCampaignCheck(*this);
}

void GameRoot::serverTimeStamp_ErrorHandler(const rt::WebResult&) {
    setCrashTags("serverTimeStamp_ErrorHandler");
    log("ERROR LOADING TIMESTAMP FROM SERVER");
    if (serverTimeStampLoader) serverTimeStampLoader->close();
    loadLocalTimeStamp();
}

void GameRoot::timeStampTimedout() {
    setCrashTags("timeStampTimedout");
    log("SERVER TIMESTAMP TIMED OUT");
    if (serverTimeStampLoader) serverTimeStampLoader->close();
    loadLocalTimeStamp();
}

// Shared end of the Android path, a failure, a time-out and an unreadable reply. The clock is read
// again because a request may have taken up to 3000 ms. serverTimeKnown means the time is settled,
// not that a server sent it.
void GameRoot::loadLocalTimeStamp() {
    setCrashTags("loadLocalTimeStamp");
    rt::Device* d = theDevice();
    serverTimeStamp = d ? secondsFromClockMs(d->clockMs()) : 0.0;
    serverTimeKnown = true;
    allAwayCompensations();
    store().iapCampaignCheck(*this);
}

void GameRoot::checkWeekDay() {
    setCrashTags("checkWeekDay");
    log("checkWeekDay fired..");
    rt::Device* d = theDevice();
    const int64_t currentDay = d ? d->localDate().weekday : 0;
    // Either sign counts as a change: going from day 6 to day 0 gives -6.
    const int64_t dayDiff = currentDay - _lastDayPlaying;
    log("checkWeekDay / currentDay: " + std::to_string(currentDay));
    log("checkWeekDay / _lastDayPlaying: " + std::to_string(_lastDayPlaying));
    log("checkWeekDay / dayDiff: " + std::to_string(dayDiff));
    // The device's day only decides whether to ask; the bonus check gets the server's day.
    if (dayDiff != 0) loadWeekDayServer();
    else log("No need to load weekday: it is the same day");
}

void GameRoot::loadWeekDayServer() {
    setCrashTags("loadWeekDayServer");
    log("loadWeekDayServer");
    sendServerRequest(serverWeekDayLoader, serverWeekDayURL, &GameRoot::onServerWeekDayLoaded,
                      &GameRoot::serverWeekDay_ErrorHandler, &GameRoot::weekdayTimedout);
    log("loadWeekDayServer waiting...");
}

void GameRoot::onServerWeekDayLoaded(const rt::WebResult& evt) {
    setCrashTags("onServerWeekDayLoaded");
    log("Server weekday loaded: " + bodyForLog(evt.body));
    if (serverWeekDayLoader) serverWeekDayLoader->close();
    std::optional<int32_t> currentDay = readServerWeekday(evt.body);
    // Only a day 0 to 6 counts; anything else is no answer, and the next activation asks again.
    if (!currentDay) {
        serverWeekDay_ErrorHandler(evt);
        return;
    }
    checkDailyBonus(*currentDay);
}

// Leaves the daily bonus unchecked; the device's weekday is not used in its place.
void GameRoot::serverWeekDay_ErrorHandler(const rt::WebResult&) {
    setCrashTags("serverWeekDay_ErrorHandler");
    log("ERROR LOADING WEEKDAY FROM SERVER");
    if (serverWeekDayLoader) serverWeekDayLoader->close();
}

void GameRoot::weekdayTimedout() {
    setCrashTags("weekdayTimedout");
    log("SERVER WEEKDAY TIMED OUT");
    if (serverWeekDayLoader) serverWeekDayLoader->close();
}

}  // namespace shell
