// The hub's guides on the real safehouse, city map and rifle shop: the second dealer's introduction,
// the city-map guide (its press leaving through the root's way to the map once, the first dealer's
// button ending it, a guide left early staying due) and the rifle-shop guide's steps, each on the
// standard and the wide phone, and no wait of a guide outliving its step or its frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "runtime/stage/event.h"
#include "story/city_map_guide.h"
#include "story/dealer_introduction.h"
#include "story/hub_guides.h"
#include "story/rifle_shop_guide.h"
#include "tests/story/hub_guide_fixture.h"

namespace story::testing {
namespace {

using Flags = shell::TutorialGuidesRecord;

// --- The second dealer's introduction ---------------------------------------------------------

TEST_F(HubGuideTest, TheSecondDealerIntroducesHimselfOverHisBoardInTwoLinesAndStopsOnTheEmptyLastFrame) {
    GuideRoot& r = atSafehouse();
    r.totalProgress = 13;  // his button shows on this visit for the first time
    r.goCity();
    tapOn(at({"dealer2_btn"}));
    EXPECT_EQ(holder().currentFrameLabel(), "dealer2Presentation");
    EXPECT_EQ(r.dealerID, 1) << "the same press opened his board beneath";
    // The later checks only read text and frame numbers, so this cast is what proves that the
    // holder shows the dealer's own guide class and not a plain clip.
    ASSERT_NE(dynamic_cast<DealerIntroduction*>(&guide()), nullptr);
    EXPECT_EQ(text("txt2"), "");
    // The frame figures here and below imply 20 ms a frame, counted from frame 1: 580 ms is 29
    // steps, which gives frame 30.
    ms(580);  // 0.58 s: frame 30
    EXPECT_EQ(guide().currentFrame(), DealerIntroduction::kFirstLine);
    EXPECT_EQ(text("txt1"), line("l99"));
    EXPECT_EQ(text("txt2"), line("l100"));
    // ms() moves on from the present moment, so the time already spent is taken off. In total 5160
    // ms is 258 steps, which gives frame 259.
    ms(5160 - 580);  // 5.16 s: frame 259
    EXPECT_EQ(text("txt1"), line("l99"));
    EXPECT_EQ(text("txt2"), line("l101"));
    // 3000 ms is 150 steps, more than the 110 left between frame 259 and the clip's 369th and
    // last. The guide must therefore stop by itself there and not loop.
    ms(3000);
    EXPECT_EQ(guide().currentFrame(), DealerIntroduction::kLast);
    EXPECT_FALSE(guide().isPlaying());
    EXPECT_EQ(holder().currentFrameLabel(), "dealer2Presentation") << "the holder stays on the ended guide";
    EXPECT_EQ(guide().numChildren(), 0) << "its last frame shows nothing";
}

// --- The city-map guide ------------------------------------------------------------------------

TEST_F(HubGuideTest, TheCityMapGuideTalksThenWaitsOnTheCityMapButtonWhosePressLeavesThroughTheWayToTheMapOnce) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide phone" : "standard phone");
        GuideRoot& r = atSafehouse(wide);
        auto& g = dynamic_cast<CityMapGuide&>(show("firstCityMapVisit", &Flags::firstCityMapVisit));
        playTo(CityMapGuide::kFirstLine);
        EXPECT_EQ(text("txt1"), line("l91"));
        EXPECT_EQ(text("txt2"), line("l92"));
        EXPECT_TRUE(shell::widgets::clipIn(&g, "anim_holder")->isPlaying());
        playTo(CityMapGuide::kSecondLine);
        EXPECT_EQ(text("txt2"), line("l93"));
        // The two phones part ways from kWideCity on, so playTo stops one frame short of it. The
        // 60 ticks that follow run past both possible stops, and a guide that failed to stop would
        // be found on a later frame.
        playTo(CityMapGuide::kWideCity - 1);
        host->tick(60);
        const int waitsAt = wide ? CityMapGuide::kWideWaitCity : CityMapGuide::kWaitCity;
        EXPECT_EQ(g.currentFrame(), waitsAt);
        EXPECT_FALSE(g.isPlaying());
        EXPECT_EQ(text("txt2"), line("l94"));
        EXPECT_EQ(g.cityMapWait().button(), at({"btn_citymap"}));
        // The guide's waits are taken up in turn: the dealer's button belongs to the map, which is
        // not on the screen yet.
        EXPECT_FALSE(g.dealerWait().waiting());

        rt::DisplayObject* button = at({"btn_citymap"});
        ASSERT_NE(button, nullptr);
        // The press below changes the screen, which takes this button off it. The shared pointer
        // keeps the object alive so that its listeners can be examined and the release can still
        // be sent to it.
        const std::shared_ptr<rt::DisplayObject> kept = button->shared_from_this();
        // Only the press is sent here. Using tapOn would hide which half of the tap moved the
        // guide on, and the release must come after the checks on the listeners.
        press(*kept);
        EXPECT_EQ(r.currentLabel(), "worldMap") << "on the press, not the click";
        EXPECT_EQ(soundCount("generalButtonTap"), 1u) << "the way to the map: its tap";
        EXPECT_FALSE(kept->hasEventListener(rt::events::kClick)) << "and the safehouse's clean-up";
        EXPECT_FALSE(kept->hasEventListener(rt::events::kMouseDown));
        EXPECT_FALSE(g.cityMapWait().waiting());
        EXPECT_EQ(g.currentLabel(), "city");
        EXPECT_EQ(text("txt2"), line("l95"));
        // The release completes what would be a click on the old button. The label and the sound
        // count must stay as they were, or the way to the map has run twice.
        release(*kept);
        EXPECT_EQ(r.currentLabel(), "worldMap");
        EXPECT_EQ(soundCount("generalButtonTap"), 1u) << "one way out: the button's own click never came";
        // The same guide object went on across the screens.
        EXPECT_EQ(&guide(), &g);
    }
}

TEST_F(HubGuideTest, TheFirstDealersButtonOpensHisBoardAndEndsTheCityMapGuideLeavingNoWait) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide phone" : "standard phone");
        GuideRoot& r = atSafehouse(wide);
        auto& g = dynamic_cast<CityMapGuide&>(show("firstCityMapVisit", &Flags::firstCityMapVisit));
        // One tick count serves both phones, because a guide that has stopped at its wait stays
        // there. The guide must be waiting by now, or the press would open the map without moving
        // the guide to "city".
        host->tick(CityMapGuide::kWideWaitCity);
        press(*at({"btn_citymap"}));
        // "city" is on frame 427 and "part2" on 441, so 20 ticks are more than the whole stretch.
        // The guide has to hold at kCityStop and must not run on into "part2".
        host->tick(20);
        EXPECT_EQ(g.currentFrame(), CityMapGuide::kCityStop);
        EXPECT_FALSE(g.isPlaying());
        EXPECT_EQ(g.dealerWait().button(), at({"dealer1_btn"}));
        // Reaching the last wait is not enough to finish the guide. The flag stays unset until the
        // dealer's button is pressed, which is why a guide left here is still due.
        EXPECT_FALSE(flag(&Flags::firstCityMapVisit));

        tapOn(at({"dealer1_btn"}));
        EXPECT_TRUE(flag(&Flags::firstCityMapVisit)) << "set by the press";
        EXPECT_FALSE(g.dealerWait().waiting());
        EXPECT_EQ(g.currentLabel(), "part2");
        EXPECT_TRUE(g.isPlaying());
        playTo(CityMapGuide::kWideFade);
        // This shows only that the board has moved away from x 1667, not that it has reached its
        // open place.
        EXPECT_NE(at({"missionInfo"})->x(), 1667) << "the same press opened the dealer's board beneath";
        rt::Clip* fade = shell::widgets::clipIn(&g, "tut_fade");
        ASSERT_NE(fade, nullptr);
        // The fade clip carries a single label, on frame 46 of its 56. On the wide phone the clip
        // must have been sent there, while on the standard phone it has no label to report.
        EXPECT_EQ(fade->currentLabel(), wide ? "iPhoneX" : "");
        host->tick(40);
        EXPECT_EQ(g.currentFrame(), CityMapGuide::kLast);
        EXPECT_FALSE(g.isPlaying());
        EXPECT_EQ(holder().currentFrameLabel(), "firstCityMapVisit");
        EXPECT_EQ(g.numChildren(), 0) << "its last frame shows nothing";
        EXPECT_FALSE(g.hasEventListener(rt::events::kEnterFrame)) << "no guide listener is left";
        // Further presses on the map's buttons only do their own work.
        (*r.tutorialGuides).firstCityMapVisit = std::nullopt;
        // With the flag cleared again, a dealer wait that had outlived the guide would give itself
        // away by setting it on this tap.
        tapOn(at({"dealer1_btn"}));
        EXPECT_FALSE(flag(&Flags::firstCityMapVisit));
    }
}

TEST_F(HubGuideTest, ACityMapGuideLeftBeforeTheDealersButtonStaysDueAndShowsFromItsStartAtTheNextEntry) {
    GuideRoot& r = atSafehouse();
    show("firstCityMapVisit", &Flags::firstCityMapVisit);
    host->tick(CityMapGuide::kWaitCity);
    press(*at({"btn_citymap"}));
    // A weak pointer lets the guide be destroyed with its holder. If something else still keeps it
    // alive, the block below checks that it has at least let go of its wait and its frame
    // listener.
    std::weak_ptr<rt::DisplayObject> left = guide().shared_from_this();
    // The game leaves the hub (the app closes, a link): the guide goes with the holder.
    r.gotoAndStop("loadMission", "Missions");
    host->tick();
    EXPECT_EQ(r.getChildByName("screen_tutorial"), nullptr);
    if (auto g = left.lock()) {
        EXPECT_FALSE(dynamic_cast<CityMapGuide&>(*g).dealerWait().waiting()) << "its waits ended with its frame";
        EXPECT_FALSE(g->hasEventListener(rt::events::kEnterFrame));
    }
    EXPECT_FALSE(flag(&Flags::firstCityMapVisit));
    // The next entry into the hub shows it again (the hub's dispatch may have shown it already), a
    // new guide from its start.
    r.gotoAndPlay(1, "Game");
    host->tick(2);
    EXPECT_EQ(r.currentLabel(), "safehouse");
    show("firstCityMapVisit");
    // A guide shown by the hub's dispatch may already have played during the two ticks above, so a
    // start on frame 1 can read as frame 3 here.
    EXPECT_LE(guide().currentFrame(), 3);
    // If the old guide is gone, lock() gives null, which also differs from the new guide. A new
    // guide placed at the old one's address therefore cannot fail this check.
    EXPECT_NE(left.lock().get(), &guide());
}

TEST_F(HubGuideTest, ACityMapGuideWaitingForAButtonNotShownTakesItsStepWhenTheButtonComesBack) {
    GuideRoot& r = atSafehouse();
    auto& g = dynamic_cast<CityMapGuide&>(show("firstCityMapVisit", &Flags::firstCityMapVisit));
    tapOn(at({"btn_citymap"}));  // the player goes to the map on his own while the dealer talks
    EXPECT_EQ(r.currentLabel(), "worldMap");
    host->tick(CityMapGuide::kWaitCity);
    EXPECT_EQ(g.currentFrame(), CityMapGuide::kWaitCity);
    // waiting() and button() are separate states: a wait can be in force while it holds no button.
    // Code that uses button() must allow for null even when waiting() is true.
    EXPECT_TRUE(g.cityMapWait().waiting());
    EXPECT_EQ(g.cityMapWait().button(), nullptr) << "no button on the map: it waits";
    tapOn(at({"btn_safehouse"}));
    EXPECT_EQ(r.currentLabel(), "safehouse");
    // The wait gets one tick to find the button. The safehouse was entered again, so it must pick
    // up the new object and not hold on to the one it would have found on the first visit.
    host->tick();
    EXPECT_EQ(g.cityMapWait().button(), at({"btn_citymap"})) << "the safehouse's new button";
    // The earlier taps may have left sounds in the record. Clearing it makes the count below that
    // of this one press.
    r.sounds.clear();
    press(*at({"btn_citymap"}));
    EXPECT_EQ(r.currentLabel(), "worldMap");
    EXPECT_EQ(g.currentLabel(), "city");
    EXPECT_EQ(soundCount("generalButtonTap"), 1u);
}

// --- The rifle-shop guide ----------------------------------------------------------------------

class RifleShopGuideTest : public HubGuideTest {
protected:
    // Gives the guide stopped at its rifle-shop step, on either phone. The reference is good only
    // while the holder shows this guide: once a step closes it, the object may be destroyed.
    RifleShopGuide& shopGuide(bool wide = false) {
        atSafehouse(wide);
        // No flag is passed, unlike for the city-map guide. The hub's dispatch marks
        // secondCityMapVisit as it opens this guide, so no press in it has to set the flag.
        auto& g = dynamic_cast<RifleShopGuide&>(show("secondCityMapVisit"));
        host->tick(RifleShopGuide::kWideShopStop);
        return g;
    }
    // Call this only while the shop is on the screen: the result of the cast is dereferenced
    // unchecked, and at any other time there is no such child to cast.
    hub::screen_weapons& shop() { return *dynamic_cast<hub::screen_weapons*>(at({"screens_weapons"})); }
    rt::DisplayObject* part(const char* name) { return at({"screens_weapons", "holder_menu", name}); }
    // From the safehouse to the upgrades view, the guide on "part3".
    RifleShopGuide& atParts(bool wide = false) {
        // Two taps take two steps: the rifle-shop button leads to "part2" and the upgrades button
        // to "part3". Both are real presses, so the shop's own view changes along with the guide.
        RifleShopGuide& g = shopGuide(wide);
        tapOn(at({"btn_weapon"}));
        tapOn(at({"screens_weapons", "upgrades_btn"}));
        EXPECT_EQ(g.currentLabel(), "part3");
        return g;
    }
    // The hand is looked up inside the guide on each call, so the value belongs to the frame the
    // guide is on at that moment.
    double handX() { return at({"screen_tutorial", "guide", "hand_mc"})->x(); }
};

TEST_F(RifleShopGuideTest, TheGuideLeadsFromTheRifleShopButtonThroughTheUpgradesAndAPartToTheBuyButton) {
    GuideRoot& r = atSafehouse();
    auto& g = dynamic_cast<RifleShopGuide&>(show("secondCityMapVisit"));
    playTo(RifleShopGuide::kFirstLine);
    EXPECT_EQ(text("txt1"), line("l91"));
    EXPECT_EQ(text("txt2"), line("l96"));
    playTo(RifleShopGuide::kWaitShop);
    EXPECT_EQ(shell::widgets::clipIn(&g, "anim_holder")->currentLabel(), "point2");
    // The wait is already in force at kWaitShop, while the guide is still playing towards
    // kShopStop. A player who presses early is therefore not ignored.
    EXPECT_EQ(g.shopWait().button(), at({"btn_weapon"}));
    host->tick(30);
    EXPECT_EQ(g.currentFrame(), RifleShopGuide::kShopStop);
    EXPECT_FALSE(g.isPlaying());
    EXPECT_EQ(text("txt2"), line("l97"));

    tapOn(at({"btn_weapon"}));
    EXPECT_EQ(r.currentLabel(), "weapons") << "the safehouse's own handler opened the shop";
    EXPECT_EQ(g.currentLabel(), "part2");
    EXPECT_FALSE(g.shopWait().waiting());
    EXPECT_EQ(g.upgradesWait().button(), at({"screens_weapons", "upgrades_btn"}));

    tapOn(at({"screens_weapons", "upgrades_btn"}));
    EXPECT_EQ(shop().currentLabel(), "upgrades");
    EXPECT_EQ(g.currentLabel(), "part3");
    EXPECT_EQ(text("txt2"), line("l98"));
    EXPECT_EQ(shell::widgets::clipIn(&g, "anim_holder")->currentLabel(), "point3");
    EXPECT_FALSE(g.upgradesWait().waiting());
    EXPECT_EQ(g.backWait().button(), at({"screens_weapons", "back_btn"}));
    const char* parts[] = {"stock_btn", "frame_btn", "scope_btn", "mag_btn"};
    // The index of partWait follows the order of this array: 0 is the stock, 1 the frame, 2 the
    // scope and 3 the magazine button. Each part has its own wait, and any of them may take the
    // step.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g.partWait(i).button(), part(parts[i])) << parts[i];

    tapOn(part("scope_btn"));
    EXPECT_TRUE(at({"screens_weapons", "purchase_btn"})->visible()) << "the shop chose the part";
    EXPECT_EQ(g.currentLabel(), "part4");
    // One chosen part ends all four waits, so choosing another part later cannot take the step
    // again. The back button's wait is carried over from "part3" into "part4".
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(g.partWait(i).waiting()) << parts[i];
    EXPECT_TRUE(g.backWait().waiting());
    EXPECT_EQ(g.buyWait().button(), at({"screens_weapons", "purchase_btn"}));

    // Taken before the purchase because that tap closes the guide. After it, g may refer to a
    // destroyed object, so the waits are read only through this pointer, and only if it still
    // locks.
    std::weak_ptr<rt::DisplayObject> ended = g.shared_from_this();
    tapOn(at({"screens_weapons", "purchase_btn"}));
    EXPECT_TRUE(shop().box()->isOpen()) << "the purchase goes on as usual";
    // Frame 1 is the holder's empty frame: its labelled guides begin on frame 2. Closing a guide
    // thus means sending the holder back to 1.
    EXPECT_EQ(holder().currentFrame(), 1) << "the guide is closed";
    EXPECT_EQ(holder().numChildren(), 0);
    if (auto gone = ended.lock()) {
        auto& was = dynamic_cast<RifleShopGuide&>(*gone);
        for (const GuideButton* w : {&was.shopWait(), &was.upgradesWait(), &was.backWait(), &was.buyWait()})
            EXPECT_FALSE(w->waiting());
    }
}

TEST_F(RifleShopGuideTest, TheBackButtonAtThePartsOrTheBuyButtonClosesTheGuideAndGoesBackAsUsual) {
    for (bool partChosen : {false, true}) {
        SCOPED_TRACE(partChosen ? "part4" : "part3");
        // Each round sets up the safehouse and the guide afresh, so the guide closed in the first
        // round has no effect on the second.
        RifleShopGuide& g = atParts();
        if (partChosen) tapOn(part("stock_btn"));
        EXPECT_EQ(g.currentLabel(), partChosen ? "part4" : "part3");
        tapOn(at({"screens_weapons", "back_btn"}));
        EXPECT_EQ(shop().currentFrame(), 1) << "the desk again";
        EXPECT_EQ(holder().currentFrame(), 1);
        // From now on the shop's buttons do only their own work.
        tapOn(at({"screens_weapons", "upgrades_btn"}));
        EXPECT_EQ(shop().currentLabel(), "upgrades");
        EXPECT_EQ(holder().currentFrame(), 1);
    }
}

TEST_F(RifleShopGuideTest, BuyingThePartWithGoldDoesNotMoveTheGuideOn) {
    RifleShopGuide& g = atParts();
    tapOn(part("frame_btn"));
    tapOn(at({"screens_weapons", "purchaseWgold_btn"}));
    EXPECT_TRUE(shop().box()->isOpen());
    // The guide's wait is on purchase_btn alone. The gold button opens the same box, but the guide
    // stays in "part4" with its wait in force.
    EXPECT_EQ(g.currentLabel(), "part4");
    EXPECT_TRUE(g.buyWait().waiting());
}

TEST_F(RifleShopGuideTest, LeftWaitingForTheUpgradesButtonTheGuideIsTakenOnByItAtTheNextVisitOfTheShop) {
    RifleShopGuide& g = shopGuide();
    tapOn(at({"btn_weapon"}));
    EXPECT_EQ(g.currentLabel(), "part2");
    tapOn(at({"screens_weapons", "backWorld_btn"}));
    EXPECT_EQ(root().currentLabel(), "safehouse");
    host->tick();
    EXPECT_EQ(g.currentLabel(), "part2") << "it waits";
    // The upgrades button went away with the shop, yet the step is kept. The wait holds null until
    // the shop is entered again.
    EXPECT_EQ(g.upgradesWait().button(), nullptr);
    tapOn(at({"btn_weapon"}));
    EXPECT_EQ(root().currentLabel(), "weapons");
    // Had the first step's wait survived, this second press on the rifle-shop button would have
    // sent the guide through "part2" again or disturbed its wait for the upgrades button.
    EXPECT_EQ(g.currentLabel(), "part2") << "the rifle-shop button's step was taken already";
    tapOn(at({"screens_weapons", "upgrades_btn"}));
    EXPECT_EQ(g.currentLabel(), "part3");
}

TEST_F(RifleShopGuideTest, TheWidePhoneWaitsAtItsOwnFrameAndMovesTheHandToTheUpgradesAndTheBuyButton) {
    struct Case {
        bool wide;
        int waitsAt;
        double upgradesX, buyX;
    } cases[] = {{false, RifleShopGuide::kShopStop, 388, 800}, {true, RifleShopGuide::kWideShopStop, 388, 860}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wide ? "wide phone" : "standard phone");
        atSafehouse(c.wide);
        auto& g = dynamic_cast<RifleShopGuide&>(show("secondCityMapVisit"));
        // The 20 extra ticks run past the later stop, so the frame read next is where the guide
        // really rests on each phone.
        host->tick(RifleShopGuide::kWideShopStop + 20);
        EXPECT_EQ(g.currentFrame(), c.waitsAt);
        EXPECT_EQ(text("txt2"), line("l97"));
        tapOn(at({"btn_weapon"}));
        EXPECT_DOUBLE_EQ(handX(), c.upgradesX);
        tapOn(at({"screens_weapons", "upgrades_btn"}));
        tapOn(part("mag_btn"));
        EXPECT_EQ(g.currentLabel(), "part4");
        // Only this last place depends on the phone: the hand is at 388 for the upgrades on both,
        // but at 860 instead of 800 for the buy button on the wide one.
        EXPECT_DOUBLE_EQ(handX(), c.buyX);
    }
}

// --- The hand and the holder -------------------------------------------------------------------

TEST_F(HubGuideTest, TheHandTakesNoPressSoAPressOnItReachesTheButtonBeneath) {
    GuideRoot& r = atSafehouse();
    auto hand = rt::Runtime::current().instantiate("ic_hand_pointing");
    ASSERT_NE(dynamic_cast<HandPointer*>(hand.get()), nullptr);
    rt::DisplayObject* button = at({"btn_weapon"});
    const rt::Rect b = button->bounds();
    // The hand is set 40 to the left of the button's centre so that its picture covers that point.
    // For a button at x 100 and 60 wide, the centre is 130 and the hand goes to 90.
    hand->setX(b.x + b.width / 2 - 40);
    hand->setY(b.y + b.height / 2);
    r.addChild(hand);
    // Without this check the test could pass for the wrong reason: a hand that missed the button's
    // centre would never be in the way of the tap.
    ASSERT_TRUE(hand->bounds().contains({b.x + b.width / 2, b.y + b.height / 2}));
    tapOn(button);
    EXPECT_EQ(r.currentLabel(), "weapons");
}

TEST(HubGuideArt, TheGuidesHaveTheirLengthsLabelsAndTheNamesTheCodeAsksFor) {
    auto lib = shell::testing::gameLibrary();
    struct Case {
        const char* symbol;
        int frames;
        std::map<std::string, int> labels;
    } cases[] = {
        {"screen_tutorial", 4, {{"dealer2Presentation", 2}, {"firstCityMapVisit", 3}, {"secondCityMapVisit", 4}}},
        {"anim_tutorialGuide1", 485, {{"iPhoneXCity", 417}, {"city", 427}, {"part2", 441}}},
        {"anim_tutorialGuide2", 292, {{"iPhoneXCircle", 274}, {"part2", 289}, {"part3", 290}, {"part4", 291}, {"part5", 292}}},
        {"anim_dealer2Presentation", 369, {}},
        {"tutorialGuide2_attention", 76, {{"point2", 2}, {"point3", 32}}},
        {"tutorialGuide1_fade", 56, {{"iPhoneX", 46}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        const rt::SymbolDef* s = lib->find(c.symbol);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->frames, c.frames);
        // A missing label counts as 0, which can never match because frames are numbered from 1,
        // so it is reported by name without ending the loop. Labels in the clip that the table
        // does not list go unnoticed.
        for (const auto& [label, frame] : c.labels) EXPECT_EQ(s->labels.count(label) ? s->labels.at(label) : 0, frame) << label;
    }
}

}  // namespace
}  // namespace story::testing
