// The timeline's contract: when scripts run on jumps, how clips play, and what happens to the
// children of a frame.
#include <gtest/gtest.h>

#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/shape.h"
#include "stage_fixture.h"

namespace rt::test {
namespace {

// Drives clips by jumps and by ticks and compares the order in which scripts, children and
// removals were logged. In Main, a spans frames 1 to 3, b spans 2 to 5 and kid exists on frame 4
// alone, so each jump has a known set of arrivals and departures. Scripts on Main and on the
// TraceKid class write to one trace, which makes their relative order visible. The class has to be
// registered before a Kid is instantiated.
const char* kLibrary = R"({"symbols": [
  {"name": "Box", "placements": [{"shape": {"kind": "rect", "x": 0, "y": 0, "width": 10, "height": 10, "fill": "#ff0000"}}]},
  {"name": "Kid", "class": "TraceKid", "frames": 3},
  {"name": "Main", "frames": 5, "labels": {"two": 2, "four": 4},
   "placements": [{"name": "a", "symbol": "Box", "from": 1, "to": 3},
                  {"name": "b", "symbol": "Box", "from": 2, "to": 5},
                  {"name": "kid", "symbol": "Kid", "from": 4, "to": 4}]},
  {"name": "Scened", "frames": 6, "scenes": [{"name": "A", "frames": 3}, {"name": "B", "frames": 3}], "labels": {"bStart": 4}},
  {"name": "Keyed", "frames": 5,
   "placements": [{"name": "m", "symbol": "Box", "keys": [{"frame": 1, "x": 0, "ease": "linear"}, {"frame": 5, "x": 100}]}]}
]})";

// A global because the registry creates TraceKid without arguments, so the fixture has no way to
// hand it the trace. It must point to a live vector whenever a kid's script runs.
std::vector<std::string>* gTrace = nullptr;

class TraceKid : public Clip {
public:
    TraceKid() {
        // The suffix records whether the clip was already attached to the stage when the script
        // ran, and not merely added to some parent.
        setFrameScript(1, [this] { gTrace->push_back("kid1" + std::string(stage() ? " on stage" : "")); });
    }
};

class TimelineTest : public StageTest {
protected:
    void SetUp() override {
        gTrace = &trace;
        ClassRegistry::add<TraceKid>("TraceKid");
        load(kLibrary);
    }
    void TearDown() override {
        // The host goes first, while gTrace and the class are still in place for any clip that
        // goes with it.
        StageTest::TearDown();
        ClassRegistry::remove("TraceKid");
        gTrace = nullptr;
    }
    // Main on the stage, stopped on frame 1, with a script on every frame that logs the frame.
    std::shared_ptr<Clip> mainOnStage() {
        auto m = make("Main");
        for (int f = 1; f <= 5; ++f) m->setFrameScript(f, [this, f] { trace.push_back("main" + std::to_string(f)); });
        // Stopping before the add keeps later ticks from moving the clip. The add itself runs the
        // script of frame 1, so the trace is cleared afterwards and tests start from an empty one.
        m->stop();
        stage().addChild(m);
        trace.clear();
        return m;
    }
};

TEST_F(TimelineTest, JumpFromOutsideRunsTargetScriptSeeingNewChildrenThenTheirFirstScripts) {
    auto m = mainOnStage();
    // Replaces the script that mainOnStage put on frame 4, so the plain main4 entry does not
    // appear.
    m->setFrameScript(4, [&] { trace.push_back(std::string("main4 kid=") + (m->getChildByName("kid") ? "yes" : "no")); });
    // All of it happens inside this call: the children of frame 4 are placed, Main's script runs,
    // then the new kid's. The returned entry comes last for that reason.
    m->gotoAndStop("four");
    trace.push_back("returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"main4 kid=yes", "kid1 on stage", "returned"}));
}

TEST_F(TimelineTest, JumpToTheShownFrameOnlySetsPlayOrStop) {
    auto m = mainOnStage();
    m->gotoAndStop(3);
    m->gotoAndPlay(3);
    EXPECT_TRUE(m->isPlaying());
    m->gotoAndStop(3);
    EXPECT_FALSE(m->isPlaying());
    // Three jumps to frame 3 leave one entry, because only the first one entered the frame.
    EXPECT_EQ(trace, std::vector<std::string>{"main3"});
}

TEST_F(TimelineTest, SelfJumpsInsideAScriptRunOnlyTheLastTargetAfterItReturns) {
    auto m = mainOnStage();
    m->setFrameScript(2, [&] {
        trace.push_back("main2 start");
        m->gotoAndStop(3);
        m->gotoAndStop(4);
        // The playhead and the children moved at once.
        trace.push_back("main2 end at " + std::to_string(m->currentFrame()) + (m->getChildByName("kid") ? " kid" : ""));
    });
    m->gotoAndStop(2);
    // There is no main3: the jump to 4 replaced the pending script of frame 3. The script of frame
    // 4 waits until the running one has finished, although kid was already there.
    EXPECT_EQ(trace, (std::vector<std::string>{"main2 start", "main2 end at 4 kid", "main4", "kid1 on stage"}));
}

TEST_F(TimelineTest, FrameNumbersClampAndUnknownLabelsThrow) {
    auto m = mainOnStage();
    m->gotoAndStop(0);
    EXPECT_EQ(m->currentFrame(), 1);
    // Numbers out of range are pulled to the nearest end, 0 to frame 1 and 99 to frame 5, whereas
    // an unknown label or scene is an error.
    m->gotoAndStop(99);
    EXPECT_EQ(m->currentFrame(), 5);
    EXPECT_THROW(m->gotoAndStop("nowhere"), ScriptError);
    EXPECT_THROW(m->gotoAndStop(1, "noScene"), ScriptError);
}

TEST_F(TimelineTest, FrameNShowsAfterNMinusOneTicksAndTheWrapRunsFrameOne) {
    auto m = mainOnStage();
    m->play();
    tick(4);
    EXPECT_EQ(m->currentFrame(), 5);
    EXPECT_EQ(runtime().nowMs(), 80);
    tick();
    EXPECT_EQ(m->currentFrame(), 1);
    // The kid's first script follows main4 within the same tick. The fifth tick wraps from frame 5
    // and runs the script of frame 1 again.
    EXPECT_EQ(trace, (std::vector<std::string>{"main2", "main3", "main4", "kid1 on stage", "main5", "main1"}));
}

TEST_F(TimelineTest, ScenesChainAndFramesCountWithinTheScene) {
    auto s = make("Scened");
    stage().addChild(s);
    tick(2);
    EXPECT_EQ(s->currentScene().name, "A");
    EXPECT_EQ(s->currentFrame(), 3);
    tick();
    EXPECT_EQ(s->currentScene().name, "B");
    EXPECT_EQ(s->currentFrame(), 1);
    // Scene A takes up timeline frames 1 to 3, so frame 1 of B is 4 on the whole timeline and
    // frame 2 of B is 5.
    EXPECT_EQ(s->timelineFrame(), 4);
    s->gotoAndStop(2, "A");
    EXPECT_EQ(s->timelineFrame(), 2);
    s->gotoAndStop(3);  // within the current scene
    EXPECT_EQ(s->timelineFrame(), 3);
    s->gotoAndStop(2, "B");
    EXPECT_EQ(s->timelineFrame(), 5);
    // The label sits on timeline frame 4 and the playhead is on 5, so the current label is the
    // latest one passed in the scene, not just one on the frame itself.
    EXPECT_EQ(s->currentLabel(), "bStart");
    // The label exists but lies in B, and naming a scene limits the search to that scene.
    EXPECT_THROW(s->gotoAndStop("bStart", "A"), ScriptError);
}

TEST_F(TimelineTest, AClipMadeDuringATickStartsOnTheNextAndOffStageClipsStandStill) {
    std::shared_ptr<Clip> born;
    // The timer is due at 10 ms, so it fires inside the first tick, which runs to 20 ms. The new
    // clip must not advance in that same tick.
    runtime().scheduler().setTimeout([&] {
        born = make("Kid");
        stage().addChild(born);
    }, 10);
    auto off = make("Kid");
    tick();
    EXPECT_EQ(born->currentFrame(), 1);
    tick();
    EXPECT_EQ(born->currentFrame(), 2);
    EXPECT_EQ(off->currentFrame(), 1);
}

TEST_F(TimelineTest, ChildrenPersistOverTheirSpanAndComeBackFresh) {
    auto m = mainOnStage();
    m->gotoAndStop(2);
    DisplayObject* b = m->getChildByName("b");
    DisplayObject* a = m->getChildByName("a");
    a->setX(55);  // state to tell instances apart
    std::vector<std::string> order;
    a->addEventListener(events::kRemovedFromStage, "t", [&](Event&) { trace.push_back("a removed"); });
    m->gotoAndStop(3);
    EXPECT_EQ(m->getChildByName("b"), b);
    EXPECT_EQ(m->getChildByName("a"), a);
    // Frame 4 is past a's span, so that instance is removed and the pointer a is not followed
    // after this line. b's span goes on, and it has to be the very same object.
    m->gotoAndStop(4);
    EXPECT_EQ(m->getChildByName("a"), nullptr);
    EXPECT_EQ(m->getChildByName("b"), b);
    m->gotoAndStop(1);
    ASSERT_NE(m->getChildByName("a"), nullptr);
    // The x of 55 is gone because the return to frame 1 built a new instance from the placement.
    EXPECT_EQ(m->getChildByName("a")->x(), 0);
    // Removal came before the new frame's script.
    EXPECT_EQ(trace, (std::vector<std::string>{"main2", "main3", "a removed", "main4", "kid1 on stage", "main1"}));
}

TEST_F(TimelineTest, DepthFollowsPlacementsAndCodeChildrenSurviveFrames) {
    auto m = mainOnStage();
    auto extra = std::make_shared<Clip>();
    extra->setName("extra");
    m->addChild(extra);
    // The new child is inserted at its placement's depth and not appended, which would have put it
    // above extra.
    m->gotoAndStop(2);  // b arrives: above a, below nothing placed later
    ASSERT_EQ(m->numChildren(), 3);
    EXPECT_EQ(m->getChildAt(0)->name(), "a");
    EXPECT_EQ(m->getChildAt(1)->name(), "b");
    EXPECT_EQ(m->getChildAt(2)->name(), "extra");
    m->play();
    // Six ticks from frame 2 pass the wrap and end on frame 3, so the child added by code outlives
    // both the frame changes and a restart of the timeline.
    tick(6);
    EXPECT_EQ(m->getChildByName("extra"), extra.get());
}

TEST_F(TimelineTest, ACodeMadeClipRunsFrameOneWhenFirstAdded) {
    auto k = make("Kid");
    EXPECT_TRUE(trace.empty());
    auto holder = std::make_shared<Clip>();
    holder->addChild(k);
    // The entry lacks the on stage suffix: being added to any parent triggers the first script,
    // even when that parent is itself off the stage.
    EXPECT_EQ(trace, std::vector<std::string>{"kid1"});
    stage().addChild(k);  // a move, not a first add
    EXPECT_EQ(trace, std::vector<std::string>{"kid1"});
}

TEST_F(TimelineTest, KeysEaseAndACodeWriteStopsThem) {
    auto k = make("Keyed");
    stage().addChild(k);
    tick(2);
    DisplayObject* m = k->getChildByName("m");
    // Frame 3 is halfway between the keys on frames 1 and 5, so a linear ease gives half of 100.
    EXPECT_DOUBLE_EQ(m->x(), 50);
    m->setX(7);
    tick();
    // The keys would put frame 4 at 75. After a write from code they no longer drive the property.
    EXPECT_DOUBLE_EQ(m->x(), 7);
}

TEST_F(TimelineTest, ScriptsMayReshapeTheTreeWhileItIsWalked) {
    // The local pointers m and other keep both clips alive after the script removes them, which
    // the checks at the end rely on. m was added first and takes its turn first, so its script
    // changes the tree before k and other have advanced.
    auto m = mainOnStage();
    auto k = make("Kid");
    auto other = make("Kid");
    stage().addChild(k);
    stage().addChild(other);
    m->setFrameScript(2, [&] {
        stage().removeChild(*m);
        stage().removeChild(*other);
        stage().addChild(make("Kid"));
    });
    m->play();
    tick();
    EXPECT_EQ(other->currentFrame(), 1);  // removed before its turn: did not advance
    EXPECT_EQ(k->currentFrame(), 2);
    EXPECT_FALSE(m->onStage());
}

TEST_F(TimelineTest, AThrowingScriptStopsThereAndTheNextTickRuns) {
    auto m = mainOnStage();
    m->setFrameScript(2, [&] {
        trace.push_back("before");
        throw ScriptError("boom");
    });
    m->play();
    tick(2);
    // The exception does not escape from tick, and the clip is still playing: the second tick
    // moves it on to frame 3 as usual.
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "main3"}));
}

}  // namespace
}  // namespace rt::test
