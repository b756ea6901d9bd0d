// The language choosers. Both kinds listen for the loaded table so that a tap redraws the title and
// marks its flag inside the tap; they differ in what DONE does and in the listener's name.
#include "shell/settings/language_popups.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "localisation/custom_events.h"
#include "localisation/language_manager.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"
#include "shell/startup_halt.h"

namespace shell {

namespace {

// What one opening keeps beside its scope: the code DONE stores.
struct Chooser {
    std::optional<std::string> loadedLanguage;
};

rt::Clip* flag(PopupContent& c, const char* code) { return widgets::clipIn(&c, code); }

void markFlag(rt::Clip& f) {
    if (rt::Clip* border = widgets::clipIn(&f, "border")) border->gotoAndStop(2);
    if (rt::Clip* bock = widgets::clipIn(&f, "bock")) {
        bock->setVisible(true);
        bock->gotoAndPlay(2);
    }
}

void resetAllBtns(PopupContent& c) {
    for (const char* code : kLanguageFlags) {
        rt::Clip* f = flag(c, code);
        if (!f) continue;
        if (rt::Clip* pic = widgets::clipIn(f, "ic_flag")) pic->gotoAndStop(code);
        if (rt::Clip* border = widgets::clipIn(f, "border")) border->gotoAndStop(1);
        if (rt::DisplayObject* bock = f->getChildByName("bock")) bock->setVisible(false);
    }
}

void popupLang_update_func(PopupContent& c, Chooser& chooser) {
    GameRoot& root = *c.root();
    widgets::setKey(root, &c, "txt1", "l469");
    widgets::setKey(root, &c, "txt2", "l470");
    chooser.loadedLanguage = root.langManager ? root.langManager->getLoadedLanguage() : std::nullopt;
    if (!chooser.loadedLanguage) return;
    for (const char* code : kLanguageFlags)
        if (*chooser.loadedLanguage == code)
            if (rt::Clip* f = flag(c, code)) markFlag(*f);
}

void pickLanguage(PopupContent& c, const char* code) {
    GameRoot& root = *c.root();
    resetAllBtns(c);
    if (rt::Clip* f = flag(c, code)) markFlag(*f);
    // The manager announces the table before it returns, so the open kind redraws inside this tap.
    if (root.langManager) root.langManager->loadLanguage(std::string_view(code));
}

// DONE of "languageChange", and of "language" whenever the start-up is not waiting on it: the
// dealer levels go onto the rebuilt missions here, since no start-up step will do it.
void confirmLang3(PopupContent& c, const Chooser& chooser) {
    GameRoot& root = *c.root();
    root.language = chooser.loadedLanguage;
    root.loadedLang();
    root.adjustDealerAttributes();
    c.closeThisWindow();
}

void confirmLang2(PopupContent& c, const Chooser& chooser) {
    GameRoot& root = *c.root();
    root.languageChosen = true;
    if (root.startupHalt() != StartupHalt::HaltedForLanguage) {
        confirmLang3(c, chooser);
        return;
    }
    root.language = chooser.loadedLanguage;
    root.loadedLang();
    // Step 58 applies the dealer levels once to what was just rebuilt.
    root.resumeStartup("cont");
    c.closeThisWindow();
}

void openChooser(PopupContent& c, PopupScope& scope, bool change) {
    GameRoot& root = *c.root();
    if (change) root.nowShowingLangPopup = true;
    // A save that held no language left no table loaded: take the device's (English when it is
    // none of the eight), so that a flag is marked and DONE stores one of the eight.
    if (root.langManager && !root.langManager->getLoadedLanguage())
        root.langManager->loadLanguage(rt::Runtime::current().services().device->language());

    auto chooser = std::make_shared<Chooser>();
    const std::string listenerKey = change ? "popupLang_update2" : "popupLang_update";
    PopupContent* content = &c;
    // A kind left without its clean-up (the holder sent straight to idle) cannot leave a listener
    // that answers: the scope's guard silences it, and the next opening replaces it.
    std::weak_ptr<rt::DisplayObject> weakContent = c.shared_from_this();
    std::function<void()> redraw = scope.guard([weakContent, chooser] {
        if (auto alive = weakContent.lock()) popupLang_update_func(static_cast<PopupContent&>(*alive), *chooser);
    });
    CustomEvents::removeEventListener(kLanguageLoaded, listenerKey);
    CustomEvents::addEventListener(kLanguageLoaded, listenerKey, [redraw](const CustomEvent&) { redraw(); });

    for (const char* code : kLanguageFlags)
        if (rt::Clip* f = flag(c, code))
            scope.owner().listen(*f, rt::events::kMouseDown, "pickLanguage",
                                 [content, code](rt::Event&) { pickLanguage(*content, code); });
    if (rt::DisplayObject* done = c.getChildByName("done_btn")) {
        done->setVisible(true);
        scope.owner().listen(*done, rt::events::kMouseDown, change ? "confirmLang3" : "confirmLang2",
                             [content, chooser, change](rt::Event&) {
                                 if (change) confirmLang3(*content, *chooser);
                                 else confirmLang2(*content, *chooser);
                             });
    }
    for (const char* spare : {"btn_lang9", "btn_lang10"})
        if (rt::DisplayObject* o = c.getChildByName(spare)) o->setVisible(false);
    if (rt::TextField* caption = widgets::textIn(&c, "txt2")) caption->setMouseEnabled(false);

    resetAllBtns(c);
    popupLang_update_func(c, *chooser);
    if (!change) root.nowShowingLangPopup = true;

    GameRoot* r = &root;
    scope.onCleanUp([r, &scope, listenerKey] {
        r->setCrashTags(kLanguageCleanUpTag);
        scope.owner().clear();
        CustomEvents::removeEventListener(kLanguageLoaded, listenerKey);
    });
}

}  // namespace

void registerLanguageKinds() {
    PopupKinds::add("language", [](PopupContent& c, PopupScope& s) { openChooser(c, s, false); });
    PopupKinds::add("languageChange", [](PopupContent& c, PopupScope& s) { openChooser(c, s, true); });
}

}  // namespace shell
