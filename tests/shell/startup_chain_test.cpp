// The root's timeline: the start-up chain's order and timing for a returning player, its two halts
// and their resumes, the jump targets, the screen stops, and what happens to a failing step or an
// uncaught error before and after the handler is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/time/timer.h"
#include "shell/services/ads_handler.h"

namespace shell::testing {
namespace {

const Trace kChainToSafehouse = {
    "21:exceptionTracking_init",
    "31:log 1, SetupGame",
    "32:log 2, Variables", "32:log 9, Variables", "32:log thisVersionNumber: 1.5.5", "32:log 26, Variables",
    "32:getSaveStatus", "32:log 166, Variables", "32:log 195, Variables", "32:setWantedSceneTables",
    "32:log 521, Variables", "32:log 588, Variables",
    "33:initNativeExtensions",
    "34:createSoundTable", "34:log 229, SoundNative",
    "35:setDeviceDefaults",
    "36:resetClicked",
    "39:setDeepLinkDefaults",
    "40:setInAppDefaults", "40:setiAPProducts", "40:log 299, iAP General COde",
    "41:setBillingKey",
    "43:log 259, GameCenter/GoogleGames",
    "45:createHandlers", "45:log 32, wpn",
    "46:setLanguageDefaults",
    "47:setServerAddresses", "47:log 118, NewloadExternal",
    "48:setLocalLoadDefaults", "48:log 66, LocalLoad",
    "49:setHostageDefaults",
    "50:createClock", "50:log 158, Create Objects",
    "51:log 63, lvlCalc",
    "52:log 106, AwwayCompensation",
    "53:setDailyBonusAndChestDefaults", "53:log 20, Bonus", "53:setSupporterDefaults",
    "54:log 515, GenFunc",
    "56:getDeviceDetails", "56:loadLocal", "56:loadLang", "56:log LOAD LANGUAGE INIT..", "56:log end of loadedLang",
    "56:log LOAD LANGUAGE COMPLETE!", "56:askForFirstLanguage",
    "58:createGameServices", "58:adjustSaveForAddedObjects", "58:adjustDealerAttributes", "58:setiAPProducts",
    "58:loadInAppBilling", "58:promptTOFPP",
    "58:loadTimeStamp", "58:log loadServerTimeStamp", "58:log loadServerTimeStamp waiting...",
    "58:loadGameValues", "58:log loadGameValues fired...",
    "58:checkWeekDay", "58:log checkWeekDay fired..", "58:log checkWeekDay / currentDay: 4",
    "58:log checkWeekDay / _lastDayPlaying: 100", "58:log checkWeekDay / dayDiff: -96", "58:log loadWeekDayServer",
    "58:log loadWeekDayServer waiting...",
    "58:startTimers", "58:checkUUID", "58:setup_firebase", "58:updateCheck", "58:log updateCheck fired!",
    "58:log thisVersion: 1005005", "58:log minVersion:  1005001", "58:iapCampaignCheck",
    "58:firebase_crashEvent",
    // No server hosts in a test build: both requests fail in the next tick, and the device clock
    // stands in for the time (the probe's save holds no saved time, so all of it is time away).
    "58:log ERROR LOADING TIMESTAMP FROM SERVER", "58:log TimeAway: 1767225601", "58:iapCampaignCheck",
    "58:log ERROR LOADING WEEKDAY FROM SERVER",
    "66:gameEntry",
    "67:safehouse",
};

Trace from(const Trace& all, const std::string& first) {
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == first) return Trace(all.begin() + static_cast<long>(i), all.end());
    return {};
}

bool letterboxHidden(GameRoot& root) {
    for (const char* bar : {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"}) {
        rt::DisplayObject* o = root.getChildByName(bar);
        if (!o || o->visible()) return false;
    }
    return true;
}

using StartupChainTest = GameRootTest;

TEST_F(StartupChainTest, ReturningPlayerReachesTheSafehouseOnTimeWithEveryStepOnceInOrder) {
    ProbeRoot& root = start();
    struct Due {
        int ticks, frame;
        const char* scene;
    };
    int ticked = 0;
    for (Due due : {Due{57, 58, "Start"}, Due{65, 66, "Game"}, Due{66, 67, "Game"}, Due{566, 67, "Game"}}) {
        host->tick(due.ticks - ticked);
        ticked = due.ticks;
        EXPECT_EQ(root.timelineFrame(), due.frame) << "after " << due.ticks << " ticks";
        EXPECT_EQ(root.currentScene().name, due.scene);
    }
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_FALSE(root.isPlaying());
    EXPECT_EQ(rec.lines, kChainToSafehouse);
    // What the built steps left behind: the hub, the ads handler, the leaderboard, the handlers.
    EXPECT_TRUE(root.performanceHub && root.adsHandler);
    EXPECT_EQ(root.leaderBoardsIDObjectArray->size(), 1u);
    EXPECT_EQ(root.unsentCrash, false);
    EXPECT_EQ(root.lastScene, "not set");
    EXPECT_TRUE(root.scoreIsStackable);
    EXPECT_TRUE(host->stage().touchPointMode());
    EXPECT_TRUE(host->runtime().appEvents().hasListener(rt::AppEvents::Kind::UncaughtError));
    EXPECT_TRUE(host->runtime().appEvents().hasListener(rt::AppEvents::Kind::Invoke));
    EXPECT_FALSE(letterboxHidden(root));
}

TEST_F(StartupChainTest, TallScreenHidesTheLetterboxFromStep56On) {
    ProbeRoot& root = start({.tallScreen = true});
    host->tick(55);
    EXPECT_TRUE(letterboxHidden(root));
    host->tick(11);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_TRUE(letterboxHidden(root));
}

TEST_F(StartupChainTest, LanguageHaltStopsOnlyTheTimelineAndContRunsStep57And58Once) {
    ProbeRoot& root = start({.tallScreen = true, .haltForLanguage = true});
    host->tick(55);
    int beats = 0;
    host->runtime().scheduler().setInterval([&] { ++beats; }, 100);
    host->tick(300);
    EXPECT_EQ(root.timelineFrame(), 56);
    EXPECT_EQ(beats, 60);                   // timers go on during the halt
    EXPECT_TRUE(letterboxHidden(root));     // the rest of step 56 ran at once
    EXPECT_EQ(rec.lines.back(), "56:askForFirstLanguage");

    // The popup's DONE: step 57 runs before the jump returns, 58 on the next tick.
    for (auto* o : {"blackSquare_left", "blackSquare_right", "blackSquare_top", "blackSquare_bottom"})
        root.getChildByName(o)->setVisible(true);
    root.gotoAndPlay("cont");
    EXPECT_TRUE(letterboxHidden(root));
    host->tick(10);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    // The time away counts the seconds the halt lasted too; the rest is the same chain.
    auto withoutTimeAway = [](Trace t) {
        std::erase_if(t, [](const std::string& l) { return l.rfind("58:log TimeAway: ", 0) == 0; });
        return t;
    };
    EXPECT_EQ(withoutTimeAway(from(rec.lines, "58:createGameServices")),
              withoutTimeAway(from(kChainToSafehouse, "58:createGameServices")));
    EXPECT_EQ(rec.count("58:log TimeAway: 1767225607"), 1u);
}

TEST_F(StartupChainTest, TermsHaltRunsTheRestOfStep58AndSetupCompletePlaysOn) {
    ProbeRoot& root = start({.haltForTerms = true});
    host->tick(400);
    EXPECT_EQ(root.timelineFrame(), 58);
    EXPECT_EQ(rec.count("58:firebase_crashEvent"), 1u);
    EXPECT_TRUE(host->runtime().appEvents().hasListener(rt::AppEvents::Kind::Activate));

    root.gotoAndPlay("setupComplete");
    EXPECT_EQ(root.timelineFrame(), 59);
    host->tick(8);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(rec.count("58:promptTOFPP"), 1u);
    EXPECT_EQ(rec.lines, kChainToSafehouse);
}

// The targets of every jump into the root's timeline, as the game makes them.
TEST(RootTimelineTest, EveryJumpTargetResolves) {
    auto lib = gameLibrary();
    ASSERT_TRUE(lib);
    const rt::SymbolDef* def = lib->find(GameRoot::kSymbol);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->className, "GameRoot");
    auto clip = std::make_shared<rt::Clip>();  // no class: the data alone
    clip->bindSymbol(lib, *def);
    struct Jump {
        const char* target;  // a label, or "" for frame 1 of the scene
        const char* scene;
        int frame;
        const char* sceneShown;
    };
    const Jump jumps[] = {
        {"cont", "", 57, "Start"},
        {"setupComplete", "", 59, "Start"},
        {"", "Game", 66, "Game"},
        {"safehouse", "", 67, "Game"},
        {"worldMap", "", 68, "Game"},
        {"weapons", "", 69, "Game"},
        {"loadMission", "Missions", 71, "Missions"},
        {"", "SpecMissions", 72, "SpecMissions"},
        {"infiltration_mission", "SpecMissions", 73, "SpecMissions"},
        {"", "Results", 74, "Results"},
        {"", "Cutscenes", 77, "Cutscenes"},
        {"cutscene_intro", "Cutscenes", 78, "Cutscenes"},
        {"cutscene_2", "Cutscenes", 79, "Cutscenes"},
        {"cutscene_3", "Cutscenes", 80, "Cutscenes"},
    };
    for (const Jump& j : jumps) {
        if (*j.target) clip->gotoAndStop(j.target, j.scene);
        else clip->gotoAndStop(1, j.scene);
        EXPECT_EQ(clip->timelineFrame(), j.frame) << j.target << " " << j.scene;
        EXPECT_EQ(clip->currentScene().name, j.sceneShown) << j.target << " " << j.scene;
    }
    // A skipped cutscene first goes to frame 1 of the scene it is in.
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->timelineFrame(), 77);
    // The screens the root stops on, and the last frame, which never plays back into the start-up.
    std::vector<int> stops(def->stops.begin(), def->stops.end());
    std::sort(stops.begin(), stops.end());
    EXPECT_EQ(stops, (std::vector<int>{67, 68, 69, 71, 72, 74, 80}));
}

// Shows a frame counted over the whole timeline (a plain frame number counts within the scene shown).
void showTimelineFrame(rt::Clip& clip, int frame) {
    for (const rt::SceneDef& s : clip.symbol()->scenes)
        if (frame >= s.first && frame < s.first + s.count) clip.gotoAndStop(frame - s.first + 1, s.name);
}

// Where the placed clips stand: a screen's code may only address them on their frames.
TEST(RootTimelineTest, PlacedClipsStandOnTheirFrames) {
    auto lib = gameLibrary();
    ASSERT_TRUE(lib);
    auto clip = std::make_shared<rt::Clip>();
    clip->bindSymbol(lib, *lib->find(GameRoot::kSymbol));
    struct Where {
        const char* name;
        std::vector<int> on, off;
    };
    const Where where[] = {
        {"blackSquare_left", {1, 40, 80}, {}},
        {"blackSquare_bottom", {1, 59, 80}, {}},
        {"genericPopup1", {56, 58, 67, 71, 74, 80}, {55}},
        {"player_bar", {67, 68, 69, 74}, {65, 66, 71, 78}},
        {"screens_weapons", {69}, {66, 68, 70}},
        {"btn_citymap", {67}, {66, 68}},
        {"settings_btn", {67, 68}, {69}},
        {"missionInfo", {68}, {67, 69}},
        {"fire_btn", {71}, {70, 72}},
        {"goHome_btn", {74}, {73, 75}},
        {"cutscene", {78, 79, 80}, {77}},
        {"btn_skip", {74, 78, 80}, {77}},
    };
    for (const Where& w : where) {
        for (int f : w.on) {
            showTimelineFrame(*clip, f);
            EXPECT_TRUE(clip->getChildByName(w.name)) << w.name << " missing on frame " << f;
        }
        for (int f : w.off) {
            showTimelineFrame(*clip, f);
            EXPECT_FALSE(clip->getChildByName(w.name)) << w.name << " present on frame " << f;
        }
    }
}

TEST_F(StartupChainTest, ScreensStopAndCallTheirNeighbourAndTheLastFrameNeverWraps) {
    ProbeRoot& root = start();
    host->tick(66);
    struct Screen {
        const char* label;
        const char* scene;
        const char* hook;
    };
    for (Screen s : {Screen{"worldMap", "", "worldMap"}, Screen{"weapons", "", "weapons"},
                     Screen{"loadMission", "Missions", "loadMission"}, Screen{"infiltration_mission", "SpecMissions", ""},
                     Screen{"cutscene_3", "Cutscenes", "initiateCutscene"}}) {
        rec.lines.clear();
        root.gotoAndPlay(s.label, s.scene);
        int at = root.timelineFrame();
        host->tick(20);
        if (*s.hook) {
            EXPECT_EQ(rec.lines, Trace{std::to_string(at) + ":" + s.hook}) << s.label;
            EXPECT_EQ(root.timelineFrame(), at) << s.label;
        }
    }
    // Frame 1 of "SpecMissions" and of "Results" stop too (the infiltration frame plays into the results).
    for (const char* scene : {"SpecMissions", "Results"}) {
        root.gotoAndPlay(1, scene);
        host->tick(5);
        EXPECT_EQ(root.currentFrame(), 1) << scene;
    }
    EXPECT_EQ(rec.count("72:titleCard") + rec.count("74:resultsScreen"), 2u);
}

TEST_F(StartupChainTest, OnlyTheLastJumpOfTheRootsOwnScriptRunsItsTarget) {
    // A fresh game's entry step asks for the first mission and then for the intro: the intro wins.
    hub->onGameEntry = [](GameRoot& root) {
        root.gotoAndStop("loadMission", "Missions");
        root.gotoAndStop("cutscene_intro", "Cutscenes");
    };
    ProbeRoot& root = start();
    host->tick(66);
    EXPECT_EQ(root.currentLabel(), "cutscene_intro");
    EXPECT_EQ(rec.count("78:initiateCutscene"), 1u);
    EXPECT_EQ(rec.count("71:loadMission"), 0u);
}

TEST_F(StartupChainTest, AStepThatThrowsBeforeTheHandlerIsLoggedOnceAndTheChainGoesOn) {
    ProbeRoot& root = start({.throwIn = "setInAppDefaults"});
    host->tick(70);
    EXPECT_EQ(diag.countContaining("setInAppDefaults failed"), 1u);
    EXPECT_EQ(rec.count("40:log 299, iAP General COde"), 0u);  // step 40 stopped there
    EXPECT_EQ(rec.count("41:setBillingKey"), 1u);
    EXPECT_EQ(rec.count("58:firebase_crashEvent"), 1u);
    EXPECT_EQ(root.currentLabel(), "safehouse");
}

TEST_F(StartupChainTest, AnUncaughtErrorAtTheSafehouseSweepsTheTimersAndTellsWhereTheGameWas) {
    ProbeRoot& root = start();
    host->tick(70);
    rt::Scheduler& scheduler = host->runtime().scheduler();
    int intervalBeats = 0, clockBeats = 0;
    scheduler.setInterval([&] { ++intervalBeats; }, 100);
    rt::Timer clock(scheduler, 1000);
    clock.setListener([&] { ++clockBeats; });
    clock.start();
    scheduler.setTimeout([&] { root.throwException(); }, 550);
    host->tick(50);  // 1000 ms
    EXPECT_EQ(diag.countContaining("Scene: "), 1u);
    EXPECT_EQ(diag.countContaining("Scene: Game | Frame: 2 | errorTag: ERROR LOADING WEEKDAY FROM SERVER"), 1u);
    EXPECT_EQ(intervalBeats, 5);  // swept at 550 ms
    host->tick(100);
    EXPECT_EQ(intervalBeats, 5);
    EXPECT_EQ(clockBeats, 3);
    EXPECT_EQ(root.currentLabel(), "safehouse");
}

}  // namespace
}  // namespace shell::testing
