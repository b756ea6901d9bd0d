// The part of every string table that is not generated: turning the built-in entries into the
// table's own list.
#include "localisation/string_tables.h"

namespace shell {

StringTable::StringTable(const std::array<std::string_view, kStringCount>& entries)
    : _stringArray(std::make_shared<const StringArray>(entries.begin(), entries.end())) {}

}  // namespace shell
