// What dealer 1's rows ask of the clip data, and what happens when it is not there: every look, pose,
// death, reaction and object id a row names is a frame of its picture set or state clip, every class
// a container of the library, every prop a named child of its scene's frame; a prop gone at run time
// is skipped with a line and the contract goes on. And nothing a scene started outlives its holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/scenes/dealer1/dealer1_fixture.h"

namespace scenes::dealer1::testing {
namespace {

// The clip data the check reads: the game's library, with some symbols replaced by broken copies.
struct ClipData {
    const rt::Library& lib;
    std::map<std::string, rt::SymbolDef, std::less<>> replaced;
    const rt::SymbolDef* find(std::string_view name) const {
        auto it = replaced.find(name);
        return it != replaced.end() ? &it->second : lib.find(name);
    }
    const rt::SymbolDef* findByClass(std::string_view cls) const { return lib.findByClass(cls); }
};

// The ids each row uses that the clip data lacks, as "LABEL NAME: SYMBOL ID".
std::vector<std::string> missingIds(const ClipData& lib) {
    std::vector<std::string> out;
    auto hasLabel = [&](const char* symbol, const std::string& id) {
        const rt::SymbolDef* def = lib.find(symbol);
        return def && def->labels.count(id) > 0;
    };
    for (const SceneRow& row : dealer1Scenes()) {
        for (const ScenePerson& p : row.people) {
            const std::string who = row.label + " " + p.name + ": ";
            if (p.kind == ScenePerson::Kind::Container) {
                if (!lib.findByClass(p.libID)) out.push_back(who + "class " + p.libID);
                continue;
            }
            const std::pair<const char*, std::string> uses[] = {
                {"target_hats", p.hat},
                {"target_face", p.face},
                {"genericTarget_holder_idle", p.idle},
                {"genericTarget_holder_react", p.react},
                {"target_objects", p.objectID},
            };
            for (const auto& [symbol, id] : uses)
                if (!hasLabel(symbol, id)) out.push_back(who + symbol + " " + id);
            if (p.death != "default" && !hasLabel("genericTarget_holder_idledeaths", p.death))
                out.push_back(who + "genericTarget_holder_idledeaths " + p.death);
        }
        for (const SequenceStep& step : row.sequence) {
            const auto idle = step.what.rfind(' ');
            if (step.what.rfind("walk ", 0) == 0 && !hasLabel("genericTarget_holder_idle", step.what.substr(idle + 1)))
                out.push_back(row.label + " " + step.what + ": no idle");
        }
    }
    return out;
}

TEST(Dealer1Assets, EveryIdTheRowsUseIsInTheClipData) {
    EXPECT_EQ(missingIds({*shell::testing::gameLibrary(), {}}), std::vector<std::string>{});
}

TEST(Dealer1Assets, TheCheckNamesTheSceneThePersonAndTheMissingId) {
    // The clip data without one look and one pose the rows use.
    ClipData broken{*shell::testing::gameLibrary(), {}};
    for (auto [symbol, label] : {std::pair{"target_hats", "partyhat"}, std::pair{"genericTarget_holder_idle", "golfIdle"}}) {
        ASSERT_TRUE(broken.lib.find(symbol)) << symbol;
        rt::SymbolDef copy = *broken.lib.find(symbol);
        copy.labels.erase(label);
        broken.replaced.emplace(symbol, std::move(copy));
    }
    const auto missing = missingIds(broken);
    auto has = [&](const std::string& line) { return std::find(missing.begin(), missing.end(), line) != missing.end(); };
    EXPECT_TRUE(has("partyBoat_mission T2: target_hats partyhat")) << ::testing::PrintToString(missing);
    EXPECT_TRUE(has("golfCourse_mission T1: genericTarget_holder_idle golfIdle"));
    EXPECT_TRUE(has("golfCourse_mission walk T1 (245, 8) golfIdle: no idle"));
}

// The props the scenes address by name stand on their frames, each drawn by a symbol of the library.
TEST(Dealer1Assets, EachSceneFrameHasItsBackdropPropsAndForegroundStrip) {
    const auto lib = shell::testing::gameLibrary();
    const rt::SymbolDef* holder = lib->find("mission_holder");
    ASSERT_TRUE(holder);
    const std::map<std::string, std::vector<std::string>> props = {
        {"dj_mission", {"crowd2"}},
        {"golfCourse_mission", {"golfBall_mc"}},
        {"windTurbine_mission", {"turbine_holder"}},
    };
    for (const SceneRow& row : dealer1Scenes()) {
        ASSERT_TRUE(holder->labels.count(row.label)) << row.label;
        const int frame = holder->labels.at(row.label);
        std::vector<std::string> names;
        for (const rt::Placement& p : holder->placements) {
            if (p.from > frame || p.to < frame || p.name.empty()) continue;
            names.push_back(p.name);
            EXPECT_TRUE(lib->find(p.symbol)) << row.label << " " << p.name << ": " << p.symbol;
        }
        ASSERT_FALSE(names.empty()) << row.label;
        EXPECT_EQ(names.front(), "backdrop") << row.label;
        EXPECT_EQ(names.back(), "FG_line") << row.label;
        auto wanted = props.count(row.label) ? props.at(row.label) : std::vector<std::string>{};
        for (const std::string& name : wanted)
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << row.label << " lacks " << name;
    }
    const rt::SymbolDef* turbine = lib->find("d1_turbine");
    ASSERT_TRUE(turbine);
    EXPECT_EQ(turbine->frames, 150);
    EXPECT_TRUE(std::any_of(turbine->placements.begin(), turbine->placements.end(),
                            [](const rt::Placement& p) { return p.name == "turbine_wing_h"; }));
}

TEST_F(Dealer1Test, TheGolfCourseWritesItsLogLineAtTheIgnition) {
    playContract("golfCourse_mission");
    const auto logged = std::count_if(rec.lines.begin(), rec.lines.end(), [](const std::string& l) {
        return l.ends_with(":log startSequence fired off: BULLETHOLE IN ONE");
    });
    EXPECT_EQ(logged, 1) << ::testing::PrintToString(rec.lines);
}

TEST_F(Dealer1Test, AGolfBallGoneAtRunTimeSkipsItsStrokesAndTheContractGoesOn) {
    playContract("golfCourse_mission");
    holder()->removeChild(*holder()->getChildByName("golfBall_mc"));
    until(18000);
    EXPECT_EQ(diag.countContaining("hitGolfBall: no golfBall_mc"), 2u);
    EXPECT_NEAR(person("T1")->x(), 244, 0.5) << "the golfer walks his course";
    shootHead("T1");
    EXPECT_EQ(waitForResult(24000).value, "success");
}

// Left for the safehouse mid-contract, no timer, tween or chain of the scene runs on (D20).
TEST_F(Dealer1Test, NothingAContractStartedRunsAfterItsHolderHasGone) {
    for (const char* label : {"golfCourse_mission", "lawnmowing_mission", "spydrone1_mission", "spydrone2_mission"}) {
        playContract(label);
        const auto flying = clip("T1")->shared_from_this();
        until(2000);
        root().gotoAndPlay("safehouse", "Game");
        EXPECT_FALSE(holder()) << label;
        EXPECT_FALSE(rt::Runtime::current().tweens().isTweening(flying.get())) << label;
        const double x = flying->x(), y = flying->y();
        ms(70000);
        EXPECT_EQ(flying->x(), x) << label;
        EXPECT_EQ(flying->y(), y) << label;
        EXPECT_EQ(diag.countContaining("hitGolfBall"), 0u) << label;
        EXPECT_EQ(diag.countContaining("no T1"), 0u) << label;
        EXPECT_TRUE(result().empty()) << label << ": decided after the holder had gone";
    }
}

}  // namespace
}  // namespace scenes::dealer1::testing
