// Root fields as the runner reads and writes them, through the named-field registry, and the
// start-up's halt and its resume.
#include "app/commands/root_field_commands.h"

#include <cmath>
#include <limits>

#include "runtime/save/save_file.h"
#include "shell/popup_holder.h"
#include "shell/records/dealer_handler.h"
#include "shell/root_state/root_fields.h"
#include "shell/save_load.h"
#include "shell/startup_halt.h"

namespace shell {

// Answers the runner's lines by reading or changing the root's named fields, its start-up and
// scenes, and the save store, mostly as JSON for the runner to print. Values cross between
// rt::Value and JSON through one pair of recursive converters, and the lookup helper read() masks
// the billing key and refuses unknown names. Waiting is split up: untilGoal() checks the words,
// untilReached() is asked again after each tick, and untilLine() reports the end. Store edits are
// queued by StoredEdits::add() and reach the disk only in apply(), while storedGetLine() reads the
// disk at once.
FieldJson fieldValueToJson(const rt::Value& value) {
    switch (value.kind()) {
        case rt::Value::Kind::Null:
            return nullptr;
        case rt::Value::Kind::Bool:
            return value.asBool();
        case rt::Value::Kind::Int:
            return value.asInt();
        case rt::Value::Kind::Number: {
            double d = value.asNumber();
            // JSON has no NaN or infinity and the library would print them as null, so they go out
            // as text and stay distinct from an empty field.
            if (!std::isfinite(d)) return rt::toText(d);
            return d;
        }
        case rt::Value::Kind::Text:
            return value.asText();
        case rt::Value::Kind::List: {
            FieldJson out = FieldJson::array();
            for (const rt::Value& v : value.asList()) out.push_back(fieldValueToJson(v));
            return out;
        }
        case rt::Value::Kind::Record: {
            FieldJson out = FieldJson::object();
            for (const auto& [k, v] : value.asRecord()) out[k] = fieldValueToJson(v);
            return out;
        }
    }
    return nullptr;
}

// The spelling of a number decides its kind: 5 becomes an int, 5.0 stays a real. Lists and records
// convert item by item. Callers turn a discarded parse away first, as the last branch takes
// whatever is left for an object.
rt::Value fieldValueFromJson(const FieldJson& json) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) {
        // The parser stores a whole number without a minus sign as unsigned, so this case comes
        // first; read as int64_t, a very large one would wrap. 2147483647 is still an int,
        // 2147483648 becomes a real.
        if (json.is_number_unsigned()) {
            auto u = json.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(u);
            return static_cast<double>(u);
        }
        auto i = json.get<int64_t>();
        if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(i);
        // A double holds whole numbers exactly only up to 2^53, so a larger magnitude may be
        // rounded here.
        return static_cast<double>(i);
    }
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        rt::List out;
        for (const auto& item : json) out.push_back(fieldValueFromJson(item));
        return out;
    }
    rt::Record out;
    for (const auto& [k, v] : json.items()) out[k] = fieldValueFromJson(v);
    return out;
}

namespace {
// Makes words[1] fit to index; a caller that allows no further words checks the exact count
// itself.
void takesName(const std::vector<std::string>& words, const char* usage) {
    if (words.size() < 2) throw std::runtime_error(std::string("usage: ") + usage);
}

// The store's key is a build setting that no print shows, a script's included.
bool hiddenField(std::string_view name) { return name == "GOOGLE_PLAY_INAPP_BILLING_KEY"; }

// The mask is tested before the lookup, so the key's value is never fetched here. Lines built on
// this, such as the echo of `set`, therefore see "(hidden)" too.
rt::Value read(const RootState& root, const std::string& name) {
    if (hiddenField(name)) return "(hidden)";
    auto v = getRootField(root, name);
    if (!v) throw std::runtime_error("no root field " + name);
    return *v;
}
}  // namespace

FieldJson fieldLine(const RootState& root, const std::vector<std::string>& words) {
    takesName(words, "field NAME");
    if (words.size() != 2) throw std::runtime_error("usage: field NAME");
    return FieldJson{{"field", words[1]}, {"value", fieldValueToJson(read(root, words[1]))}};
}

FieldJson fieldsLine(const RootState& root, const std::vector<std::string>& words) {
    if (words.size() != 1) throw std::runtime_error("usage: fields");
    FieldJson all = FieldJson::array();
    for (const FieldInfo& f : rootFields()) {
        // This loop does not go through read(), so it applies the mask itself. The lookup is
        // dereferenced unchecked: each name listed by rootFields() must be one getRootField()
        // knows.
        all.push_back({{"name", f.name},
                       {"kind", fieldKindName(f.kind)},
                       {"value", fieldValueToJson(hiddenField(f.name) ? rt::Value("(hidden)")
                                                                      : *getRootField(root, f.name))}});
    }
    return FieldJson{{"fields", all}};
}

FieldJson setLine(RootState& root, const std::vector<std::string>& words, const std::string& rest) {
    takesName(words, "set NAME JSON");
    const std::string& name = words[1];
    // The JSON is cut from the raw line, not from the split words, so spaces inside it survive:
    // after the name in `NAME {"a": 1}` the text is ` {"a": 1}`, and the parser skips the leading
    // space.
    std::string text = rest.substr(rest.find(name) + name.size());
    // The false turns parse exceptions off: bad or empty text comes back as a discarded value,
    // which the next line reports.
    FieldJson json = FieldJson::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("not a JSON value:" + text);
    auto kind = rootFieldKind(name);
    if (!kind) throw std::runtime_error("no root field " + name);
    if (json.is_null()) {
        // Objects are made by code: emptying one by name would pull it from under its users.
        if (*kind == FieldKind::Object || *kind == FieldKind::ObjectList || *kind == FieldKind::Function)
            throw std::runtime_error(std::string(setResultName(SetResult::NotSettable)) + ": " + name);
        clearRootField(root, name);
    } else {
        SetResult result = setRootField(root, name, fieldValueFromJson(json));
        if (result != SetResult::Stored)
            throw std::runtime_error(std::string(setResultName(result)) + ": " + name);
    }
    // The field is read back, so the line prints what the root now holds and not what the script
    // wrote.
    return FieldJson{{"set", name}, {"value", fieldValueToJson(read(root, name))}};
}

FieldJson haltLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 1) throw std::runtime_error("usage: halt");
    return FieldJson{{"halt", std::string(startupHaltName(root.startupHalt()))}};
}

// The halt is read after the resume, so the answer tells where the start-up stands once the label
// has been handed over.
FieldJson resumeLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 2) throw std::runtime_error("usage: resume LABEL");
    root.resumeStartup(words[1]);
    return FieldJson{{"resume", words[1]}, {"halt", std::string(startupHaltName(root.startupHalt()))}};
}

FieldJson valuesLine(const RootState& root, const std::vector<std::string>& words) {
    takesName(words, "values NAME...");
    FieldJson values = FieldJson::object();
    // A name given twice appears once, and one unknown name throws, so no partial answer is
    // printed.
    for (size_t i = 1; i < words.size(); ++i) values[words[i]] = fieldValueToJson(read(root, words[i]));
    return FieldJson{{"values", values}};
}

FieldJson popupLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 1) throw std::runtime_error("usage: popup");
    // The holder stands only on the frames that place it; before them nothing can show.
    auto* holder = dynamic_cast<PopupHolder*>(root.getChildByName("genericPopup1"));
    // No holder, no scope and a closed popup all give the same null answer.
    PopupScope* scope = holder ? holder->scope() : nullptr;
    if (!scope || !scope->isOpen()) return FieldJson{{"popup", nullptr}};
    return FieldJson{{"popup", scope->kind()}};
}

FieldJson gotoLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 3) throw std::runtime_error("usage: goto SCENE LABEL");
    const std::string& scene = words[1];
    const std::string& label = words[2];
    const rt::SymbolDef* def = root.symbol();
    // A label counts only if its frame lies within the named scene: with first 11 and count 5,
    // frames 11 to 15 pass and 16 does not. hasLabel() has to be tested beforehand, because the
    // result of find() is dereferenced without an end check.
    bool known = false;
    if (def && root.hasLabel(label))
        for (auto& s : def->scenes)
            known = known || (s.name == scene && def->labels.find(label)->second >= s.first &&
                              def->labels.find(label)->second < s.first + s.count);
    if (!known) throw std::runtime_error("no label " + label + " in scene " + scene);
    root.gotoAndPlay(label, scene);
    // Scene, frame and label are read from the root after the jump, not copied from the words.
    return {{"at", {{"scene", root.currentScene().name}, {"frame", root.currentFrame()}, {"label", root.currentLabel()}}}};
}

FieldJson missionLine(const RootState& root, const std::vector<std::string>& words) {
    if (words.size() != 3) throw std::runtime_error("usage: mission DEALER NUMBER");
    const double dealer = rt::toNumber(words[1]), number = rt::toNumber(words[2]);
    // The test is a negated "in range" so that NaN, which fails each comparison, is refused as
    // well. The limits also keep the casts below within int32_t; a fraction is cut, 2.7 to 2.
    if (!(dealer >= 0 && dealer <= 100 && number >= 0 && number <= 1000))
        throw std::runtime_error("usage: mission DEALER NUMBER");
    std::shared_ptr<Mission> m;
    if (root.dealersObject) m = root.dealersObject->getMission(static_cast<int32_t>(dealer), static_cast<int32_t>(number));
    if (!m) return FieldJson{{"mission", nullptr}};
    return FieldJson{{"mission",
                      {{"missionLabel", m->missionLabel},
                       {"missionTitle", m->missionTitle},
                       {"missionDistance", m->missionDistance},
                       {"missionWind", m->missionWind},
                       {"XPReward", m->XPReward},
                       {"coinsReward", m->coinsReward}}}};
}

// Both hosts are overwritten on each call, so one cannot be changed while the other is kept by
// leaving it out.
void hostsLine(GameRoot& root, const std::vector<std::string>& words) {
    if (words.size() != 3) throw std::runtime_error("usage: hosts CONTENT TIME (- for none)");
    root.serverHosts.content = words[1] == "-" ? "" : words[1];
    root.serverHosts.time = words[2] == "-" ? "" : words[2];
}

UntilGoal untilGoal(const RootState& root, const std::vector<std::string>& words) {
    if (words.size() != 3 && words.size() != 4) throw std::runtime_error("usage: until NAME JSON [MAX]");
    // Unlike `set`, the JSON must be a single word here, since a following word is taken as MAX.
    UntilGoal goal{words[1], FieldJson::parse(words[2], nullptr, false)};
    if (goal.value.is_discarded()) throw std::runtime_error("not a JSON value: " + words[2]);
    read(root, goal.name);  // an unknown name is a bad line before the clock runs
    if (words.size() == 4) {
        const double ms = rt::toNumber(words[3]);
        // NaN, negatives and fractions such as 1500.5 are refused, and the limit of 1e9 fits even
        // a 32-bit long. Zero is allowed: the field is then checked once and the clock does not
        // run.
        if (!(ms >= 0 && ms <= 1e9) || ms != std::floor(ms)) throw std::runtime_error("not a count: " + words[3]);
        goal.maxMs = static_cast<long>(ms);
    }
    return goal;
}

// Both sides are compared as JSON, so a field that is NaN can be awaited with the text "NaN",
// although NaN as a number never equals itself.
bool untilReached(const RootState& root, const UntilGoal& goal) {
    return fieldValueToJson(read(root, goal.name)) == goal.value;
}

// The time is a sum of whole ticks, so it can pass the goal's maximum by less than one tick.
FieldJson untilLine(const RootState& root, const UntilGoal& goal, bool reached, long ms) {
    return FieldJson{{"until", goal.name}, {"value", fieldValueToJson(read(root, goal.name))}, {"reached", reached}, {"ms", ms}};
}

namespace {
// Both the edits and `stored get` open the store here, so they share one folder and name and the
// same refusal when there is no disk.
rt::SaveFile storeOn(const rt::Services& services) {
    if (!services.files) throw std::runtime_error("this run has no disk to save on");
    return rt::SaveFile(*services.files, services.saveFolder, SaveLoad::kStoreName, [] { return std::int64_t{0}; });
}
}  // namespace

// The JSON is parsed when the line is given, so a bad value fails there and not at the later
// restart.
void StoredEdits::add(const std::vector<std::string>& words, const std::string& rest) {
    const char* usage = "usage: stored set KEY JSON | stored remove KEY | stored get KEY";
    if (words.size() < 2) throw std::runtime_error(usage);
    const std::string& what = words[1];
    if (what == "remove" && words.size() == 3) {
        edits_.push_back({Edit::Kind::Remove, words[2], {}});
    } else if (what == "set" && words.size() >= 4) {
        const std::string& key = words[2];
        // The search for the key starts behind the verb. In `set e 5` a search from the start
        // would find the "e" of "set" and leave "t e 5"; from behind the verb it leaves " 5".
        const size_t at = rest.find(key, rest.find(what) + what.size());
        FieldJson json = FieldJson::parse(rest.substr(at + key.size()), nullptr, false);
        if (json.is_discarded()) throw std::runtime_error("not a JSON value: " + rest.substr(at + key.size()));
        edits_.push_back({Edit::Kind::Set, key, fieldValueFromJson(json)});
    } else {
        throw std::runtime_error(usage);
    }
}

void StoredEdits::apply(const rt::Services& services) {
    // With nothing queued the disk is not touched, so a restart without a disk does not throw.
    if (edits_.empty()) return;
    rt::SaveFile file = storeOn(services);
    // Edits of a store that is not there start a new one; it holds only what they set.
    rt::Record keys = file.load().value_or(rt::Record{});
    // Order matters for a repeated key: set then remove leaves it gone, remove then set leaves it
    // there. Removing an absent key changes nothing.
    for (const Edit& e : edits_) {
        switch (e.kind) {
            case Edit::Kind::Remove:
                keys.erase(e.key);
                break;
            case Edit::Kind::Set:
                keys[e.key] = e.value;
                break;
        }
    }
    // The queue is emptied before the write, so edits whose save fails are not tried again at the
    // next restart.
    edits_.clear();
    if (!file.save(keys)) throw std::runtime_error("the store was not written: " + file.lastError());
}

// Edits still waiting for a restart do not show here. A missing store, a missing key and a stored
// null all print null.
FieldJson storedGetLine(const rt::Services& services, const std::vector<std::string>& words) {
    if (words.size() != 3) throw std::runtime_error("usage: stored get KEY");
    rt::SaveFile file = storeOn(services);
    std::optional<rt::Record> keys = file.load();
    FieldJson value = nullptr;
    if (keys)
        if (auto it = keys->find(words[2]); it != keys->end()) value = fieldValueToJson(it->second);
    return FieldJson{{"stored", words[2]}, {"value", value}};
}

}  // namespace shell
