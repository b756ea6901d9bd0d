// Who the player is and which language the game speaks: the player id, the chosen language and the
// language manager with the strings of the loaded table.
#pragma once

#include "shell/root_state/field_types.h"
#include "shell/root_state/forward.h"

#define SHELL_IDENTITY_FIELDS(X)                                                \
    X(UUID, Text)                                                               \
    X(language, Text)                                                           \
    X(languageChosen, Flag)                                                     \
    X(langManager, Object<LanguageManager>)                                     \
    X(_languageArray, List)                                                     \
    X(nowShowingLangPopup, Flag)                                                \
    /* shared: the language manager sets the Japanese and Korean fonts on it */ \
    X(txtFormat, Object<rt::TextFormat>)

namespace shell {

struct IdentityState {
    SHELL_IDENTITY_FIELDS(SHELL_DECLARE_FIELD)
};

}  // namespace shell
