// The headless sound system: plays nothing, remembers everything asked of it, and lets sounds end
// on the virtual clock so tests can check what the game does when a jingle finishes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/services/audio.h"

namespace rt {

class FakeAudio;

class FakeSoundChannel : public SoundChannel {
public:
    void stop() override;
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    // A silent channel never plays; a channel with no known length plays until stopped.
    bool playing() const override { return !silent_ && !stopped_ && !finished_; }

    int id() const { return id_; }
    const std::string& path() const { return path_; }
    int plays() const { return plays_; }
    bool silent() const { return silent_; }
    bool stopped() const { return stopped_; }
    bool finished() const { return finished_; }
    double elapsedMs() const { return elapsedMs_; }

private:
    friend class FakeAudio;
    FakeSoundChannel(std::shared_ptr<std::vector<int>> stopLog, int id, std::string path, int plays,
                     double volume, bool silent, double lengthMs)
        : stopLog_(std::move(stopLog)),
          id_(id),
          path_(std::move(path)),
          plays_(plays),
          volume_(volume),
          silent_(silent),
          lengthMs_(lengthMs) {}
    void advance(double ms);

    std::shared_ptr<std::vector<int>> stopLog_;  // shared: the game may keep a channel after the fake is gone
    int id_;
    std::string path_;
    int plays_;
    double volume_;
    bool silent_;
    double lengthMs_;  // < 0: unknown, plays until stopped
    double elapsedMs_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
};

class FakeAudio : public Audio {
public:
    struct PlayRecord {
        std::string path;
        int plays;
        double volume;
        int channelId;
        bool silent;
    };

    std::shared_ptr<SoundChannel> play(const std::string& path, int plays, double volume) override;
    void stopAll() override;
    void setMasterVolume(double volume) override;
    double masterVolume() const override { return masterVolume_; }

    // Set-up. A path is missing when named here or when the existence check says no.
    void setMissing(const std::string& path) { missing_.insert(path); }
    void setFileExists(std::function<bool(const std::string&)> exists) { exists_ = std::move(exists); }
    // The length of one play of the file; read when a play starts.
    void setLength(const std::string& path, double ms) { lengths_[path] = ms; }
    // Moves every sounding channel on by ms of virtual time.
    void advance(double ms);

    // What the game asked, in order. Channel ids count from 1.
    const std::vector<PlayRecord>& playsMade() const { return plays_; }
    const std::vector<int>& stopsMade() const { return *stopLog_; }  // ids of channels stopped one by one
    int stopAllCount() const { return stopAllCount_; }
    const std::vector<double>& masterVolumesSet() const { return masterVolumesSet_; }
    std::shared_ptr<FakeSoundChannel> channel(int id) const;  // null for an unknown id
    std::vector<std::shared_ptr<FakeSoundChannel>> playingChannels() const;

private:
    std::vector<PlayRecord> plays_;
    std::shared_ptr<std::vector<int>> stopLog_ = std::make_shared<std::vector<int>>();
    std::vector<std::shared_ptr<FakeSoundChannel>> channels_;
    std::set<std::string> missing_;
    std::function<bool(const std::string&)> exists_;
    std::map<std::string, double> lengths_;
    double masterVolume_ = 1;
    std::vector<double> masterVolumesSet_;
    int stopAllCount_ = 0;
};

}  // namespace rt
