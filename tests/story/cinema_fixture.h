// The story's tests on the real root and the real story: a returning player at the safehouse, the
// cutscene frames shown as the trigger shows them, and the skip button pressed as a finger does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "story/story.h"
#include "tests/shell/game_root_fixture.h"

namespace story::testing {

using shell::GameRoot;
using shell::testing::ProbeOptions;
using shell::testing::Recorder;

// The probe root with its analytics in the trace.
class CinemaRoot : public shell::testing::ProbeRoot {
public:
    CinemaRoot(Recorder& rec, ProbeOptions options) : ProbeRoot(rec, options), rec_(rec) {}
    void GATracking_event(std::string_view category, std::string_view action, std::string_view label, double) override {
        rec_.add("event " + std::string(category) + " " + std::string(action) + " " + std::string(label));
    }
    void GATracking_screen(std::string_view screen) override { rec_.add("screen " + std::string(screen)); }

private:
    Recorder& rec_;
};

class CinemaTest : public ::testing::Test {
protected:
    // The story's own clip classes, as the game registers them.
    CinemaTest() {
        shell::unregisterShellScreens();
        registerStoryClasses();
    }
    ~CinemaTest() override {
        host.reset();
        unregisterStoryClasses();
        rt::ClassRegistry::remove(GameRoot::kSymbol);
    }

    // The clips the game runs on; a test may put films of its own in their place.
    virtual std::shared_ptr<const rt::Library> library() { return shell::testing::gameLibrary(); }
    // A returning player who has seen every cutscene, at the safehouse; the trace starts here.
    CinemaRoot& atSafehouse(bool tall = false) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, tall] {
            auto root = std::make_shared<CinemaRoot>(rec, ProbeOptions{.tallScreen = tall});
            root->setNeighbours({sniping, hub, nullptr, nullptr, story});
            return root;
        });
        host.reset();  // one runtime at a time
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, library());
        root_ = &dynamic_cast<CinemaRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [r = root_] { return r->timelineFrame(); };
        hub->onGameEntry = [](GameRoot& root) { root.play(); };
        host->tick(66);  // the recording hub's entry shows no cutscene
        EXPECT_EQ(root_->currentLabel(), "safehouse");
        // "Cutscenes" frame 1, the way out of a skip, has no step of its own: mark it.
        root_->setFrameScript(77, [this] { rec.add("Cutscenes 1"); });
        rec.lines.clear();
        return *root_;
    }
    // The cutscene frame as the trigger shows it.
    void show(const std::string& label) { root_->gotoAndStop(label, "Cutscenes"); }
    rt::Clip* film() { return dynamic_cast<rt::Clip*>(root_->getChildByName("cutscene")); }
    rt::DisplayObject* skipButton() { return root_->getChildByName("btn_skip"); }
    // A press and a release on the skip button, as the player's finger makes them.
    void clickSkip() {
        rt::DisplayObject* skip = skipButton();
        ASSERT_NE(skip, nullptr);
        rt::Rect r = skip->bounds();
        for (auto kind : {rt::PointerInput::Kind::Press, rt::PointerInput::Kind::Release})
            host->runtime().post({kind, r.x + r.width / 2, r.y + r.height / 2});
        host->tick();
    }
    // The film starts on its frame 1 and shows every frame once.
    void watchToTheEnd() { host->tick(film()->totalFrames() - 1); }

    shell::testing::DiagCapture diag;
    Recorder rec;
    std::shared_ptr<shell::testing::RecordingSniping> sniping = std::make_shared<shell::testing::RecordingSniping>(rec);
    std::shared_ptr<shell::testing::RecordingHub> hub = std::make_shared<shell::testing::RecordingHub>(rec);
    std::shared_ptr<Story> story = std::make_shared<Story>();
    std::unique_ptr<rt::HeadlessHost> host;
    CinemaRoot* root_ = nullptr;
};

}  // namespace story::testing
