// The wanted draw's steps after the scene and the cut: the kept places and the target among them,
// a look for every kept person, the two-crime description and the two reward randomizers.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/random.h"
#include "runtime/core/value.h"

namespace shell {
class GameRoot;
}

namespace events::wanted {

// Kept places of the scene at `MNR`, shuffled, the first the target and the only one marked;
// `allObjectsSceneArray` then holds the pieces and the kept places by rising layer, pieces first
// at equal layers. With no scene to draw from nothing changes (logged).
void setupWantedTargets(shell::GameRoot& root, rt::Random& random);
// How many of n shuffled places a draw of r keeps: floor(r x n), at least n / 2 and at least 1.
int32_t keptPlaces(size_t n, double r);
void generateLooksWantedMissions(shell::GameRoot& root, rt::Random& random);
// The crimes, then "Wanted for: A and B.\nLast seen at: P" in the language of the moment.
void generateWantedDescription(shell::GameRoot& root, rt::Random& random);
void getCrimes(shell::GameRoot& root, rt::Random& random);
// The entry at floor(r x length); "" for an empty list.
std::string randomFromArray(const rt::List& list, rt::Random& random);
// Each randomizer 1 to its top: 1 + floor(r x 500) coins, 1 + floor(r x 20) XP.
void randomizeRewards(shell::GameRoot& root, rt::Random& random);
int32_t oneTo(int32_t top, double r);

inline constexpr int32_t kCoinsRandomizerTop = 500, kXPRandomizerTop = 20;

}  // namespace events::wanted
