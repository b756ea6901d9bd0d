// A sound loaded from a file: each play starts a new channel of the audio service from the
// beginning. Nothing is decoded here; a file that is missing or does not decode plays silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/services/audio.h"
#include "shell/sound/file_request.h"

namespace shell {

class Sound {
public:
    void load(const FileRequest& request) { path_ = request.path; }
    const std::string& path() const { return path_; }

    // `plays` times in a row at the volume (0-1); never null.
    std::shared_ptr<rt::SoundChannel> play(rt::Audio& audio, int32_t plays = 1, double volume = 1) const {
        return audio.play(path_, plays, volume);
    }

private:
    std::string path_;
};

}  // namespace shell
