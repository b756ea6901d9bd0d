// The three story films as their scripts see them: the spoken lines each film cues on its subtitle
// holder and, in the second, the hats its three children wear. Cues past a film's last frame never run.
#pragma once

#include <array>
#include <span>
#include <string>

#include "runtime/stage/clip.h"

namespace story {

struct SubtitleCue {
    const char* key;  // string-table key of the line
    int frame;        // film frame on which the line starts
    int durationMs;   // how long it shows before its fade-out
};

// The hat frame each of `kid1`-`kid3`'s `hat` stops on; 0 leaves that child's hat alone.
struct HatCue {
    int frame;
    std::array<int, 3> hats;
};

struct FilmCues {
    const char* className;  // the film's clip class
    std::span<const SubtitleCue> lines;
    std::span<const HatCue> hats;
};

// The intro call, the children watched from a car, the harbour blast: in story order.
std::span<const FilmCues> storyFilms();

// A film of the story: its cues as frame scripts. A test may bind the same cues to a film of its own.
class CutsceneFilm : public rt::Clip {
public:
    explicit CutsceneFilm(const FilmCues& cues);
};

void registerCutsceneFilms();
void unregisterCutsceneFilms();

}  // namespace story
