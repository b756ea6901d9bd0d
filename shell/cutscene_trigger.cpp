// The story's cutscene trigger, run at every entry to scene "Game": each cutscene plays once, as soon
// as the wins with the first two dealers reach its trigger. A record that names no cutscene frame
// (a damaged or hand-edited save) is passed over rather than sending the game nowhere.
#include "shell/cutscene_trigger.h"

#include <cstdint>
#include <string>

#include "runtime/core/value.h"
#include "shell/game_root.h"

namespace shell {

namespace {

constexpr const char* kCutsceneScene = "Cutscenes";

int32_t progressOf(const GameRoot& root, size_t slot) {
    if (!root.dprogressArray || root.dprogressArray->size() <= slot) return 0;
    const rt::Value& v = (*root.dprogressArray)[slot];
    return v.isNumeric() ? rt::toInt32(v.asNumber()) : 0;
}

// Whether `id` labels a frame of the root's cutscene scene.
bool namesCutsceneFrame(const GameRoot& root, const rt::Value& id) {
    const rt::SymbolDef* def = root.symbol();
    if (!def || !id.isText()) return false;
    auto label = def->labels.find(id.asText());
    if (label == def->labels.end()) return false;
    for (const rt::SceneDef& scene : def->scenes)
        if (scene.name == kCutsceneScene) return label->second >= scene.first && label->second < scene.first + scene.count;
    return false;
}

}  // namespace

void checkAndPlayCutscenes(GameRoot& root) {
    if (!root.cutscenes_mainStory) return;
    // The third dealer and the wanted, special-operations and hostage slots do not count.
    const int64_t progress = int64_t{progressOf(root, 0)} + progressOf(root, 1);
    std::string last;
    for (rt::Value& record : *root.cutscenes_mainStory) {
        if (!record.isRecord()) continue;
        const rt::Value& id = record["CutsceneID"];
        const rt::Value& trigger = record["triggerNr"];
        const rt::Value& played = record["alreadyPlayed"];
        if (!namesCutsceneFrame(root, id) || !trigger.isNumeric()) continue;
        if (played.isBool() && played.asBool()) continue;
        if (!(static_cast<double>(progress) >= trigger.asNumber())) continue;  // NaN is never due
        last = id.asText();
        record.asRecord()["alreadyPlayed"] = true;
    }
    // Every due cutscene is marked, and the last of them is the one that plays: one jump, so the
    // same holds whether or not the root's own frame script is running.
    if (!last.empty()) root.gotoAndStop(last, kCutsceneScene);
}

}  // namespace shell
