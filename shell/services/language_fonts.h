// The faces the game sets a language's texts in: Japanese and Korean in their own Noto Sans faces,
// every other language in whatever font its text field names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// "Noto Sans JP Regular" / "Noto Sans JP Bold" for "ja", the KR pair for "ko"; nothing for any
// other code, whose fields keep their own font.
std::optional<std::string> languageFont(std::string_view code, bool bold);

}  // namespace shell
