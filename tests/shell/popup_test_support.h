// A root on the game's library with the popup holders bound, its sounds and analytics events
// recorded, the first-start language request of step 56 real, and hooks for a faked save and a
// faked terms prompt; plus test kinds that make an interval, a tween and a listener, so a test can
// see what a kind's clean-up and its close leave running.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/shell/game_root_fixture.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "shell/popup_content.h"
#include "shell/popup_holder.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"

namespace shell::testing {

// A click on the object, as a tap on it would end.
inline void click(rt::DisplayObject* o) {
    ASSERT_NE(o, nullptr);
    rt::Event e;
    e.type = rt::events::kClick;
    e.target = o;
    o->dispatchEvent(e);
}

struct PopupRootOptions {
    bool firstStart = false;                 // no save: no language chosen, no terms accepted
    std::function<void(GameRoot&)> onLoad = {};   // after the load of step 56: the save's fields
    std::function<void(GameRoot&)> onTerms = {};  // the terms prompt of step 58
};

class PopupRoot : public ProbeRoot {
public:
    PopupRoot(Recorder& rec, PopupRootOptions options)
        : ProbeRoot(rec, {.returningPlayer = !options.firstStart}), options_(std::move(options)) {}

    void playSound(const std::string& soundID) override { sounds.push_back(soundID); }
    void GATracking_event(std::string_view category, std::string_view action, std::string_view label,
                          double) override {
        events.push_back(std::string(category) + "/" + std::string(action) + "/" + std::string(label));
    }
    void askForFirstLanguage() override { GameRoot::askForFirstLanguage(); }
    void loadLocal() override {
        ProbeRoot::loadLocal();
        if (options_.onLoad) options_.onLoad(*this);
    }
    void promptTOFPP() override {
        if (options_.onTerms) options_.onTerms(*this);
    }

    std::vector<std::string> sounds;
    std::vector<std::string> events;

private:
    PopupRootOptions options_;
};

// What a test kind made and saw, per kind id.
struct KindProbe {
    int opened = 0;
    int cleanUps = 0;
    int beats = 0;  // its interval, every 100 ms
    int32_t value = -1;
    std::string text;
    rt::TweenRef tween;
    std::shared_ptr<rt::DisplayObject> button;  // kept past the kind's frame to look at its listeners
    std::function<void()> later;                // a guarded answer, as a purchase result would come
    int answers = 0;
    PopupScope* scope = nullptr;
};

class PopupTest : public GameRootTest {
protected:
    PopupTest() { registerPopupClasses(); }
    ~PopupTest() override {
        for (auto& [kind, probe] : probes) PopupKinds::remove(kind);
        for (const char* c : {"genericPopupHolder", "bonusPopupHolder", "genericPopupContent", "bonusPopupContent"})
            rt::ClassRegistry::remove(c);
    }

    // `withHub` stands in for the recording hub when a test needs a hub of its own.
    PopupRoot& startPopupRoot(PopupRootOptions options = {}, rt::HeadlessOptions hostOptions = {},
                              std::shared_ptr<HubServices> withHub = nullptr) {
        std::shared_ptr<HubServices> useHub = withHub ? withHub : std::shared_ptr<HubServices>(hub);
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, options, useHub] {
            auto root = std::make_shared<PopupRoot>(rec, options);
            root->setNeighbours({sniping, useHub, store, events, story});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(hostOptions, gameLibrary());
        auto& root = dynamic_cast<PopupRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [&root] { return root.timelineFrame(); };
        return root;
    }
    // A returning player at the safehouse, the popup idle.
    PopupRoot& atSafehouse(PopupRootOptions options = {}) {
        PopupRoot& root = startPopupRoot(std::move(options));
        host->tick(66);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        return root;
    }

    // A kind that starts an interval, a tween of its confirm button and a click listener on it,
    // and counts its clean-ups. `onOpen` runs last, for kinds with handlers of their own.
    void addProbeKind(const std::string& kind, std::function<void(PopupContent&, PopupScope&)> onOpen = {},
                      bool throwingCleanUp = false) {
        probes[kind];
        PopupKinds::add(kind, [this, kind, onOpen, throwingCleanUp](PopupContent& content, PopupScope& scope) {
            KindProbe& p = probes[kind];
            ++p.opened;
            p.value = scope.value();
            p.text = scope.text();
            p.scope = &scope;
            scope.owner().setInterval([&p] { ++p.beats; }, 100);
            // A kind's frame without the button (the celebrations have their own): the content stands in.
            rt::DisplayObject* button = content.getChildByName("confirm_btn");
            p.button = (button ? *button : static_cast<rt::DisplayObject&>(content)).shared_from_this();
            p.tween = scope.owner().track(rt::Runtime::current().tweens().to(p.button, 60, {{"x", 400}}));
            scope.owner().listen(*p.button, rt::events::kClick, "confirm", [](rt::Event&) {});
            p.later = scope.guard([&p] { ++p.answers; });
            scope.onCleanUp([&p, throwingCleanUp] {
                ++p.cleanUps;
                if (throwingCleanUp) throw rt::ScriptError("the kind's clean-up failed");
            });
            if (onOpen) onOpen(content, scope);
        });
    }
    // What the probe kind left running: its interval still beating, its tween, its listener, an
    // answer that still reaches it.
    bool leftRunning(const std::string& kind) {
        KindProbe& p = probes[kind];
        int beats = p.beats, answers = p.answers;
        host->tick(10);
        p.later();
        return p.beats > beats || p.tween.active() || p.button->hasEventListener(rt::events::kClick) ||
               p.answers > answers;
    }

    GenericPopupHolder& holder(GameRoot& root) {
        return dynamic_cast<GenericPopupHolder&>(*root.getChildByName("genericPopup1"));
    }
    // The kind the content shows; "" while the holder idles.
    std::string shown(GameRoot& root) {
        PopupContent* c = holder(root).content();
        return c ? c->currentFrameLabel() : "";
    }
    // A press and release at a point of the stage, as the player makes them.
    void tap(double x, double y) {
        host->runtime().post({rt::PointerInput::Kind::Press, x, y});
        host->runtime().post({rt::PointerInput::Kind::Release, x, y});
        host->tick();
    }
    // Beside the panel: on the holder's cover.
    void tapCover() { tap(20, 20); }

    std::map<std::string, KindProbe> probes;
};

}  // namespace shell::testing
