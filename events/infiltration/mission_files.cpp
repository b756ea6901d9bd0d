// Reads the mission's track and cues once a run, on the first entry.
#include "events/infiltration/mission_files.h"

#include "shell/game_root.h"

namespace events::infiltration {

MissionFiles& missionFiles(shell::GameRoot& root) {
    MissionFiles& files = root.concernState<MissionFiles>();
    if (files.read) return files;
    // Set before the parsing, so a text that fails is not parsed again: later calls return the
    // same files and error.
    files.read = true;
    // A track or cue table placed here beforehand is kept and its text left unread.
    if (!files.track) {
        TrackLoad t = parseControlTrack(builtInTrackText());
        if (!t.ok()) files.error = t.error;
        else files.track = std::make_shared<const ControlTrack>(std::move(t.track));
    }
    if (!files.cues) {
        CuesLoad c = parseSoundCues(builtInCuesText());
        // A cue fault never replaces the track's.
        if (!c.ok() && files.error.empty()) files.error = c.error;
        else if (c.ok()) files.cues = std::make_shared<const SoundCues>(std::move(c.cues));
    }
    return files;
}

}  // namespace events::infiltration
