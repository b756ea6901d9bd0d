// The root's operations on the dealers: putting the saved dealer levels onto freshly built missions,
// and the three-digit board position that the mission board puts in front of a mission's label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

struct RootState;

// Each slot of `dealer_levels` at level 2 doubles that dealer's missions once, at level 3 twice;
// any other value, and any entry past slot 4, none. Once per build: a second call before the
// missions are built again changes nothing and is reported on the diagnostic log.
void adjustDealerAttributes(RootState& root);

// 7 gives "007_", 999 "999_"; a negative number or 1000 and above give no text.
std::optional<std::string> numberXXX(int32_t number);

}  // namespace shell
