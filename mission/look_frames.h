// The frame a look id names in a picture set (hats, faces, weapons, objects), shared by the generic
// person, the characters and the objective board's "generic" frame.
#pragma once

#include <string>
#include <string_view>

namespace rt {
class Clip;
}

namespace mission {

// Its label, or a frame number written as text; frame 1 (nothing, or the default) when it names none.
int lookFrame(const rt::Clip& set, std::string_view id);
// One picture set (hats, faces) stopped on the frame of a look id; a look naming no frame shows
// frame 1 and is logged in developer builds. Nothing without the set.
void dressPicture(rt::Clip* set, const std::string& id, std::string_view what);

}  // namespace mission
