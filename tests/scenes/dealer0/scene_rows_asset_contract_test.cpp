// What every dealer's scene rows ask of the clip data: the holder's frame for the label, each
// container's class, each editor-placed person on that frame with its class, each generic person's
// idle, death, reaction and walk, each walk's arrival pose, and the board's frame for the objective.
// A broken row fails naming the row and the id; a test breaks a row to see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library/library.h"
#include "scenes/dealer0/dealer0_scenes.h"
#include "scenes/dealer1/dealer1_scenes.h"
#include "scenes/dealer2/dealer2_scenes.h"
#include "scenes/scene_table.h"
#include "tests/shell/game_root_fixture.h"

namespace scenes::testing {
namespace {

using rt::Library;
using rt::SymbolDef;

// Checks the scene rows as plain data against the clip library, without playing a scene. rowFaults
// looks up every id a row names and returns one line for each that is absent; the small helpers
// find labels, placements and arrival poses for it. One test wants no faults from the three
// dealers' rows, the other breaks a copied row and wants exactly the matching lines.
bool hasLabel(const SymbolDef* s, const std::string& label) { return s && s->labels.count(label) > 0; }

// The symbol the holder places under `name` on its frame `label`, or null.
const SymbolDef* placedOnFrame(const Library& lib, const SymbolDef& holder, const std::string& label,
                               const std::string& name) {
    // at() throws when the label is absent, so callers must first know that the holder has it.
    const int frame = holder.labels.at(label);
    // Both ends of a placement's range count: one from frame 10 to 12 is on the stage at 10, 11
    // and 12.
    for (const rt::Placement& p : holder.placements)
        if (p.name == name && p.from <= frame && frame <= p.to) return lib.find(p.symbol);
    return nullptr;
}

// "walk T2 (80, 150) idle1" arrives in "idle1".
std::string arrivalPose(const SequenceStep& step) {
    if (step.what.rfind("walk ", 0) != 0) return {};
    // The coordinates hold a space too, so the cut is at the last one: in "walk T2 (80, 150)
    // idle1" that is index 17, and the pose starts at 18.
    return step.what.substr(step.what.rfind(' ') + 1);
}

// Faults come in a fixed order (holder frame, board frame, people, sequence) and checking goes on
// after each, so an empty list means that the row passed everything.
std::vector<std::string> rowFaults(const Library& lib, const SceneRow& row) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(row.label + ": " + what); };
    // Any of these may be null. hasLabel then answers false, and a lost symbol shows up as missing
    // ids instead of a crash.
    const SymbolDef* holder = lib.findByClass("mission_holder");
    const SymbolDef* board = lib.find("ui_missionObjective");
    const SymbolDef* idles = lib.find("genericTarget_holder_idle");
    const SymbolDef* deaths = lib.find("genericTarget_holder_idledeaths");
    const SymbolDef* reacts = lib.find("genericTarget_holder_react");
    const SymbolDef* walks = lib.find("genericTarget_holder_walk");
    const bool framed = hasLabel(holder, row.label);
    if (!framed) fault("no holder frame \"" + row.label + "\"");
    const std::string objective = row.objective.empty() ? row.label : row.objective;
    if (!hasLabel(board, objective)) fault("no board frame \"" + objective + "\"");
    for (const ScenePerson& p : row.people) {
        const std::string who = p.name + ": ";
        switch (p.kind) {
            case ScenePerson::Kind::Container:
                if (!lib.findByClass(p.libID)) fault(who + "no class \"" + p.libID + "\"");
                break;
            case ScenePerson::Kind::Editor: {
                // Without the frame the lookup would dereference a null holder or throw; the fault
                // for the frame itself is already in the list.
                if (!framed) break;
                const SymbolDef* s = placedOnFrame(lib, *holder, row.label, p.name);
                if (!s) fault(who + "not placed on the frame");
                else if (s->className != p.libID) fault(who + "placed as \"" + s->name + "\", not \"" + p.libID + "\"");
                break;
            }
            case ScenePerson::Kind::Generic:
                if (!hasLabel(idles, p.idle)) fault(who + "no idle \"" + p.idle + "\"");
                // "default" is not looked up among the death labels; any other name must be there.
                if (p.death != "default" && !hasLabel(deaths, p.death)) fault(who + "no death \"" + p.death + "\"");
                if (!hasLabel(reacts, p.react)) fault(who + "no reaction \"" + p.react + "\"");
                if (!hasLabel(walks, p.walk)) fault(who + "no walk \"" + p.walk + "\"");
                break;
        }
    }
    for (const SequenceStep& step : row.sequence)
        if (std::string pose = arrivalPose(step); !pose.empty() && !hasLabel(idles, pose))
            fault("\"" + step.what + "\": no idle \"" + pose + "\"");
    return faults;
}

// The pointers refer to the dealers' own tables, so nothing is copied. A dealer left out of this
// list goes unchecked.
std::vector<const std::vector<SceneRow>*> everyDealer() {
    return {&dealer0::dealer0Scenes(), &dealer1::dealer1Scenes(), &dealer2::dealer2Scenes()};
}

TEST(SceneRowsAssetContract, EveryRowsIdsExistInTheClipData) {
    const auto lib = shell::testing::gameLibrary();
    for (const auto* rows : everyDealer())
        for (const SceneRow& row : *rows)
            for (const std::string& f : rowFaults(*lib, row)) ADD_FAILURE() << f;
}

TEST(SceneRowsAssetContract, ABrokenRowIsNamedWithItsId) {
    const auto lib = shell::testing::gameLibrary();
    ASSERT_FALSE(dealer0::dealer0Scenes().empty());
    // A copy, so breaking it leaves the shared table whole for other tests.
    SceneRow row = dealer0::dealer0Scenes().front();
    row.objective = "nosuch_objective";
    row.people.push_back(container("T8", "target_nosuch_all", 0, 0, 1));
    row.people.push_back(editorPlaced("T9", "target_drinkingbeer_all"));
    row.people.push_back(generic("T7", 0, 0, 1, "nosuchIdle", "none", "default").dies("nosuchDeath").reacts("nosuchReact"));
    row.sequence.push_back(walkAt(10, "T7", 0, 0, "nosuchPose"));
    const std::string l = row.label + ": ";
    EXPECT_EQ(rowFaults(*lib, row),
              (std::vector<std::string>{l + "no board frame \"nosuch_objective\"",
                                        l + "T8: no class \"target_nosuch_all\"", l + "T9: not placed on the frame",
                                        l + "T7: no idle \"nosuchIdle\"", l + "T7: no death \"nosuchDeath\"",
                                        l + "T7: no reaction \"nosuchReact\"",
                                        l + "\"walk T7 (0, 0) nosuchPose\": no idle \"nosuchPose\""}));
    // Only the first fault is compared, because the holder frame is checked before everything
    // else.
    row.label = "nosuch_mission";
    EXPECT_EQ(rowFaults(*lib, row).front(), "nosuch_mission: no holder frame \"nosuch_mission\"");
}

}  // namespace
}  // namespace scenes::testing
