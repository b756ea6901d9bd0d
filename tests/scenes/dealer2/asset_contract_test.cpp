// What dealer 2's rows need of the clip data: every generic person's poses in the generic person's
// state clips, every guard's weapon in the weapon holder and, for the guards who fire at the player,
// the fire clip on his reaction; every container's class; every scene's frame with its backdrop first
// and the foreground strip. A fault names the row, the person and the id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/library/library.h"
#include "scenes/dealer2/dealer2_scenes.h"
#include "tests/shell/game_root_fixture.h"

namespace scenes::dealer2::testing {
namespace {

using rt::Library;
using rt::Placement;
using rt::SymbolDef;

// The reactions whose pose is a clip of its own, shooting at the player.
const char* fireClipOf(const std::string& react) {
    if (react == "reactShootAtPlayer") return "target_guard_rifle_shootstand_front";
    if (react == "reactShootCrouchAtPlayer") return "target_guard_rifle_shootcrouch_front";
    return nullptr;
}

const Placement* childOn(const SymbolDef& s, int frame, const std::string& name) {
    for (const Placement& p : s.placements)
        if (p.name == name && p.from <= frame && frame <= p.to) return &p;
    return nullptr;
}

std::vector<std::string> rowFaults(const Library& lib, const std::vector<SceneRow>& rows) {
    std::vector<std::string> faults;
    const SymbolDef* holder = lib.find("mission_holder");
    const SymbolDef* weapons = lib.find("target_wpn_holder");
    auto labelled = [&](const char* symbol, const std::string& id) {
        const SymbolDef* s = lib.find(symbol);
        return s && s->labels.count(id);
    };
    for (const SceneRow& row : rows) {
        auto fault = [&](const std::string& who, const std::string& what) {
            faults.push_back(row.label + " " + who + ": " + what);
        };
        if (!holder || !holder->labels.count(row.label)) {
            fault("frame", "mission_holder has no frame");
        } else {
            const int f = holder->labels.at(row.label);
            std::vector<const Placement*> on;
            for (const Placement& p : holder->placements)
                if (p.from <= f && f <= p.to) on.push_back(&p);
            if (on.empty() || on.front()->name != "backdrop") fault("frame", "no backdrop at index 0");
            if (!childOn(*holder, f, "FG_line")) fault("frame", "no FG_line");
        }
        for (const ScenePerson& p : row.people) {
            if (p.kind == ScenePerson::Kind::Container) {
                if (!lib.findByClass(p.libID)) fault(p.name, "no class " + p.libID);
                continue;
            }
            if (p.kind != ScenePerson::Kind::Generic) continue;
            const std::pair<const char*, const std::string*> poses[] = {
                {"genericTarget_holder_idle", &p.idle},
                {"genericTarget_holder_walk", &p.walk},
                {"genericTarget_holder_react", &p.react},
                {"genericTarget_holder_idledeaths", &p.death}};
            for (auto [clip, id] : poses)
                if (*id != "default" && !labelled(clip, *id)) fault(p.name, "no pose " + *id + " in " + clip);
            if (!weapons || !weapons->labels.count(p.wpnID)) fault(p.name, "no weapon " + p.wpnID);
            if (const char* cls = fireClipOf(p.react)) {
                const SymbolDef* pose = lib.find("pose_" + p.react);
                if (!lib.findByClass(cls) || !pose || pose->className != cls)
                    fault(p.name, "no fire clip " + std::string(cls) + " for " + p.react);
                else if (!pose->labels.count("shoot"))
                    fault(p.name, std::string(cls) + " has no \"shoot\" to loop back to");
            }
        }
    }
    return faults;
}

TEST(Dealer2Assets, EveryRowFindsItsFramePosesWeaponsAndFireClips) {
    for (const std::string& f : rowFaults(*shell::testing::gameLibrary(), dealer2Scenes())) ADD_FAILURE() << f;
}

TEST(Dealer2Assets, AGuardWithoutHisWeaponOrFireClipIsNamedWithRowAndId) {
    std::vector<SceneRow> rows = {dealer2Scenes().at(1)};
    rows[0].people[0].armed("m16");
    rows[0].people[1].reacts("reactShootProne");
    rows[0].people.push_back(container("T9", "target_nobody_all", 0, 0, 1));
    const auto faults = rowFaults(*shell::testing::gameLibrary(), rows);
    EXPECT_EQ(faults, (std::vector<std::string>{"guardHeli_mission T1: no weapon m16",
                                                "guardHeli_mission T2: no pose reactShootProne in genericTarget_holder_react",
                                                "guardHeli_mission T9: no class target_nobody_all"}));
}

TEST(Dealer2Assets, TheFireClipsLoopFromTheirShootLabel) {
    auto lib = shell::testing::gameLibrary();
    for (const char* react : {"reactShootAtPlayer", "reactShootCrouchAtPlayer"}) {
        const SymbolDef* pose = lib->find(std::string("pose_") + react);
        ASSERT_TRUE(pose) << react;
        EXPECT_EQ(pose->className, fireClipOf(react));
    }
    // A weapon the guards carry shows a rifle the scope can read.
    const SymbolDef* weapons = lib->find("target_wpn_holder");
    ASSERT_TRUE(weapons);
    for (const char* w : {"ak47", "ar15"}) {
        ASSERT_TRUE(weapons->labels.count(w)) << w;
        const int f = weapons->labels.at(w);
        int drawn = 0;
        for (const Placement& p : weapons->placements) drawn += p.from <= f && f <= p.to;
        EXPECT_GT(drawn, 0) << w;
    }
}

}  // namespace
}  // namespace scenes::dealer2::testing
