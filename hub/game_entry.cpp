// The entry of scene "Game" in its order; the wanted draw's own steps are the events'.
#include "hub/game_entry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "shell/cutscene_trigger.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"

namespace hub {

namespace {

// Sets the wanted contracts' bounds and text lists anew at each scene entry, then draws a contract
// only while wantedSceneLoadedUp is false, so a pending draw survives later entries. The bounds
// and texts are written before the draw, so the events' steps run with them in place. The label is
// read once at the start, so both latency calls carry the same name even if a check moves the
// playhead.
rt::List texts(shell::GameRoot& root, int first, int last) {
    rt::List out;
    for (int key = first; key <= last; ++key) out.emplace_back(root.getString("l" + std::to_string(key)));
    return out;
}

}  // namespace

void gameEntry(shell::GameRoot& root) {
    const std::string watch = root.currentLabel();
    if (root.performanceHub) root.performanceHub->startLatencyCheck(watch);
    // Play runs on into the safehouse however the scene was entered; a check's jump stops it elsewhere.
    root.play();
    if (!root.skipTutorialsAndCutscenes) {
        root.story().checkTutorialGuides(root);
        shell::checkAndPlayCutscenes(root);
    }
    root.coins_cap_min = wanted::kCoinsCapMin;
    root.coins_cap_max = wanted::kCoinsCapMax;
    root.XP_cap_min = wanted::kXPCapMin;
    root.XP_cap_max = wanted::kXPCapMax;
    root.wantedDescrArray_lastSeenAt = texts(root, wanted::kFirstPlaceKey, wanted::kLastPlaceKey);
    root.wantedDescrArray_crimes = texts(root, wanted::kFirstCrimeKey, wanted::kLastCrimeKey);
    if (!root.wantedSceneLoadedUp) drawWantedContract(root);
    if (root.performanceHub) root.performanceHub->finishLatencyCheck(watch);
}

void drawWantedContract(shell::GameRoot& root) {
    const size_t tables = root.wantedScenesArray ? root.wantedScenesArray->size() : 0;
    if (tables == 0) {
        rt::DiagLog::write("wanted draw: no wanted scene table; no contract drawn");
        return;
    }
    rt::Random& random = rt::Runtime::current().random();
    // With 4 tables a draw of 0.6 gives floor(2.4) = 2; the minimum keeps a draw of 1 at index 3.
    root.MNR = std::min(std::floor(random.next() * static_cast<double>(tables)), static_cast<double>(tables - 1));
    // A draw of 0.25 gives 1.05; from 0.4 up the factor stays at 1.2.
    root.randomPercentageCut = std::min(random.next() + wanted::kCutFrom, wanted::kCutMax);
    root.events().setupWantedTargets(root);
    root.events().generateLooksWantedMissions(root);
    root.events().generateWantedDescription(root);
    root.events().randomizeRewards(root);
    // Set last: the return for an empty table leaves it false, so the next entry tries again.
    root.wantedSceneLoadedUp = true;
}

}  // namespace hub
