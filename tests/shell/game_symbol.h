// One symbol of the game's library, for the tests of what the art holds; a name the library lacks
// fails the test.
#pragma once

#include <string>

#include "tests/shell/game_root_fixture.h"

namespace shell::testing {

inline const rt::SymbolDef& gameSymbol(const std::string& name) {
    const rt::SymbolDef* def = gameLibrary()->find(name);
    EXPECT_TRUE(def) << name;
    static const rt::SymbolDef none;
    return def ? *def : none;
}

}  // namespace shell::testing
