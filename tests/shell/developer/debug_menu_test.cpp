// The two builds and the debug menu. A developer build's tree drives the menu on the library the
// app loads there (with assets/clips-developer): the hold editors and their limits, a release
// anywhere, the two resets, the test buttons, an uncaught test error and the clean-up. A player
// build's tree checks that no button, popup, link, save or game value brings the menu up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/shell/bar_fixture.h"
#include "runtime/library/library.h"
#include "runtime/save/fake_file_system.h"
#include "runtime/save/save_file.h"
#include "shell/services/build_settings.h"
#include "shell/records/weapon_handler.h"
#include "shell/save_load.h"
#if HALVANE_DEVELOPER_BUILD
#include "shell/developer/debug_menu.h"
#endif

namespace shell::testing {
namespace {

// The clips the app of this build loads.
std::shared_ptr<const rt::Library> buildLibrary() {
    static std::shared_ptr<const rt::Library> lib = [] {
        auto loaded = rt::Library::loadDirectories(build::clipFolders(HALVANE_SOURCE_DIR "/assets/clips"));
        for (auto& e : loaded.errors) ADD_FAILURE() << e;
        return loaded.library;
    }();
    return lib;
}

class BuildsTest : public BarTest {
protected:
    BuildsTest() {
#if HALVANE_DEVELOPER_BUILD
        registerDebugMenu();
#endif
    }
    ~BuildsTest() override {
#if HALVANE_DEVELOPER_BUILD
        unregisterDebugMenu();
#endif
    }

    // A returning player who has seen the story so far, at the safehouse, on this build's library
    // and on `disk`.
    PopupRoot& atBuildHub(PopupRootOptions options = {}) {
        options.onLoad = [load = std::move(options.onLoad)](GameRoot& r) {
            if (r.cutscenes_mainStory)
                for (rt::Value& c : *r.cutscenes_mainStory) c.asRecord()["alreadyPlayed"] = true;
            if (load) load(r);
        };
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, options] {
            auto root = std::make_shared<PopupRoot>(rec, options);
            root->setNeighbours({sniping, testHub, store, events, story});
            return root;
        });
        host.reset();
        rt::HeadlessOptions hostOptions;
        hostOptions.files = disk;
        host = std::make_unique<rt::HeadlessHost>(hostOptions, buildLibrary());
        auto& root = dynamic_cast<PopupRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [&root] { return root.timelineFrame(); };
        host->tick(67);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }
    void link(const std::string& rest) {
        host->runtime().appEvents().invoke({build::kDeepLinkScheme + rest});
        host->tick(2);
    }

    std::shared_ptr<rt::FakeFileSystem> disk = std::make_shared<rt::FakeFileSystem>();
};

// What a save or the game values say about developer mode is never read: the build decides.
TEST_F(BuildsTest, NeitherASaveNorTheGameValuesTurnDeveloperModeOn) {
    PopupRoot& first = atBuildHub();
    ASSERT_TRUE(first.saveGame());
    rt::SaveFile file(*disk, rt::kHeadlessSaveFolder, SaveLoad::kStoreName, [] { return std::int64_t{0}; });
    std::optional<rt::Record> keys = file.load();
    ASSERT_TRUE(keys);
    (*keys)["devMode"] = true;
    (*keys)["skipTutorialsAndCutscenes"] = true;
    ASSERT_TRUE(file.save(*keys));
    disk->restart();

    PopupRoot& root = atBuildHub({.onLoad = [](GameRoot& r) { r.GameRoot::loadLocal(); }});
    EXPECT_EQ(root.devMode, build::kDevMode);
    EXPECT_EQ(root.skipTutorialsAndCutscenes, build::kSkipTutorialsAndCutscenes);
    root.myGameDataLoaded({rt::WebResult::Kind::Reply, 200, "devMode=true&skipTutorialsAndCutscenes=true", {}});
    EXPECT_EQ(root.devMode, build::kDevMode);
    EXPECT_EQ(root.getChildByName("debug_btn") != nullptr, build::kDevMode);
}

#if !HALVANE_DEVELOPER_BUILD

// A player build has no debug button and no menu, whatever the root's field says and however the
// menu is asked for.
TEST_F(BuildsTest, APlayerBuildHasNoButtonAndRefusesThePopupAndTheLink) {
    EXPECT_FALSE(build::kDevMode);
    for (const char* symbol : {"debug_btn", "debugMenu"}) EXPECT_FALSE(buildLibrary()->find(symbol)) << symbol;
    PopupRoot& root = atBuildHub({.onLoad = [](GameRoot& r) { r.devMode = true; }});
    EXPECT_FALSE(root.getChildByName("debug_btn"));
    root.debug_func();
    EXPECT_EQ(shown(root), "");
    root.genericPopup("debug", 0);
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.popupContent, "debug");  // stored, as every request is, but not opened
    link("popup=debug");
    EXPECT_EQ(shown(root), "");
    link("popup=settings");
    EXPECT_EQ(shown(root), "settings");  // the link itself was heard
}

#else

class DebugMenuTest : public BuildsTest {
protected:
    // At the safehouse with the menu opened by its button.
    PopupRoot& withMenu(PopupRootOptions options = {}) {
        PopupRoot& root = atBuildHub(std::move(options));
        rt::DisplayObject* button = root.getChildByName("debug_btn");
        EXPECT_TRUE(button && button->visible());
        if (button) tapOn(*button);
        host->tick(10);
        EXPECT_EQ(shown(root), "debug");
        return root;
    }
    rt::Clip* panel(GameRoot& root) {
        PopupContent* c = holder(root).content();
        rt::DisplayObject* p = c ? c->getChildByName(debug_menu::kPanelName) : nullptr;
        return p ? p->asClip() : nullptr;
    }
    rt::DisplayObject& control(GameRoot& root, const char* name) {
        rt::Clip* p = panel(root);
        rt::DisplayObject* o = p ? p->getChildByName(name) : nullptr;
        if (!o) throw std::runtime_error(std::string("no control ") + name);
        return *o;
    }
    std::string field(GameRoot& root, const char* name) { return text(*panel(root), name); }
    rt::Point centre(const rt::DisplayObject& o) {
        rt::Rect r = o.bounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void pressOn(GameRoot& root, const char* name) {
        rt::Point p = centre(control(root, name));
        host->runtime().post({rt::PointerInput::Kind::Press, p.x, p.y});
    }
    void releaseAt(double x, double y) { host->runtime().post({rt::PointerInput::Kind::Release, x, y}); }
    int32_t progress(GameRoot& root, size_t slot) { return (*root.dprogressArray)[slot].asInt(); }
};

TEST_F(DebugMenuTest, TheButtonOpensTheMenuWithTheValuesShown) {
    PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) {
        r.money = 4321;
        r.totalProgress = 9;
        r.dprogressArray = rt::List{5, 7, 0, 1, 0, 0};
    }});
    EXPECT_EQ(field(root, "mprogress1_txt"), "5");
    EXPECT_EQ(field(root, "mprogress2_txt"), "7");
    EXPECT_EQ(field(root, "money_txt"), "4321");
    EXPECT_EQ(field(root, "energy_txt"), "10");
    EXPECT_EQ(field(root, "totalProgress_txt"), "9");
    EXPECT_EQ(field(root, "reset_txt"), "");
    // The button leaves with the safehouse, by its buttons' clean-up or by any other way out, and
    // each arrival puts exactly one back.
    root.goCity();
    host->tick();
    EXPECT_FALSE(root.getChildByName("debug_btn"));
    root.gotoAndStop("safehouse");
    root.gotoAndStop("loadMission", "Missions");
    host->tick();
    EXPECT_FALSE(root.getChildByName("debug_btn"));
    root.gotoAndStop("safehouse", "Game");
    root.gotoAndStop("worldMap");
    root.gotoAndStop("safehouse");
    host->tick();
    int buttons = 0;
    for (int i = 0; i < root.numChildren(); ++i) buttons += root.getChildAt(i)->name() == "debug_btn";
    EXPECT_EQ(buttons, 1);
}

// Each hold button, held for a number of frames: one step a frame, and at its limit nothing more.
TEST_F(DebugMenuTest, HeldEditorsStepEachFrameAndStopAtTheirLimits) {
    struct Case {
        const char* button;
        void (*seed)(GameRoot&);
        int frames;
        int32_t (*read)(GameRoot&);
        int32_t expected;
        const char* field;  // the editor's field, showing the value
    } cases[] = {
        {"money_btn_minus", [](GameRoot& r) { r.money = 1250; }, 12, [](GameRoot& r) { return r.money; }, 50, "money_txt"},
        {"money_btn_minus", [](GameRoot& r) { r.money = 1250; }, 13, [](GameRoot& r) { return r.money; }, 0, "money_txt"},
        {"money_btn_minus", [](GameRoot& r) { r.money = 1250; }, 40, [](GameRoot& r) { return r.money; }, 0, "money_txt"},
        {"money_btn_plus", [](GameRoot& r) { r.money = 9'999'950; }, 1, [](GameRoot& r) { return r.money; }, 10'000'050,
         "money_txt"},
        {"money_btn_plus", [](GameRoot& r) { r.money = 9'999'950; }, 30, [](GameRoot& r) { return r.money; }, 10'000'050,
         "money_txt"},
        {"plus_mprogress_btn", [](GameRoot& r) { r.dprogressArray = rt::List{20, 0, 0, 1, 0, 0}; }, 30,
         [](GameRoot& r) { return (*r.dprogressArray)[0].asInt(); }, 23, "mprogress1_txt"},
        {"minus_mprogress_btn", [](GameRoot& r) { r.dprogressArray = rt::List{3, 0, 0, 1, 0, 0}; }, 30,
         [](GameRoot& r) { return (*r.dprogressArray)[0].asInt(); }, 0, "mprogress1_txt"},
        {"plus_mprogress2_btn", [](GameRoot& r) { r.dprogressArray = rt::List{0, 15, 0, 1, 0, 0}; }, 30,
         [](GameRoot& r) { return (*r.dprogressArray)[1].asInt(); }, 18, "mprogress2_txt"},
        {"minus_mprogress2_btn", [](GameRoot& r) { r.dprogressArray = rt::List{0, 2, 0, 1, 0, 0}; }, 30,
         [](GameRoot& r) { return (*r.dprogressArray)[1].asInt(); }, 0, "mprogress2_txt"},
        {"energy_btn_plus", [](GameRoot& r) { r.energy = 7; }, 30, [](GameRoot& r) { return r.energy.asInt(); }, 10,
         "energy_txt"},
        {"energy_btn_minus", [](GameRoot& r) { r.energy = 2; }, 30, [](GameRoot& r) { return r.energy.asInt(); }, 0,
         "energy_txt"},
        {"plus_totalProgress_btn", [](GameRoot& r) { r.totalProgress = 3; }, 50,
         [](GameRoot& r) { return r.totalProgress; }, 53, "totalProgress_txt"},
        {"minus_totalProgress_btn", [](GameRoot& r) { r.totalProgress = 3; }, 30,
         [](GameRoot& r) { return r.totalProgress; }, 0, "totalProgress_txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " for " + std::to_string(c.frames) + " frames");
        PopupRoot& root = withMenu();
        c.seed(root);  // after the start-up, whose time away refills the energy
        pressOn(root, c.button);
        host->tick(c.frames);
        EXPECT_EQ(c.read(root), c.expected);
        EXPECT_EQ(field(root, c.field), std::to_string(c.expected));
        releaseAt(centre(control(root, c.button)).x, centre(control(root, c.button)).y);
        host->tick(20);
        EXPECT_EQ(c.read(root), c.expected);
    }
}

// The wanted counter moves by single taps; below 0 it does not go.
TEST_F(DebugMenuTest, TheWantedCounterMovesByTaps) {
    PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) { r.dprogressArray = rt::List{0, 0, 0, 1, 0, 0}; }});
    tapOn(control(root, "plus_mprogress3_btn"));
    tapOn(control(root, "plus_mprogress3_btn"));
    EXPECT_EQ(progress(root, 3), 3);
    for (int i = 0; i < 4; ++i) tapOn(control(root, "minus_mprogress3_btn"));
    EXPECT_EQ(progress(root, 3), 0);
}

// A release anywhere stops every repeat, and only then does the bar show the new bucks.
TEST_F(DebugMenuTest, AnyReleaseStopsEveryRepeatAndRefreshesTheBar) {
    PopupRoot& root = withMenu();
    root.money = 5000;
    root.energy = 3;
    pressOn(root, "money_btn_plus");
    host->tick(5);
    EXPECT_EQ(root.money, 5500);
    EXPECT_NE(text(bar(root), "money_txt"), "5500");  // the bar waits for the release
    // A second held button runs beside the first until the same release.
    pressOn(root, "energy_btn_plus");
    host->tick(2);
    EXPECT_EQ(root.energy.asInt(), 5);
    host->runtime().post({rt::PointerInput::Kind::Move, 1100, 620});
    releaseAt(1100, 620);  // off the menu, on the cover
    host->tick(10);
    EXPECT_EQ(root.money, 5700);
    EXPECT_EQ(root.energy.asInt(), 5);
    EXPECT_EQ(text(bar(root), "money_txt"), "5700");
    EXPECT_EQ(shown(root), "debug");
}

// Closing the menu ends a repeat that is still held, by its clean-up or by the holder's close.
TEST_F(DebugMenuTest, TheMenusEndStopsItsRepeats) {
    for (bool withCleanUp : {true, false}) {
        SCOPED_TRACE(withCleanUp ? "replaced by another kind" : "holder sent straight to idle");
        PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) { r.money = 100; }});
        pressOn(root, "money_btn_plus");
        host->tick(3);
        EXPECT_EQ(root.money, 400);
        if (withCleanUp) root.genericPopup("settings", 0);
        else holder(root).gotoAndStop(1);
        host->tick(20);
        EXPECT_EQ(root.money, 400);
        EXPECT_EQ(shown(root), withCleanUp ? "settings" : "");
        if (PopupContent* c = holder(root).content()) {
            EXPECT_FALSE(c->getChildByName(debug_menu::kPanelName));
        }
        EXPECT_EQ(rec.count("67:log exit debug: repeats stopped"), withCleanUp ? 1u : 0u);
        rec.lines.clear();
    }
}

TEST_F(DebugMenuTest, TheGameResetStartsANewGameButForWhatItKeeps) {
    PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) {
        r.money = 77;
        r.gold = 3;
        r.xp = 9000;
        r.level = 12;
        r.energy = 2;
        r.dprogressArray = rt::List{20, 9, 4, 7, 1, 2};
        r.dealer_levels = rt::List{3, 2, 1, 1, 1};
        r.totalProgress = 33;
        r.cutscenes_mainStory->at(1).asRecord()["alreadyPlayed"] = true;
        TutorialGuidesRecord guides;
        guides.firstMission = true;
        r.tutorialGuides = guides;
        r.moneyBeforeMission = 50;
        r.termsAndppAccepted = true;
        r.ratingAskLater = false;
        r.ratingAsked1 = true;
        r.friendsTold = 1;
        r.totalShotsFired = 400;
        r.totalAccuracy = 0.5;
        r.spotter_ammo = 1;
        r.breath_ammo = 2;
        r.power_ammo = 4;
        r._consecutiveDaysPlaying = 3;
        for (auto& w : *r.wpnObjectArray) {
            w->owned = true;
            w->stock_lvl = 3;
        }
        r.wpnInArrayEquippedID = 4;
    }});
    tapOn(control(root, "resetGame_btn"));
    EXPECT_EQ(field(root, "reset_txt"), "GAME RESET!");
    EXPECT_EQ(text(bar(root), "money_txt"), "1200");
    EXPECT_EQ(text(bar(root), "gold_txt"), "10");
    EXPECT_EQ(root.xp, 1);
    EXPECT_EQ(root.level, 0);
    EXPECT_EQ(root.energy.asInt(), 10);
    EXPECT_EQ(*root.dprogressArray, (rt::List{0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(root.totalProgress, 0);
    for (const rt::Value& c : *root.cutscenes_mainStory) EXPECT_EQ(c["alreadyPlayed"], rt::Value(false));
    EXPECT_EQ(root.tutorialGuides, TutorialGuidesRecord{});
    EXPECT_EQ(root.moneyBeforeMission, 0);
    EXPECT_TRUE(root.ratingAskLater);
    EXPECT_FALSE(root.ratingAsked1);
    EXPECT_EQ(root.friendsTold, 0);
    EXPECT_EQ(root.totalShotsFired, 0);
    EXPECT_EQ(root.totalAccuracy, 0);
    EXPECT_EQ(root.spotter_ammo, 50);
    EXPECT_EQ(root.breath_ammo, 50);
    // Left as they were: the power bullets, the dealer levels, the streak.
    EXPECT_EQ(root.power_ammo, 4);
    EXPECT_EQ(*root.dealer_levels, (rt::List{3, 2, 1, 1, 1}));
    EXPECT_EQ(root._consecutiveDaysPlaying, 3);
    // Only the first rifle owned and equipped, every part at level 1, and the records the same.
    ASSERT_EQ(root.wpnObjectArray->size(), 11u);
    for (size_t i = 0; i < root.wpnObjectArray->size(); ++i) {
        const Weapon& w = *(*root.wpnObjectArray)[i];
        EXPECT_EQ(w.owned, i == 0) << w.name;
        EXPECT_EQ(w.equipped, i == 0) << w.name;
        EXPECT_EQ(w.stock_lvl, 1) << w.name;
        EXPECT_FALSE(w.visualName.empty()) << w.name;
    }
    EXPECT_EQ((*root.wpnObjectArray)[0]->name, "The Huntsman");
    EXPECT_EQ(root.wpnInArrayEquippedID, 0);
    EXPECT_EQ(root.scopeID, "The Huntsman");
    EXPECT_EQ(root.wpnObjectArray, root.weaponHandlerObject->wpnsArray);

    // It is saved at once, and the next start asks for the terms again.
    host.reset();
    disk->restart();
    rt::ClassRegistry::add(GameRoot::kSymbol, [] { return std::make_shared<GameRoot>(); });
    rt::HeadlessOptions next;
    next.files = disk;
    host = std::make_unique<rt::HeadlessHost>(next, buildLibrary());
    auto& again = dynamic_cast<GameRoot&>(host->start(GameRoot::kSymbol));
    host->tick(70);
    EXPECT_FALSE(again.termsAndppAccepted);
    EXPECT_EQ(again.startupHalt(), StartupHalt::HaltedForTerms);
    EXPECT_EQ(again.money, 1200);
    EXPECT_EQ(again.xp, 1);
}

TEST_F(DebugMenuTest, TheRifleResetTouchesOnlyTheRiflesAndSaves) {
    PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) {
        r.money = 77;
        for (auto& w : *r.wpnObjectArray) {
            w->owned = true;
            w->mag_lvl = 4;
        }
        r.wpnInArrayEquippedID = 2;
    }});
    tapOn(control(root, "resetWeapons_btn"));
    EXPECT_EQ(root.money, 77);
    for (size_t i = 0; i < root.wpnObjectArray->size(); ++i) {
        EXPECT_EQ((*root.wpnObjectArray)[i]->owned, i == 0);
        EXPECT_EQ((*root.wpnObjectArray)[i]->mag_lvl, 1);
    }
    rt::SaveFile file(*disk, rt::kHeadlessSaveFolder, SaveLoad::kStoreName, [] { return std::int64_t{0}; });
    std::optional<rt::Record> saved = file.load();
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["money"], rt::Value(77));
    EXPECT_EQ((*saved)["wpnInArrayEquippedID"], rt::Value(0));
    EXPECT_EQ(field(root, "reset_txt"), "");
}

TEST_F(DebugMenuTest, TheTestButtons) {
    struct Case {
        const char* button;
        const char* shownAfter;  // the kind on screen after the tap
        void (*check)(PopupRoot&);
        int32_t gold;  // and on the player bar
    } cases[] = {
        {"btn_setEnergyTime", "debug", [](PopupRoot& r) { EXPECT_EQ(r.energyCurrentTime, 30); }, 10},
        {"btn_spawnHostage", "debug", [](PopupRoot& r) { EXPECT_TRUE(r.hostageMissionActive); }, 10},
        {"btn_forceCrash", "debug", [](PopupRoot&) {}, 10},
        {"btn_addGold", "debug", [](PopupRoot&) {}, 1010},
        {"btn_simulateDB", "dailyBonus", [](PopupRoot& r) { EXPECT_EQ(r._consecutiveDaysPlaying, 2); }, 10},
        {"btn_updatepopup", "update", [](PopupRoot&) {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PopupRoot& root = withMenu({.onLoad = [](GameRoot& r) {
            r.gold = 10;
            r.totalProgress = 10;
            r._consecutiveDaysPlaying = 1;
        }});
        tapOn(control(root, c.button));
        host->tick();
        EXPECT_EQ(shown(root), c.shownAfter);
        c.check(root);
        EXPECT_EQ(root.gold, c.gold);
        EXPECT_EQ(text(bar(root), "gold_txt"), std::to_string(c.gold));
    }
}

// The test error reaches the uncaught-error handler: the timers made so far are swept, the 1-second
// clock (outside the sweep) runs on, and the menu stays with its repeats.
TEST_F(DebugMenuTest, TheTestErrorReachesTheUncaughtErrorHandler) {
    PopupRoot& root = withMenu();
    int fired = 0;
    host->runtime().scheduler().setTimeout([&fired] { ++fired; }, 500);
    const int32_t clockBefore = static_cast<int32_t>(root.serverTimeStamp);
    tapOn(control(root, "btn_throwException"));
    EXPECT_EQ(diag.countContaining("Scene: Game | Frame: 2"), 1u);
    host->tick(150);
    EXPECT_EQ(fired, 0);
    EXPECT_GE(static_cast<int32_t>(root.serverTimeStamp) - clockBefore, 2);
    EXPECT_EQ(shown(root), "debug");
    const int32_t money = root.money;
    pressOn(root, "money_btn_plus");
    host->tick(2);
    EXPECT_EQ(root.money, money + 200);
}

#endif

}  // namespace
}  // namespace shell::testing
