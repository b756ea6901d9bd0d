// The mixer and its channels. SDL_mixer tells of a finished channel from its own thread; that
// callback only queues the channel number, and the game's thread reads the queue before it looks
// at or reuses a channel. A channel is handed out again only after its end has been read, so a
// late "finished" can never be taken for the end of the next sound on it.
#include "backends/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "runtime/core/errors.h"

namespace rt::desktop {

namespace {

// SDL_mixer has one finished-callback for the process, without user data.
std::mutex gFinishedMutex;
// Channels whose end has not been read yet. onChannelFinished adds to it and drainFinished empties
// it, both under gFinishedMutex.
std::vector<int> gFinished;

// SDL_mixer forbids calls to its own functions from this callback, so the rest of the work has to
// wait for drainFinished.
void onChannelFinished(int channel) {
    std::lock_guard lock(gFinishedMutex);
    gFinished.push_back(channel);
}

}  // namespace

int mixerVolume(double volume) {
    // Written as a negated test so that NaN also gives 0.
    if (!(volume > 0)) return 0;
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and anything above 1 gives 128.
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

// State shared by SdlAudio, which owns it, and the sound channels, which hold it weakly. slots
// follows SDL_mixer's channels by index. A slot is busy from a successful start until its end is
// drained or the sound is stopped.
struct SdlAudio::Mixer {
    struct Slot {
        bool busy = false;
        uint64_t playId = 0;  // which play holds the slot
        double volume = 1;
    };

    std::string gameDir;
    bool open = false;
    bool audioStarted = false;
    double master = 1;
    uint64_t nextPlayId = 1;
    // Counts attempts to load, failed ones included.
    int filesRead = 0;
    std::vector<Slot> slots;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;  // null: would not decode

    // Swaps the queue out under the lock and works on the copy, so the callback never waits for
    // more than the swap.
    void drainFinished() {
        std::vector<int> done;
        {
            std::lock_guard lock(gFinishedMutex);
            done.swap(gFinished);
        }
        for (int ch : done) {
            if (ch >= 0 && ch < static_cast<int>(slots.size())) slots[ch].busy = false;
        }
    }

    // Whether this play still has its channel. The drain drops sounds that have ended, and the id
    // tells plays apart: if play 5 ended on channel 2 and play 9 now runs there, a handle for play
    // 5 gets false and cannot stop the newer sound.
    bool holds(int channel, uint64_t playId) {
        drainFinished();
        return channel >= 0 && channel < static_cast<int>(slots.size()) && slots[channel].busy &&
               slots[channel].playId == playId;
    }

    // The two volumes multiply: 0.5 for the sound and 0.5 for the master give 0.25, which is 32
    // for the mixer.
    void applyVolume(int channel) { Mix_Volume(channel, mixerVolume(slots[channel].volume * master)); }

    // Loads a path once and keeps the result, null included, so a file that fails is logged once
    // and not tried again. Chunks stay until SdlAudio is destroyed, since a playing channel still
    // reads from its chunk.
    Mix_Chunk* chunk(const std::string& path) {
        if (auto it = chunks.find(path); it != chunks.end()) return it->second;
        ++filesRead;
        const bool relative = !path.empty() && path[0] != '/';
        const std::string file = relative && !gameDir.empty() ? gameDir + "/" + path : path;
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) DiagLog::write("sound: " + path + " will not play: " + Mix_GetError());
        chunks.emplace(path, c);
        return c;
    }

    // Takes the lowest free slot, or doubles the channels when all are busy: with 8 in use it asks
    // for 16 and returns 8, the first new one. Returns -1 if the mixer did not grow. Drain first,
    // or channels that have ended still count as busy.
    int freeSlot() {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].busy) return static_cast<int>(i);
        }
        int old = static_cast<int>(slots.size());
        int grown = Mix_AllocateChannels(old * 2);
        slots.resize(std::max(grown, old));
        return grown > old ? old : -1;
    }
};

namespace {

// A handle to one play. It may outlive SdlAudio: the weak pointer then locks to null and its calls
// touch no mixer.
class SdlSoundChannel : public SoundChannel {
public:
    SdlSoundChannel(std::weak_ptr<SdlAudio::Mixer> mixer, int channel, uint64_t playId, double volume)
        : mixer_(std::move(mixer)), channel_(channel), playId_(playId), volume_(volume) {}

    void stop() override {
        auto m = mixer_.lock();
        if (m && m->holds(channel_, playId_)) {
            Mix_HaltChannel(channel_);
            // The halt also queues this channel as finished. play() drains the queue before it
            // picks a slot, so that entry cannot end the next sound here.
            m->slots[channel_].busy = false;
        }
        channel_ = -1;
    }
    void setVolume(double volume) override {
        // Kept even when nothing is playing, so volume() returns what was last set.
        volume_ = std::clamp(volume, 0.0, 1.0);
        auto m = mixer_.lock();
        if (m && m->holds(channel_, playId_)) {
            m->slots[channel_].volume = volume_;
            m->applyVolume(channel_);
        }
    }
    double volume() const override { return volume_; }
    bool playing() const override {
        auto m = mixer_.lock();
        return m && m->holds(channel_, playId_);
    }

private:
    std::weak_ptr<SdlAudio::Mixer> mixer_;
    int channel_;  // -1: silent
    uint64_t playId_;
    double volume_;
};

}  // namespace

// Starts the subsystem, then the decoders, the device, the callback and the channels. If a step
// fails, open stays false and play() hands out silent channels. audioStarted is kept apart from
// open so the destructor can shut down a subsystem whose device never opened.
SdlAudio::SdlAudio(std::string gameDir) : mixer_(std::make_shared<Mixer>()) {
    Mixer& m = *mixer_;
    m.gameDir = std::move(gameDir);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DiagLog::write(std::string("sound: no audio device, the game plays silent: ") + SDL_GetError());
        return;
    }
    m.audioStarted = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DiagLog::write(std::string("sound: no audio device, the game plays silent: ") + Mix_GetError());
        return;
    }
    m.open = true;
    {
        std::lock_guard lock(gFinishedMutex);
        // The queue belongs to the process, so numbers left by an earlier SdlAudio would free
        // slots of this one.
        gFinished.clear();
    }
    Mix_ChannelFinished(onChannelFinished);
    m.slots.resize(Mix_AllocateChannels(kInitialChannels));
}

SdlAudio::~SdlAudio() {
    Mixer& m = *mixer_;
    if (m.open) {
        // Everything is halted before the chunks are freed, so no channel reads freed sound data.
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        for (auto& [path, chunk] : m.chunks) {
            if (chunk) Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (m.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a channel object on every path, a silent one when the sound cannot start, so callers
// need no null test.
std::shared_ptr<SoundChannel> SdlAudio::play(const std::string& path, int plays, double volume) {
    Mixer& m = *mixer_;
    volume = std::clamp(volume, 0.0, 1.0);
    auto silent = [&] { return std::make_shared<SdlSoundChannel>(mixer_, -1, 0, volume); };
    if (!m.open) return silent();
    Mix_Chunk* chunk = m.chunk(path);
    if (!chunk) return silent();

    m.drainFinished();
    int ch = m.freeSlot();
    if (ch < 0) {
        DiagLog::write("sound: no mixer channel free for " + path);
        return silent();
    }
    m.slots[ch].volume = volume;
    // Set before the start, so the sound does not begin at the volume its channel had before.
    m.applyVolume(ch);
    // The mixer counts repeats after the first play; a large count is as good as for ever.
    const int loops = std::max(plays, 1) - 1;
    // Three plays are passed as 2 loops, and zero or fewer still play once. The slot is marked
    // busy only after a successful start, so a failure leaves it free.
    if (Mix_PlayChannel(ch, chunk, loops) < 0) {
        DiagLog::write("sound: " + path + " did not start: " + Mix_GetError());
        return silent();
    }
    uint64_t id = m.nextPlayId++;
    m.slots[ch].busy = true;
    m.slots[ch].playId = id;
    return std::make_shared<SdlSoundChannel>(mixer_, ch, id, volume);
}

void SdlAudio::stopAll() {
    Mixer& m = *mixer_;
    if (!m.open) return;
    Mix_HaltChannel(-1);
    for (auto& slot : m.slots) slot.busy = false;
    // Throws away the ends the halt has just queued; the slots are already free.
    m.drainFinished();
}

void SdlAudio::setMasterVolume(double volume) {
    Mixer& m = *mixer_;
    m.master = std::clamp(volume, 0.0, 1.0);
    if (!m.open) return;
    m.drainFinished();
    for (size_t i = 0; i < m.slots.size(); ++i) {
        // Idle slots are skipped, as play() applies the master volume when it takes one.
        if (m.slots[i].busy) m.applyVolume(static_cast<int>(i));
    }
}

double SdlAudio::masterVolume() const { return mixer_->master; }
bool SdlAudio::hasDevice() const { return mixer_->open; }
int SdlAudio::channelsAllocated() const { return static_cast<int>(mixer_->slots.size()); }
int SdlAudio::filesRead() const { return mixer_->filesRead; }

}  // namespace rt::desktop
