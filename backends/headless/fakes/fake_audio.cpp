// The recording sound system of the headless back end.
#include "backends/headless/fakes/fake_audio.h"

#include <algorithm>

namespace rt {

// Plays no sound but records what was asked: play() makes a numbered channel and logs the request,
// and advance() moves every channel's clock until its length is used up. A channel's own stop()
// logs its id on each call, while stopAll() marks the channels directly and raises only its
// counter.
void FakeSoundChannel::stop() {
    stopLog_->push_back(id_);
    stopped_ = true;
}

void FakeSoundChannel::advance(double ms) {
    // A negative length means none was set for the path, so time alone does not finish the
    // channel.
    if (!playing() || lengthMs_ < 0) return;
    elapsedMs_ += ms;
    // A play count below one still sounds the file once rather than not at all.
    if (elapsedMs_ >= lengthMs_ * std::max(plays_, 1)) finished_ = true;
}

std::shared_ptr<SoundChannel> FakeAudio::play(const std::string& path, int plays, double volume) {
    bool silent = missing_.contains(path) || (exists_ && !exists_(path));
    auto length = lengths_.find(path);
    // Ids start at 1 and follow the order in channels_, which is why channel() finds one at id -
    // 1.
    int id = static_cast<int>(channels_.size()) + 1;
    std::shared_ptr<FakeSoundChannel> ch(new FakeSoundChannel(
        stopLog_, id, path, plays, volume, silent, length == lengths_.end() ? -1.0 : length->second));
    channels_.push_back(ch);
    plays_.push_back({path, plays, volume, id, silent});
    return ch;
}

void FakeAudio::stopAll() {
    ++stopAllCount_;
    for (auto& ch : channels_) ch->stopped_ = true;
}

void FakeAudio::setMasterVolume(double volume) {
    masterVolume_ = volume;
    masterVolumesSet_.push_back(volume);
}

void FakeAudio::advance(double ms) {
    for (auto& ch : channels_) ch->advance(ms);
}

std::shared_ptr<FakeSoundChannel> FakeAudio::channel(int id) const {
    if (id < 1 || id > static_cast<int>(channels_.size())) return nullptr;
    return channels_[static_cast<size_t>(id) - 1];
}

std::vector<std::shared_ptr<FakeSoundChannel>> FakeAudio::playingChannels() const {
    std::vector<std::shared_ptr<FakeSoundChannel>> out;
    std::copy_if(channels_.begin(), channels_.end(), std::back_inserter(out),
                 [](const auto& ch) { return ch->playing(); });
    return out;
}

}  // namespace rt
