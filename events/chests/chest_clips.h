// The classes of the chest art: the two chests, whose idle section runs round and round until the
// opening plays, and the already-owned badge, which writes its own text on each of its frames.
#pragma once

#include <string>
#include <string_view>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace events {

// `chest_parts` and `chest_Legendary_full`: still on frame 1, "loop" to frame 49 and back, "open"
// to the open chest (the art stops there).
class ChestClip : public rt::Clip {
public:
    static constexpr int kLoopEnd = 49;
    ChestClip();
};

// `ic_alreadyOwed`: "ITEM ALREADY OWNED" on frame 1, "CONVERTING TO MONEY.." where its play from
// frame 2 stops (50), "CONVERSION COMPLETE!" on "complete".
class ic_alreadyOwed : public rt::Clip {
public:
    static constexpr const char* kClass = "ic_alreadyOwed";
    static constexpr int kConvertingFrame = 50;
    static constexpr int kCompleteFrame = 51;  // "complete"
    ic_alreadyOwed();

private:
    void write(std::string_view key);
    std::string key_;
    rt::Owner own_;
};

void registerChestClips();
void unregisterChestClips();

}  // namespace events
