// The check a loaded film, track and cue table pass before the mission starts: the film carries the
// track's branch labels on the same frames and runs long enough, every jump names a label, the cues
// name the mission's sounds in the counts the mission was written for, every cue can be reached, and
// only the frames expected hold both steps and cues. A fault names its file and frame.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "events/infiltration/control_track.h"
#include "events/infiltration/sound_cues.h"
#include "runtime/library/symbol.h"

namespace events::infiltration {

// What the mission's own data holds; a small fixture states its own.
struct CheckCounts {
    int minFilmFrames = 9740;
    size_t cueFrames = 486;
    size_t cues = 494;
    size_t doubleFrames = 8;
    size_t cuedIds = 112;
    std::vector<std::string> neverCued = {"MeleeHit1Sound", "InfiltrationMusic"};
    std::set<int> stepAndCueFrames = {6563};
    // Labels of the holder alone; the film carries every other label of the track.
    std::set<std::string> holderOnlyLabels = {"fail_infiltration", "success_infiltration"};
};

// Empty when everything holds, else the first fault: "FILE: frame N: what".
std::string checkMission(const rt::SymbolDef& film, const ControlTrack& track, const SoundCues& cues,
                         const std::vector<std::string_view>& stems, const CheckCounts& counts = {},
                         std::string_view filmFile = "HLX_Infiltration_mission_onlyAnim.clips.json");

// The frames play can enter from frame 1: playing on, every jump, every answer and the fail and
// success screens (exposed for the tests).
std::vector<bool> reachableFrames(const ControlTrack& track);

}  // namespace events::infiltration
