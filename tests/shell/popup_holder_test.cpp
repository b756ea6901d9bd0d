// The popup holder over the screens: which request shows, what a replaced or closed kind leaves
// running, the ways a popup closes and the kinds that keep the screen covered, requests without a
// holder or for kinds the content does not draw, the chest holder, and the clip data they stand on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "runtime/library/library.h"
#include "shell/services/build_settings.h"

namespace shell::testing {
namespace {

TEST_F(PopupTest, OfTwoRequestsInOneStepTheFirstShowsAndActsOnItsOwnRequest) {
    PopupRoot& root = atSafehouse();
    addProbeKind("settings");
    addProbeKind("noGold");
    root.genericPopup("settings", 5, "first");
    root.genericPopup("noGold", 7, "second");
    EXPECT_EQ(shown(root), "settings");
    EXPECT_EQ(root.popupContent, "noGold");
    EXPECT_EQ(root.genericPopupValue, 7);
    EXPECT_EQ(holder(root).string2, "second");
    // What the shown kind acts on is the request it opened with, now and later.
    host->tick(20);
    EXPECT_EQ(probes["settings"].value, 5);
    EXPECT_EQ(holder(root).scope()->value(), 5);
    EXPECT_EQ(holder(root).scope()->text(), "first");
    EXPECT_EQ(probes["noGold"].opened, 0);
    EXPECT_EQ(holder(root).currentFrame(), 10);
    EXPECT_FALSE(holder(root).isPlaying());

    // A request of the next step replaces the kind, even when the holder has not yet played on
    // from its open step (the timers of a step run before the timelines move).
    holder(root).gotoAndStop(1);
    root.genericPopup("settings", 1);
    host->runtime().scheduler().setTimeout([&] { root.genericPopup("noGold", 2); }, 0);
    host->tick();
    EXPECT_EQ(shown(root), "noGold");
    EXPECT_EQ(holder(root).scope()->value(), 2);
}

TEST_F(PopupTest, ARequestWhileOpenCleansTheReplacedKindUpOnceAndEndsWhatItMade) {
    PopupRoot& root = atSafehouse();
    addProbeKind("settings");
    // A handler that leads on cleans up first, as the kinds do; the holder must not do it again.
    addProbeKind("specialOffer", [](PopupContent& content, PopupScope&) {
        content.cleanUpPopup();
        content.root()->genericPopup("dailyBonus");
    });
    addProbeKind("dailyBonus");
    root.genericPopup("settings", 1);
    host->tick(20);
    EXPECT_TRUE(leftRunning("settings"));  // the probe itself works

    host->tick(1);  // a later step
    root.genericPopup("specialOffer", 2);
    EXPECT_EQ(probes["settings"].cleanUps, 1);
    EXPECT_FALSE(leftRunning("settings"));
    // The offer's own request came in the same step as the offer: it stays shown, cleaned up once.
    EXPECT_EQ(shown(root), "specialOffer");
    EXPECT_EQ(probes["specialOffer"].cleanUps, 1);
    host->tick(5);
    root.genericPopup("dailyBonus");
    EXPECT_EQ(shown(root), "dailyBonus");
    EXPECT_EQ(probes["specialOffer"].cleanUps, 1);
    EXPECT_EQ(probes["settings"].cleanUps, 1);
    EXPECT_EQ(holder(root).currentFrame(), 2);
}

TEST_F(PopupTest, AHandlerMayStillReadItsRequestAfterEndingItsOwnKind) {
    PopupRoot& root = atSafehouse();
    std::vector<int32_t> read;
    // Its timer is the scope's own: the first opening hands over to another kind, the second closes.
    addProbeKind("noBucks", [&read](PopupContent& content, PopupScope& scope) {
        GameRoot* r = content.root();
        PopupHolder* h = content.holder();
        if (scope.value() == 40) {
            scope.owner().setTimeout([r, &scope, &read] {
                r->genericPopup("settings");
                read.push_back(scope.value());
            }, 100);
        } else {
            scope.owner().setTimeout([h, &scope, &read] {
                h->closeThisWindowFunction();
                read.push_back(scope.value());
            }, 100);
        }
    });
    root.genericPopup("noBucks", 40);
    host->tick(10);
    EXPECT_EQ(shown(root), "settings");
    root.genericPopup("noBucks", 41);
    host->tick(15);
    EXPECT_EQ(holder(root).currentFrame(), 1);
    EXPECT_EQ(read, (std::vector<int32_t>{40, 41}));
}

TEST_F(PopupTest, TheKindAlreadyShownOnlyReplaysTheOpening) {
    PopupRoot& root = atSafehouse();
    addProbeKind("settings");
    root.genericPopup("settings", 1);
    host->tick(20);
    root.genericPopup("settings", 2);
    EXPECT_EQ(holder(root).currentFrame(), 2);
    EXPECT_EQ(probes["settings"].opened, 1);
    EXPECT_EQ(probes["settings"].cleanUps, 0);
    EXPECT_TRUE(leftRunning("settings"));
    EXPECT_EQ(holder(root).scope()->value(), 1);
    host->tick(10);
    EXPECT_EQ(holder(root).currentFrame(), 10);
}

TEST_F(PopupTest, TheWaysAPopupEnds) {
    struct Way {
        const char* name;
        std::function<void(GameRoot&)> close;
        int cleanUps;
        std::vector<std::string> sounds;
    };
    rt::Event click;
    const Way ways[] = {
        {"the cover", [this](GameRoot&) { tapCover(); }, 1, {"generalBackButton"}},
        {"a close button", [&](GameRoot& root) { holder(root).closeThisWindow(click); }, 1, {"generalBackButton"}},
        {"a handler's return to frame 1", [this](GameRoot& root) { holder(root).gotoAndStop(1); }, 0, {}},
        {"closeWindow", [&](GameRoot& root) { holder(root).content()->closeWindow(click); }, 0, {"generalButtonTap"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        host.reset();  // the last run's kinds end with their host
        probes.clear();
        PopupRoot& root = atSafehouse();
        addProbeKind("refillEnergy");
        root.genericPopup("refillEnergy");
        host->tick(20);
        way.close(root);
        EXPECT_EQ(probes["refillEnergy"].cleanUps, way.cleanUps);
        EXPECT_EQ(root.sounds, way.sounds);
        EXPECT_EQ(holder(root).currentFrame(), 1);
        EXPECT_FALSE(holder(root).content());
        // However it ended, nothing the kind made runs on.
        EXPECT_FALSE(leftRunning("refillEnergy"));
        // A second close of an idle popup does nothing more.
        holder(root).closeThisWindowFunction();
        EXPECT_EQ(probes["refillEnergy"].cleanUps, way.cleanUps);
        EXPECT_EQ(root.sounds, way.sounds);
    }
}

TEST_F(PopupTest, ACleanUpThatThrowsIsReportedAndTheCloseGoesOn) {
    PopupRoot& root = atSafehouse();
    addProbeKind("rateGame", {}, /*throwingCleanUp=*/true);
    root.genericPopup("rateGame");
    host->tick(20);
    tapCover();
    // Reported as any uncaught error is at this point of the game: the handler's one line.
    EXPECT_EQ(diag.countContaining("Scene: Game | Frame: 2"), 1u);
    EXPECT_EQ(root.sounds, std::vector<std::string>{"generalBackButton"});
    EXPECT_EQ(holder(root).currentFrame(), 1);
    EXPECT_FALSE(leftRunning("rateGame"));
}

TEST_F(PopupTest, TheKindsTheStartupWaitsForKeepTheScreenCovered) {
    struct Case {
        const char* kind;
        bool closesByCover;
    };
    PopupRoot& root = atSafehouse();
    // A press on the cover reaches the cover, never the screen beneath.
    std::vector<std::string> pressed;
    root.addEventListener(rt::events::kMouseDown, "test", [&](rt::Event& e) { pressed.push_back(e.target->name()); });
    // "update" at the safehouse is an ordinary notice; at start-up it is not (start-up tests).
    for (Case c : {Case{"language", false}, Case{"acceptTOFPP", false}, Case{"update", true}, Case{"settings", true}}) {
        SCOPED_TRACE(c.kind);
        holder(root).gotoAndStop(1);
        host->tick();
        pressed.clear();
        root.genericPopup(c.kind);
        host->tick(20);
        tapCover();
        EXPECT_EQ(pressed, std::vector<std::string>{"popup_cover"});
        EXPECT_EQ(holder(root).currentFrame(), c.closesByCover ? 1 : 10);
    }
}

TEST_F(PopupTest, RequestsThatOpenNothing) {
    PopupRoot& root = startPopupRoot();
    host->tick(54);
    ASSERT_FALSE(root.getChildByName("genericPopup1"));
    root.genericPopup("settings", 3, "x");
    EXPECT_EQ(root.popupContent, "settings");
    EXPECT_EQ(root.genericPopupValue, 3);
    // The holder comes onto the screen idle: the request is never shown.
    host->tick(12);
    ASSERT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(holder(root).currentFrame(), 1);
    EXPECT_EQ(holder(root).string2, "");
    host->tick(20);
    EXPECT_EQ(shown(root), "");

    // Ids the content has no frame for (a link can bring any), and the debug menu outside a
    // developer build, store the two fields and open nothing.
    std::vector<std::string> ids = {"noEnergy", "Settings", ""};
    if (!build::kDevMode) ids.push_back("debug");
    for (const std::string& id : ids) {
        root.genericPopup(id, 9, "y");
        EXPECT_EQ(root.popupContent, id);
        EXPECT_EQ(root.genericPopupValue, 9);
        EXPECT_EQ(holder(root).currentFrame(), 1) << id;
        EXPECT_EQ(holder(root).string2, "") << id;
    }
}

TEST_F(PopupTest, BoughtGoldReadsTheProductBoughtFromItsRequest) {
    PopupRoot& root = atSafehouse();
    addProbeKind("bought_gold");
    root.genericPopup("bought_gold", 0, "com.quenmar.hlv.gold550");
    EXPECT_EQ(probes["bought_gold"].text, "com.quenmar.hlv.gold550");
}

TEST_F(PopupTest, TheSafehousesSixRequestsShowTheUpdateNotice) {
    PopupRoot& root = atSafehouse();
    for (const char* kind : {"update", "4thofjuly", "dailyBonus", "specialOffer", "specialOffer2", "rateGame"})
        root.genericPopup(kind);
    EXPECT_EQ(shown(root), "update");
    EXPECT_EQ(root.popupContent, "rateGame");
    host->tick(20);
    EXPECT_EQ(shown(root), "update");
}

TEST_F(PopupTest, ThePopupStaysOpenAcrossScenes) {
    PopupRoot& root = atSafehouse();
    addProbeKind("refillEnergy");
    root.genericPopup("refillEnergy");
    host->tick(20);
    GenericPopupHolder* before = &holder(root);
    root.gotoAndStop("loadMission", "Missions");
    root.gotoAndStop(1, "Results");
    EXPECT_EQ(&holder(root), before);
    EXPECT_EQ(shown(root), "refillEnergy");
    EXPECT_TRUE(leftRunning("refillEnergy"));
}

TEST_F(PopupTest, TheChestPopupOpensOnlyWhereItsHolderStands) {
    PopupRoot& root = atSafehouse();
    auto& chest = dynamic_cast<BonusPopupHolder&>(*root.getChildByName("bonusPopup_mc"));
    root.bonusPopup("bonus_chest_fullwpn");
    EXPECT_EQ(chest.bonusContent, "bonus_chest_fullwpn");
    ASSERT_TRUE(chest.content());
    EXPECT_EQ(chest.content()->currentFrameLabel(), "bonus_chest_fullwpn");
    host->tick(20);
    EXPECT_EQ(chest.currentFrame(), 10);
    // Its cover takes the press and does nothing with it; its close sounds like any popup's.
    tapCover();
    EXPECT_EQ(chest.currentFrame(), 10);
    chest.closeThisWindowFunction();
    EXPECT_EQ(chest.currentFrame(), 1);
    EXPECT_EQ(root.sounds, std::vector<std::string>{"generalBackButton"});
    EXPECT_EQ(root.popupContent, "noEnergy");  // the generic popup's fields are not the chest's

    root.bonusPopup("bonus_chest_gold");
    EXPECT_EQ(chest.currentFrame(), 1);

    // The cutscenes have no chest holder.
    root.gotoAndStop("cutscene_2", "Cutscenes");
    ASSERT_FALSE(root.getChildByName("bonusPopup_mc"));
    root.bonusPopup("bonus_chest_parts");
    root.gotoAndStop(1, "Results");
    auto& again = dynamic_cast<BonusPopupHolder&>(*root.getChildByName("bonusPopup_mc"));
    EXPECT_EQ(again.bonusContent, "");
    EXPECT_EQ(again.currentFrame(), 1);
}

// The clip data the holder's code stands on.
TEST(PopupClipsTest, TheHoldersAndTheKindFrames) {
    auto lib = gameLibrary();
    ASSERT_TRUE(lib);
    const std::vector<std::pair<const char*, int>> kinds = {
        {"energyRecieved", 2}, {"update", 4}, {"noGold", 6}, {"noGoldMessage", 7}, {"noBucks", 8},
        {"iAPfail", 9}, {"iAPCancelled", 11}, {"settings", 12}, {"specialOffer", 13}, {"specialOffer2", 14},
        {"4thofjuly", 15}, {"confirm_declineoffer", 16}, {"confirm_declineoffer2", 17},
        {"confirm_declineoffer_4oj", 18}, {"rateGame", 19}, {"fb_reward", 21}, {"tellAFriendReward", 22},
        {"goldReward", 23}, {"refillEnergy", 24}, {"confirmEnergyBuy", 26}, {"refillPowerUp_breath", 27},
        {"refillPowerUp_spotter", 28}, {"refillPowerUp_power", 29}, {"alreadyFullEnergy", 30},
        {"acceptTOFPP", 32}, {"levelUp", 33}, {"levelUpRewardScreen", 34}, {"bought_package1", 36},
        {"bought_package3", 37}, {"bought_package2", 38}, {"bought_special1", 39}, {"bought_special2", 40},
        {"bought_holidaySpecial_4thoj", 41}, {"bought_package4", 42}, {"bought_gold", 43}, {"dailyBonus", 44},
        {"noEnergyMessage", 45}, {"language", 47}, {"languageChange", 48}, {"debug", 51},
    };
    const rt::SymbolDef* content = lib->find("genericPopupContent");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->className, "genericPopupContent");
    EXPECT_EQ(content->labels.size(), kinds.size());
    for (auto [kind, frame] : kinds) {
        auto it = content->labels.find(kind);
        ASSERT_NE(it, content->labels.end()) << kind;
        EXPECT_EQ(it->second, frame) << kind;
    }
    // Every kind's frame, and the five frames nothing opens, carry the instances the kinds share.
    std::vector<int> drawn = {5, 20, 31, 35, 46};
    for (auto [kind, frame] : kinds) drawn.push_back(frame);
    for (int frame : drawn) {
        std::set<std::string> names;
        for (const rt::Placement& p : content->placements)
            if (p.from <= frame && frame <= p.to) names.insert(p.name);
        for (const char* name : {"txt", "txt0", "txt9", "txt33", "title_txt", "price_txt2", "time_txt", "confirm_btn",
                                 "no_btn", "done_btn", "wpn_holder", "ic_flag", "cover", "processing_cover",
                                 "loading_mc", "popup_cover", "caption"})
            EXPECT_TRUE(names.count(name)) << name << " missing on frame " << frame;
    }

    for (const char* name : {"genericPopupHolder", "bonusPopupHolder"}) {
        SCOPED_TRACE(name);
        const rt::SymbolDef* holder = lib->find(name);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->className, name);
        EXPECT_EQ(holder->frames, 10);
        EXPECT_EQ(std::set<int>(holder->stops.begin(), holder->stops.end()), (std::set<int>{1, 10}));
        // Idle is empty: nothing of the popup shows or takes a press there.
        for (const rt::Placement& p : holder->placements) EXPECT_GE(p.from, 2) << p.name;
    }
    const rt::SymbolDef* chest = lib->find("bonusPopupContent");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->labels, (std::map<std::string, int, std::less<>>{{"bonus_chest_parts", 2}, {"bonus_chest_fullwpn", 3}}));

    // One placement of the holder over every frame from the language step on, so it keeps its
    // state across the scenes.
    const rt::SymbolDef* root = lib->find(GameRoot::kSymbol);
    ASSERT_TRUE(root);
    int holders = 0;
    for (const rt::Placement& p : root->placements) {
        if (p.name != "genericPopup1") continue;
        ++holders;
        EXPECT_EQ(p.symbol, "genericPopupHolder");
        EXPECT_EQ(p.from, 56);
        EXPECT_EQ(p.to, root->frames);
    }
    EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace shell::testing
