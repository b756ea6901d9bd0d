// The settings kind. Each switch shows its flag when the popup opens and animates with every tap;
// the sound a tap asks for comes after the switch has acted, so the tap that silences the game is
// itself silent.
#include "shell/settings/settings_popup.h"

#include <string>

#include "localisation/language_manager.h"
#include "shell/services/device_hooks.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/hud/safehouse_buttons.h"
#include "shell/sound/sound.h"

namespace shell {

namespace {

using widgets::clipIn;

// A switch at rest on its flag's look, or playing into the other one.
void showSwitch(PopupContent& c, const char* name, bool on) {
    if (rt::Clip* s = clipIn(&c, name)) s->gotoAndStop(on ? "true" : "false");
}
void flipSwitch(PopupContent& c, const char* name, bool on) {
    if (rt::Clip* s = clipIn(&c, name)) s->gotoAndPlay(on ? "on" : "off");
}

void muteSoundFunc(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: settings - muteSoundFunc");
    const bool on = !root.soundOn;
    soundOnFunc(root, on);
    flipSwitch(c, "btn_sound", on);
    root.playSound(on ? "generalButtonTap" : "generalBackButton");
}

void muteMusicFunc(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: settings - muteMusicFunc");
    const bool on = !root.musicOn;
    musicOnFunc(root, on);
    flipSwitch(c, "btn_music", on);
    root.playSound(on ? "generalButtonTap" : "generalBackButton");
}

void toggleNotificationsFunc(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: settings - toggleNotificationsFunc");
    const bool on = !root.notificationsOn;
    flipSwitch(c, "btn_notifications", on);
    root.playSound(on ? "generalButtonTap" : "generalBackButton");
    root.notificationsOn = on;
    // Asked every time the player turns them on: the phone may have been told no before.
    if (on) root.askForNotificationPermission();
}

void toggleVibrationFunc(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: settings - toggleVibrationFunc");
    const bool on = root.vibrationOff;  // the only switch held as its negative
    flipSwitch(c, "btn_vibration", on);
    root.vibrationOff = !on;
    root.playSound(on ? "generalButtonTap" : "generalBackButton");
}

void goSupport(GameRoot& root) {
    root.setCrashTags("popup: settings - goSupport");
    root.playSound("generalButtonTap");
    openLinkSetting(root, build::kSupportLink);
}

void goPP(GameRoot& root) {
    root.setCrashTags("popup: settings - goPP");
    root.playSound("generalButtonTap");
    openLinkSetting(root, build::kPrivacyPolicyLink);
}

void goRestorePurchases(GameRoot& root) {
    root.setCrashTags("popup: settings - goRestorePurchases");
    root.playSound("generalButtonTap");
    root.store().restorePurchases(root);
}

// The language choice takes the settings' place; their listeners go first, so nothing of the
// settings answers while the chooser shows.
void goLangChoose(GameRoot& root, PopupContent& c) {
    root.setCrashTags("popup: settings - goLangChoose");
    root.playSound("generalButtonTap");
    c.cleanUpPopup();
    root.genericPopup("languageChange", 0);
}

struct Control {
    const char* name;
    const char* key;
    void (*handler)(GameRoot&, PopupContent&);
};

const Control kControls[] = {
    {"btn_sound", "toggleSound", muteSoundFunc},
    {"btn_vibration", "toggleVibration", toggleVibrationFunc},
    {"btn_music", "toggleMusic", muteMusicFunc},
    {"btn_notifications", "toggleNotifications", toggleNotificationsFunc},
    {"credits_btn", "goCredits", [](GameRoot& root, PopupContent&) { root.goCredits(); }},
    {"support_btn", "goSupport", [](GameRoot& root, PopupContent&) { goSupport(root); }},
    {"pp_btn", "goPP", [](GameRoot& root, PopupContent&) { goPP(root); }},
    {"restore_btn", "goRestorePurchases", [](GameRoot& root, PopupContent&) { goRestorePurchases(root); }},
    {"btn_lang", "goLangChoose", goLangChoose},
};

struct Caption {
    const char* field;
    const char* key;
    bool onButton;  // lets the press through to the button beneath
};

const Caption kTexts[] = {
    {"txt1", "l19", false}, {"txt2", "l20", false}, {"txt3", "l21", false},
    {"txt4", "l23", false}, {"txt5", "l22", false}, {"txt6", "l25", true},
    {"txt7", "l26", true},  {"txt8", "l27", true},  {"txt9", "l24", true},
};

void openSettings(PopupContent& c, PopupScope& scope) {
    GameRoot& root = *c.root();
    widgets::setText(root, &c, "versionNumber_txt", "v" + root.thisVersionNumber.value_or(""));
    widgets::setText(root, &c, "uuid_txt", root.getString("l28") + " " + root.UUID.value_or(""));

    GameRoot* r = &root;
    PopupContent* content = &c;
    for (const Control& control : kControls)
        controls::onClick(c, scope, control.name, control.key,
                          [r, content, handler = control.handler] { handler(*r, *content); });
    scope.onCleanUp([r, &scope] {
        r->setCrashTags("popup: settings - cleanUpPopup");
        scope.owner().clear();
    });

    showSwitch(c, "btn_sound", root.soundOn);
    showSwitch(c, "btn_music", root.musicOn);
    showSwitch(c, "btn_notifications", root.notificationsOn);
    showSwitch(c, "btn_vibration", !root.vibrationOff);

    if (rt::Clip* flag = clipIn(&c, "ic_flag")) {
        const auto& code = root.langManager ? root.langManager->getLoadedLanguage() : std::nullopt;
        if (code && flag->hasLabel(*code)) flag->gotoAndStop(*code);
    }

    for (const Caption& t : kTexts) widgets::setKey(root, &c, t.field, t.key, t.onButton);
}

}  // namespace

void registerSettingsKind() { PopupKinds::add("settings", openSettings); }

}  // namespace shell
