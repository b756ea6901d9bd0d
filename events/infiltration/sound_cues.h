// The infiltration mission's sounds: its 114 rows of the root's sound table (folder
// "specMission_inf", built from their stems), and the cue table (assets/infiltration/cues.json) of
// the ids each frame starts when play enters it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shell/root_state/root_state.h"

namespace events::infiltration {

inline constexpr const char* kSoundDir = "specMission_inf";
inline constexpr const char* kMusicId = "InfiltrationMusic";
inline constexpr int kMusicLoops = 5;
inline constexpr const char* kCuesFile = "cues.json";

// The 114 stems in the order of the rows; the first is the music.
const std::vector<std::string_view>& soundStems();
// The row's id: the stem with "Sound", but the music's is its stem.
std::string soundIdOf(std::string_view stem);

// The ids the root's sound table holds (the holder adds only the rows whose id is missing, so only
// the first entry of a run adds any).
std::set<std::string> soundIdsIn(const shell::RootState& root);

struct SoundCues {
    std::map<int, std::vector<std::string>> frames;  // frame -> ids, in the order they play
};

struct CuesLoad {
    SoundCues cues;
    std::string error;  // "cues.json: frame 172: ..." when the text is no cue table
    bool ok() const { return error.empty(); }
};

CuesLoad parseSoundCues(std::string_view json, std::string_view fileName = kCuesFile);

}  // namespace events::infiltration
