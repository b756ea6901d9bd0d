// The credits: closed on frame 1; on frame 2 a tall panel of who made the game, scrolled by the
// drag-scroll list, and three controls that close it again. Opened from the settings (goCredits).
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/ui/drag_scroll_list.h"

namespace shell {

class GameRoot;

class CreditsScreen : public rt::Clip {
public:
    static constexpr const char* kClass = "credits_holder";
    static constexpr const char* kPanel = "credits_mc";
    static constexpr std::array<const char*, 3> kCloseControls = {"back_btn", "side_btn", "side_btn1"};
    // The panel's texts in the order they are filled: field, string-table key.
    static constexpr std::array<std::pair<const char*, const char*>, 16> kTexts = {{
        {"txt1", "l132"},   {"name1", "l133"},  {"roles1", "l134"}, {"name2", "l135"},
        {"roles2", "l483"}, {"name3", "l136"},  {"roles3", "l484"}, {"name4", "l137"},
        {"roles4", "l485"}, {"qa1", "l138"},    {"qa2", "l486"},    {"sound1", "l139"},
        {"sound2", "l487"}, {"spec1", "l140"},  {"spec2", "l141"},  {"spec3", "l142"},
    }};

    CreditsScreen();
    ~CreditsScreen() override;

    // The close controls' click: the back sound, the clean-up, and back to frame 1.
    void closeCredits();
    // Takes away the close controls' and the panel's listeners and ends the list's drag, sampling,
    // tracking, tween and pending spring-back. Safe to run more than once.
    void cleanUpCredits();

    // The open panel's list; none while closed.
    DragScrollList* list() { return list_.get(); }

private:
    void open();
    GameRoot* gameRoot();

    rt::Owner own_;
    std::unique_ptr<DragScrollList> list_;
};

// Binds the class to the clip `credits_holder`, the root's `screen_credits`.
void registerCreditsScreen();
void unregisterCreditsScreen();

}  // namespace shell
