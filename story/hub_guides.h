// The hub's guides: the holder `screen_tutorial` over the safehouse, the city map and the rifle shop
// (frame 1 empty, one frame per guide), the pointing hand, and what every hub guide shares: the
// dealer's name and line in its speech box, the wide phone's variants and the end of its waits.
#pragma once

#include <optional>

#include "runtime/stage/clip.h"
#include "shell/root_state/tutorial_guides_record.h"
#include "story/guide_button.h"

namespace shell {
class GameRoot;
}

namespace story {

// One object over the hub's screens for as long as the game stays in the hub, so a guide goes on
// from one screen to the next. Nothing of it takes a press: the guides listen beside the buttons
// they point at, and a press anywhere on a guide reaches what lies beneath.
class HubGuideHolder : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_tutorial";
    HubGuideHolder();
};

// The pointing hand; from its first frame neither it nor its drawing takes a press.
class HandPointer : public rt::Clip {
public:
    static constexpr const char* kClass = "ic_hand_pointing";
    HandPointer();
};

// A guide of the holder. Its waits end with its steps, and all of them when it leaves the stage
// (the holder changing frame, or the game leaving the hub).
class HubGuide : public rt::Clip {
protected:
    HubGuide();
    shell::GameRoot* gameRoot();
    // `txt1` the speaker, and `txt2` the line when one is given, from the string table.
    void say(const char* speaker, const char* line = nullptr);
    // The phone whose screen is 19.5:9, which has layouts of its own.
    bool widePhone();
    void markDone(std::optional<bool> shell::TutorialGuidesRecord::*flag);
    // Ends every wait the guide still has.
    virtual void endAllWaits() = 0;
};

// The hub's buttons the guides wait on.
namespace guide_buttons {
ButtonPath cityMap();     // the safehouse's way to the city map
ButtonPath rifleShop();   // the safehouse's way to the rifle shop
ButtonPath firstDealer(); // the city map's button of the first dealer
ButtonPath upgrades();    // the rifle shop's desk
ButtonPath upgradesBack();
ButtonPath part(int i);   // 0-3: stock, frame, scope, magazine
ButtonPath buyWithBucks();
}  // namespace guide_buttons

void registerHubGuides();
void unregisterHubGuides();

}  // namespace story
