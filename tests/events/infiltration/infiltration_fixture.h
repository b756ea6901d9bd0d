// A returning player at the safehouse, then in the infiltration mission as the board starts it: the
// real mission flow for the title card and the results, the real holder on the game's clips, and a
// film of the track's labels written into a game folder of the test's own (or one with a fault).
// Taps go in as the player's would: a press and release (or a touch) at the button's centre.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/infiltration/infiltration_holder.h"
#include "events/infiltration/mission_files.h"
#include "mission/mission_services.h"
#include "mission/results_clips.h"
#include "mission/scope.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "scenes/scene_steps.h"
#include "shell/economy/economy.h"
#include "shell/sound/sound_record.h"
#include "shell/ui/popup_widgets.h"
#include "tests/shell/popup_test_support.h"

namespace events::infiltration::testing {

using shell::testing::PopupRoot;

// The film as the check wants it: the track's branch labels on their frames, nothing drawn.
inline std::string filmText(int frames, const std::string& dropLabel = "") {
    const ControlTrack track = parseControlTrack(builtInTrackText()).track;
    std::string labels;
    for (const auto& [label, frame] : track.labels) {
        if (label == "fail_infiltration" || label == "success_infiltration" || label == dropLabel) continue;
        labels += (labels.empty() ? "" : ", ") + ("\"" + label + "\": " + std::to_string(frame));
    }
    return std::string(R"({"symbols": [{"name": ")") + kFilmSymbol + R"(", "frames": )" + std::to_string(frames) +
           R"(, "labels": {)" + labels + "}}]}";
}

class InfiltrationTest : public shell::testing::PopupTest {
protected:
    InfiltrationTest() {
        mission::registerScopeClasses();
        mission::registerResultsClasses();
        registerInfiltrationHolder();
        folder_ = std::filesystem::temp_directory_path() /
                  ("halvane_infiltration_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        writeFilm(filmText(9742));
    }
    ~InfiltrationTest() override {
        host.reset();
        unregisterInfiltrationHolder();
        mission::unregisterResultsClasses();
        mission::unregisterScopeClasses();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void writeFilm(const std::string& text) {
        std::filesystem::create_directories(folder_ / "assets");
        std::ofstream(folder_ / "assets" / "HLX_Infiltration_mission_onlyAnim.clips.json") << text;
    }

    // The returning player at the safehouse, intro and guides done, with `energy` bars.
    PopupRoot& start(const char* platform = "Desktop Windows", int energy = 8) {
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [this] {
            auto root = std::make_shared<PopupRoot>(rec, shell::testing::PopupRootOptions{});
            root->setNeighbours({missions, hub, store, events, story});
            return root;
        });
        host.reset();
        rt::HeadlessOptions o;
        o.manufacturer = platform;
        o.gameFolder = folder_.string();
        host = std::make_unique<rt::HeadlessHost>(o, shell::testing::gameLibrary());
        root_ = &dynamic_cast<PopupRoot&>(host->start(shell::GameRoot::kSymbol));
        host->tick(66);
        if (root_->cutscenes_mainStory)
            for (rt::Value& c : *root_->cutscenes_mainStory) c.asRecord()["alreadyPlayed"] = true;
        shell::TutorialGuidesRecord done;
#define HALVANE_GUIDE_DONE(name) done.name = true;
        SHELL_TUTORIAL_GUIDE_FLAGS(HALVANE_GUIDE_DONE)
#undef HALVANE_GUIDE_DONE
        root_->tutorialGuides = done;
        shell::economy::setEnergy(*root_, energy + 2, "test");
        return *root_;
    }

    // The board's start of dealer 4's contract, then the title card's second.
    void enter() {
        PopupRoot& r = root();
        r.dealerID = 4;
        r.missionLabel = "infiltration_mission";
        r.missionEnergy = 2;
        r.coinsReward = 1800;
        r.XPReward = 165;
        ASSERT_TRUE(shell::economy::spendEnergy(r, 2, "test"));
        r.gotoAndStop(1, "SpecMissions");
        ms(1000);
        ASSERT_EQ(r.currentLabel(), "infiltration_mission");
    }

    PopupRoot& root() { return *root_; }
    void ms(double n) { ticks(static_cast<int>(n / rt::Runtime::kTickMs + 0.5)); }

    holder_spec_mission_infiltration* holder() {
        for (const auto& c : root().children())
            if (auto* h = dynamic_cast<holder_spec_mission_infiltration*>(c.get())) return h;
        return nullptr;
    }
    int frame() { return holder() ? holder()->currentFrame() : 0; }

    // Ticks, watching that the film keeps the holder's frame while both play.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            host->tick(1);
            holder_spec_mission_infiltration* h = holder();
            if (h && h->movie && h->isPlaying() && h->moviePlaying() && h->movie->currentFrame() != h->currentFrame() &&
                !outOfStep)
                outOfStep = "holder " + std::to_string(h->currentFrame()) + ", film " +
                            std::to_string(h->movie->currentFrame());
        }
    }
    // Plays until the holder has entered the frame, then one tick more, as a player answers.
    void reach(int f, int limit = 12000) {
        for (int i = 0; i < limit && frame() != f; ++i) ticks(1);
        ASSERT_EQ(frame(), f);
        ticks(1);
    }
    rt::DisplayObject* child(const char* name) { return holder() ? holder()->getChildByName(name) : nullptr; }
    // A press and release (a touch on the phones) at the object's centre, heard in the next tick.
    void tap(rt::DisplayObject* o, bool touch = false) {
        ASSERT_NE(o, nullptr);
        const rt::Rect b = o->bounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        using K = rt::PointerInput::Kind;
        host->pointer({touch ? K::TouchBegin : K::Press, x, y, 1});
        host->pointer({touch ? K::TouchEnd : K::Release, x, y, 1});
        ticks(1);
    }
    void tap(const char* name, bool touch = false) { tap(child(name), touch); }

    // The cues heard so far: the plays of the mission's own sound ids.
    size_t cuesHeard() {
        std::set<std::string> mine;
        for (std::string_view stem : soundStems()) mine.insert(soundIdOf(stem));
        size_t n = 0;
        for (const std::string& id : root().sounds) n += mine.count(id);
        return n;
    }
    size_t heard(const std::string& id) { return static_cast<size_t>(std::count(root().sounds.begin(), root().sounds.end(), id)); }
    size_t missionRows() {
        size_t n = 0;
        for (const rt::Value& v : *root().soundArray)
            if (auto row = shell::SoundRecord::fromValue(v)) n += row->dir == kSoundDir;
        return n;
    }

    bool mineSounding() {
        for (const auto& c : host->audio().playingChannels())
            if (c->path().find(kSoundDir) != std::string::npos) return true;
        return false;
    }
    // What must be gone once the mission is left: every listener of its buttons, its owner's
    // timers and loads, its sounds.
    void expectNothingLeft(const std::vector<std::shared_ptr<rt::DisplayObject>>& buttons,
                           const std::shared_ptr<rt::DisplayObject>& held, size_t pendingBefore) {
        for (const auto& b : buttons)
            for (const char* type : {rt::events::kClick, rt::events::kMouseDown, rt::events::kTouchBegin})
                EXPECT_FALSE(b->hasEventListener(type)) << b->name() << " " << type;
        EXPECT_EQ(static_cast<holder_spec_mission_infiltration&>(*held).owner().ownedCount(), 0u);
        EXPECT_EQ(host->animations().pending(), pendingBefore);
        EXPECT_FALSE(mineSounding());
    }
    std::vector<std::shared_ptr<rt::DisplayObject>> buttonsNow() {
        std::vector<std::shared_ptr<rt::DisplayObject>> out;
        for (const char* n : {"btn1", "btn2", "replay_btn", "goHome_btn"})
            if (rt::DisplayObject* o = child(n)) out.push_back(o->shared_from_this());
        return out;
    }

    std::shared_ptr<mission::MissionServices> missions =
        std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    std::filesystem::path folder_;
    std::optional<std::string> outOfStep;

private:
    PopupRoot* root_ = nullptr;
};

}  // namespace events::infiltration::testing
