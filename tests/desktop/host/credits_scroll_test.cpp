// The credits in the window loop on SDL's dummy video driver: the mouse events SDL delivers go
// through the host's letterbox and pointer mapping to the panel, which scrolls and flings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "../scratch_dir.h"
#include "backends/desktop/host/desktop_host.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/container.h"
#include "runtime/stage/event.h"
#include "runtime/stage/stage.h"
#include "shell/classes/register_classes.h"
#include "shell/settings/credits_screen.h"
#include "shell/game_root.h"

namespace rt::desktop {
namespace {

// A returning player, so the start-up runs through to the safehouse without the language and
// terms prompts.
class ReturningRoot : public shell::GameRoot {
public:
    void loadLocal() override {
        GameRoot::loadLocal();
        language = "en";
        languageChosen = true;
        termsAndppAccepted = true;
    }
};

SDL_Event mouse(SDL_Window* w, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(w);
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.windowID = SDL_GetWindowID(w);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
    }
    return e;
}

void push(SDL_Event e) { SDL_PushEvent(&e); }

class CreditsInTheWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options_.saveDir = scratchDir("credits_save").string();
        shell::registerClasses();
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [] { return std::make_shared<ReturningRoot>(); });
    }
    void TearDown() override { rt::ClassRegistry::remove(shell::GameRoot::kSymbol); }

    HostOptions options_;
};

TEST_F(CreditsInTheWindowTest, TheMouseDragsAndFlingsThePanel) {
    auto loaded = Library::loadDirectory(assetsDirFor(options_) + "/clips");
    for (const auto& e : loaded.errors) ADD_FAILURE() << e;
    ASSERT_TRUE(loaded.ok());

    constexpr int kOpenAt = 80, kPressAt = 150;  // the safehouse by 67; the slide-in takes 50 ticks
    options_.frames = kPressAt + 120;
    std::shared_ptr<shell::GameRoot> root;
    double restY = 0, heldY = 0, endY = 0, travel = 0;
    bool opened = false;

    DesktopHost host(options_);
    ASSERT_EQ(host.open(), kExitOk);
    auto panelY = [&root] {
        rt::DisplayObject* screen = root->getChildByName("screen_credits");
        auto* holder = screen ? screen->asContainer() : nullptr;
        rt::DisplayObject* panel = holder ? holder->getChildByName(shell::CreditsScreen::kPanel) : nullptr;
        return panel ? screen->y() + panel->y() : -1e9;  // its origin on the stage
    };
    // Pushed during tick n, SDL's events reach the game in tick n + 1.
    std::map<uint64_t, std::function<void(SDL_Window*)>> at = {
        {kOpenAt,
         [&](SDL_Window*) {
             opened = root->currentLabel() == "safehouse";
             root->goCredits();
         }},
        {kPressAt,
         [&](SDL_Window* w) {
             restY = panelY();
             auto* credits = dynamic_cast<shell::CreditsScreen*>(root->getChildByName("screen_credits"));
             if (credits && credits->list()) travel = credits->list()->travel();
             push(mouse(w, SDL_MOUSEBUTTONDOWN, 568, 400));
         }},
        {kPressAt + 1, [&](SDL_Window* w) { push(mouse(w, SDL_MOUSEMOTION, 568, 250)); }},
        {kPressAt + 2, [&](SDL_Window* w) { push(mouse(w, SDL_MOUSEMOTION, 570, 100)); }},
        {kPressAt + 3,
         [&](SDL_Window* w) {
             heldY = panelY();
             push(mouse(w, SDL_MOUSEBUTTONUP, 570, 100));
         }},
        {kPressAt + 119, [&](SDL_Window*) { endY = panelY(); }},
    };
    ASSERT_EQ(host.run(loaded.library,
                       [&](Runtime& rt) {
                           auto clip = rt.instantiate(shell::GameRoot::kSymbol);
                           root = std::dynamic_pointer_cast<shell::GameRoot>(clip);
                           rt.stage().addChild(clip);
                           rt.stage().addEventListener(events::kEnterFrame, "script", [&rt, &host, &at](Event&) {
                               if (auto it = at.find(rt.tickCount()); it != at.end()) it->second(host.window());
                           });
                       }),
              kExitOk);

    ASSERT_TRUE(opened);
    EXPECT_DOUBLE_EQ(restY, 30);  // settled where the art places it
    ASSERT_LT(travel, -300) << "the panel must be taller than the window to scroll";
    EXPECT_DOUBLE_EQ(heldY, restY - 300);  // under the pointer, across ignored
    // Released moving 300 px since the press's sample: it flings 300 px further and stays in range.
    const double flungTo = std::max(restY - 600, restY + travel);
    EXPECT_NEAR(endY, flungTo, 1e-6);
}

}  // namespace
}  // namespace rt::desktop
