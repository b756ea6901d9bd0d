// The root's small shared operations: id lookups, countdown texts, the timer sweep, the player
// bar's refresh, total progress, the credits entry, the log and the score table.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "shell/calendar.h"
#include "shell/game_root.h"

namespace shell {

namespace {

// Whether a record's id names the wanted id. The leaderboard records keep each id as a list of one
// text; such a list names what it holds.
bool idMatches(const rt::Value& element, const rt::Value& id) {
    const rt::Value& own = element["id"];
    if (own.isList() && own.asList().size() == 1) return own.asList().front() == id;
    return own == id;
}

}  // namespace

int32_t GameRoot::findObjectIndex(const rt::List& array, const rt::Value& id) const {
    return findObjectIndexIfAny(array, id).value_or(0);
}

std::optional<int32_t> GameRoot::findObjectIndexIfAny(const rt::List& array, const rt::Value& id) const {
    for (size_t i = 0; i < array.size(); ++i)
        if (idMatches(array[i], id)) return static_cast<int32_t>(i);
    return std::nullopt;
}

int32_t GameRoot::findObjectIndexInArray(const rt::List& array, const rt::Value& id) const {
    int32_t found = 0;
    for (size_t i = 0; i < array.size(); ++i)
        if (idMatches(array[i], id)) found = static_cast<int32_t>(i);
    return found;
}

std::string GameRoot::getTimeString(int32_t value) {
    // Each part is cut toward zero, so a negative count reads "-1m -5s"; callers that count down
    // show their own text at 0.
    const int64_t v = value;
    const int64_t hours = v / 3600;
    const int64_t minutes = v / 60 - hours * 60;
    const int64_t seconds = v - (minutes * 60 + hours * 3600);
    std::string text = std::to_string(minutes) + getString("l477") + " " + std::to_string(seconds) + getString("l478");
    if (hours == 0) return text;
    return std::to_string(hours) + getString("l476") + " " + text;
}

void GameRoot::clearAllIntervals() {
    rt::Scheduler& scheduler = rt::Runtime::current().scheduler();
    // The throw-away interval takes the newest id, so the sweep reaches every id made since the last.
    const int32_t newest = scheduler.setInterval([] {}, 100);
    for (int64_t id = newest; id > static_cast<int64_t>(lastSweptTimerId); --id) scheduler.clear(static_cast<int32_t>(id));
    lastSweptTimerId = static_cast<uint32_t>(newest);
}

void GameRoot::updatePlayerBar() {
    if (playerBarOnScreen) refreshPlayerBar();
}

int32_t GameRoot::getTotalProgress() const {
    double sum = 0;
    if (dprogressArray)
        for (size_t slot = 0; slot < 3 && slot < dprogressArray->size(); ++slot) sum += (*dprogressArray)[slot].toNumber();
    return rt::toInt32(sum);
}

void GameRoot::goCredits() {
    setCrashTags("goCredits");
    playSound("generalButtonTap");
    if (rt::DisplayObject* credits = getChildByName("screen_credits"))
        if (rt::Clip* clip = credits->asClip()) clip->gotoAndPlay(2);
}

void GameRoot::log(const std::string& txt) {
    errorTag = txt;
    if (devMode) rt::DiagLog::write(txt);
}

void GameRoot::saveMissionScore(const std::string& missionLabel, int32_t newScore) {
    if (scoreIsStackable) return;
    if (!missionsScoreArray) missionsScoreArray = rt::List{};
    for (rt::Value& record : *missionsScoreArray) {
        if (!record.isRecord() || record["missionLabel"] != rt::Value(missionLabel)) continue;
        if (newScore > rt::toInt32(record["score"].toNumber())) record.asRecord()["score"] = rt::Value(newScore);
        return;
    }
    missionsScoreArray->push_back(rt::Record{{"missionLabel", rt::Value(missionLabel)}, {"score", rt::Value(newScore)}});
}

void GameRoot::calculateTotalScore(int32_t _missionScore) {
    if (scoreIsStackable) {
        totalScore = rt::toInt32(static_cast<double>(totalScore) + _missionScore);
        return;
    }
    double sum = 0;
    if (missionsScoreArray)
        for (const rt::Value& record : *missionsScoreArray) sum += record["score"].toNumber();
    totalScore = rt::toInt32(sum);
}

void GameRoot::setTutorialGuidesPlayed(bool played) {
    TutorialGuidesRecord guides;
#define SHELL_SET_GUIDE_FLAG(flag) guides.flag = played;
    SHELL_TUTORIAL_GUIDE_FLAGS(SHELL_SET_GUIDE_FLAG)
#undef SHELL_SET_GUIDE_FLAG
    tutorialGuides = guides;
}

void GameRoot::exceptionTracking_init() {}

void GameRoot::showTotalMemory() {
    long kilobytes = 0;
#if defined(__linux__)
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1) break;
        std::fclose(f);
    }
#endif
    rt::DiagLog::write("TOTAL SYSTEM MEMORY" + std::to_string(kilobytes));
}

std::string GameRoot::generateRandomNumberFromDate() {
    rt::Runtime& runtime = rt::Runtime::current();
    double localAsUtcMs = 0;
    if (rt::Device* device = runtime.services().device) {
        // The local wall-clock time read as if it were UTC.
        rt::LocalDate d = device->localDate();
        int64_t days = daysFromCivil(d.year, d.month, d.day);
        int64_t ms = ((days * 24 + d.hour) * 60 + d.minute) * 60000 + int64_t{d.second} * 1000 + device->clockMs() % 1000;
        localAsUtcMs = static_cast<double>(ms);
    }
    const double draw = std::fmod(std::floor(runtime.random().next() * 1e16), 4294967296.0);
    return rt::toText(localAsUtcMs) + "-" + std::to_string(static_cast<uint32_t>(draw));
}

void GameRoot::generateTransactionID() { transactionID = generateRandomNumberFromDate(); }

}  // namespace shell
