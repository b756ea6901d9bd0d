// The holder's windows, taps, entries and ends: press kinds by platform, late and double taps, the
// second entry of a run, the retry's energy, the load's failures and what every way out leaves.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/stage/event.h"
#include "runtime/stage/text_field.h"
#include "tests/events/infiltration/infiltration_fixture.h"

namespace events::infiltration::testing {
namespace {

using rt::events::kClick;
using rt::events::kMouseDown;
using rt::events::kTouchBegin;

// Plays the mission on a headless host and checks its timed windows, re-entry, retry and ways out.
// Most cases run start, then enter, then reach and tap from one prompt frame to the next, and read
// the holder's frame, label and counters between steps. The two helpers share the winning way to
// the later windows, so a changed prompt frame in the track has to be changed here too. Cases
// about leaving record the pending loads before entry and keep the holder and its buttons alive
// past the scene change, so that what remains on them can still be inspected.
class InfiltrationHolder : public InfiltrationTest {
protected:
    // The opening, "use" and "gas", up to checkpoint 1.
    void toLab() {
        // The first element alone spells out std::pair, which gives the list its element type; the
        // bare braces after it convert to that type.
        for (auto [f, b] : {std::pair{168, "btn1"}, {282, "btn1"}, {576, "btn2"}, {1065, "btn1"}, {2029, "btn2"},
                            {4407, "btn1"}}) {
            reach(f);
            tap(b);
        }
    }
    // Window 1 takes both buttons while it is open, so no reach stands between the two taps. The
    // btn2 answer at 4830 then leads on towards window 2, which opens at 6297.
    void toTopFloor() {
        toLab();
        reach(4638);
        tap("btn1");
        tap("btn2");
        reach(4830);
        tap("btn2");
    }
};

TEST_F(InfiltrationHolder, WindowOneJumpsAtTheSecondTapAndOneTapLeavesTheOtherButtonStanding) {
    start();
    enter();
    toLab();
    reach(4638);
    EXPECT_TRUE(child("btn1")->visible());
    EXPECT_TRUE(child("btn2")->visible());
    tap("btn1");
    EXPECT_FALSE(child("btn1")->visible());
    EXPECT_TRUE(child("btn2")->visible());
    EXPECT_LT(frame(), 4750);
    tap("btn2");
    EXPECT_EQ(holder()->currentLabel(), "shoot_guard");  // at once, long before the window's end
    EXPECT_EQ(holder()->tempShotsFired, 0);

    start();
    enter();
    toLab();
    reach(4638);
    // Only one of the two buttons is answered, so this window has to run out. The loop below runs
    // only if the frame is already past 4638, and it ends by the jump away, not by a count up to
    // 4750.
    tap("btn2");
    while (frame() > 4638 && frame() < 4750) ticks(1);
    EXPECT_EQ(frame(), 5767);  // "quorin_shot", from the window's last frame
    EXPECT_TRUE(child("btn2")->visible() == false);
    EXPECT_FALSE(child("btn1")->visible());
    EXPECT_FALSE(child("btn1")->hasEventListener(kMouseDown));
}

TEST_F(InfiltrationHolder, AWindowTwoTapWhile6355ShowsHitsAndAt6356IsLateAnd6563CuesEitherWay) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "in time");
        start();
        enter();
        toTopFloor();
        // The bound of 3000 ticks keeps a film that never shows 6355 from hanging the test; the
        // expectations below then fail instead.
        for (int i = 0; i < 3000 && frame() != 6355; ++i) ticks(1);
        if (late) {
            ticks(1);  // 6356 has judged the window already
            EXPECT_EQ(holder()->currentLabel(), "quorin_shot_elevator");
            EXPECT_FALSE(child("btn1")->hasEventListener(kClick));
            continue;
        }
        // The last chance: the tap lands while 6355 shows and the same step brings up 6356, which
        // must find the window already answered and stay on "top_floor_elevator".
        tap("btn1");
        EXPECT_EQ(frame(), 6356);
        EXPECT_EQ(holder()->currentLabel(), "top_floor_elevator");
        EXPECT_FALSE(holder()->shoot_quorin_elevator);
        reach(6465);
        const size_t step2 = heard("SloStep2Sound");
        while (frame() > 6465 && frame() < 6563) ticks(1);  // window 3 missed
        // Counted as a difference because the sound may have played earlier in the run. Frame 6563
        // sends a missed window away to another label, and its own cue must still be heard exactly
        // once.
        EXPECT_EQ(heard("SloStep2Sound"), step2 + 1);
        EXPECT_EQ(holder()->currentLabel(), "quorin_shot_topFloor");
    }
}

TEST_F(InfiltrationHolder, WindowsOneAndThreeListenByPressForThePlatformAndEverythingElseByClick) {
    struct Platform {
        const char* name;
        const char* press;
    };
    for (Platform p : {Platform{"Desktop Windows", kMouseDown}, {"iOS", kTouchBegin}, {"Android", kTouchBegin}}) {
        SCOPED_TRACE(p.name);
        start(p.name);
        enter();
        reach(168);
        EXPECT_TRUE(child("btn1")->hasEventListener(kClick));
        tap("btn1");
        for (auto [f, b] : {std::pair{282, "btn1"}, {576, "btn2"}, {1065, "btn1"}, {2029, "btn2"}, {4407, "btn1"}}) {
            reach(f);
            tap(b);
        }
        reach(4638);
        for (const char* b : {"btn1", "btn2"}) {
            EXPECT_TRUE(child(b)->hasEventListener(p.press)) << b;
            EXPECT_FALSE(child(b)->hasEventListener(kClick)) << b;
        }
        // Compared as a string, not as two pointers. The result makes the window's taps arrive as
        // touches where the buttons listen for touch; the prompts elsewhere in the loop answer to
        // plain taps on each platform.
        const bool touch = std::string(p.press) == kTouchBegin;
        tap("btn1", touch);
        tap("btn2", touch);
        EXPECT_EQ(holder()->currentLabel(), "shoot_guard");
        reach(4830);
        tap("btn2");
        reach(6297);
        EXPECT_TRUE(child("btn1")->hasEventListener(kClick));  // window 2 by click everywhere
        tap("btn1");
        EXPECT_FALSE(holder()->shoot_quorin_elevator);
    }
}

TEST_F(InfiltrationHolder, ADoubleTapAnswersOnce) {
    start();
    enter();
    reach(168);
    tap("btn1");
    reach(282);
    rt::DisplayObject* b = child("btn1");
    // The rectangle is copied before the first press, so the second pair hits the same spot even
    // if the first has already hidden the button.
    const rt::Rect r = b->bounds();
    using K = rt::PointerInput::Kind;
    // Both press and release pairs go in without a tick between them, so the holder has no frame
    // in which to retire the button. One witness counted, not two, shows that the first answer
    // closes the prompt.
    for (int i = 0; i < 2; ++i) {
        host->pointer({K::Press, r.x + r.width / 2, r.y + r.height / 2, 0});
        host->pointer({K::Release, r.x + r.width / 2, r.y + r.height / 2, 0});
    }
    ticks(1);
    EXPECT_EQ(holder()->tempWitnessesKilled, 1);
    EXPECT_EQ(heard("generalButtonTap"), 2u);  // 168's and 282's
}

TEST_F(InfiltrationHolder, TheSecondEntryLoadsNothingAddsNoRowAndCuesEachSoundOnce) {
    start();
    enter();
    reach(168);
    tap("btn1");
    reach(282);
    EXPECT_EQ(missionRows(), 114u);
    EXPECT_EQ(heard("Zipline2Sound"), 1u);
    // Holding the first film keeps its address from being used again, so the pointer comparison
    // after the second entry proves that the same clip came back.
    std::shared_ptr<rt::Clip> film = holder()->movie;
    root().gotoAndPlay(1, "Game");
    ticks(2);
    enter();
    EXPECT_EQ(holder()->movie, film);
    EXPECT_EQ(film->currentFrame(), frame());
    reach(168);
    tap("btn1");
    reach(282);
    EXPECT_EQ(host->animations().requests().size(), 1u);
    EXPECT_EQ(missionRows(), 114u);
    // The total runs over both entries: one play each makes 2, while a cue bound again on the
    // second entry would make 3.
    EXPECT_EQ(heard("Zipline2Sound"), 2u);
    size_t music = 0;
    for (const auto& p : host->audio().playsMade()) music += p.path.find("InfiltrationMusic") != std::string::npos;
    EXPECT_EQ(music, 2u);
    EXPECT_FALSE(outOfStep) << *outOfStep;
}

TEST_F(InfiltrationHolder, RetryWithoutEnergyShowsTheNoticeAndKeepsTheFailScreenWithOneItSpendsIt) {
    start();
    enter();
    toLab();
    reach(4638);
    tap("btn1");  // one tap: window 1 missed
    reach(9741, 2000);
    shell::economy::setEnergy(root(), 0, "test");
    tap("replay_btn");
    EXPECT_EQ(root().popupContent.value_or(""), "noEnergyMessage");
    EXPECT_EQ(frame(), 9741);
    EXPECT_EQ(shell::economy::energy(root()), 0);
    // A refused retry must leave both buttons live, or the player would be stuck on the fail
    // screen with no way out.
    EXPECT_TRUE(child("replay_btn")->hasEventListener(kClick));
    EXPECT_TRUE(child("goHome_btn")->hasEventListener(kClick));
    if (rt::Clip* popup = shell::widgets::clipIn(&root(), "genericPopup1")) popup->gotoAndStop(1);  // its OK
    shell::economy::setEnergy(root(), 1, "test");
    tap("replay_btn");
    EXPECT_EQ(shell::economy::energy(root()), 0);
    EXPECT_EQ(holder()->currentLabel(), "lab_security_one");
    // Holder and film are separate timelines, so a retry has to send both to the checkpoint;
    // checking the holder alone would miss a film left on the failed frame.
    EXPECT_EQ(holder()->movie->currentLabel(), "lab_security_one");
}

TEST_F(InfiltrationHolder, HomeAndSuccessLeaveNoListenerTimerLoadOrSound) {
    start();
    const size_t pending = host->animations().pending();
    enter();
    toLab();
    reach(4638);
    tap("btn1");
    reach(9741, 2000);
    // The shared pointer keeps the holder alive after the scene has dropped it, so its listeners
    // can be checked after the exit.
    std::shared_ptr<rt::DisplayObject> held = holder()->shared_from_this();
    auto buttons = buttonsNow();
    ticks(1);
    tap("goHome_btn");
    EXPECT_EQ(root().currentScene().name, "Game");
    expectNothingLeft(buttons, held, pending);
}


TEST_F(InfiltrationHolder, AFailedLateOrBrokenLoadShowsTheNoticeThenGoesHomeWithTheEnergyBack) {
    struct LoadFault {
        const char* name;
        std::function<void()> arrange;
    };
    // The lambdas read host when they are called, so each acts on the run just started. The late
    // load is delayed by 1000 ms past the limit but the test waits only 100 ms past it, so that
    // load is still outstanding when the notice must show.
    const LoadFault faults[] = {
        {"forced failure", [this] { host->animations().setFailing(true); }},
        {"late", [this] { host->animations().setDelay(kLoadLimitMs + 1000); }},
        {"a label missing", [this] { writeFilm(filmText(9742, "final_jump")); }},
        {"9,739 frames", [this] { writeFilm(filmText(9739)); }},
    };
    for (const LoadFault& f : faults) {
        SCOPED_TRACE(f.name);
        // Puts a whole film back first, since the case before may have left a broken one on disk;
        // the fault is arranged after start and before enter, which begins the load.
        writeFilm(filmText(9742));
        start();
        const size_t pending = host->animations().pending();
        f.arrange();
        enter();
        // Some faults can show at once and the late one cannot, so either state is accepted until
        // the limit has passed.
        EXPECT_TRUE(holder()->loading() || holder()->noticeShown());
        ms(kLoadLimitMs + 100);
        ASSERT_TRUE(holder()->noticeShown());
        EXPECT_EQ(frame(), 1);
        rt::Clip* look = shell::widgets::clipIn(holder(), "loading_mc");
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->visible());
        rt::TextField* text = shell::widgets::textIn(look, "notice_txt");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), kLoadNotice);
        std::shared_ptr<rt::DisplayObject> held = holder()->shared_from_this();
        auto buttons = buttonsNow();
        tap(look->getChildByName("ok_btn"));
        EXPECT_EQ(root().currentScene().name, "Game");
        EXPECT_EQ(shell::economy::energy(root()), 10);
        // Neither the flag nor the film may survive a failed load, because an entry that finds a
        // film kept from before loads nothing.
        EXPECT_FALSE(root().infiltration_mission_loaded);
        EXPECT_EQ(root().infiltration_movie, nullptr);
        expectNothingLeft(buttons, held, pending);
    }
}

}  // namespace
}  // namespace events::infiltration::testing
