// The table of the kinds' open steps.
#include "shell/popup_kinds.h"

#include <map>

namespace shell {

namespace {
// Built on the first call, so an open step can be added before this file's own statics would be
// ready. The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, PopupOpener, std::less<>>& table() {
    static std::map<std::string, PopupOpener, std::less<>> kinds;
    return kinds;
}
}  // namespace

void PopupKinds::add(std::string kind, PopupOpener opener) { table()[std::move(kind)] = std::move(opener); }

void PopupKinds::remove(std::string_view kind) {
    if (auto it = table().find(kind); it != table().end()) table().erase(it);
}

const PopupOpener* PopupKinds::find(std::string_view kind) {
    auto it = table().find(kind);
    // An entry holding an empty function counts as absent.
    return it == table().end() || !it->second ? nullptr : &it->second;
}

}  // namespace shell
