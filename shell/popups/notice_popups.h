// Popup kinds that tell the player something: the update notice, energy received, the gold
// shortage that offers the smallest gold pack that covers it, the free-gold notices and the level-up
// announcement that turns into its reward screen by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// A gold pack of the shop, in the order they are tried.
struct GoldPack {
    const char* productID;
    int32_t gold;
};
// The first pack holding at least `shortage` gold; none above the largest pack.
std::optional<GoldPack> goldPackageFor(int64_t shortage);

// How long "levelUp" shows before its reward screen.
inline constexpr double kLevelUpRewardDelayMs = 2500;

// The open steps of "update", "energyRecieved", "noGold", "fb_reward", "tellAFriendReward",
// "goldReward" and "levelUp".
void registerNoticeKinds();

}  // namespace shell
