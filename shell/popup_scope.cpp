// The life of one popup opening: its snapshot of the request, what it owns and its one clean-up.
#include "shell/popup_scope.h"

#include "runtime/core/errors.h"

namespace shell {

PopupScope::PopupScope(std::string kind, int32_t value, std::string text)
    : kind_(std::move(kind)), value_(value), text_(std::move(text)) {}

PopupScope::~PopupScope() { close(); }

std::function<void()> PopupScope::guard(std::function<void()> fn) const {
    return [open = std::weak_ptr<bool>(open_), fn = std::move(fn)] {
        auto alive = open.lock();
        if (alive && *alive && fn) fn();
    };
}

void PopupScope::cleanUp() {
    if (!*open_) return;
    // Closed before it runs: a clean-up that closes the popup or asks for another kind must not
    // bring itself round a second time.
    *open_ = false;
    auto fn = std::move(cleanUp_);
    cleanUp_ = nullptr;
    if (fn) rt::guarded("popup clean-up", fn);
    owner_.clear();
}

void PopupScope::close() {
    *open_ = false;
    cleanUp_ = nullptr;
    owner_.clear();
}

}  // namespace shell
