// A request for a file of the game folder, the form in which a sound is asked to load.
#pragma once

#include <string>

namespace shell {

struct FileRequest {
    std::string path;  // relative to the game folder, e.g. "assets/sound/timbre_remix.mp3"
};

}  // namespace shell
