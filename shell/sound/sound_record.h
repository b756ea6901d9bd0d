// One row of the sound table: the file a sound id plays, in its folder under "assets/sound/".
// The table itself is a list of plain records on the root, so a row goes to and from that form.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/value.h"

namespace shell {

struct SoundRecord {
    std::string fileName;  // with its extension
    std::string soundID;   // ids need not be unique: every row of an id plays
    std::string dir;       // "" for the start-up rows

    bool operator==(const SoundRecord&) const = default;

    // The record as the root's table holds it: {fileName, soundID, dir}.
    rt::Value toValue() const;
    // A row of the root's table; nothing when the value is not a record of three texts.
    static std::optional<SoundRecord> fromValue(const rt::Value& value);
};

}  // namespace shell
