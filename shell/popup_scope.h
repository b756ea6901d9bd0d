// One opening of a popup kind. The kind makes its timers, listeners and tweens through the scope,
// reads the request it was opened with from it, and installs its clean-up there; the holder ends
// the scope when the kind leaves the screen, so nothing the kind made outlives it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/stage/owner.h"

namespace shell {

class PopupScope {
public:
    // The request as it stood when the kind opened: later requests that the holder does not show
    // change nothing a kind acts on.
    PopupScope(std::string kind, int32_t value, std::string text);
    // Cancels whatever is still owned, without the clean-up.
    ~PopupScope();
    PopupScope(const PopupScope&) = delete;
    PopupScope& operator=(const PopupScope&) = delete;

    const std::string& kind() const { return kind_; }
    int32_t value() const { return value_; }
    const std::string& text() const { return text_; }
    bool isOpen() const { return *open_; }

    // Everything the kind makes: its close cancels all of it.
    rt::Owner& owner() { return owner_; }
    // A callback for something that answers later (a purchase, a video reward, a reply): once this
    // opening has ended it does nothing.
    std::function<void()> guard(std::function<void()> fn) const;

    // The kind's clean-up; a later one replaces it. Until a kind installs one, the clean-up only
    // logs, through the function the holder gives here.
    void onCleanUp(std::function<void()> fn) { cleanUp_ = std::move(fn); }
    // Runs the clean-up the first time only, then cancels what is left. A clean-up that throws is
    // reported like any uncaught error and the rest still goes.
    void cleanUp();
    // Ends the opening without its clean-up (a handler that returned the holder to its idle frame).
    void close();

private:
    std::string kind_;
    int32_t value_;
    std::string text_;
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
    std::function<void()> cleanUp_;
    rt::Owner owner_;
};

}  // namespace shell
