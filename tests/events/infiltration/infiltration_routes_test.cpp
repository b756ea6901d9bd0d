// The mission played through its routes as a player would, a tap one tick after each halt or window
// opening: the six wins with their counters, cues and pay, the six fails with their checkpoints and
// retries, and the film in step with the holder all the way.
#include <gtest/gtest.h>

#include "tests/events/infiltration/infiltration_fixture.h"

namespace events::infiltration::testing {
namespace {

// One answer: the frame it answers (a halt, or a window's opening) and the button.
struct Tap {
    int frame;
    int button;  // 0 btn1, 1 btn2
};

// The opening and the way from checkpoint 1 to the end, won: sneak, all three windows, vault, shoot.
std::vector<Tap> route(std::vector<Tap> lab) {
    std::vector<Tap> taps = {{168, 0}, {282, 0}};
    taps.insert(taps.end(), lab.begin(), lab.end());
    for (Tap t : {Tap{4638, 0}, {4638, 1}, {4830, 1}, {6297, 0}, {6465, 0}, {6465, 1}, {6800, 0}, {7869, 1},
                  {8080, 0}, {8675, 1}})
        taps.push_back(t);
    return taps;
}

class InfiltrationRoutes : public InfiltrationTest {
protected:
    void play(const std::vector<Tap>& taps) {
        int last = 0;
        for (Tap t : taps) {
            if (t.frame != last) reach(t.frame);
            last = t.frame;
            tap(t.button == 0 ? "btn1" : "btn2");
        }
    }
    // Plays on until the mission leaves for the results or shows its fail screen.
    void playOut() {
        for (int i = 0; i < 6000 && holder() && frame() != 9741; ++i) ticks(1);
    }
};

struct Win {
    const char* name;
    std::vector<Tap> lab;
    int witnesses, shots;
    size_t cues;
};

TEST_F(InfiltrationRoutes, EachWinningRouteCountsItsAnswersCuesItsFramesAndPays) {
    const Win wins[] = {
        {"use, right, left", {{576, 1}, {1065, 0}, {2029, 0}, {2399, 0}}, 5, 7, 277},
        {"use, right, fist", {{576, 1}, {1065, 0}, {2029, 0}, {2399, 1}, {3088, 0}}, 6, 7, 300},
        {"use, gas", {{576, 1}, {1065, 0}, {2029, 1}, {4407, 0}}, 6, 7, 306},
        {"shoot, right, left", {{576, 0}, {1502, 0}, {2029, 0}, {2399, 0}}, 5, 9, 272},
        {"shoot, right, fist", {{576, 0}, {1502, 0}, {2029, 0}, {2399, 1}, {3088, 0}}, 6, 9, 295},
        {"shoot, gas", {{576, 0}, {1502, 0}, {2029, 1}, {4407, 0}}, 6, 9, 301},
    };
    for (const Win& w : wins) {
        SCOPED_TRACE(w.name);
        start();
        const size_t pending = host->animations().pending();
        enter();
        play(route(w.lab));
        std::shared_ptr<rt::DisplayObject> held = holder()->shared_from_this();
        auto buttons = buttonsNow();
        playOut();
        expectNothingLeft(buttons, held, pending);
        EXPECT_EQ(root().currentScene().name, "Results");
        EXPECT_EQ(root().missionResult.value_or(""), "success");
        EXPECT_EQ(root().targetsKilled, 1);
        EXPECT_EQ(root().witnessesKilled, w.witnesses);
        EXPECT_EQ(root().shotsFired, w.shots);
        EXPECT_EQ(root().shotsHit, w.shots);
        EXPECT_EQ(cuesHeard(), w.cues);
        EXPECT_FALSE(outOfStep) << *outOfStep;
        EXPECT_EQ(root().money - root().moneyBeforeMission, 1800);
        EXPECT_EQ(root().xp - root().xpBeforeMission, 165);
    }
}

struct Fail {
    const char* name;
    std::vector<Tap> taps;  // after the opening's two prompts and "use, gas"
    int failFrame;
    const char* checkpoint;
};

TEST_F(InfiltrationRoutes, EachFailShowsTheFailScreenHalfASecondLaterAndRetriesFromItsCheckpoint) {
    const std::vector<Tap> toLab = {{168, 0}, {282, 0}, {576, 1}, {1065, 0}, {2029, 1}, {4407, 0}};
    const std::vector<Tap> toTopFloor = {{4638, 0}, {4638, 1}, {4830, 1}};
    auto join = [](std::vector<Tap> a, const std::vector<Tap>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Tap> toBoss = join(toTopFloor, {{6297, 0}, {6465, 0}, {6465, 1}, {6800, 0}});
    const Fail fails[] = {
        {"right at 4830", {{4638, 0}, {4638, 1}, {4830, 0}}, 5734, "lab_security_one"},
        {"one tap in window 1", {{4638, 1}}, 5894, "lab_security_one"},
        {"window 2 missed", toTopFloor, 7250, "top_floor_elevator"},
        {"window 3 missed", join(toTopFloor, {{6297, 0}}), 7409, "top_floor_elevator"},
        {"left at 7869", join(toBoss, {{7869, 0}}), 9594, "final_boss"},
        {"leave at 8675", join(toBoss, {{7869, 1}, {8080, 0}, {8675, 0}}), 8906, "final_boss"},
    };
    for (const Fail& f : fails) {
        SCOPED_TRACE(f.name);
        start();
        enter();
        play(join(toLab, f.taps));
        for (int i = 0; i < 3000 && frame() != f.failFrame; ++i) ticks(1);
        ASSERT_EQ(frame(), f.failFrame);
        EXPECT_FALSE(holder()->moviePlaying());
        const int filmAt = holder()->movie->currentFrame();
        ticks(24);
        EXPECT_NE(frame(), 9741);
        ticks(1);
        EXPECT_EQ(frame(), 9741);
        EXPECT_EQ(holder()->movie->currentFrame(), filmAt);  // halted where it failed
        EXPECT_EQ(holder()->infiltration_checkpoint.value_or(""), f.checkpoint);
        const int32_t energy = shell::economy::energy(root());
        ticks(1);
        tap("replay_btn");
        EXPECT_EQ(shell::economy::energy(root()), energy - 1);
        EXPECT_EQ(holder()->currentLabel(), f.checkpoint);
        EXPECT_EQ(holder()->movie->currentLabel(), f.checkpoint);
        EXPECT_FALSE(outOfStep) << *outOfStep;
    }
}

TEST_F(InfiltrationRoutes, AfterRetriesTheWinCountsWhatTheDirectWinCounts) {
    start();
    enter();
    // Window 1 missed, retried; then leave at 8675, retried from "final_boss" with its 18 cues again.
    play({{168, 0}, {282, 0}, {576, 1}, {1065, 0}, {2029, 1}, {4407, 0}, {4638, 0}});
    reach(9741, 3000);
    tap("replay_btn");
    play({{4638, 0}, {4638, 1}, {4830, 1}, {6297, 0}, {6465, 0}, {6465, 1}, {6800, 0}, {7869, 1}, {8080, 0},
          {8675, 0}});
    reach(9741, 3000);
    tap("replay_btn");
    EXPECT_EQ(holder()->currentLabel(), "final_boss");
    const size_t before = cuesHeard();
    reach(7869);
    EXPECT_EQ(cuesHeard() - before, 18u);  // "final_boss" played again, cue for cue
    play({{7869, 1}, {8080, 0}, {8675, 1}});
    playOut();
    EXPECT_EQ(root().missionResult.value_or(""), "success");
    EXPECT_EQ(root().targetsKilled, 1);
    EXPECT_EQ(root().witnessesKilled, 6);
    EXPECT_EQ(root().shotsFired, 7);
    EXPECT_EQ(root().shotsHit, 7);
}

}  // namespace
}  // namespace events::infiltration::testing
