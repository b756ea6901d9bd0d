// The scenario runner's lines on the root's fields by name:
//   field NAME       prints {"field": NAME, "value": ...}
//   fields           prints every field with its kind and value
//   set NAME JSON    stores the value (null empties the field) and prints it back
//   halt             prints {"halt": ...}, where the start-up stands ("halted for the language"...)
//   resume LABEL     the start-up's resume to "cont" or "setupComplete", then the halt line
//   values NAME...   prints {"values": {NAME: value, ...}}, several fields in one line
//   popup            prints {"popup": KIND}, the kind the generic popup shows, or null
//   mission D N      prints dealer D's mission N: label, title, distance, wind, XP and coins
//   goto SCENE LABEL the root jumps to the label of the scene from outside any script (its frame's
//                    step runs at once), then prints the `at` line
//   hosts CONTENT TIME   the servers this run asks ("-" for none); give it before step 47
//   stored set KEY JSON | stored remove KEY
//                    what the next launch finds in the save store, done at the next `restart`
//   stored get KEY   prints {"stored": KEY, "value": ...} as the disk holds it now (null: none)
//   until NAME JSON [MAX]  runs the clock until the field equals the value, at most MAX ms (60000),
//                    then prints {"until": NAME, "value": ..., "reached": flag, "ms": time run}
// Values print as JSON; a real that is not a number prints as the text "NaN" (or "Infinity"). An
// unknown name, a value of the wrong kind or an object field is a bad line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/value.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace shell {

using FieldJson = nlohmann::ordered_json;

FieldJson fieldValueToJson(const rt::Value& value);
// Whole numbers that fit 32 bits become ints, other numbers reals.
rt::Value fieldValueFromJson(const FieldJson& json);

FieldJson fieldLine(const RootState& root, const std::vector<std::string>& words);
FieldJson fieldsLine(const RootState& root, const std::vector<std::string>& words);
FieldJson setLine(RootState& root, const std::vector<std::string>& words, const std::string& rest);
FieldJson haltLine(GameRoot& root, const std::vector<std::string>& words);
FieldJson resumeLine(GameRoot& root, const std::vector<std::string>& words);
FieldJson valuesLine(const RootState& root, const std::vector<std::string>& words);
FieldJson popupLine(GameRoot& root, const std::vector<std::string>& words);
FieldJson gotoLine(GameRoot& root, const std::vector<std::string>& words);
FieldJson missionLine(const RootState& root, const std::vector<std::string>& words);
void hostsLine(GameRoot& root, const std::vector<std::string>& words);
// The field's value against the JSON text (numbers by value, 1 equals 1.0); throws on an unknown
// name or a text that is not JSON.
struct UntilGoal {
    std::string name;
    FieldJson value;
    long maxMs = 60000;
};
UntilGoal untilGoal(const RootState& root, const std::vector<std::string>& words);
bool untilReached(const RootState& root, const UntilGoal& goal);
FieldJson untilLine(const RootState& root, const UntilGoal& goal, bool reached, long ms);

// The changes a script makes to the save store for the next launch, in the order given.
class StoredEdits {
public:
    // `stored set|remove ...`: kept for the next launch.
    void add(const std::vector<std::string>& words, const std::string& rest);
    // Puts them on the run's disk (then none are left), before its root starts.
    void apply(const rt::Services& services);

private:
    struct Edit {
        enum class Kind { Set, Remove } kind;
        std::string key;
        rt::Value value;
    };
    std::vector<Edit> edits_;
};
FieldJson storedGetLine(const rt::Services& services, const std::vector<std::string>& words);

// Adds these lines to a runner (a template, so the game does not build on a back end). Each line
// needs the game's root; `stored` needs the headless host's disk and is refused in the window.
template <class Runner>
void addRootFieldCommands(Runner& runner) {
    auto gameRoot = [](Runner& r) -> GameRoot& {
        auto* root = dynamic_cast<GameRoot*>(r.host().root());
        if (!root) throw std::runtime_error("the root is not the game's root");
        return *root;
    };
    runner.addCommand("field", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(fieldLine(gameRoot(r), w));
    });
    runner.addCommand("fields", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(fieldsLine(gameRoot(r), w));
    });
    runner.addCommand("set", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string& rest) {
        r.emit(setLine(gameRoot(r), w, rest));
    });
    runner.addCommand("halt", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(haltLine(gameRoot(r), w));
    });
    runner.addCommand("resume", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(resumeLine(gameRoot(r), w));
    });
    runner.addCommand("values", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(valuesLine(gameRoot(r), w));
    });
    runner.addCommand("popup", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(popupLine(gameRoot(r), w));
    });
    runner.addCommand("mission", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(missionLine(gameRoot(r), w));
    });
    runner.addCommand("goto", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(gotoLine(gameRoot(r), w));
    });
    runner.addCommand("until", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        const UntilGoal goal = untilGoal(gameRoot(r), w);
        long ms = 0;
        bool reached = untilReached(gameRoot(r), goal);
        // The root is looked up after each tick: a tick may end the game it stood for.
        for (; !reached && ms < goal.maxMs; ms += rt::Runtime::kTickMs) {
            r.host().tick();
            reached = untilReached(gameRoot(r), goal);
        }
        r.emit(untilLine(gameRoot(r), goal, reached, ms));
    });
    runner.addCommand("hosts", [gameRoot](Runner& r, const std::vector<std::string>& w, const std::string&) {
        hostsLine(gameRoot(r), w);
    });
    auto edits = std::make_shared<StoredEdits>();
    runner.addCommand("stored", [edits](Runner& r, const std::vector<std::string>& w, const std::string& rest) {
        r.headless();
        if (w.size() >= 2 && w[1] == "get") r.emit(storedGetLine(r.host().runtime().services(), w));
        else edits->add(w, rest);
    });
    runner.onRestart([edits](auto& host) { edits->apply(host.runtime().services()); });
}

}  // namespace shell
