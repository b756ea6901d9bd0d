// The root's side of the texts: the language fields at start-up, loading the table, looking keys
// up, and the Japanese and Korean faces.
#include "localisation/language_manager.h"
#include "localisation/string_key.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/services/language_fonts.h"
#include "shell/records/records_lifecycle.h"

namespace shell {

std::optional<std::string> languageFont(std::string_view code, bool bold) {
    std::string family;
    if (code == "ja") family = "Noto Sans JP";
    else if (code == "ko") family = "Noto Sans KR";
    else return std::nullopt;
    return family + (bold ? " Bold" : " Regular");
}

void GameRoot::setLanguageDefaults() {
    language = rt::Runtime::current().services().device->language();
    languageChosen = false;
    langManager = std::make_shared<LanguageManager>();
    _languageArray = rt::List{};
    nowShowingLangPopup = false;
    txtFormat = std::make_shared<rt::TextFormat>();
}

void GameRoot::loadLang() {
    log("LOAD LANGUAGE INIT..");
    if (!langManager) return;
    if (!language) {
        // An old save without a language builds nothing here; the first-start popup still needs
        // a table, so the device's language (English when it is none of the eight) is loaded.
        langManager->loadLanguage(rt::Runtime::current().services().device->language());
        return;
    }
    langManager->loadLanguage(*language);
    loadedLang();
    log("LOAD LANGUAGE COMPLETE!");
}

void GameRoot::loadedLang() {
    if (!langManager) return;
    buildLanguageRecords(*this, langManager->getLangArray(), [this](std::string_view k) { return getString(k); });
    log("end of loadedLang");
}

std::string GameRoot::getString(std::string_view str) {
    if (!langManager) return "null";
    return langManager->getString(stringKeyDigits(str));
}

void GameRoot::adjustTextField(rt::TextField& txt, bool bold, bool /*italic*/) {
    if (!langManager || !langManager->getLoadedLanguage()) return;
    auto font = languageFont(*langManager->getLoadedLanguage(), bold);
    if (!font) return;
    rt::TextFormat f;
    f.font = std::move(*font);
    txt.setTextFormat(f);
}

}  // namespace shell
