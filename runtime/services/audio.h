// Sound playback: every play returns its own channel with its own volume; a stop of all sounds at
// once; a master volume over everything. A missing or undecodable file gives a silent channel.
#pragma once

#include <memory>
#include <string>

namespace rt {

class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;  // 0-1
    virtual double volume() const = 0;
    virtual bool playing() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;
    // Plays the file `plays` times in a row (1 = once) at the volume (0-1). Never null.
    virtual std::shared_ptr<SoundChannel> play(const std::string& path, int plays, double volume) = 0;
    virtual void stopAll() = 0;
    virtual void setMasterVolume(double volume) = 0;
    virtual double masterVolume() const = 0;
};

}  // namespace rt
