// The bucks and gold bursts: icons pop in at the middle of the screen, 1000 ms later fly to the
// player bar over their own time, and each landing refreshes the bar. Everything a burst waits
// for (its sound, its flight, every landing) belongs to its currency's flight, which the clean-up
// cancels: icons vanish at once and no landing follows.
#include "shell/hud/currency_animations.h"

#include <cmath>
#include <memory>
#include <string>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/hud/player_bar.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

struct Currency {
    const char* frame;  // of the icon, and its name's start
    rt::Point target, tallTarget;
};
constexpr Currency kBucks{"buck", currency::kBucksTarget, currency::kBucksTargetTall};
constexpr Currency kGold{"gold", currency::kGoldTarget, currency::kGoldTargetTall};

using Icons = std::shared_ptr<std::vector<std::shared_ptr<rt::Clip>>>;

// A whole number from 0 to n - 1.
int32_t draw(rt::Random& random, int32_t n) {
    auto k = static_cast<int32_t>(std::floor(random.next() * n));
    return k < 0 ? 0 : (k >= n ? n - 1 : k);
}

Icons burst(GameRoot& root, rt::Owner& flight, const Currency& c, int32_t count) {
    auto icons = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    rt::Runtime& runtime = rt::Runtime::current();
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<rt::Clip> icon = runtime.instantiate(CurrencyIcon::kSymbol);
        icon->gotoAndStop(c.frame);
        icon->setName(c.frame + std::to_string(i));
        double randomTime = 1 + runtime.random().next();
        if (!(randomTime >= 1 && randomTime < 2)) randomTime = 1;
        if (auto* own = dynamic_cast<CurrencyIcon*>(icon.get())) own->randomTime = randomTime;
        // On top of everything the root shows.
        root.addChild(icon);
        icons->push_back(icon);
        icon->setX(currency::kPopUpX + draw(runtime.random(), 50));
        icon->setY(currency::kPopUpY + draw(runtime.random(), 50));
        widgets::setScale(*icon, 0.5);
        widgets::tween(flight, *icon, randomTime, widgets::scaled(1.5), rt::Ease::ElasticOut);
    }
    return icons;
}

double randomTimeOf(const rt::Clip& icon) {
    const auto* own = dynamic_cast<const CurrencyIcon*>(&icon);
    return own ? own->randomTime : 1;
}

// Every icon to the bar's figure, scaling back to 1; its landing is due when its flight ends.
void fly(GameRoot& root, rt::Owner& flight, const Currency& c, const Icons& icons, uint32_t& pending,
         void (*land)(GameRoot&, rt::Clip&)) {
    if (!icons) return;
    const rt::Point to = root.tallScreen() ? c.tallTarget : c.target;
    for (const std::shared_ptr<rt::Clip>& icon : *icons) {
        const double seconds = randomTimeOf(*icon);
        // The flight's scale takes over from the pop-in, which is still running.
        widgets::tween(flight, *icon, seconds, {{"x", to.x}, {"y", to.y}, {"scaleX", 1}, {"scaleY", 1}},
                       rt::Ease::CubicIn);
        std::weak_ptr<rt::Clip> weak = icon;
        pending = static_cast<uint32_t>(flight.setTimeout(
            [&root, weak, land] {
                if (auto i = weak.lock()) land(root, *i);
            },
            seconds * 1000));
    }
}

void endFlight(GameRoot& root, rt::Owner& flight, Icons& icons) {
    flight.clear();
    if (icons)
        for (const std::shared_ptr<rt::Clip>& icon : *icons)
            if (icon && icon->parent() == &root) root.removeChild(*icon);
    icons = nullptr;
}

// A landed icon is hidden and leaves the root at once, so that bursts never pile up there (the
// safehouse starts new lists without removing the old icons).
void landed(GameRoot& root, rt::Clip& icon) {
    icon.setVisible(false);
    if (icon.parent() == &root) root.removeChild(icon);
}

}  // namespace

void registerCurrencyIconClass() { rt::ClassRegistry::add<CurrencyIcon>(CurrencyIcon::kSymbol); }

namespace {
// What the two flights own until their clean-ups, kept by the root for this concern.
struct Flights {
    rt::Owner money, gold;
};
Flights& flights(GameRoot& root) { return root.concernState<Flights>(); }

// A burst, its spawn sound 100 ms on and its flight's start 1000 ms on, all the flight's own.
void spawn(GameRoot& root, rt::Owner& flight, const Currency& c, int32_t icons, Icons& container,
           uint32_t& timeout, void (*startFlight)(GameRoot&)) {
    container = burst(root, flight, c, icons);
    timeout = static_cast<uint32_t>(
        flight.setTimeout([&root] { root.playSound("Deep_Store_Item_Unlock_Open_1"); }, currency::kSpawnSoundMs));
    timeout = static_cast<uint32_t>(flight.setTimeout([&root, startFlight] { startFlight(root); }, currency::kFlightStartMs));
}
}  // namespace

void icMoneySpawner(GameRoot& root, int32_t amount) {
    root.setCrashTags("icMoneySpawner");
    spawn(root, flights(root).money, kBucks, currency::bucksIcons(amount), root.buckContainer, root.icMoneyTweenTimeout,
          &icMoneyTweenSquence2);
}

void icGoldSpawner(GameRoot& root, int32_t amount) {
    root.setCrashTags("icGoldSpawner");
    spawn(root, flights(root).gold, kGold, currency::goldIcons(amount), root.goldContainer, root.icGoldTweenTimeout,
          &icGoldTweenSquence2);
}

void icMoneyTweenSquence2(GameRoot& root) {
    root.setCrashTags("icMoneyTweenSquence2");
    fly(root, flights(root).money, kBucks, root.buckContainer, root.icMoneyTweenTimeout, &removeBuck);
}

void icGoldTweenSquence2(GameRoot& root) {
    root.setCrashTags("icGoldTweenSquence2");
    fly(root, flights(root).gold, kGold, root.goldContainer, root.icGoldTweenTimeout, &removeGold);
}

void removeBuck(GameRoot& root, rt::Clip& buck) {
    root.setCrashTags("removeBuck");
    landed(root, buck);
    if (PlayerBar* bar = playerBarOf(root)) bar->update();
    root.playSound("slap_cloth_short");
}

void removeGold(GameRoot& root, rt::Clip& goldIcon) {
    root.setCrashTags("removeGold");
    landed(root, goldIcon);
    if (PlayerBar* bar = playerBarOf(root)) {
        bar->update();
        root.playSound("slap_cloth_short");
    }
}

void cleanUpMoneyAnim(GameRoot& root) {
    root.setCrashTags("cleanUpMoneyAnim");
    endFlight(root, flights(root).money, root.buckContainer);
}

void cleanUpGoldAnim(GameRoot& root) {
    root.setCrashTags("cleanUpGoldAnim");
    endFlight(root, flights(root).gold, root.goldContainer);
}

}  // namespace shell
