// Start-up step 58.7 and the "acceptTOFPP" kind. The notice cannot be closed by a press beside it
// (the holder keeps it), so its OK is the only way on; the acceptance itself waits for the next
// save of the game, like every other setting.
#include "shell/popups/terms_prompt.h"

#include <string>

#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_holder.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/hud/safehouse_buttons.h"

namespace shell {

namespace {

void acceptTOFPP(PopupContent& content) {
    GameRoot* root = content.root();
    if (!root) return;
    root->setCrashTags("popup: acceptTOFPP - acceptTOFPP");
    root->playSound("generalButtonTap");
    content.cleanUpPopup();
    // Only the start-up's own notice accepts and resumes; shown any other way it only closes.
    if (root->startupHalt() == StartupHalt::HaltedForTerms) {
        root->termsAndppAccepted = true;
        root->resumeStartup("setupComplete");
    }
    if (PopupHolder* h = content.holder()) h->gotoAndStop(1);
}

// The page opens in the browser and the notice stays, so the player can come back and accept.
void goLink(PopupContent& content, const char* button) {
    GameRoot* root = content.root();
    if (!root) return;
    root->setCrashTags("popup: acceptTOFPP - goLink");
    const std::string name = button;
    if (name == "tos_btn") openLinkSetting(*root, build::kTermsOfServiceLink);
    else if (name == "pp_btn") openLinkSetting(*root, build::kPrivacyPolicyLink);
}

void openTerms(PopupContent& c, PopupScope& scope) {
    GameRoot* root = c.root();
    if (!root) return;
    controls::onClick(c, scope, "confirm_btn", "acceptTOFPP", [&c] { acceptTOFPP(c); });
    for (const char* link : {"tos_btn", "pp_btn"})
        controls::onClick(c, scope, link, "goLink", [&c, link] { goLink(c, link); });
    widgets::setKey(*root, &c, "txt1", "l56");
    widgets::setKey(*root, &c, "txt2", "l57");
    widgets::setKey(*root, &c, "txt3", "l481", true);
    widgets::setKey(*root, &c, "txt4", "l482", true);
    widgets::setKey(*root, &c, "txt5", "l52", true);
    controls::cleansUpItsOwn(scope);
}

}  // namespace

void registerTermsKind() { PopupKinds::add("acceptTOFPP", openTerms); }

}  // namespace shell
