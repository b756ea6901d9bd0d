// The interpreter of the scene rows: one scene step for every contract.
#include "scenes/scene_table.h"

#include <array>
#include <memory>
#include <sstream>
#include <utility>

#include "mission/mission_setup.h"
#include "mission/target_records.h"
#include "scenes/mission_holder.h"
#include "scenes/on_holder.h"
#include "scenes/people_moves.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"

namespace scenes {

// ---- Builders

ScenePerson& ScenePerson::dies(std::string deathID) {
    // Each builder changes the person in place and returns it, so calls chain, as in
    // generic(...).as("target").facesLeft(). The result refers to a temporary there, so a row must
    // copy it within the same statement.
    death = std::move(deathID);
    return *this;
}
ScenePerson& ScenePerson::reacts(std::string reactID) {
    react = std::move(reactID);
    return *this;
}
ScenePerson& ScenePerson::walks(std::string walkID) {
    walk = std::move(walkID);
    return *this;
}
ScenePerson& ScenePerson::fleesTo(int toX, int toY) {
    reactX = toX;
    reactY = toY;
    return *this;
}
ScenePerson& ScenePerson::facesLeft() {
    direction = "left";
    return *this;
}
ScenePerson& ScenePerson::flees(std::string side) {
    // This side reaches the person's record through setGenericTargetStatesFn, for people of every
    // kind. The point of fleesTo goes to placeTarget instead, so it matters for generic people
    // only.
    runDirection = std::move(side);
    return *this;
}
ScenePerson& ScenePerson::noEscapeOnMoves() {
    escapeOnReactComplete = false;
    return *this;
}
ScenePerson& ScenePerson::holds(std::string id) {
    objectID = std::move(id);
    return *this;
}
ScenePerson& ScenePerson::armed(std::string id) {
    wpnID = std::move(id);
    return *this;
}
ScenePerson& ScenePerson::as(std::string r) {
    role = std::move(r);
    return *this;
}
ScenePerson& ScenePerson::at(int d) {
    depth = d;
    return *this;
}

ScenePerson container(std::string name, std::string libID, double x, double y, double scale) {
    ScenePerson p;
    p.kind = ScenePerson::Kind::Container;
    p.name = std::move(name);
    p.libID = std::move(libID);
    p.x = x;
    p.y = y;
    p.scale = scale;
    return p;
}

ScenePerson editorPlaced(std::string name, std::string libID) {
    ScenePerson p;
    // Position and scale stay at their defaults and are not read: placePeople only checks that the
    // clip data has put the person there.
    p.kind = ScenePerson::Kind::Editor;
    p.name = std::move(name);
    p.libID = std::move(libID);
    return p;
}

ScenePerson generic(std::string name, double x, double y, double scale, std::string idle, std::string hat,
                    std::string face) {
    // The kind is not set because Generic is the default of ScenePerson.
    ScenePerson p;
    p.name = std::move(name);
    p.x = x;
    p.y = y;
    p.scale = scale;
    p.idle = std::move(idle);
    p.hat = std::move(hat);
    p.face = std::move(face);
    return p;
}

SceneFact dead(std::string name) { return {SceneFact::Kind::Dead, std::move(name)}; }
SceneFact deadByAccident(std::string name) { return {SceneFact::Kind::DeadByAccident, std::move(name)}; }
SceneFact escaped(std::string name) { return {SceneFact::Kind::Escaped, std::move(name)}; }
SceneFact noHealthLeft() { return {SceneFact::Kind::NoHealthLeft, {}}; }

namespace {

WinningTest test(WinningTest::Join join, std::vector<SceneFact> facts, std::string result, std::string flag,
                 SceneHook then) {
    WinningTest t;
    t.join = join;
    t.facts = std::move(facts);
    t.result = std::move(result);
    t.flag = std::move(flag);
    t.then = std::move(then);
    return t;
}

}  // namespace

WinningTest success(std::vector<SceneFact> allOf, std::string flag, SceneHook then) {
    return test(WinningTest::Join::All, std::move(allOf), "success", std::move(flag), std::move(then));
}
WinningTest successIfAny(std::vector<SceneFact> anyOf, SceneHook then) {
    return test(WinningTest::Join::Any, std::move(anyOf), "success", {}, std::move(then));
}
WinningTest failIfAny(std::vector<SceneFact> anyOf, SceneHook then) {
    return test(WinningTest::Join::Any, std::move(anyOf), "fail", {}, std::move(then));
}
std::vector<WinningTest> killOrLose(const std::string& target, std::string flag) {
    // Success stands first, and the first test that holds decides. A target recorded as both dead
    // and escaped therefore wins the contract.
    return {success({dead(target)}, std::move(flag)), failIfAny({escaped(target)})};
}

WinningTest failIfAll(std::vector<SceneFact> allOf, SceneHook then) {
    return test(WinningTest::Join::All, std::move(allOf), "fail", {}, std::move(then));
}

namespace {

// 337 as "337", -912.4 as "-912.4".
std::string number(double v) {
    // A stream's default format drops trailing zeros and keeps six significant digits. That is
    // enough here, since the text goes only into the trace and the walk uses the doubles
    // themselves.
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

SequenceStep walkAt(int ms, std::string name, double x, double y, std::string finishIdle) {
    SequenceStep s;
    s.ms = ms;
    // The text must be built before the next statement, which moves name and finishIdle into the
    // step's function.
    s.what = "walk " + name + " (" + number(x) + ", " + number(y) + ") " + finishIdle;
    s.act = [name = std::move(name), x, y, finishIdle = std::move(finishIdle)](MissionHolder& holder) {
        moveTarget(holder, name, x, y, "walk", finishIdle);
    };
    return s;
}

SequenceStep callAt(int ms, std::string what, SceneHook act) {
    SequenceStep s;
    s.ms = ms;
    s.what = std::move(what);
    s.act = std::move(act);
    return s;
}

// ---- The interpreter

namespace {

// The unused entry 0 lets n serve as the index directly. A number outside 1 to 14 gives null,
// which the caller logs.
rt::Value* timeoutSlot(shell::GameRoot& root, int n) {
    const std::array<rt::Value*, 15> slots = {nullptr,          &root.myTimeout1,  &root.myTimeout2,
                                              &root.myTimeout3,  &root.myTimeout4,  &root.myTimeout5,
                                              &root.myTimeout6,  &root.myTimeout7,  &root.myTimeout8,
                                              &root.myTimeout9,  &root.myTimeout10, &root.myTimeout11,
                                              &root.myTimeout12, &root.myTimeout13, &root.myTimeout14};
    return n >= 1 && n <= 14 ? slots[static_cast<size_t>(n)] : nullptr;
}

void setTutorialFlag(shell::GameRoot& root, const std::string& flag) {
    if (flag.empty()) return;
    // The record is made when the first flag is set, so a flag name that matches nothing still
    // leaves an empty record behind.
    if (!root.tutorialGuides) root.tutorialGuides = shell::TutorialGuidesRecord{};
    shell::TutorialGuidesRecord& guides = *root.tutorialGuides;
// The macro turns each listed flag into a comparison with its own member name and returns on a
// match, so the log line after the list is reached only by an unknown name.
#define SCENES_SET_GUIDE_FLAG(name) \
    if (flag == #name) {            \
        guides.name = true;         \
        return;                     \
    }
    SHELL_TUTORIAL_GUIDE_FLAGS(SCENES_SET_GUIDE_FLAG)
#undef SCENES_SET_GUIDE_FLAG
    root.log("no tutorial flag " + flag);
}

bool holds(const shell::GameRoot& root, const SceneFact& fact, const std::string& label) {
    // Health is tested before the lookup because this fact names no person and would find no
    // record.
    if (fact.kind == SceneFact::Kind::NoHealthLeft) return root.health <= 0;
    auto record = mission::findTarget(root, fact.name, label);
    // A person without a record is neither dead nor escaped, so an All test that names one cannot
    // hold.
    if (!record) return false;
    switch (fact.kind) {
        case SceneFact::Kind::Dead: return record->isDead;
        case SceneFact::Kind::DeadByAccident: return record->isDead2;
        case SceneFact::Kind::Escaped: return record->isEscaped;
        case SceneFact::Kind::NoHealthLeft: break;
    }
    return false;
}

bool holds(const shell::GameRoot& root, const WinningTest& test, const std::string& label) {
    // Without this line an All test with no facts would pass the loop and hold at once.
    if (test.facts.empty()) return false;
    for (const SceneFact& fact : test.facts) {
        const bool h = holds(root, fact, label);
        if (test.join == WinningTest::Join::Any && h) return true;
        if (test.join == WinningTest::Join::All && !h) return false;
    }
    // The loop ends only if nothing decided earlier: no fact failed for All, or none held for Any.
    // With facts false and true, All returns false at the first and Any returns true at the
    // second.
    return test.join == WinningTest::Join::All;
}

void placePeople(MissionHolder& holder, const SceneRow& row) {
    for (const ScenePerson& p : row.people) {
        switch (p.kind) {
            case ScenePerson::Kind::Container: {
                // The child count is read anew for each person, so it is the index just past the
                // last child and the person lands in front.
                const int depth = p.depth >= 0 ? p.depth : static_cast<int>(holder.numChildren());
                holder.placeNoGenTarget(p.name, p.libID, p.x, p.y, p.scale, depth);
                break;
            }
            case ScenePerson::Kind::Editor:
                // A missing person is only logged; the scene goes on without him.
                if (!holder.getChildByName(p.name)) holder.root()->log("no " + p.name + " on " + row.label);
                break;
            case ScenePerson::Kind::Generic:
                // Here a depth of -1 is passed on as it is, unlike for a container above.
                holder.placeTarget(p.name, p.x, p.y, p.scale, p.depth, p.idle, p.hat, p.face, p.death, p.react,
                                   p.walk, p.reactX, p.reactY, p.direction, p.escapeOnReactComplete, p.objectID,
                                   p.wpnID);
                break;
        }
    }
}

}  // namespace

void playScene(MissionHolder& holder, const SceneRow& row) {
    // The holder must already have a root, as it is used without a test.
    shell::GameRoot& root = *holder.root();
    root.missionObjectiveInfoID = row.objective.empty() ? row.label : row.objective;
    if (row.objective == "generic") root.target_looksIDObject = rt::Record{{"hat", row.hat}, {"face", row.face}};
    if (!row.ambience.empty()) root.playSound(row.ambience);
    placePeople(holder, row);
    // Without a value in the row, the root keeps the health and accuracy it had.
    if (row.health) root.health = *row.health;
    if (row.guardAccuracy) root.guardAccuracy = *row.guardAccuracy;

    // This function and the next two keep a reference to the row, so the row must stay in place as
    // long as they can be called.
    holder.checkWinningConditionFn = onHolder(holder, [&row](MissionHolder& h) {
        shell::GameRoot& r = *h.root();
        for (const WinningTest& t : row.winning) {
            // The first test that holds ends the search, so the order of the row's tests is their
            // priority. If none holds, missionResult is left as it was.
            if (!holds(r, t, row.label)) continue;
            if (t.then) t.then(h);
            setTutorialFlag(r, t.flag);
            r.missionResult = t.result;
            return;
        }
    });
    holder.setGenericTargetStatesFn = onHolder(holder, [&row](MissionHolder& h) {
        for (const ScenePerson& p : row.people) {
            mission::editTarget(*h.root(), p.name, row.label, [&p](mission::TargetRecord& rec) {
                // Containers and editor-placed people get false here, whatever the record said
                // before.
                rec.isGeneric = p.kind == ScenePerson::Kind::Generic;
                rec.runDirection = p.runDirection;
                rec.targetType = p.role;
            });
        }
    });
    if (row.sequence.empty()) {
        // An empty function is set, so the holder has something to call and no function from an
        // earlier scene remains.
        holder.startSequenceFn = [] {};
    } else {
        holder.startSequenceFn = onHolder(holder, [&row](MissionHolder& h) {
            shell::GameRoot& r = *h.root();
            int next = 1;
            for (const SequenceStep& step : row.sequence) {
                // A slot given by the row also moves the count for the steps after it: slots 0, 5,
                // 0 in the table become 1, 5, 6.
                const int slot = step.slot > 0 ? step.slot : next;
                next = slot + 1;
                // The timer is started before its slot is looked up, so a step without a valid
                // slot still runs; only its id is not kept.
                const int32_t id = h.scope()->setTimeout(onHolder(h, step.act), step.ms);
                if (rt::Value* s = timeoutSlot(r, slot)) *s = rt::Value(static_cast<double>(id));
                else r.log("no timer slot " + std::to_string(slot) + " on " + row.label);
                h.sceneTrace.push_back("myTimeout" + std::to_string(slot) + " " + std::to_string(step.ms) + " ms " +
                                       step.what);
            }
        });
    }
    // The hook runs once the three functions are set, so it can replace any of them.
    if (row.ready) row.ready(holder);
    holder.missionIgniteHandler();
}

void registerSceneRows(const std::vector<SceneRow>& rows) {
    // Each step refers to an element of the vector, so the vector must not grow or be reordered
    // afterwards. If two rows share a label, the later one is played.
    for (const SceneRow& row : rows) {
        addSceneStep(row.label, [&row](MissionHolder& holder) { playScene(holder, row); });
    }
}

}  // namespace scenes
