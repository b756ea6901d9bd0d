// The city map's art holds every instance, frame and label the hub's code and the other screens
// ask of it, and the board fits its slide: drawn left of its origin, at most 531 px wide.
#include <set>
#include <string>

#include "runtime/stage/runtime.h"
#include "tests/hub/hub_fixture.h"
#include "tests/shell/game_symbol.h"

namespace hub::testing {
namespace {

// Reads symbol definitions from the game library and fails where a frame label, a placed instance
// or a frame count that the hub relies on is absent. The checks go through symbol() for the
// definition, then expectLabels() and expectPlaces(), which use non-fatal expectations, so one run
// reports every missing name of a list together with its symbol. Only the board is also
// instantiated, under a headless host, because its extent has to be measured page by page on a
// live clip.
const rt::SymbolDef& symbol(const std::string& name) { return shell::testing::gameSymbol(name); }

// Collects into a set, so a name placed several times counts once. The answer is that the symbol
// places the name somewhere, not on which frame or how often.
std::set<std::string> placed(const rt::SymbolDef& def) {
    std::set<std::string> names;
    for (const rt::Placement& p : def.placements) names.insert(p.name);
    return names;
}

void expectLabels(const rt::SymbolDef& def, std::initializer_list<const char*> labels) {
    for (const char* l : labels) EXPECT_TRUE(def.labels.count(l)) << def.name << " has no label " << l;
}

void expectPlaces(const rt::SymbolDef& def, std::initializer_list<const char*> names) {
    const std::set<std::string> there = placed(def);
    for (const char* n : names) EXPECT_TRUE(there.count(n)) << def.name << " places no " << n;
}

TEST(HubArt, TheMapItsButtonsAndDecorationsCarryWhatTheCodeAsksFor) {
    expectLabels(symbol("holder_bg_citymap"), {"iPhoneX"});
    int antennas = 0;
    // Adds the condition as 0 or 1: a placement counts only if it uses the blinking antenna symbol
    // and starts on frame 1. An antenna that first appears on a later frame would leave the total
    // short of 3.
    for (const rt::Placement& p : symbol("holder_bg_citymap").placements) antennas += p.symbol == "citymap_antennablink" && p.from == 1;
    EXPECT_EQ(antennas, 3);
    EXPECT_EQ(symbol("citymap_antennablink").frames, 30);
    for (const char* pin : {"dealer1_btn", "dealer2_btn", "dealer3_btn", "specDealer_btn", "wanted_btn", "zombieMode_btn",
                            "shootingRange_btn"}) {
        expectPlaces(symbol(pin), {"ic_holder", "txt", "utrop_mc"});
        expectLabels(symbol(pin), {"select"});
    }
    for (const char* dealer : {"dealer1_btn", "dealer2_btn", "dealer3_btn"}) expectPlaces(symbol(dealer), {"level_mc"});
    EXPECT_EQ(symbol("map_pin_level").frames, 3);
    expectLabels(symbol("map_pin_icon"), {"1", "shane", "multi", "special", "wanted", "range"});
    for (const char* hostage : {"btn_opMission1", "btn_opMission2"}) expectPlaces(symbol(hostage), {"time_txt"});
    // Only the lookup matters here; the returned definitions are dropped, as no label or child of
    // these three is asked for.
    for (const char* name : {"heli_mc", "stadium_flashes", "clickArea_mc"}) symbol(name);
    expectPlaces(symbol(shell::GameRoot::kSymbol), {"holder_bg_citymap", "heli_mc", "stadium_flashes", "clickArea_mc",
                                                   "missionInfo", "screen_tutorial"});
    expectLabels(symbol("screen_tutorial"), {"dealer2Presentation", "firstCityMapVisit", "secondCityMapVisit"});
}

TEST(HubArt, TheBoardHasItsPagesAndChildrenLeftOfItsOrigin) {
    const rt::SymbolDef& board = symbol("missionInfo");
    expectLabels(board, {"levelUp", "wanted_board", "opportunity_board", "shootingRange"});
    expectPlaces(board, {"mNumber_txt", "mshort_txt", "mdescription_txt", "xp_txt", "coins_txt", "mEnergyCost_txt",
                         "hardMission_mc", "ic_dealer_level", "ic_warning_distance", "ic_warning_zoom",
                         "ic_warning_stability", "ind1", "ind2", "ind3", "txt", "startMission_btn", "switchLeft_btn",
                         "switchRight_btn", "go_btn", "hat", "face", "rewards_txt"});
    for (const char* icon : {"ic_warning_distance", "ic_warning_zoom", "ic_warning_stability"}) {
        expectLabels(symbol(icon), {"easy", "medium", "hard"});
        expectPlaces(symbol(icon), {"anim_triangle"});
    }
    EXPECT_EQ(symbol("anim_triangle").frames, 2);
    expectLabels(symbol("hardMission_mc"), {"true", "false"});
    EXPECT_EQ(symbol("ic_dealer_level").frames, 3);
    expectPlaces(symbol("startMission_btn"), {"start_txt"});
    expectPlaces(symbol("go_btn"), {"letsgo_txt"});

    rt::HeadlessHost host({}, shell::testing::gameLibrary());
    auto made = host.runtime().instantiate("missionInfo");
    ASSERT_TRUE(made);
    // Pages are numbered from 1. Bounds are taken in the board's own coordinates, so its origin is
    // x = 0 and the slide's position plays no part. Each edge has half a pixel of tolerance: a
    // page reaching from -531 to 0 passes, one whose right edge is at 1 fails.
    for (int page = 1; page <= board.frames; ++page) {
        made->gotoAndStop(page);
        const rt::Rect r = made->bounds(made.get());
        EXPECT_LE(r.x + r.width, 0.5) << "page " << page;
        EXPECT_GE(r.x, -531.5) << "page " << page;
    }
}

}  // namespace
}  // namespace hub::testing
