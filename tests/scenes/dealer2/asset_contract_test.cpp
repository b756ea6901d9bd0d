// What dealer 2's rows need of the clip data beyond every row's ids (tests/scenes/dealer0's row
// check covers poses, classes and frames): every guard's weapon in the weapon holder and, for the
// guards who fire at the player, the fire clip on his reaction; every named look; every scene's
// frame with its backdrop first and the foreground strip. A fault names the row, the person and the id.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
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
    const SymbolDef* hats = lib.find("target_hats");
    const SymbolDef* faces = lib.find("target_face");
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
            if (p.kind != ScenePerson::Kind::Generic) continue;
            if (!weapons || !weapons->labels.count(p.wpnID)) fault(p.name, "no weapon " + p.wpnID);
            // Every named look is drawn, so the guards read apart through the scope.
            if (p.hat != "none" && !(hats && hats->labels.count(p.hat))) fault(p.name, "no hat " + p.hat);
            if (p.face != "default" && !(faces && faces->labels.count(p.face))) fault(p.name, "no face " + p.face);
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

TEST(Dealer2Assets, EveryRowFindsItsFrameWeaponsAndFireClips) {
    for (const std::string& f : rowFaults(*shell::testing::gameLibrary(), dealer2Scenes())) ADD_FAILURE() << f;
}

TEST(Dealer2Assets, AGuardWithoutHisWeaponOrFireClipIsNamedWithRowAndId) {
    std::vector<SceneRow> rows = {dealer2Scenes().at(1)};
    rows[0].people[0].armed("m16");
    rows[0].label = "nosuch_mission";
    std::vector<std::string> want = {"nosuch_mission frame: mission_holder has no frame",
                                     "nosuch_mission T1: no weapon m16"};
    EXPECT_EQ(rowFaults(*shell::testing::gameLibrary(), rows), want);
    // A fire clip that has lost its class no longer fires: the row's guards who need it are named.
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(HALVANE_SOURCE_DIR "/assets/clips"))
        if (entry.path().string().ends_with(".clips.json")) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<rt::ClipSource> files;
    for (const auto& path : paths) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string t = text.str();
        const std::string cls = "\"class\": \"target_guard_rifle_shootstand_front\"";
        if (auto at = t.find(cls); at != std::string::npos) t.replace(at, cls.size(), "\"class\": \"lost_clip\"");
        files.push_back({path.filename().string(), t});
    }
    auto broken = Library::loadTexts(files);
    ASSERT_TRUE(broken.library);
    EXPECT_EQ(rowFaults(*broken.library, {dealer2Scenes().at(1)}),
              (std::vector<std::string>{
                  "guardHeli_mission T3: no fire clip target_guard_rifle_shootstand_front for reactShootAtPlayer",
                  "guardHeli_mission T4: no fire clip target_guard_rifle_shootstand_front for reactShootAtPlayer"}));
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
