// The frame a look id names in a picture set (hats, faces, weapons, objects), shared by the generic
// person and the characters.
#pragma once

#include <string_view>

namespace rt {
class Clip;
}

namespace scenes {

// Its label, or a frame number written as text; frame 1 (nothing, or the default) when it names none.
int lookFrame(const rt::Clip& set, std::string_view id);

}  // namespace scenes
