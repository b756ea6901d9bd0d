// The tables random looks are drawn against: the face-and-hat pairs that do not go together, and
// the face and hat ids that make a look female. Start-up sets them on the root with the other
// defaults.
#pragma once

#include <cstdint>
#include <span>

#include "shell/root_state/root_state.h"

namespace shell {

struct LookExclusion {
    int32_t face;
    int32_t hat;
};

// The 296 excluded pairs, by face and within a face by rising hat. The order is part of the data:
// the draw walks the pairs once and pushes a hat past a whole run of consecutive excluded hats.
std::span<const LookExclusion> excludedLookPairs();

// 15, 34, 35, 36, 5, 17, 39, 40, 42, 43, 44, in this order.
std::span<const int32_t> femaleLookIds();

// The look tables' part of the start-up defaults: `faceArrayExc` and `hatArrayExc` (one entry
// per pair), an empty `looksArrayExc`, `femaleAttributesArray`, then createLooksArrayExc.
// Replaces whatever the fields held.
void setLookTables(RootState& root);

}  // namespace shell
