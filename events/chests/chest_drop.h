// What a chest holds and how it is handed over: the draw that fills a parts chest (one level-4 part
// of an owned rifle) or a full-rifle chest (a better rifle than the best one owned), each with bucks
// and power-ups, and the grant that gives the contents to the player and saves at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {
class GameRoot;
}

namespace events {

// The contents of one chest. A record of a type other than "parts" or "full" keeps its start state.
struct ChestDrop {
    std::optional<int32_t> wpnID;          // the rifle's place in wpnObjectArray
    std::optional<int32_t> partID;         // 1 stock, 2 frame, 3 scope, 4 mag; none for a full rifle
    std::optional<int32_t> partLevel;      // the level the part is set to; none for a full rifle
    std::string wpnName;                   // the rifle's name, also its picture's frame label
    std::string ic_id;                     // "<rifle name> <part name>", the part icon's frame label
    int32_t money = 0;                     // bucks, the duplicate's pay-out and compensation included
    std::optional<int32_t> powerUpID;      // 1 spotter, 2 power bullets, 3 steady breath
    std::optional<int32_t> powerUpAmount;  // 20 in a parts chest, 50 in a full-rifle chest
    std::string chestType;                 // "parts" or "full"
    bool alreadyOwn = false;               // the part was already at the chest's level or above
};

inline constexpr int32_t kPartsChestPowerUps = 20;
inline constexpr int32_t kFullChestPowerUps = 50;

// The part's name in a part icon's label: "Stock", "Frame", "Scope", "Mag"; "" outside 1-4.
std::string_view partName(int32_t partID);

// Fills a chest of `type` ("parts" or "full") on the runtime's random source; changes no state.
// `dropLevel` is the level a parts chest sets its part to (the popup passes 4).
ChestDrop chestDrop_calculation(shell::GameRoot& root, int32_t dropLevel, std::string_view type);

// Gives the contents to the player (the part's level, the rifle, the bucks, the power-ups cut to
// their maximum) and saves the game once. It takes no gold: the caller has paid.
void givePart(shell::GameRoot& root, const ChestDrop& drop);

}  // namespace events
