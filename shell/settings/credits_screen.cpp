// The credits screen: each opening fills a fresh panel's texts and sets its list up from where the
// panel stands; every way of closing or leaving it cancels what the opening started.
#include "shell/settings/credits_screen.h"

#include "runtime/stage/class_registry.h"
#include "runtime/stage/container.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

CreditsScreen::CreditsScreen() {
    setFrameScript(1, [this] { cleanUpCredits(); });
    setFrameScript(2, [this] { open(); });
    // Leaving with the root's screen (a mission, the results) is a close without the back sound.
    addEventListener(rt::events::kRemovedFromStage, "cleanUpCredits", [this](rt::Event&) { cleanUpCredits(); });
}

CreditsScreen::~CreditsScreen() { cleanUpCredits(); }

GameRoot* CreditsScreen::gameRoot() {
    if (auto* root = dynamic_cast<GameRoot*>(parent())) return root;
    return dynamic_cast<GameRoot*>(root());
}

void CreditsScreen::open() {
    cleanUpCredits();
    // The screen covers the settings it was opened from: above the popup holder and the player
    // bar, whose places on the root lie above its own.
    if (rt::Container* holder = parent()) holder->setChildIndex(*this, holder->numChildren() - 1);

    for (const char* name : kCloseControls)
        if (rt::DisplayObject* control = getChildByName(name))
            own_.listen(*control, rt::events::kClick, "closeCredits", [this](rt::Event&) { closeCredits(); });

    GameRoot* root = gameRoot();
    if (root) root->GATracking_screen("credits");

    rt::DisplayObject* panel = getChildByName(kPanel);
    if (!panel) return;
    if (root)
        for (const auto& [field, key] : kTexts) widgets::setKey(*root, panel->asContainer(), field, key);
    list_ = std::make_unique<DragScrollList>(*panel, DragScrollSettings::credits());
    list_->startPos = list_->endPos = 0;
    list_->CalcForDragMenu();
}

void CreditsScreen::closeCredits() {
    if (GameRoot* root = gameRoot()) {
        root->setCrashTags("closeCredits");
        root->playSound("generalBackButton");
    }
    cleanUpCredits();
    gotoAndStop(1);
}

void CreditsScreen::cleanUpCredits() {
    own_.clear();
    if (list_) {
        list_->cleanUp();
        list_.reset();
    }
}

void registerCreditsScreen() { rt::ClassRegistry::add<CreditsScreen>(CreditsScreen::kClass); }

void unregisterCreditsScreen() { rt::ClassRegistry::remove(CreditsScreen::kClass); }

}  // namespace shell
