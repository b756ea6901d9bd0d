// The two popup holders over every screen: the generic one (the root's "genericPopup1"), whose
// content shows one frame per popup kind, and the chest holder ("bonusPopup_mc"). A holder idles on
// frame 1, runs its open step on frame 2 and plays its opening to frame 10; each kind it shows gets
// a PopupScope of its own, ended when the kind leaves the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/stage/clip.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "shell/popup_scope.h"

namespace shell {

class GameRoot;
class PopupContent;

class PopupHolder : public rt::Clip {
public:
    // The opening of the kind shown; null while the holder idles.
    PopupScope* scope() const { return scope_.get(); }
    // The content clip; null on the idle frame, where it is not placed.
    PopupContent* content();
    GameRoot* gameRoot() const;
    // Whether the content has a frame for the kind (its label), so a request for it can open.
    bool hasKind(std::string_view kind) const;

    // Closes with the kind's clean-up and the back sound. Nothing more once the holder idles.
    void closeThisWindowFunction();

    // From the content's kind frames: the kind now shown gets a fresh scope (the one it replaces
    // is cleaned up first, once) and its open step.
    void enterKind(PopupContent& content, const std::string& kind);

protected:
    explicit PopupHolder(std::string contentName);
    // Jumps to the open step, which runs before this returns (unless called from the holder's own
    // frame script, where it runs when that script returns).
    void request();
    // The open step's common part: the content to the kind's frame, with the request's snapshot.
    void open(const std::string& kind, int32_t value, std::string text);
    // What the holder itself listens to (its cover), cleared when it idles.
    rt::Owner& own() { return own_; }

private:
    void idle();
    void retire();

    std::string contentName_;
    std::shared_ptr<PopupScope> scope_;
    int32_t openingValue_ = 0;
    std::string openingText_;
    uint64_t openedTick_ = 0;
    rt::Owner own_;
};

// The generic popup holder, symbol and class "genericPopupHolder".
class GenericPopupHolder : public PopupHolder {
public:
    static constexpr const char* kSymbol = "genericPopupHolder";
    GenericPopupHolder();

    // The text of the latest request that reached the holder ("" when it gave none).
    std::string string2;

    // The root's request: opens the kind named by the root's popupContent.
    void show() { request(); }
    // The listener of close buttons: always closes.
    void closeThisWindow(rt::Event& evt);
    // Whether a press on the cover closes the kind shown. The kinds the start-up waits for keep
    // the screen covered until their own buttons are used.
    bool coverCloses();

private:
    void openStep();
};

// The chest popup holder, symbol and class "bonusPopupHolder". Its cover takes every press and
// does nothing with it.
class BonusPopupHolder : public PopupHolder {
public:
    static constexpr const char* kSymbol = "bonusPopupHolder";
    BonusPopupHolder();

    // The chest content's frame label to show.
    std::string bonusContent;

    void show() { request(); }
};

// Binds the two holders and their contents to their symbols.
void registerPopupClasses();

}  // namespace shell
