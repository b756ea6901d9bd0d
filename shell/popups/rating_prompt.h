// The rating prompt: raised at the safehouse at most twice in a player's career, at dealer 0's
// progress ratingAsk1 and 35, and never again once the player has answered it either way. A press
// beside it answers nothing, so the second prompt can still come.
#pragma once

#include <cstdint>

namespace shell {

class GameRoot;

// Dealer 0's progress at which the second prompt comes.
inline constexpr int32_t kSecondRatingProgress = 35;

// The open step of "rateGame".
void registerRatingKind();

// The safehouse arrival's two rating requests. Each marks itself asked as it is made, also when
// an earlier request of the same arrival is the one shown.
void checkRatingPrompt(GameRoot& root);

}  // namespace shell
