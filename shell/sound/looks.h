// Random looks of the people the game generates (wanted missions, hostage events): a face, a hat
// and a gender, drawn so that the face and hat never form an excluded pair.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/random.h"
#include "shell/root_state/root_state.h"

namespace shell {

struct LookRecord {
    int32_t face = 2;             // 2-37, the face clip's frame
    int32_t hat = 2;              // 2-47, the hat clip's frame
    std::string gender = "male";  // "male" or "female"
};

// Appends one record {face, hat} to `looksArrayExc` per index of `faceArrayExc`, taking the hat
// at the same index of `hatArrayExc`; a second call appends the pairs again.
void createLooksArrayExc(RootState& root);

// Draws the face, then the hat, then walks `looksArrayExc` once in order: the hat moves up by one
// at each pair it matches, and after every pair the look turns female when its face or its hat of
// the moment is one of `femaleAttributesArray`. With no pairs the look stays male.
LookRecord getRandomLooks(const RootState& root, rt::Random& random);

}  // namespace shell
