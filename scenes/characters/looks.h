// Dressing a character's figure: its `hat` and `face` pictures to look ids (a look id naming no
// frame of its set shows frame 1, logged in developer builds).
#pragma once

#include <string>
#include <string_view>

namespace rt {
class Clip;
}

namespace scenes {

// One picture set (hats, faces) to the frame of a look id; nothing without the set.
void dressPicture(rt::Clip* set, const std::string& id, std::string_view what);
// Hat then face, or face then hat; a figure without the picture skips it.
void dressFigure(rt::Clip& figure, const std::string& hatID, const std::string& faceID, bool faceFirst);
// The hat picture to the frame labelled `label` (the eating contestants' own hats).
void dressHatByLabel(rt::Clip& figure, const std::string& label);

}  // namespace scenes
