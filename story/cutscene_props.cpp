// Each prop fills its fields from the string table when its first frame shows; the newspaper first
// turns to the page laid out for the loaded language when it has one.
#include "story/cutscene_props.h"

#include <string>

#include "localisation/language_manager.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace story {

namespace {
struct PageField {
    const char* field;
    const char* key;
    bool bold;  // the headlines
};
// The date line, the main headline, two columns of body text and two more headlines.
constexpr PageField kPage[] = {{"txt1", "l250", false}, {"txt2", "l251", true}, {"txt3", "l252", false},
                               {"txt4", "l253", false}, {"txt5", "l254", true}, {"txt6", "l255", true}};
// Languages whose page has its own layout, on the frame of that label; the rest read frame 1.
constexpr const char* kOwnLayouts[] = {"ru", "ja", "ko"};

shell::GameRoot* gameRoot(rt::Clip& clip) { return dynamic_cast<shell::GameRoot*>(clip.root()); }

void fill(shell::GameRoot& root, rt::Clip& clip, const char* field, const char* key, bool bold) {
    rt::TextField* txt = shell::widgets::textIn(&clip, field);
    if (!txt) return;
    txt->setText(root.getString(key));
    root.adjustTextField(*txt, bold);
}
}  // namespace

NewspaperProp::NewspaperProp() {
    setFrameScript(1, [this] {
        stop();
        shell::GameRoot* root = gameRoot(*this);
        if (!root) return;
        if (root->langManager && root->langManager->getLoadedLanguage()) {
            const std::string& language = *root->langManager->getLoadedLanguage();
            for (const char* own : kOwnLayouts)
                if (language == own) gotoAndStop(own);  // inside its own script: the page's fields are here at once
        }
        for (const PageField& f : kPage) fill(*root, *this, f.field, f.key, f.bold);
    });
}

PhoneProp::PhoneProp() {
    // The phone's screen goes on animating: only the caller line is set.
    setFrameScript(1, [this] {
        if (shell::GameRoot* root = gameRoot(*this)) fill(*root, *this, "txt1", "l256", false);
    });
}

TenYearsAgoCaption::TenYearsAgoCaption() {
    setFrameScript(1, [this] {
        if (shell::GameRoot* root = gameRoot(*this)) fill(*root, *this, "txt1", "l269", true);
    });
}

void registerCutsceneProps() {
    rt::ClassRegistry::add<NewspaperProp>(NewspaperProp::kClass);
    rt::ClassRegistry::add<PhoneProp>(PhoneProp::kClass);
    rt::ClassRegistry::add<TenYearsAgoCaption>(TenYearsAgoCaption::kClass);
}

void unregisterCutsceneProps() {
    for (const char* c : {NewspaperProp::kClass, PhoneProp::kClass, TenYearsAgoCaption::kClass})
        rt::ClassRegistry::remove(c);
}

}  // namespace story
