// The check of film, track and cues, fault by fault in a fixed order, so a broken file always gives
// the same first line.
#include "events/infiltration/load_check.h"

#include <deque>
#include <functional>

namespace events::infiltration {

namespace {

// For example, file "a.json", frame 12 and "holds steps and cues" give "a.json: frame 12: holds
// steps and cues".
std::string at(std::string_view file, int frame, const std::string& what) {
    return std::string(file) + ": frame " + std::to_string(frame) + ": " + what;
}

// Every step of the list, its answers and conditions included.
void forEachStep(const std::vector<Step>& steps, const std::function<void(const Step&)>& fn) {
    for (const Step& s : steps) {
        fn(s);
        forEachStep(s.steps, fn);
    }
}

// Frames count from 1, so 0 can stand for a label that is not there: reach() ignores it and the
// jump check below reads it as false.
int labelFrame(const ControlTrack& track, std::string_view label) {
    auto it = track.labels.find(label);
    return it == track.labels.end() ? 0 : it->second;
}

}  // namespace

// A walk from frame 1 over every way play can go on. It leans towards too many frames: steps
// inside answers and conditions are followed as if each could happen. The result is indexed by
// frame number, so entry 0 is unused and stays false.
std::vector<bool> reachableFrames(const ControlTrack& track) {
    std::vector<bool> seen(static_cast<size_t>(track.frames) + 1, false);
    std::deque<int> open;
    auto reach = [&](int f) {
        // Frames outside the track are dropped. Marking a frame as it is queued lets it in only
        // once, so tracks that jump back in a loop still come to an end.
        if (f >= 1 && f <= track.frames && !seen[static_cast<size_t>(f)]) {
            seen[static_cast<size_t>(f)] = true;
            open.push_back(f);
        }
    };
    reach(1);
    while (!open.empty()) {
        const int f = open.front();
        open.pop_front();
        bool playsOn = true;
        auto it = track.steps.find(f);
        if (it != track.steps.end()) {
            // Only the frame's own steps can end its play here, since a nested one may not be run.
            // A frame 10 with a halt and an answer that resumes both has playsOn false, yet 11 is
            // reached through the answer.
            for (const Step& s : it->second) {
                if (s.kind == StepKind::Halt || s.kind == StepKind::HaltBoth || s.kind == StepKind::JumpBoth ||
                    s.kind == StepKind::ToResults)
                    playsOn = false;
            }
            forEachStep(it->second, [&](const Step& s) {
                if (s.kind == StepKind::JumpBoth) reach(labelFrame(track, s.text));
                if (s.kind == StepKind::ResumeBoth) reach(f + 1);
                // Fail and Succeed add their screens but leave playsOn true, because the holder
                // moves on during the fade.
                if (s.kind == StepKind::Fail) reach(labelFrame(track, "fail_infiltration"));
                if (s.kind == StepKind::Succeed) reach(labelFrame(track, "success_infiltration"));
            });
        }
        if (playsOn) reach(f + 1);
    }
    return seen;
}

std::string checkMission(const rt::SymbolDef& film, const ControlTrack& track, const SoundCues& cues,
                         const std::vector<std::string_view>& stems, const CheckCounts& counts,
                         std::string_view filmFile) {
    // The film: long enough, and its labels exactly the track's branch labels, frame for frame.
    if (film.frames < counts.minFilmFrames)
        return at(filmFile, film.frames,
                  "the film ends here, before frame " + std::to_string(counts.minFilmFrames));
    for (const auto& [label, frame] : track.labels) {
        if (counts.holderOnlyLabels.count(label)) continue;
        auto it = film.labels.find(label);
        if (it == film.labels.end()) return at(filmFile, frame, "no label \"" + label + "\"");
        if (it->second != frame)
            return at(filmFile, frame, "\"" + label + "\" stands on frame " + std::to_string(it->second));
    }
    // The first pass finds labels the film lacks or has on another frame; this one finds those it
    // has too many, including labels meant for the holder alone.
    for (const auto& [label, frame] : film.labels) {
        if (!track.labels.count(label) || counts.holderOnlyLabels.count(label))
            return at(filmFile, frame, "\"" + label + "\" is no branch label of the track");
    }

    // The track: every jump lands on a label of its own.
    for (const auto& [frame, steps] : track.steps) {
        std::string fault;
        // The walk cannot stop early, so testing fault.empty() keeps the first fault. The frame is
        // captured by a copy of its own because C++17 lambdas cannot capture a structured binding
        // directly.
        forEachStep(steps, [&, frame = frame](const Step& s) {
            if (fault.empty() && s.kind == StepKind::JumpBoth && !labelFrame(track, s.text))
                fault = at(kTrackFile, frame, "a jump to \"" + s.text + "\", which no frame carries");
        });
        if (!fault.empty()) return fault;
    }

    // The cues: the mission's sounds, in the counts it was written for.
    std::set<std::string> ids;
    // Cues carry sound ids, not stems, so the stems are turned into ids before comparing.
    for (std::string_view stem : stems) ids.insert(soundIdOf(stem));
    std::set<std::string> cued;
    size_t total = 0, doubles = 0;
    for (const auto& [frame, list] : cues.frames) {
        for (const std::string& id : list) {
            if (!ids.count(id)) return at(kCuesFile, frame, "\"" + id + "\" is no sound of the mission");
            for (const std::string& never : counts.neverCued)
                if (id == never) return at(kCuesFile, frame, "\"" + id + "\" is never cued");
            cued.insert(id);
        }
        total += list.size();
        // Only exactly two cues make a double; a frame with three adds to the total alone.
        if (list.size() == 2) ++doubles;
    }
    // With 41 cues where 42 are wanted, the text after the file name is "41 cues, not 42".
    auto count = [&](size_t have, size_t want, const char* what) {
        return std::string(kCuesFile) + ": " + std::to_string(have) + " " + what + ", not " + std::to_string(want);
    };
    if (cues.frames.size() != counts.cueFrames) return count(cues.frames.size(), counts.cueFrames, "frames with cues");
    if (total != counts.cues) return count(total, counts.cues, "cues");
    if (doubles != counts.doubleFrames) return count(doubles, counts.doubleFrames, "frames with two cues");
    if (cued.size() != counts.cuedIds) return count(cued.size(), counts.cuedIds, "sounds cued");

    // Steps and cues share only the frames expected; every cue can be reached from frame 1.
    for (const auto& [frame, list] : cues.frames) {
        (void)list;
        if (track.steps.count(frame) && !counts.stepAndCueFrames.count(frame))
            return at(kTrackFile, frame, "holds steps and cues");
    }
    // The loop above refuses shared frames that are not expected, this one expected frames that
    // are not shared, so together they demand exactly the set given.
    for (int frame : counts.stepAndCueFrames) {
        if (!track.steps.count(frame) || !cues.frames.count(frame))
            return at(kTrackFile, frame, "was to hold steps and cues");
    }
    const std::vector<bool> reachable = reachableFrames(track);
    for (const auto& [frame, list] : cues.frames) {
        (void)list;
        // The range test comes first, so a cue past the track's end is reported instead of being
        // read beyond the list, which has track.frames + 1 entries.
        if (frame > track.frames || !reachable[static_cast<size_t>(frame)])
            return at(kCuesFile, frame, "no play reaches it");
    }
    return {};
}

}  // namespace events::infiltration
