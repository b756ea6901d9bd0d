// A returning player's root with the shell's screens bound (the player bar, the currency icons, the
// daily bonus and the reward popups) and the hub's stand-in as its hub, its sounds recorded; plus
// taps on a named object and reads of the bar's texts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tests/shell/popup_test_support.h"
#include "runtime/stage/text_field.h"
#include "tests/shell/hub_double.h"
#include "shell/hud/player_bar.h"
#include "shell/classes/shell_screens.h"

namespace shell::testing {

// The stand-in hub, with a hook for a test at each safehouse arrival (before the bar's own entry).
struct TestHub : HubDouble {
    void safehouse(GameRoot& root) override {
        HubDouble::safehouse(root);
        if (onSafehouse) onSafehouse(root);
    }
    std::function<void(GameRoot&)> onSafehouse;
};

class BarTest : public PopupTest {
protected:
    BarTest() { registerShellScreens(); }
    ~BarTest() override { unregisterShellScreens(); }

    // A returning player has seen the intro and every tutorial guide, so the stand-in's entry step
    // goes on to the safehouse.
    PopupRoot& startBarRoot(PopupRootOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        options.onLoad = [load = std::move(options.onLoad)](GameRoot& r) {
            if (r.cutscenes_mainStory && !r.cutscenes_mainStory->empty())
                (*r.cutscenes_mainStory)[0].asRecord()["alreadyPlayed"] = true;
            r.setTutorialGuidesPlayed(true);
            if (load) load(r);
        };
        return startPopupRoot(options, std::move(hostOptions), testHub);
    }
    // At the safehouse, the popup idle and the weekday's failure heard.
    PopupRoot& atHub(PopupRootOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        PopupRoot& root = startBarRoot(std::move(options), hostOptions);
        host->tick(67);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }
    // Away to a mission, where no bar stands, and back to the safehouse: a new bar comes on stage.
    void toMission(GameRoot& root) { root.gotoAndStop("loadMission", "Missions"); }
    void toSafehouse(GameRoot& root) { root.gotoAndStop("safehouse", "Game"); }

    PlayerBar& bar(GameRoot& root) {
        auto* b = playerBarOf(root);
        EXPECT_TRUE(b) << "no player bar";
        return *b;
    }
    static std::string text(const rt::Container& parent, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(parent.getChildByName(name));
        return t ? t->text() : "<no " + std::string(name) + ">";
    }
    static rt::Clip& clip(const rt::Container& parent, const char* name) {
        rt::DisplayObject* o = parent.getChildByName(name);
        EXPECT_TRUE(o && o->asClip()) << name;
        return *o->asClip();
    }
    // A press and release at the middle of what the object draws, as the player taps it.
    void tapOn(const rt::DisplayObject& o) {
        rt::Rect r = o.bounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    size_t countSound(PopupRoot& root, const std::string& id) {
        size_t n = 0;
        for (auto& s : root.sounds) n += s == id;
        return n;
    }
    // Milliseconds on the clock alone, so that 10 ms steps can be told apart.
    void ms(double n) { host->runtime().scheduler().advanceBy(n); }

    std::shared_ptr<TestHub> testHub = std::make_shared<TestHub>();
};

}  // namespace shell::testing
