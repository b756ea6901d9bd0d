// A returning player at the safehouse on the real clips with the chest popup bound: helpers to open
// a chest, read what its content shows, pay, press the screen and count the saves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "events/chests/chest_popup.h"
#include "runtime/save/save_file.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/economy/economy.h"
#include "shell/popup_holder.h"
#include "shell/records/weapon_handler.h"
#include "shell/ui/popup_widgets.h"
#include "tests/shell/popup_test_support.h"

namespace events::testing {

using shell::testing::click;

class ChestTest : public shell::testing::PopupTest {
protected:
    ChestTest() { registerChestPopups(); }
    ~ChestTest() override { unregisterChestPopups(); }

    shell::GameRoot& start() {
        root_ = &atSafehouse();
        return *root_;
    }
    shell::GameRoot& root() { return *root_; }
    rt::Random& random() { return host->runtime().random(); }
    void ms(double n) { host->tick(static_cast<int>(n / rt::Runtime::kTickMs + 0.5)); }

    void setGold(int32_t gold) { shell::economy::set(root(), shell::economy::Currency::Gold, gold, "test"); }
    shell::Weapon& rifle(int id) { return *(*root().wpnObjectArray)[static_cast<size_t>(id)]; }
    // Only these rifles owned.
    void own(std::initializer_list<int> ids) {
        for (auto& w : *root().wpnObjectArray) w->owned = false;
        for (int id : ids) rifle(id).owned = true;
    }
    uint64_t saves() { return root().saveStore() ? root().saveStore()->generation() : 0; }

    shell::BonusPopupHolder& chestHolder() {
        return dynamic_cast<shell::BonusPopupHolder&>(*root().getChildByName("bonusPopup_mc"));
    }
    shell::PopupContent* content() { return chestHolder().content(); }
    // The chest shown; "" while the holder idles.
    std::string shownChest() { return content() ? content()->currentFrameLabel() : ""; }
    rt::DisplayObject* part(const char* name) { return content() ? content()->getChildByName(name) : nullptr; }
    rt::Clip* clip(const char* name) { return shell::widgets::clipIn(content(), name); }
    std::string text(rt::Container* in, const char* name) {
        rt::TextField* f = shell::widgets::textIn(in, name);
        return f ? f->text() : "<no " + std::string(name) + ">";
    }
    std::string text(const char* name) { return text(content(), name); }
    std::string frameOf(const char* icon) {
        rt::Clip* c = clip(icon);
        return c ? c->currentFrameLabel() : "<no " + std::string(icon) + ">";
    }
    rt::Clip* badge() { return shell::widgets::clipIn(clip("ic_all"), "ic_alreadyOwned"); }
    bool shows(rt::DisplayObject* o) { return o && o->visible() && o->alpha() > 0; }

    // Opens a chest with the draws forced (for a parts chest: rifle, part, bucks, power-up and,
    // for a duplicate, its bucks; for a full one: rifle, bucks, power-up).
    void open(const char* kind, std::initializer_list<double> draws) {
        random().force(draws);
        root().bonusPopup(kind);
        host->tick(1);
        ASSERT_EQ(shownChest(), kind);
    }
    void buy() { click(part("buy_btn")); }
    size_t sounds(const std::string& id) {
        auto& all = static_cast<shell::testing::PopupRoot&>(root()).sounds;
        return static_cast<size_t>(std::count(all.begin(), all.end(), id));
    }

private:
    shell::GameRoot* root_ = nullptr;
};

}  // namespace events::testing
