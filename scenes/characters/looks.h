// Dressing a character's figure: its `hat` and `face` pictures to look ids (a look id naming no
// frame of its set shows frame 1, logged in developer builds).
#pragma once

#include <string>
#include <string_view>

#include "mission/look_frames.h"

namespace rt {
class Clip;
}

namespace scenes {

using mission::dressPicture;
// Hat then face, or face then hat; a figure without the picture skips it.
void dressFigure(rt::Clip& figure, const std::string& hatID, const std::string& faceID, bool faceFirst);
// The hat picture to the frame labelled `label` (the eating contestants' own hats).
void dressHatByLabel(rt::Clip& figure, const std::string& label);

}  // namespace scenes
