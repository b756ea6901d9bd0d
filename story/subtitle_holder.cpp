// The subtitle holder's timeline: frame 1 idle, 2-20 the line coming in (written on 3), stopped on
// 20, "fadeOut" to the last frame, then back to the idle frame 1.
#include "story/subtitle_holder.h"

#include <utility>

#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"
#include "story/cutscene_player.h"

namespace story {

namespace {
// Shows a line by handing it from fireSub to the timeline: the text waits in sub_txt_ until the
// write frame copies it into the field, and the stop on the shown frame holds it until the timer
// or a direct endSub plays the fade.
constexpr int kWriteFrame = 3;
constexpr int kShownFrame = 20;
}  // namespace

SubtitleHolder::SubtitleHolder() {
    setFrameScript(1, [this] {
        stop();
        sub_txt_.clear();
    });
    setFrameScript(kWriteFrame, [this] {
        auto* root = dynamic_cast<shell::GameRoot*>(this->root());
        rt::TextField* txt = shell::widgets::textIn(shell::widgets::clipIn(this, "sub_holder"), "txt");
        if (!root || !txt) return;
        txt->setText(sub_txt_);
        // Runs after setText, so the adjustment works on the new line.
        root->adjustTextField(*txt);
    });
    setFrameScript(kShownFrame, [this] { stop(); });
}

void SubtitleHolder::fireSub(std::string text, double durationMs) {
    sub_txt_ = std::move(text);
    // Without this, a 3000 ms line replaced after 2000 ms would fade its successor out one second
    // in.
    pendingEnd_.cancel();
    if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) {
        // The timer belongs to the player, so it holds the clip only weakly and does nothing once
        // the clip is gone.
        std::weak_ptr<rt::DisplayObject> self = weak_from_this();
        pendingEnd_ = root->concernState<CutscenePlayer>().owner().after(durationMs, [self] {
            if (auto holder = std::dynamic_pointer_cast<SubtitleHolder>(self.lock())) holder->endSub();
        });
    }
    gotoAndPlay(2);
}

void SubtitleHolder::endSub() { gotoAndPlay("fadeOut"); }

void registerSubtitleHolder() { rt::ClassRegistry::add<SubtitleHolder>(SubtitleHolder::kClass); }
void unregisterSubtitleHolder() { rt::ClassRegistry::remove(SubtitleHolder::kClass); }

}  // namespace story
