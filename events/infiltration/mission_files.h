// What the mission keeps for the run besides the film the root caches: its track and cue table,
// read once from the texts compiled into the game (assets/infiltration/*.json), where the film is
// read from, and the counts its check expects. Tests put small fixtures here before an entry.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/infiltration/control_track.h"
#include "events/infiltration/load_check.h"
#include "events/infiltration/sound_cues.h"

namespace shell {
class GameRoot;
}

namespace events::infiltration {

inline constexpr const char* kFilmPath = "assets/HLX_Infiltration_mission_onlyAnim.clips.json";
inline constexpr const char* kFilmSymbol = "HLX_Infiltration_mission_onlyAnim";

// The texts of assets/infiltration/track.json and cues.json, as built into the game.
std::string_view builtInTrackText();
std::string_view builtInCuesText();

struct MissionFiles {
    std::shared_ptr<const ControlTrack> track;
    std::shared_ptr<const SoundCues> cues;
    std::string error;  // the first fault of either file; the mission then shows its notice
    std::string filmPath = kFilmPath;
    CheckCounts counts;
    bool read = false;
};

// The run's files, read at the first call (in the root's concern state).
MissionFiles& missionFiles(shell::GameRoot& root);

}  // namespace events::infiltration
