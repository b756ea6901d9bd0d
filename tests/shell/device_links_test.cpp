// The tall-screen rules, the mission board's slide on a turn, the terms notice a first start waits
// on, and which links the game follows, when.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "shell/services/build_settings.h"
#include "shell/device_info.h"
#include "shell/popups/terms_prompt.h"

namespace shell::testing {
namespace {

// Runs a headless game root and checks what it then shows: its device name, the mission board's x,
// the frame label and the popup kind on display. DeviceTest sets a screen size and feeds in turns;
// TermsTest starts a root that stops at the terms prompt; LinkTest builds on that and posts links
// as app events through send(). Results are read after a number of host ticks, so the tick counts
// are part of what is checked. Some tests start several roots in turn while the fixture's hub
// stays the same, so a callback set on the hub has to be cleared before the next root.
struct Screen {
    int x, y;
    bool tall, listens;
};

class DeviceTest : public PopupTest {};

// A tall screen is not enough to make the root follow a turn: 2436x1125 does, but the same size
// upright, 1125x2436, is tall and stays at "default".
TEST_F(DeviceTest, ScreenShapesAndWhichPhonesListenToTurns) {
    // Shape matters, not sheer size: 2960x1440 is about 2.06 to 1 and not tall, while the smaller
    // 2280x1080, about 2.11 to 1, is. The 0x0 row expects a screen without a size to count as not
    // tall.
    const std::vector<Screen> table = {
        {2340, 1080, true, false}, {2280, 1080, true, false}, {2400, 1080, true, false},
        {1920, 1080, false, false}, {2960, 1440, false, false}, {2436, 1125, true, true},
        {1125, 2436, true, false}, {0, 0, false, false},
    };
    for (const Screen& s : table) {
        rt::HeadlessOptions o;
        o.screenWidth = s.x, o.screenHeight = s.y;
        PopupRoot& root = startPopupRoot({}, o);
        host->tick(5);
        // The GameRoot:: qualifier runs the base class's own body even where PopupRoot overrides
        // it, so the real device rules are tested here.
        root.GameRoot::setDeviceDefaults();
        root.GameRoot::getDeviceDetails();
        EXPECT_EQ(root.device, s.tall ? "iPhoneX" : "") << s.x << "x" << s.y;
        root.stageOrientationChanged(kRotatedRight);
        EXPECT_EQ(root.stageOrientation, s.listens ? "flipped" : "default") << s.x << "x" << s.y;
    }
}

TEST_F(DeviceTest, TurningSlidesOnlyTheBoardStandingOpen) {
    rt::HeadlessOptions o;
    o.screenWidth = 2436, o.screenHeight = 1125;
    PopupRoot& root = startPopupRoot({}, o);
    host->tick(66);
    root.GameRoot::getDeviceDetails();
    root.gotoAndStop("worldMap");
    rt::DisplayObject* board = root.getChildByName("missionInfo");
    ASSERT_NE(board, nullptr);
    // 1252 is the board's open place before a turn. A turn to the right takes it 44 px left to
    // 1208, and a turn back brings it to 1252 again.
    board->setX(1252);
    root.stageOrientationChanged(kRotatedRight);
    host->tick(5);
    root.stageOrientationChanged(kRotatedLeft);  // still sliding: stays on its way
    host->tick(30);
    EXPECT_EQ(board->x(), 1208);
    EXPECT_EQ(root.stageOrientation, "default");
    // After the turn back in mid-slide the orientation reads "default" while the board rests at
    // 1208, so the two can disagree. This turn to the right therefore finds the board already at
    // its turned place and must not take off another 44 px.
    root.stageOrientationChanged(kRotatedRight);
    host->tick(30);
    EXPECT_EQ(board->x(), 1208);  // turned right again: nothing moves
    root.stageOrientationChanged(kRotatedLeft);
    host->tick(30);
    EXPECT_EQ(board->x(), 1252);
    // A name that is no known turn leaves the orientation as the last valid turn set it.
    root.stageOrientationChanged("upsideDown");
    EXPECT_EQ(root.stageOrientation, "default");
    board->setX(1400);  // closed, off the screen
    root.stageOrientationChanged(kRotatedRight);
    // The same 30 ticks that let a slide finish above, so a slide started by mistake would show in
    // x.
    host->tick(30);
    EXPECT_EQ(board->x(), 1400);
}

// A returning game whose terms were never accepted, with the real terms prompt.
class TermsTest : public PopupTest {
protected:
    TermsTest() { registerTermsKind(); }
    // The kind is registered outside the fixture, so it is taken out again here; otherwise it
    // would still be there for later tests in the same process.
    ~TermsTest() override { PopupKinds::remove("acceptTOFPP"); }
    // Clears the accepted flag on load and lets the terms hook run GameRoot's real prompt. An
    // accepted game stands at the safehouse after 66 ticks, so a root still at frame 58 after
    // these 70 has really halted and is not just slow.
    PopupRoot& startHaltedForTerms() {
        PopupRoot& root = startPopupRoot({.onLoad = [](GameRoot& r) { r.termsAndppAccepted = false; },
                                          .onTerms = [](GameRoot& r) { r.GameRoot::promptTOFPP(); }});
        host->tick(70);
        return root;
    }
    // Needs a popup on show, because the content pointer is dereferenced without a check.
    PopupContent& content(GameRoot& root) { return *holder(root).content(); }
};

TEST_F(TermsTest, FirstStartWaitsOnTheTermsWhileStepFiftyEightRuns) {
    PopupRoot& root = startHaltedForTerms();
    EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForTerms);
    EXPECT_EQ(shown(root), "acceptTOFPP");
    EXPECT_EQ(root.timelineFrame(), 58);
    // Recorded lines start with the frame the root stood on, so "58:" also proves that the call
    // came from the halted step and not from a later one.
    EXPECT_EQ(rec.count("58:startTimers"), 1u);  // the rest of the step ran at once
    EXPECT_EQ(rec.count("58:checkWeekDay"), 1u);
    // A tap on the cover must not get round the notice; the confirm button is what sets the flag
    // and lets the start go on.
    tapCover();
    EXPECT_EQ(shown(root), "acceptTOFPP");
    // A link opens its page; the notice and the flag stay.
    click(content(root).getChildByName("tos_btn"));
    click(content(root).getChildByName("pp_btn"));
    EXPECT_EQ(host->links().opened(),
              (std::vector<std::string>{build::kTermsOfServiceLink, build::kPrivacyPolicyLink}));
    EXPECT_FALSE(root.termsAndppAccepted);
    EXPECT_EQ(shown(root), "acceptTOFPP");

    click(content(root).getChildByName("confirm_btn"));
    EXPECT_TRUE(root.termsAndppAccepted);
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");  // closed without the back sound
    host->tick(10);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.startupHalt(), StartupHalt::Done);
}

TEST_F(TermsTest, AcceptedBeforeRunsOnWithoutTheNotice) {
    // Without an onLoad hook the flag is not cleared. The real prompt is still wired in, so a
    // notice shown by mistake would be seen below.
    PopupRoot& root = startPopupRoot({.onTerms = [](GameRoot& r) { r.GameRoot::promptTOFPP(); }});
    host->tick(66);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(shown(root), "");
}

// Links sent at the hub or earlier, with the safehouse's arrival faked by the hub neighbour.
struct ArrivalHub : RecordingHub {
    using RecordingHub::RecordingHub;
    // Records first and then runs the callback, still inside the arrival, so a popup the callback
    // opens is up before the root goes on. The check is needed because calling an empty
    // std::function throws.
    void safehouse(GameRoot& root) override {
        RecordingHub::safehouse(root);
        if (onArrival) onArrival(root);
    }
    // The hub's way back and its safehouse clean-up, as navigation and links call them.
    void goSafehouse(GameRoot& root) override {
        rec.add("goSafehouse");
        root.gotoAndStop("safehouse");
    }
    void cleanUpSafehouse(GameRoot&) override { rec.add("cleanUpSafehouse"); }
    std::function<void(GameRoot&)> onArrival;
};

class LinkTest : public TermsTest {
protected:
    LinkTest() {
        // Both pointers share one hub: the base fixture's hub takes it in place of its own, and
        // arrivals keeps the derived type so that tests can set onArrival. Doing it in the
        // constructor puts it in place before a test starts a root.
        arrivals = std::make_shared<ArrivalHub>(rec);
        hub = arrivals;
    }
    std::shared_ptr<ArrivalHub> arrivals;
    // Passes the link as the event's single argument, then ticks twice so that it has been dealt
    // with before the caller looks at the root.
    void send(const std::string& link) {
        host->runtime().appEvents().invoke({link});
        host->tick(2);
    }
    std::string scheme(const std::string& rest) { return build::kDeepLinkScheme + rest; }
};

TEST_F(LinkTest, OnTheSafehouseOnlyTheHubScreensAndSafePopupsAreReached) {
    struct Case {
        const char* link;
        const char* label;  // where the root stands after it
        const char* popup;  // the kind shown after it
    };
    const std::vector<Case> table = {
        {"scene=Game?frame=worldMap", "worldMap", ""},
        {"scene=Missions?frame=loadMission", "safehouse", ""},
        {"scene=Game?frame=cont", "safehouse", ""},
        {"frame=weapons", "safehouse", ""},
        {"scene=Game", "safehouse", ""},
        {"popup=settings", "safehouse", "settings"},
        {"xpopup=settings", "safehouse", ""},
        {"popup=nothing", "safehouse", ""},
        {"popup=settings?popup=dailyBonus", "safehouse", ""},
        {"popup=dailyBonus?popup=settings", "safehouse", "settings"},
        {"popup=specialOffer", "safehouse", ""},
        {"popup=debug", "safehouse", build::kDevMode ? "debug" : ""},  // a developer build only
        {"scene=Game?frame=weapons?popup=settings", "weapons", "settings"},
    };
    std::vector<std::string> refused = {"dailyBonus", "noBucks", "goldReward", "bought_gold", "levelUp",
                                        "refillPowerUp_power", "language", "acceptTOFPP", "update"};
    // Each row gets a root of its own, so a popup or frame left by one link cannot decide the
    // next. A "?" parts the parameters and the last of a kind wins: settings then dailyBonus ends
    // on a refused kind and shows nothing, the other way round shows settings. A scene without a
    // frame, or a frame without a scene, moves nothing.
    for (const Case& c : table) {
        PopupRoot& root = atSafehouse();
        send(scheme(c.link));
        EXPECT_EQ(root.currentLabel(), c.label) << c.link;
        EXPECT_EQ(shown(root), c.popup) << c.link;
    }
    // It is the link that is refused, not the popup itself: dailyBonus, for one, opens through
    // genericPopup in a later test.
    for (const std::string& kind : refused) {
        PopupRoot& root = atSafehouse();
        send(scheme("popup=" + kind));
        EXPECT_EQ(shown(root), "") << kind;
    }
}

// The ways between the hub screens are the root's navigation: out of the safehouse it runs the hub's
// clean-up first, and back it takes the hub's own way.
TEST_F(LinkTest, LinksMoveThroughTheHubsCleanUpAndItsWayBack) {
    PopupRoot& root = atSafehouse();
    send(scheme("scene=Game?frame=worldMap"));
    EXPECT_EQ(root.currentLabel(), "worldMap");
    // The root now stands on the world map's frame, so a clean-up run after the jump would carry
    // that frame's number.
    EXPECT_EQ(rec.count(std::to_string(root.timelineFrame()) + ":cleanUpSafehouse"), 0u);  // ran before the jump
    // Matching the end of the line leaves out the frame number, so this counts the clean-up
    // wherever it ran and proves it ran once.
    EXPECT_EQ(std::count_if(rec.lines.begin(), rec.lines.end(),
                            [](const std::string& l) { return l.ends_with(":cleanUpSafehouse"); }),
              1);
    send(scheme("scene=Game?frame=safehouse"));
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(std::count_if(rec.lines.begin(), rec.lines.end(),
                            [](const std::string& l) { return l.ends_with(":goSafehouse"); }),
              1);
    // Already there: nothing moves.
    send(scheme("scene=Game?frame=safehouse"));
    EXPECT_EQ(std::count_if(rec.lines.begin(), rec.lines.end(),
                            [](const std::string& l) { return l.ends_with(":goSafehouse"); }),
              1);
}

TEST_F(LinkTest, RefusedWhenNotOursTooLongUnsafeOrOutdated) {
    PopupRoot& root = atSafehouse();
    send("popup=settings");
    send("other://popup=settings");
    // The closing "?" makes the padding a parameter of its own, so the popup value is still
    // "settings" and the length, one over the limit, is the one thing wrong with this link.
    std::string longLink = scheme("popup=settings?");
    longLink.resize(build::kDeepLinkMaxLength + 1, 'x');
    send(longLink);
    EXPECT_EQ(shown(root), "");
    root.genericPopup("settings", 0);
    send(scheme("scene=Game?frame=worldMap"));
    EXPECT_EQ(root.currentLabel(), "safehouse");  // a popup is open
    holder(root).closeThisWindowFunction();
    root.gotoAndStop("loadMission");
    send(scheme("popup=settings"));
    EXPECT_EQ(shown(root), "");  // in a mission
    root.gotoAndStop("safehouse");
    root.minimumVersionNumber = "9.0.0";
    send(scheme("popup=settings"));
    EXPECT_EQ(shown(root), "");
    // The same link now gets through, which shows that the version refused it above and that the
    // earlier refusals left nothing behind.
    root.minimumVersionNumber = "1.0.0";
    send(scheme("popup=settings"));
    EXPECT_EQ(shown(root), "settings");
}

TEST_F(LinkTest, OffersOnlyWhileTheyRunAndNeverOnTheDesktop) {
    for (const char* platform : {"Android", "Desktop Windows"}) {
        PopupRoot& root = atSafehouse();
        root.platform = platform;
        root.specialOfferCurrentTime = 100;
        send(scheme("popup=specialOffer"));
        // The std::string is needed because comparing two char pointers would compare addresses,
        // not text.
        EXPECT_EQ(shown(root), std::string(platform) == "Android" ? "specialOffer" : "") << platform;
    }
    PopupRoot& root = atSafehouse();
    // A platform other than the desktop, so that the time of -1 is what has to refuse the offer.
    root.platform = "iOS";
    root.specialOfferCurrentTime = -1;
    send(scheme("popup=specialOffer"));
    EXPECT_EQ(shown(root), "");
}

TEST_F(LinkTest, ShopOnlyWithAValueAndWhereItStands) {
    PopupRoot& root = atSafehouse();
    send(scheme("iap="));
    // The empty check comes first because back() on an empty list is undefined.
    EXPECT_TRUE(root.sounds.empty() || root.sounds.back() != "generalButtonTap");
    send(scheme("iap=1"));
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");  // the shop's entry plays the tap
}

TEST_F(LinkTest, ALinkSentDuringTheTermsWaitsForTheFirstArrival) {
    // Opens at the first arrival.
    {
        PopupRoot& root = startHaltedForTerms();
        send(scheme("popup=settings"));
        EXPECT_FALSE(root.termsAndppAccepted);
        EXPECT_EQ(shown(root), "acceptTOFPP");
        click(holder(root).content()->getChildByName("confirm_btn"));
        host->tick(12);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        EXPECT_EQ(shown(root), "settings");
    }
    // Dropped when the arrival opened its own popup.
    {
        // This popup opens inside the arrival, ahead of the waiting link, and takes its place.
        arrivals->onArrival = [](GameRoot& r) { r.genericPopup("dailyBonus", 0); };
        PopupRoot& root = startHaltedForTerms();
        send(scheme("popup=settings"));
        click(holder(root).content()->getChildByName("confirm_btn"));
        host->tick(12);
        EXPECT_EQ(shown(root), "dailyBonus");
        // Closing the arrival's popup must not bring settings up late: the link was dropped, not
        // queued behind it.
        holder(root).closeThisWindowFunction();
        host->tick(5);
        EXPECT_EQ(shown(root), "");
        arrivals->onArrival = {};
    }
    // Dropped when the first entry went to a cutscene.
    {
        hub->onGameEntry = [](GameRoot& r) { r.gotoAndStop("cutscene_intro"); };
        PopupRoot& root = startHaltedForTerms();
        send(scheme("popup=settings"));
        click(holder(root).content()->getChildByName("confirm_btn"));
        host->tick(12);
        hub->onGameEntry = {};
        // A later arrival at the safehouse finds no link waiting, so the detour through the
        // cutscene used up its one chance.
        root.gotoAndStop("safehouse");
        host->tick(5);
        EXPECT_EQ(shown(root), "");
    }
}

// The key is cut out wherever it stands in an entry: "xpopup=settings" becomes "xsettings", which
// is no popup kind, and "popup=a" then gives the answer "a". An empty value and a key that is not
// there both come back as "", so a caller cannot tell "iap=" from no shop link.
TEST(CheckDeepLink, KeysMatchAnywhereAndTheLastParameterWins) {
    // checkDeepLink needs no stage: a root's list and its in-place edits are enough.
    GameRoot root;
    root.deepLinkArray = rt::List{rt::Value("xpopup=settings"), rt::Value("popup=a"), rt::Value("iap=")};
    EXPECT_EQ(root.checkDeepLink("popup="), "a");
    EXPECT_EQ((*root.deepLinkArray)[0].asText(), "xsettings");
    EXPECT_EQ(root.checkDeepLink("iap="), "");
    EXPECT_EQ(root.checkDeepLink("scene="), "");
}

}  // namespace
}  // namespace shell::testing
