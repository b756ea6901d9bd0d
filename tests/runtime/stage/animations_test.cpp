// The animation loader as the game sees it: one answer per load, in the host-event phase of a later
// tick and never inside load(); the scripted delay and failure; cancels by hand and by an owner's
// clean-up; and the read itself, with the library's faults and the game folder's path rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "runtime/stage/owner.h"
#include "stage_fixture.h"

namespace rt::test {
namespace {

const char* kGame = R"({"symbols": [{"name": "Root"}]})";
const char* kFilm = R"({"symbols": [{"name": "film", "frames": 30, "labels": {"jump": 12},
  "placements": [{"shape": {"kind": "rect", "width": 10, "height": 10, "fill": "#336699"}}]}]})";

// A game folder of its own per test, holding the files it reads.
class AnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("halvane-animations-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder_ / "assets");
        write("assets/film.clips.json", kFilm);
        HeadlessOptions o;
        o.gameFolder = folder_.string();
        host_ = std::make_unique<HeadlessHost>(o, libraryOf(kGame));
    }
    void TearDown() override {
        host_.reset();
        std::filesystem::remove_all(folder_);
    }
    void write(const std::string& path, const std::string& text) { std::ofstream(folder_ / path) << text; }
    Runtime& runtime() { return host_->runtime(); }
    FakeAnimations& loader() { return host_->animations(); }

    struct Heard {
        AnimationLoad result;
        double atMs;
    };
    Animations::Callback record() {
        return [this](const AnimationLoad& r) { heard.push_back({r, runtime().nowMs()}); };
    }

    std::filesystem::path folder_;
    std::unique_ptr<HeadlessHost> host_;
    std::vector<Heard> heard;
};

TEST_F(AnimationsTest, AFileIsAnsweredOnceInALaterTickWithItsLibrary) {
    Animations::Token t = loader().load("assets/film.clips.json", record());
    EXPECT_NE(t, 0u);
    EXPECT_TRUE(heard.empty());  // never inside load()
    EXPECT_EQ(loader().pending(), 1u);
    host_->tick();
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_TRUE(heard[0].result.ok()) << heard[0].result.failure;
    const SymbolDef* film = heard[0].result.library->find("film");
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->frames, 30);
    // The clip plays from its own library, which the runtime's does not hold.
    auto clip = instantiateSymbol(heard[0].result.library, *film);
    clip->gotoAndStop("jump");
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_EQ(loader().pending(), 0u);
    host_->tick(3);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(loader().requests(), std::vector<std::string>{"assets/film.clips.json"});
}

// A load asked by a timer, before the tick's host events run, still waits for the next tick.
TEST_F(AnimationsTest, ALoadAskedBeforeTheHostEventsOfATickWaitsForTheNext) {
    runtime().scheduler().setTimeout([this] { loader().load("assets/film.clips.json", record()); }, 20);
    host_->tick();
    EXPECT_TRUE(heard.empty());
    host_->tick();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].atMs, 40.0);
}

TEST_F(AnimationsTest, TheScriptedDelayAndFailureStandForTheLoadsAskedAfterThem) {
    struct Case {
        double delayMs;
        bool failing;
        double heardAtMs;
    } cases[] = {{0, false, 20}, {100, false, 100}, {110, false, 120}, {0, true, 20}, {10000, true, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delayMs << (c.failing ? " failing" : ""));
        heard.clear();
        loader().setDelay(c.delayMs);
        loader().setFailing(c.failing);
        const double asked = runtime().nowMs();
        loader().load("assets/film.clips.json", record());
        loader().reset();  // changes nothing for the load already asked
        host_->tick(static_cast<int>(c.heardAtMs / Runtime::kTickMs) - 1);
        EXPECT_TRUE(heard.empty());
        host_->tick();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].atMs - asked, c.heardAtMs);
        EXPECT_EQ(heard[0].result.ok(), !c.failing);
        if (c.failing) {
            EXPECT_EQ(heard[0].result.failure, std::string("assets/film.clips.json: ") + FakeAnimations::kForcedFailure);
        }
    }
}

TEST_F(AnimationsTest, AFileThatDoesNotLoadFailsWithWhatIsWrongAndAPathOutsideTheGameIsNeverRead) {
    write("assets/broken.clips.json", R"({"symbols": [{"name": "film", "frames": 0}, {"name": "other", "stops": [2]}]})");
    write("outside.clips.json", kFilm);
    struct Case {
        const char* path;
        const char* failure;  // the start of it
    } cases[] = {
        {"assets/none.clips.json", "none.clips.json: -: -: cannot read "},
        {"assets/broken.clips.json", "broken.clips.json: film: frames: "},
        {"assets", "assets: -: -: cannot read "},
        {"", ": is empty"},
        {"/etc/hostname", "/etc/hostname: must be relative to the game folder"},
        {"assets/../outside.clips.json", "assets/../outside.clips.json: must not step out of the game folder with .."},
        {"assets\\film.clips.json", "assets\\film.clips.json: must use / between folders"},
    };
    for (const Case& c : cases) loader().load(c.path, record());
    host_->tick();
    ASSERT_EQ(heard.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_FALSE(heard[i].result.ok());
        EXPECT_EQ(heard[i].result.failure.rfind(cases[i].failure, 0), 0u) << heard[i].result.failure;
    }
    // The broken file's other faults are counted in its one line.
    EXPECT_NE(heard[1].result.failure.find(" more)"), std::string::npos) << heard[1].result.failure;
}

TEST_F(AnimationsTest, ACancelledLoadIsNeverHeardAndTheOthersAre) {
    loader().setDelay(60);
    Animations::Token first = loader().load("assets/film.clips.json", record());
    Animations::Token second = loader().load("assets/film.clips.json", record());
    EXPECT_NE(first, second);
    host_->tick();
    loader().cancel(first);
    loader().cancel(first);  // twice: a no-op
    loader().cancel(12345);  // unknown: a no-op
    EXPECT_EQ(loader().pending(), 1u);
    host_->tick(5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].atMs, 60.0);
    loader().cancel(second);  // answered already: a no-op
    EXPECT_EQ(loader().pending(), 0u);
}

TEST_F(AnimationsTest, AnOwnersCleanUpCancelsItsPendingLoadAndAnAnsweredOneIsNoLongerOwned) {
    Owner screen, other;
    loader().setDelay(100);
    screen.loadAnimations("assets/film.clips.json", record());
    other.loadAnimations("assets/film.clips.json", record());
    EXPECT_EQ(screen.ownedCount(), 1u);
    host_->tick(2);
    screen.clear();
    EXPECT_EQ(screen.ownedCount(), 0u);
    EXPECT_EQ(loader().pending(), 1u);
    host_->tick(10);
    ASSERT_EQ(heard.size(), 1u);  // the other owner's
    EXPECT_EQ(other.ownedCount(), 0u);
    // A load cancelled by hand, and one whose owner is destroyed, are gone from the loader too.
    Animations::Token t = other.loadAnimations("assets/film.clips.json", record());
    other.cancelAnimations(t);
    {
        Owner brief;
        brief.loadAnimations("assets/film.clips.json", record());
    }
    EXPECT_EQ(loader().pending(), 0u);
    host_->tick(10);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimationsTest, AnAnswerThatThrowsIsReportedAndStopsNoOther) {
    std::vector<std::string> reports;
    runtime().appEvents().addListener(AppEvents::Kind::UncaughtError, "test",
                                      [&](const AppEvents::Event& e) { reports.push_back(e.message); });
    loader().load("assets/film.clips.json", [](const AnimationLoad&) { throw std::runtime_error("film broke"); });
    loader().load("assets/film.clips.json", record());
    host_->tick();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("film broke"), std::string::npos) << reports[0];
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AnimationsTest, AfterTheRuntimeGoesAPendingLoadIsNeverHeard) {
    loader().setDelay(100);
    loader().load("assets/film.clips.json", record());
    EXPECT_EQ(loader().pending(), 1u);
    host_.reset();  // the host detaches its loader as the runtime goes
    EXPECT_TRUE(heard.empty());
}

// The film the infiltration mission loads, as the headless game finds it in the source tree.
TEST(ShippedFilm, LoadsThroughTheHeadlessLoaderWithItsBranchLabels) {
    HeadlessHost host({}, libraryOf(kGame));
    std::optional<AnimationLoad> heard;
    host.animations().load("assets/HLX_Infiltration_mission_onlyAnim.clips.json", [&](const AnimationLoad& r) { heard = r; });
    host.tick();
    ASSERT_TRUE(heard && heard->ok()) << (heard ? heard->failure : "not answered");
    const SymbolDef* film = heard->library->find("HLX_Infiltration_mission_onlyAnim");
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->frames, 9742);
    EXPECT_EQ(film->labels.size(), 27u);
    EXPECT_TRUE(film->sounds.empty());
}

// A back end that gives no loader: every load fails, still in a later tick.
TEST(NoAnimationLoader, EveryLoadFailsInTheNextTick) {
    Services none;
    Runtime runtime(none, libraryOf(kGame));
    std::vector<std::string> failures;
    Owner owner;
    owner.loadAnimations("assets/film.clips.json", [&](const AnimationLoad& r) {
        EXPECT_FALSE(r.ok());
        failures.push_back(r.failure);
    });
    EXPECT_TRUE(failures.empty());
    runtime.tick();
    EXPECT_EQ(failures, std::vector<std::string>{"assets/film.clips.json: this host has no animation loader"});
}

}  // namespace
}  // namespace rt::test
