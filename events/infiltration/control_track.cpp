// Reading the track file into steps, strictly (an unknown kind, key or button is a fault, so a typo
// in the data fails the load instead of skipping a step), and running a list of steps.
#include "events/infiltration/control_track.h"

#include "events/infiltration/data_file.h"

#include <set>
#include <stdexcept>

namespace events::infiltration {

namespace {

using nlohmann::json;

// A fault inside one frame's list; the reader adds the file and the frame.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One row of the step vocabulary. The keys listed are at once the ones a step may carry and the
// ones it must carry, with "n" alone optional.
struct KindName {
    const char* name;
    StepKind kind;
    std::set<std::string> keys;  // besides "do"
};

// Built on the first call and kept for the life of the program, so readStep can hold a pointer to
// a row. A new kind needs a row here, a case in runSteps and, if it has keys, a case in readStep.
const std::vector<KindName>& kinds() {
    static const std::vector<KindName> all = {
        {"halt", StepKind::Halt, {}},
        {"haltBoth", StepKind::HaltBoth, {}},
        {"resumeBoth", StepKind::ResumeBoth, {}},
        {"jumpBoth", StepKind::JumpBoth, {"label"}},
        {"showIcon", StepKind::ShowIcon, {"button", "icon"}},
        {"listen", StepKind::Listen, {"button", "by"}},
        {"unlisten", StepKind::Unlisten, {"button"}},
        {"hide", StepKind::Hide, {"button"}},
        {"add", StepKind::Add, {"counter", "n"}},
        {"setFlag", StepKind::SetFlag, {"flag"}},
        {"clearFlag", StepKind::ClearFlag, {"flag"}},
        {"checkpoint", StepKind::Checkpoint, {}},
        {"fail", StepKind::Fail, {}},
        {"succeed", StepKind::Succeed, {}},
        {"answer", StepKind::Answer, {"button", "steps"}},
        {"ifFlag", StepKind::IfFlag, {"flag", "steps"}},
        {"ifHidden", StepKind::IfHidden, {"buttons", "steps"}},
        {"listenFailScreen", StepKind::ListenFailScreen, {}},
        {"statsToRoot", StepKind::StatsToRoot, {}},
        {"stopAllSounds", StepKind::StopAllSounds, {}},
        {"result", StepKind::Result, {"value"}},
        {"toResults", StepKind::ToResults, {}},
    };
    return all;
}

// Refuses an empty string as well as a non-string, so a label, icon, flag or result that reaches a
// Step has at least one character.
std::string text(const json& step, const char* key) {
    const json& v = step.at(key);
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        throw Fault(std::string("\"") + key + "\" is not a name");
    return v.get<std::string>();
}

// Comparing a JSON value of another type with a string is simply false, so a number or null also
// ends in the fault, which quotes the value as written.
int button(const json& v) {
    if (v == "btn1") return 0;
    if (v == "btn2") return 1;
    throw Fault("\"" + v.dump() + "\" is no prompt button");
}

Counter counter(const json& v) {
    if (v == "targets") return Counter::Targets;
    if (v == "witnesses") return Counter::Witnesses;
    if (v == "shotsFired") return Counter::ShotsFired;
    if (v == "shotsHit") return Counter::ShotsHit;
    throw Fault("\"" + v.dump() + "\" is no counter");
}

// Declared ahead because readStep and readSteps call each other for nested lists.
std::vector<Step> readSteps(const json& list, int depth);

// Checks the step's shape before reading its values: a known name, then no foreign keys, then none
// missing. The switch relies on this, since indexing a const JSON object by an absent key is
// undefined behaviour.
Step readStep(const json& s, int depth) {
    if (!s.is_object() || !s.contains("do") || !s["do"].is_string()) throw Fault("a step without \"do\"");
    const std::string name = s["do"].get<std::string>();
    const KindName* kind = nullptr;
    for (const KindName& k : kinds())
        if (name == k.name) kind = &k;
    if (!kind) throw Fault("unknown step \"" + name + "\"");
    // Runs before the check for missing keys, so a hide step with "btn" in place of "button" is
    // reported by the misspelt key.
    for (const auto& [key, value] : s.items()) {
        (void)value;
        if (key != "do" && !kind->keys.count(key)) throw Fault(name + ": unknown key \"" + key + "\"");
    }
    // An add step without "n" passes here and keeps the Step default of 1.
    for (const std::string& key : kind->keys)
        if (!s.contains(key) && key != "n") throw Fault(name + ": \"" + key + "\" missing");
    Step step;
    step.kind = kind->kind;
    switch (step.kind) {
        case StepKind::JumpBoth: step.text = text(s, "label"); break;
        case StepKind::ShowIcon:
            step.button = button(s["button"]);
            step.text = text(s, "icon");
            break;
        case StepKind::Listen:
            step.button = button(s["button"]);
            if (s["by"] != "click" && s["by"] != "press") throw Fault("listen: \"by\" is click or press");
            step.press = s["by"] == "press";
            break;
        case StepKind::Unlisten:
        case StepKind::Hide: step.button = button(s["button"]); break;
        case StepKind::Add:
            step.counter = counter(s["counter"]);
            if (s.contains("n")) {
                // The type test comes first because get on a string would throw the JSON library's
                // own exception, which the Fault handlers don't catch. The range is tested in 64
                // bits, so a huge value can't wrap into range when narrowed below. A value written
                // 2.0 is a float and is refused.
                if (!s["n"].is_number_integer() || s["n"].get<int64_t>() < 1 || s["n"].get<int64_t>() > 1000)
                    throw Fault("add: \"n\" is a whole number from 1 to 1000");
                step.n = s["n"].get<int32_t>();
            }
            break;
        case StepKind::SetFlag:
        case StepKind::ClearFlag: step.text = text(s, "flag"); break;
        case StepKind::Result: step.text = text(s, "value"); break;
        case StepKind::Answer:
            step.button = button(s["button"]);
            step.steps = readSteps(s["steps"], depth + 1);
            break;
        case StepKind::IfFlag:
            step.text = text(s, "flag");
            step.steps = readSteps(s["steps"], depth + 1);
            break;
        case StepKind::IfHidden:
            // An empty list is refused because runSteps would find every button of it hidden and
            // run the steps unconditionally.
            if (!s["buttons"].is_array() || s["buttons"].empty()) throw Fault("ifHidden: \"buttons\" is a list");
            for (const json& b : s["buttons"]) step.buttons.push_back(button(b));
            step.steps = readSteps(s["steps"], depth + 1);
            break;
        // Kinds without keys need nothing beyond the kind. A kind with keys but no case above
        // would land here too, its values silently dropped.
        default: break;
    }
    return step;
}

std::vector<Step> readSteps(const json& list, int depth) {
    // A frame's own list is depth 0, so steps may nest four levels below it and the fifth is
    // refused. This bounds the recursion here and in runSteps.
    if (depth > 4) throw Fault("steps nested too deep");
    if (!list.is_array()) throw Fault("\"steps\" is not a list");
    std::vector<Step> steps;
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            steps.push_back(readStep(list[i], depth));
        } catch (const Fault& f) {
            // Each level puts its index in front as the fault passes outward, giving a path such
            // as "steps[2]: steps[0]: unknown step", counted from zero.
            throw Fault("steps[" + std::to_string(i) + "]: " + f.what());
        }
    }
    return steps;
}

}  // namespace

// The map is ordered by name, not by frame, so the whole of it is scanned for the highest frame
// not past the one asked. With labels on 1, 40 and 90, frame 57 gives the one on 40. Parsed labels
// have distinct frames, so there are no ties.
std::string ControlTrack::labelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [name, f] : labels) {
        if (f <= frame && f > bestFrame) {
            best = name;
            bestFrame = f;
        }
    }
    return best;
}

TrackLoad parseControlTrack(std::string_view text, std::string_view fileName) {
    TrackLoad out;
    const std::string file(fileName);
    // Empties the track along with setting the error, so a failed load hands back no half-read
    // steps.
    auto fault = [&](const std::string& what) {
        out.error = file + ": " + what;
        out.track = {};
        return out;
    };
    std::string bad;
    const std::optional<json> opened = openDataFile(text, {"frames", "labels", "track"}, bad);
    if (!opened) return fault(bad);
    const json& doc = *opened;
    if (!doc.contains("frames") || !doc["frames"].is_number_integer() || doc["frames"].get<int64_t>() < 1 ||
        doc["frames"].get<int64_t>() > 100000)
        return fault("\"frames\" is not a frame count");
    ControlTrack& track = out.track;
    track.frames = doc["frames"].get<int>();
    // Zero can mean "not on the track" because frames count from 1. On a track of 600 frames, 600
    // is accepted, while 0, 601, 5.5 and "5" all give zero.
    auto frameOf = [&](const json& v) -> int {
        if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > track.frames) return 0;
        return v.get<int>();
    };
    if (!doc.contains("labels") || !doc["labels"].is_array()) return fault("\"labels\" is not a list");
    std::set<int> labelled;
    for (const json& l : doc["labels"]) {
        if (!l.is_object() || !l.contains("label") || !l["label"].is_string() || !l.contains("frame"))
            return fault("a label without \"label\" or \"frame\"");
        const int f = frameOf(l["frame"]);
        const std::string name = l["label"].get<std::string>();
        if (!f) return fault("label \"" + name + "\": its frame is not on the track");
        // One label per frame keeps labelAt's answer unambiguous.
        if (!labelled.insert(f).second) return fault("frame " + std::to_string(f) + ": a second label \"" + name + "\"");
        // A name is a jump's target, so it may stand for one frame only.
        if (!track.labels.emplace(name, f).second) return fault("frame " + std::to_string(f) + ": label \"" + name + "\" twice");
    }
    if (!doc.contains("track") || !doc["track"].is_array()) return fault("\"track\" is not a list");
    for (const json& entry : doc["track"]) {
        if (!entry.is_object() || !entry.contains("frame") || !entry.contains("steps"))
            return fault("an entry without \"frame\" or \"steps\"");
        const int f = frameOf(entry["frame"]);
        if (!f) return fault("an entry's frame " + entry["frame"].dump() + " is not on the track");
        // Entries may come in any frame order, but a repeated frame is refused, as the assignment
        // below would replace the earlier list.
        if (track.steps.count(f)) return fault("frame " + std::to_string(f) + ": listed twice");
        try {
            track.steps[f] = readSteps(entry["steps"], 0);
        } catch (const Fault& e) {
            return fault("frame " + std::to_string(f) + ": " + e.what());
        }
    }
    return out;
}

// Goes through the whole list with no early exit: steps after a halt, jump or fail are still
// handed to the actions. Nested lists of the two conditions run in place, before the next step of
// the outer list.
void runSteps(const std::vector<Step>& steps, TrackActions& a) {
    for (const Step& s : steps) {
        switch (s.kind) {
            case StepKind::Halt: a.halt(); break;
            case StepKind::HaltBoth: a.haltBoth(); break;
            case StepKind::ResumeBoth: a.resumeBoth(); break;
            case StepKind::JumpBoth: a.jumpBoth(s.text); break;
            case StepKind::ShowIcon: a.showIcon(s.button, s.text); break;
            case StepKind::Listen: a.listen(s.button, s.press); break;
            case StepKind::Unlisten: a.unlisten(s.button); break;
            case StepKind::Hide: a.hide(s.button); break;
            case StepKind::Add: a.add(s.counter, s.n); break;
            case StepKind::SetFlag: a.setFlag(s.text, true); break;
            case StepKind::ClearFlag: a.setFlag(s.text, false); break;
            case StepKind::Checkpoint: a.checkpoint(); break;
            case StepKind::Fail: a.fail(); break;
            case StepKind::Succeed: a.succeed(); break;
            // Only hands the nested list over; nothing in it runs at this point.
            case StepKind::Answer: a.setAnswer(s.button, s.steps); break;
            case StepKind::IfFlag:
                // The flag is asked when the step is reached, after the earlier steps of the same
                // list have been carried out.
                if (a.flag(s.text)) runSteps(s.steps, a);
                break;
            case StepKind::IfHidden: {
                bool all = true;
                // Once one button is found showing, the rest are not asked.
                for (int b : s.buttons) all = all && a.hidden(b);
                if (all) runSteps(s.steps, a);
                break;
            }
            case StepKind::ListenFailScreen: a.listenFailScreen(); break;
            case StepKind::StatsToRoot: a.statsToRoot(); break;
            case StepKind::StopAllSounds: a.stopAllSounds(); break;
            case StepKind::Result: a.setResult(s.text); break;
            case StepKind::ToResults: a.toResults(); break;
        }
    }
}

}  // namespace events::infiltration
