// Runs of the game on a phone (or the desktop) against the headless store with the safehouse's
// stand-in, the shell's screens and the offers bound: the root stops just past the start-up's last
// step, so a test sets the progress and the offers' fields before the first safehouse arrival.
#pragma once

#include <functional>
#include <string>

#include "runtime/stage/text_field.h"
#include "tests/shell/hub_double.h"
#include "shell/popup_content.h"
#include "shell/classes/shell_screens.h"
#include "shell/store/special_offer_buttons.h"
#include "shell/store/iap_products.h"
#include "shell/store/special_offers.h"
#include "tests/shell/store_fixture.h"

namespace shell::testing {

class OfferTest : public StoreTest {
protected:
    void TearDown() override {
        StoreTest::TearDown();
        unregisterSpecialOfferClasses();
        unregisterShellScreens();
    }

    // Up to the first safehouse arrival; `before` runs once the start-up has set and repaired
    // every field (step 58), ahead of scene "Game".
    StoreRoot& arrive(const std::string& platform = "Android", const std::function<void(StoreRoot&)>& before = {}) {
        registerShellScreens();
        registerSpecialOfferClasses();
        run(60, {.platform = platform, .hub = std::make_shared<HubDouble>()});
        // A new game would play its intro first; these runs are about the safehouse.
        root->skipTutorialsAndCutscenes = true;
        if (before) before(*root);
        host->tick(6);
        EXPECT_EQ(root->currentLabel(), "safehouse");
        return *root;
    }
    // Away to the city map and back: the next arrival.
    void arriveAgain() {
        root->gotoAndStop("worldMap");
        settle(2);
        root->gotoAndStop("safehouse");
        settle(2);
    }

    GenericPopupHolder& holder() { return dynamic_cast<GenericPopupHolder&>(*root->getChildByName("genericPopup1")); }
    // The kind shown; "" while the holder idles.
    std::string shown() {
        PopupContent* c = holder().content();
        return c ? c->currentFrameLabel() : "";
    }
    rt::DisplayObject* part(const char* name) {
        PopupContent* c = holder().content();
        return c ? c->getChildByName(name) : nullptr;
    }
    std::string text(const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(part(name));
        return t ? t->text() : "(none)";
    }
    bool showing(const char* name) {
        rt::DisplayObject* o = part(name);
        return o && o->visible();
    }
    std::string look(const char* name) {
        auto* c = dynamic_cast<rt::Clip*>(part(name));
        return c ? c->currentFrameLabel() : "(none)";
    }
    void open(const std::string& kind, int32_t value) {
        root->genericPopup(kind, value);
        settle(10);  // the holder's opening, so taps land where the panel stands
        ASSERT_EQ(shown(), kind);
    }

    void tap(double x, double y) {
        host->runtime().post({rt::PointerInput::Kind::Press, x, y});
        host->runtime().post({rt::PointerInput::Kind::Release, x, y});
        host->tick();
    }
    // The panel's two buttons: no on the left, buy or yes on the right.
    void tapLeftButton() { tap(418, 470); }
    void tapRightButton() { tap(718, 470); }
    void tapCover() { tap(20, 20); }
    void tapButton(const SpecialOffer& offer) {
        rt::DisplayObject& b = *root->getChildByName(offer.buttonName);
        tap(b.x() + 52, b.y() + 40);
    }

    SpecialOfferButton& button(const SpecialOffer& offer) { return *offerButton(*root, offer); }
    std::string buttonText(const SpecialOffer& offer) {
        auto* t = dynamic_cast<rt::TextField*>(button(offer).getChildByName("time_txt"));
        return t ? t->text() : "(none)";
    }
    size_t pending() { return host->runtime().scheduler().pendingCount(); }
    // The store lists `productID` again after a 3 s answer (checked: it took its 3 s); then the
    // ticks until the popup shows a price (at most 20).
    int ticksUntilPriceAfterLateListing(const char* productID) {
        store->setReplyDelayMs(3000);
        reloadiAPProducts(*root);
        int ticks = 0;
        while (!checkIfproductIsAvailable(*root, productID) && ticks < 400) settle(1), ++ticks;
        EXPECT_GE(ticks, 149) << "the answer took its 3 s";
        int waited = 0;
        while (text("price_txt").empty() && waited < 20) settle(1), ++waited;
        return waited;
    }
    // One second of the game's clock.
    void second() { settle(50); }
};

}  // namespace shell::testing
