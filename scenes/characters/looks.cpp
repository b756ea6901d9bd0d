// The pictures of a character's look, by id.
#include "scenes/characters/looks.h"

#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "scenes/characters/look_frames.h"
#include "shell/services/build_settings.h"

namespace scenes {

void dressPicture(rt::Clip* set, const std::string& id, std::string_view what) {
    if (!set) return;
    const int frame = lookFrame(*set, id);
    set->gotoAndStop(frame);
    if (shell::build::kDevMode && frame == 1 && set->currentFrameLabel() != id)
        rt::DiagLog::write("look: " + std::string(what) + " \"" + id + "\" names no frame");
}

namespace {

void dress(rt::Clip& figure, const char* picture, const std::string& id) {
    dressPicture(dynamic_cast<rt::Clip*>(figure.getChildByName(picture)), id, picture);
}

}  // namespace

void dressFigure(rt::Clip& figure, const std::string& hatID, const std::string& faceID, bool faceFirst) {
    if (faceFirst) {
        dress(figure, "face", faceID);
        dress(figure, "hat", hatID);
    } else {
        dress(figure, "hat", hatID);
        dress(figure, "face", faceID);
    }
}

void dressHatByLabel(rt::Clip& figure, const std::string& label) { dress(figure, "hat", label); }

}  // namespace scenes
