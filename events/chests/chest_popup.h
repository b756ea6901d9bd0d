// The chest popup's two kinds on the chest holder, "bonus_chest_parts" and "bonus_chest_fullwpn":
// the chest with a preview of what it holds and its price in gold, skip or buy, and once bought
// the chest opening and showing its contents one by one, then all three with COLLECT.
#pragma once

#include <optional>

#include "events/chests/chest_drop.h"

namespace events {

// The kinds' frames of the chest content.
inline constexpr const char* kPartsChest = "bonus_chest_parts";
inline constexpr const char* kFullChest = "bonus_chest_fullwpn";

// The level a parts chest sets its part to: the one level the rifle shop never sells.
inline constexpr int kChestPartLevel = 4;

// The contents of the chest shown now, drawn when it showed; none while no chest is open.
std::optional<ChestDrop> shownChestDrop();

// Binds the two kinds' open steps and the chest art's classes (the app does it at start).
void registerChestPopups();
void unregisterChestPopups();

}  // namespace events
