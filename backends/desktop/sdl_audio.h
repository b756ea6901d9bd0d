// Sound on SDL2_mixer. Each file is decoded once and kept; every play takes a mixer channel of its
// own (more are made when all are busy). Without an audio device, or for a file that will not
// decode, the channel is silent and the game goes on; either is logged once.
#pragma once

#include <memory>
#include <string>

#include "runtime/services/audio.h"

namespace rt::desktop {

class SdlAudio : public Audio {
public:
    static constexpr int kInitialChannels = 32;

    // Starts SDL's audio and opens the mixer (44.1 kHz, stereo, 1024-sample buffer). The game names
    // its sounds relative to the game folder ("assets/sound/shot.mp3"); gameDir is that folder
    // (empty: the working directory).
    explicit SdlAudio(std::string gameDir = "");
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::shared_ptr<SoundChannel> play(const std::string& path, int plays, double volume) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;
    double masterVolume() const override;

    bool hasDevice() const;
    int channelsAllocated() const;
    // Files read and decoded so far (each path once, whether it decoded or not).
    int filesRead() const;

    struct Mixer;  // shared with the channels, which may outlive this

private:
    std::shared_ptr<Mixer> mixer_;
};

// Channel volume 0-1 to the mixer's 0-128.
int mixerVolume(double volume);

}  // namespace rt::desktop
