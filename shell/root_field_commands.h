// The scenario runner's lines on the root's fields by name:
//   field NAME       prints {"field": NAME, "value": ...}
//   fields           prints every field with its kind and value
//   set NAME JSON    stores the value (null empties the field) and prints it back
//   halt             prints {"halt": ...}, where the start-up stands ("halted for the language"...)
//   resume LABEL     the start-up's resume to "cont" or "setupComplete", then the halt line
// Values print as JSON; a real that is not a number prints as the text "NaN" (or "Infinity"). An
// unknown name, a value of the wrong kind or an object field is a bad line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/value.h"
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

// Adds these lines to a runner (the headless ScriptRunner: a template, so the game does not
// build on a back end). Each line needs the game's root.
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
}

}  // namespace shell
