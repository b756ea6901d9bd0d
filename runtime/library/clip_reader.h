// Reads the text of one clip file into symbol definitions, with every fault that the file alone can
// show. What needs the whole library (unique names, placed symbols, cycles) is the library's check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/symbol.h"

namespace rt {

// One error line, "file: symbol: field: what"; an empty symbol or field prints as "-".
std::string clipError(std::string_view file, std::string_view symbol, std::string_view field,
                      std::string_view what);

// The symbols that have a usable name, each with `file` set; errors are appended. The caller treats
// the file as broken when any error was added, even though symbols may still come back (so that the
// library's own checks can report on them too).
std::vector<SymbolDef> readClipFile(std::string_view text, const std::string& fileName,
                                    std::vector<std::string>& errors);

}  // namespace rt
