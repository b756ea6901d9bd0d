// The holder and the hand, what the hub's guides share, and the buttons they wait on: the
// safehouse's two ways out, the first dealer's pin, and the rifle shop's desk and upgrades view.
#include "story/hub_guides.h"

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "story/city_map_guide.h"
#include "story/dealer_introduction.h"
#include "story/rifle_shop_guide.h"

namespace story {

namespace {
// Both switches are set because a press can land on the clip itself or on something inside it. The
// holder and the hand lie over the buttons they point at, so leaving either switch on could keep a
// press from the button beneath.
void takeNoPresses(rt::Clip& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}
}  // namespace

HubGuideHolder::HubGuideHolder() {
    takeNoPresses(*this);
    setFrameScript(1, [this] { stop(); });
}

HandPointer::HandPointer() { takeNoPresses(*this); }

// The listener calls endAllWaits() only when the event arrives, after the derived constructor has
// run, so the guide's own override is reached. Called directly in this constructor, it would meet
// the pure virtual.
HubGuide::HubGuide() {
    addEventListener(rt::events::kRemovedFromStage, "hubGuideAway", [this](rt::Event&) { endAllWaits(); });
}

shell::GameRoot* HubGuide::gameRoot() { return dynamic_cast<shell::GameRoot*>(root()); }

// With `line` null, "txt2" keeps the text it already has.
void HubGuide::say(const char* speaker, const char* line) {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    shell::widgets::setKey(*root, this, "txt1", speaker);
    if (line) shell::widgets::setKey(*root, this, "txt2", line);
}

bool HubGuide::widePhone() {
    shell::GameRoot* root = gameRoot();
    return root && root->tallScreen();
}

// The record is created only when there is none, since emplacing over an existing one would wipe
// its other flags. In a new record the other flags stay unset, which checkTutorialGuides() treats
// differently from false.
void HubGuide::markDone(std::optional<bool> shell::TutorialGuidesRecord::*flag) {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    if (!root->tutorialGuides) root->tutorialGuides.emplace();
    (*root->tutorialGuides).*flag = true;
}

namespace guide_buttons {
ButtonPath cityMap() { return {{"btn_citymap"}, {}}; }
ButtonPath rifleShop() { return {{"btn_weapon"}, {}}; }
ButtonPath firstDealer() { return {{"dealer1_btn"}, {}}; }
ButtonPath upgrades() { return {{"screens_weapons", "upgrades_btn"}, {}}; }
ButtonPath upgradesBack() { return {{"screens_weapons", "back_btn"}, "upgrades"}; }
// The mask keeps the index inside the four-entry table by wrapping it: 4 gives "stock_btn" again,
// and 5 gives "frame_btn".
ButtonPath part(int i) {
    static const char* const kParts[] = {"stock_btn", "frame_btn", "scope_btn", "mag_btn"};
    return {{"screens_weapons", "holder_menu", kParts[i & 3]}, "upgrades"};
}
ButtonPath buyWithBucks() { return {{"screens_weapons", "purchase_btn"}, "upgrades"}; }
}  // namespace guide_buttons

void registerHubGuides() {
    rt::ClassRegistry::add<HubGuideHolder>(HubGuideHolder::kClass);
    rt::ClassRegistry::add<HandPointer>(HandPointer::kClass);
    rt::ClassRegistry::add<CityMapGuide>(CityMapGuide::kClass);
    rt::ClassRegistry::add<RifleShopGuide>(RifleShopGuide::kClass);
    rt::ClassRegistry::add<DealerIntroduction>(DealerIntroduction::kClass);
}

void unregisterHubGuides() {
    for (const char* c : {HubGuideHolder::kClass, HandPointer::kClass, CityMapGuide::kClass, RifleShopGuide::kClass,
                          DealerIntroduction::kClass})
        rt::ClassRegistry::remove(c);
}

}  // namespace story
