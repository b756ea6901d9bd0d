// The face-and-hat pairs that must not be drawn together, and the ids that make a look female:
// the tables the random looks of people are drawn against. The draw walks the pairs once in this
// order, so the order (by face, then by rising hat) is part of the data.
#pragma once

#include <cstdint>
#include <vector>

namespace shell {

struct LookPair {
    int32_t face = 0;
    int32_t hat = 0;
};

// The 296 excluded pairs, by face and then by hat.
const std::vector<LookPair>& lookExclusionPairs();

}  // namespace shell
