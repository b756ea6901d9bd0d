// The results screen's titles and captions.
#include "mission/results_clips.h"

#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

namespace {

void captionsOnly(rt::Clip& clip) {
    clip.setMouseEnabled(false);
    clip.setMouseChildren(false);
}

// A caption in the language's font, shrunk to its box when a language runs long.
void caption(rt::Clip& clip, const char* name, const char* key) {
    auto* root = dynamic_cast<shell::GameRoot*>(clip.root());
    if (root) shell::widgets::setKey(*root, &clip, name, key, true);
}

}  // namespace

ResultsTitle::ResultsTitle() {
    captionsOnly(*this);
    // Frame 1 is "success", frame 2 "fail" (labels are not known before the symbol binds).
    setFrameScript(2, [this] {
        stop();
        caption(*this, "txt1", "l405");
        caption(*this, "txt2", "l405");
    });
    setFrameScript(1, [this] { stop(); });
}

SuccessTitleAnimation::SuccessTitleAnimation() {
    captionsOnly(*this);
    // The text flickers in: each of these frames places it anew.
    for (int frame = 24; frame <= 36; frame += 2) setFrameScript(frame, [this] { caption(*this, "txt1", "l404"); });
    setFrameScript(36, [this] {
        caption(*this, "txt1", "l404");
        caption(*this, "txt2", "l404");
    });
    setFrameScript(kLastFrame, [this] { stop(); });
}

DoubleRewardButton::DoubleRewardButton() {
    setFrameScript(1, [this] {
        stop();
        caption(*this, "txt1", "l195");
        caption(*this, "txt2", "l196");
    });
}

SupporterCaption::SupporterCaption() {
    captionsOnly(*this);
    setFrameScript(1, [this] {
        stop();
        caption(*this, "txt1", "l193");
        caption(*this, "txt2", "l194");
    });
}

void registerResultsClasses() {
    rt::ClassRegistry::add<ResultsTitle>(ResultsTitle::kClass);
    rt::ClassRegistry::add<SuccessTitleAnimation>(SuccessTitleAnimation::kClass);
    rt::ClassRegistry::add<DoubleRewardButton>(DoubleRewardButton::kClass);
    rt::ClassRegistry::add<SupporterCaption>(SupporterCaption::kClass);
}

void unregisterResultsClasses() {
    rt::ClassRegistry::remove(ResultsTitle::kClass);
    rt::ClassRegistry::remove(SuccessTitleAnimation::kClass);
    rt::ClassRegistry::remove(DoubleRewardButton::kClass);
    rt::ClassRegistry::remove(SupporterCaption::kClass);
}

}  // namespace mission
