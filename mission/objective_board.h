// The HUD's objective board: a short text naming the contract's target or goal, one labelled frame
// per objective id; on "generic" also the target's hat and face, dressed by the scene's look ids.
#pragma once

#include <span>
#include <string_view>

#include "runtime/stage/clip.h"

namespace mission {

struct ObjectiveText {
    std::string_view id;   // the frame label the scene names in `missionObjectiveInfoID`
    std::string_view key;  // its text in the string table
};

// Every objective id the board has a frame for, in the board's frame order (frame 2 on).
std::span<const ObjectiveText> objectiveTexts();
// The key of an objective id; empty when the board has no frame for it.
std::string_view objectiveKey(std::string_view id);

class ObjectiveBoard : public rt::Clip {
public:
    static constexpr const char* kClass = "ui_missionObjective";
    static constexpr const char* kGeneric = "generic";
    // Frame 1 waits for the HUD with "TARGET".
    static constexpr const char* kRestingKey = "l190";
    ObjectiveBoard();

private:
    void writeKey(std::string_view key);
    void showTargetLooks();
};

}  // namespace mission
