// How the game reads its downloaded game values: a form-encoded text of names and values. A text
// that does not decode is no answer at all, so nothing of it is applied.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// "name=value" pairs joined by "&", in the form encoding ("+" a blank, "%hh" a byte). Blanks and
// line breaks around the whole text are ignored, and so are empty pairs. None for a pair without
// "=", a "%" not followed by two hex digits, or a name given twice.
std::optional<std::map<std::string, std::string, std::less<>>> decodeGameValues(std::string_view body);

}  // namespace shell
