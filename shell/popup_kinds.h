// The open steps of the popup kinds, by kind id. Each kind's code adds its own at start (the app
// binds them with the clip classes); a kind with no open step still shows its frame and closes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace shell {

class PopupContent;
class PopupScope;

// Fills the kind's frame: texts, buttons, listeners, and the clean-up it installs on the scope.
using PopupOpener = std::function<void(PopupContent& content, PopupScope& scope)>;

class PopupKinds {
public:
    // A second open step for a kind replaces the first.
    static void add(std::string kind, PopupOpener opener);
    static void remove(std::string_view kind);
    static const PopupOpener* find(std::string_view kind);
};

}  // namespace shell
