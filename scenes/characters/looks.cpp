// The pictures of a character's look, by id.
#include "scenes/characters/looks.h"

#include "runtime/stage/clip.h"
#include "mission/look_frames.h"

namespace scenes {

namespace {

// The child is cast to a clip, which gives null when the figure has no such picture or it is
// another kind of object; that null goes on to dressPicture with the id and the name.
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
