// The hub's guides on the real root, the real hub and the real story: a returning player who has
// been through every guide and the intro, at the safehouse, a guide shown by the holder's label as
// the hub's dispatch shows it, and the player's presses made at the buttons' middles.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/hub.h"
#include "hub/rifle_shop/purchase_box.h"
#include "hub/rifle_shop/rifle_shop_screen.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/classes/shell_screens.h"
#include "shell/ui/popup_widgets.h"
#include "story/story.h"
#include "tests/shell/popup_test_support.h"

namespace story::testing {

using shell::GameRoot;

class GuideRoot : public shell::testing::ProbeRoot {
public:
    GuideRoot(shell::testing::Recorder& rec, bool tall) : ProbeRoot(rec, {.tallScreen = tall}) {}
    void playSound(const std::string& id) override { sounds.push_back(id); }
    // Every guide done and the intro seen, so the hub's entry goes on to the safehouse.
    void loadLocal() override {
        ProbeRoot::loadLocal();
        shell::TutorialGuidesRecord all;
#define STORY_GUIDE_DONE(name) all.name = true;
        SHELL_TUTORIAL_GUIDE_FLAGS(STORY_GUIDE_DONE)
#undef STORY_GUIDE_DONE
        tutorialGuides = all;
        if (cutscenes_mainStory)
            for (size_t i = 0; i < cutscenes_mainStory->size(); ++i) (*cutscenes_mainStory)[i].asRecord()["alreadyPlayed"] = true;
    }
    std::vector<std::string> sounds;
};

class HubGuideTest : public shell::testing::PopupTest {
protected:
    HubGuideTest() {
        shell::registerShellScreens();
        hub::registerHubClasses();
        registerStoryClasses();
    }
    ~HubGuideTest() override {
        host.reset();
        unregisterStoryClasses();
        hub::unregisterHubClasses();
        shell::unregisterShellScreens();
    }

    GuideRoot& atSafehouse(bool tall = false) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, tall] {
            auto root = std::make_shared<GuideRoot>(rec, tall);
            root->setNeighbours({sniping, std::make_shared<hub::Hub>(), store, events, std::make_shared<Story>()});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<GuideRoot&>(host->start(GameRoot::kSymbol));
        host->tick(67);
        EXPECT_EQ(root_->currentLabel(), "safehouse");
        root_->sounds.clear();
        return *root_;
    }
    // The holder on the guide's label, as the dispatch or the city map shows it; the guide on its
    // first frame. `flag` is unset first, as it stands when the guide is due.
    rt::Clip& show(const char* label, std::optional<bool> shell::TutorialGuidesRecord::*flag = nullptr) {
        if (flag) (*root().tutorialGuides).*flag = std::nullopt;
        holder().gotoAndStop(label);
        return guide();
    }
    rt::Clip& holder() { return *shell::widgets::clipIn(&root(), "screen_tutorial"); }
    rt::Clip& guide() {
        rt::Clip* g = shell::widgets::clipIn(&holder(), "guide");
        EXPECT_NE(g, nullptr) << "no guide on the holder's frame " << holder().currentFrame();
        static rt::Clip none;
        return g ? *g : none;
    }
    std::string text(const char* name) {
        rt::TextField* t = shell::widgets::textIn(&guide(), name);
        return t ? t->text() : "<no " + std::string(name) + ">";
    }
    std::string line(const char* key) { return root().getString(key); }
    // Plays the guide on until it shows `frame` (it must be playing).
    void playTo(int frame) {
        const int n = frame - guide().currentFrame();
        ASSERT_GE(n, 0);
        host->tick(n);
        ASSERT_EQ(guide().currentFrame(), frame);
    }

    rt::DisplayObject* at(std::initializer_list<const char*> path) {
        rt::DisplayObject* o = &root();
        for (const char* name : path) o = o && o->asContainer() ? o->asContainer()->getChildByName(name) : nullptr;
        return o;
    }
    // The player's press, release and both, at the middle of what the object draws.
    void press(const rt::DisplayObject& o) { pointer(o, rt::PointerInput::Kind::Press); }
    void release(const rt::DisplayObject& o) { pointer(o, rt::PointerInput::Kind::Release); }
    void tapOn(rt::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const rt::Rect r = o->bounds();
        for (auto kind : {rt::PointerInput::Kind::Press, rt::PointerInput::Kind::Release})
            host->runtime().post({kind, r.x + r.width / 2, r.y + r.height / 2});
        host->tick();
    }
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs)); }
    size_t soundCount(const std::string& id) const { return std::count(root_->sounds.begin(), root_->sounds.end(), id); }
    bool flag(std::optional<bool> shell::TutorialGuidesRecord::*f) {
        return root().tutorialGuides && ((*root().tutorialGuides).*f).value_or(false);
    }

    GuideRoot& root() { return *root_; }

private:
    void pointer(const rt::DisplayObject& o, rt::PointerInput::Kind kind) {
        const rt::Rect r = o.bounds();
        host->runtime().post({kind, r.x + r.width / 2, r.y + r.height / 2});
        host->tick();
    }
    GuideRoot* root_ = nullptr;
};

}  // namespace story::testing
