// The campaign banner's countdown and its end, and the "LIMITED OFFER!" icon's texts.
#include "hub/shop/campaign_banner.h"

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

// Runs two clips from their frame scripts. The banner's first frame draws a stored label, while
// its campaign frame starts a one-second refresh that reads the remaining time and the active flag
// from the root. When that flag drops, the refresh stops itself, the clip returns to frame 1 and
// the marks on the parent button are hidden. Text is written only when the root can be reached, so
// a detached clip does nothing.
iAP_ic_savedBanner::iAP_ic_savedBanner() {
    setFrameScript(1, [this] {
        stop();
        showValueLabel();
    });
    setFrameScript(kCampaignFrame, [this] {
        stop();
        own_.setInterval([this] { getTimeString(); }, kRefreshMs);
        own_.listen(*this, rt::events::kRemovedFromStage, "cleanUpIcSaved", [this](rt::Event& e) {
            if (e.target == this) cleanUpIcSaved_function();
        });
        if (shell::GameRoot* root = gameRoot())
            for (const char* f : {"txt3", "txt4"}) shell::widgets::setKey(*root, this, f, "l389");  // ENDS IN:
        // Fills the time fields at once instead of leaving them for the first tick, a second
        // later.
        getTimeString();
    });
}

shell::GameRoot* iAP_ic_savedBanner::gameRoot() { return dynamic_cast<shell::GameRoot*>(root()); }

void iAP_ic_savedBanner::setValueLabel(shell::GameRoot& root, const std::string& label) {
    (void)root;
    // Kept even when it can't be drawn now: frame 1's script draws it when the countdown ends.
    label_ = label;
    showValueLabel();
}

void iAP_ic_savedBanner::showValueLabel() {
    shell::GameRoot* root = gameRoot();
    if (!root || currentFrame() != 1) return;
    for (const char* f : {"txt1", "txt2"}) shell::widgets::setText(*root, this, f, label_);
}

void iAP_ic_savedBanner::getTimeString() {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    const std::string left = root->getTimeString(root->iap_campaign_currentTime);
    for (const char* f : {"limitedOffer_time_txt", "limitedOffer_time_txt2"}) shell::widgets::setText(*root, this, f, left);
    if (root->iap_campaign_active) return;
    // Stops the refresh before the frame change; frame 1's script then draws the stored label.
    cleanUpIcSaved_function();
    gotoAndStop(1);
    if (rt::Container* button = parent())
        for (const char* mark : {"ic_limitedOffer", "anim_highlighter"})
            if (rt::DisplayObject* o = button->getChildByName(mark)) o->setVisible(false);
}

void iAP_ic_savedBanner::cleanUpIcSaved_function() {
    own_.clear();
    if (shell::GameRoot* root = gameRoot()) root->log("cleaned up ic saved");
}

ic_limited_offer::ic_limited_offer() {
    setFrameScript(1, [this] {
        stop();
        write();
        // The frame script writes once; this repeats the write each time the clip itself comes
        // back on stage.
        own_.listen(*this, rt::events::kAddedToStage, "writeTexts", [this](rt::Event& e) {
            if (e.target == this) write();
        });
    });
}

void ic_limited_offer::write() {
    auto* root = dynamic_cast<shell::GameRoot*>(this->root());
    if (!root) return;
    for (const char* f : {"txt1", "txt2"}) shell::widgets::setKey(*root, this, f, "l117", true);  // LIMITED OFFER!
}

void registerCampaignBanner() {
    rt::ClassRegistry::add<iAP_ic_savedBanner>(iAP_ic_savedBanner::kClass);
    rt::ClassRegistry::add<ic_limited_offer>(ic_limited_offer::kClass);
}

void unregisterCampaignBanner() {
    rt::ClassRegistry::remove(iAP_ic_savedBanner::kClass);
    rt::ClassRegistry::remove(ic_limited_offer::kClass);
}

}  // namespace hub
