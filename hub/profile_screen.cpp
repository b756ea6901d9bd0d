// The profile's page: captions in the language's font, the four counters and the accuracy read once
// per showing, and the back button owned by the screen.
#include "hub/profile_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

// Rounds by adding half the divisor before an integer division: (200 * h + f) / (2 * f) is 100 * h
// / f plus one half, cut down. With 3 shots and 2 hits that is 403 / 6 = 67; with 8 shots and 1
// hit, 208 / 16 = 13, so 12.5 goes up. Negative hits count as 0.
int32_t accuracyPercent(int32_t fired, int32_t hits) {
    if (fired <= 0) return 0;
    const int64_t f = fired, h = std::max<int64_t>(hits, 0);
    return static_cast<int32_t>(std::min<int64_t>((200 * h + f) / (2 * f), 100));
}

ProfileScreen::ProfileScreen() {
    // backFromProfile returns to this frame, so the back button's listener goes when the page
    // does.
    setFrameScript(1, [this] {
        stop();
        own_.clear();
    });
    setFrameScript(kProfileFrame, [this] {
        stop();
        if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) showStatistics(*root);
    });
}

void ProfileScreen::showStatistics(shell::GameRoot& root) {
    root.GATracking_screen("profile");
    // The captions' keys run in step with the fields: txt1 takes l103 and txt9 takes l111.
    for (int n = 1; n <= 9; ++n)
        shell::widgets::setKey(root, this, "txt" + std::to_string(n), "l" + std::to_string(102 + n));
    if (rt::DisplayObject* back = getChildByName("backWorld_btn")) {
        own_.listen(*back, rt::events::kClick, "backFromProfile", [this](rt::Event&) { backFromProfile(); });
        if (root.tallScreen()) back->setX(root.iPhoneX_backBtn_x);
    }
    // The figure is stored on the root first and the text below reads it back; the cast there
    // makes it print as a whole number, such as "67%".
    root.totalAccuracy = accuracyPercent(root.totalShotsFired, root.totalShotsHit);
    const std::pair<const char*, int32_t> values[] = {{"totalShotsFired_txt", root.totalShotsFired},
                                                      {"totalShotsHit_txt", root.totalShotsHit},
                                                      {"missionsCompleted_txt", root.totalMissionsCompleted},
                                                      {"totalScore_txt", root.totalScore}};
    for (const auto& [name, value] : values) shell::widgets::setText(root, this, name, std::to_string(value));
    shell::widgets::setText(root, this, "totalAccuracy_txt",
                     std::to_string(static_cast<int32_t>(root.totalAccuracy)) + "%");
}

// Only the sound needs the root; the page closes without it too.
void ProfileScreen::backFromProfile() {
    if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) root->playSound("generalBackButton");
    gotoAndStop(1);
}

void registerProfileClass() { rt::ClassRegistry::add<ProfileScreen>(ProfileScreen::kClass); }
void unregisterProfileClass() { rt::ClassRegistry::remove(ProfileScreen::kClass); }

}  // namespace hub
