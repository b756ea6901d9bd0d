// Loading a clip library from a file of the game folder while the game runs (a mission's film, too
// big to sit in the library read at start-up). A load is answered exactly once, in the host-event
// phase of a later tick, with the library or a failure, and never after it was cancelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class Library;

struct AnimationLoad {
    std::shared_ptr<const Library> library;  // null on a failure
    std::string failure;                     // why, one line for the diagnostic log
    bool ok() const { return library != nullptr; }
};

class Animations {
public:
    using Token = uint64_t;  // 0 is never a load
    using Callback = std::function<void(const AnimationLoad&)>;

    virtual ~Animations() = default;
    // `path` is relative to the game folder ("assets/film.clips.json"), with "/" between folders
    // and no ".." part; any other path fails without a read.
    virtual Token load(const std::string& path, Callback callback) = 0;
    // The load ends unheard. Unknown or answered tokens are a no-op.
    virtual void cancel(Token token) = 0;
    // Loads asked and not yet answered or cancelled.
    virtual size_t pending() const = 0;
};

// What the service needs of the runtime: its clock, its tick count and a queue into the next
// tick's host-event phase. The back end gives it once the runtime exists.
struct AnimationLoop {
    std::function<double()> nowMs;
    std::function<uint64_t()> tick;
    std::function<void(std::function<void()>)> post;
};

// The book-keeping every host shares: tokens, the answer held back to a later tick (and to a
// delay a subclass asks for), cancels, and one posted task per load so a callback that throws
// stops no other. A subclass says how a path is read; this class on its own fails every load
// (a host without a loader).
class PostedAnimations : public Animations {
public:
    PostedAnimations() = default;
    PostedAnimations(const PostedAnimations&) = delete;
    PostedAnimations& operator=(const PostedAnimations&) = delete;
    ~PostedAnimations() override;

    void attach(AnimationLoop loop);
    // Before the runtime goes: every load ends unheard and nothing is posted any more.
    void detach();

    Token load(const std::string& path, Callback callback) final;
    void cancel(Token token) final;
    size_t pending() const final { return loads_.size(); }

protected:
    // What becomes of a load, decided when it is asked: how long it takes on the runtime's clock
    // (0: the next tick), and a failure to answer instead of reading (empty: read it).
    struct Plan {
        double delayMs = 0;
        std::string failure;
    };
    virtual Plan plan(const std::string& path);
    // Reads a checked path, at the moment of the answer.
    virtual AnimationLoad read(const std::string& path);

private:
    struct Pending {
        std::string path;
        Callback callback;
        std::string failure;
        double due = 0;
        uint64_t askedTick = 0;
    };
    void post(Token token);
    void answer(Token token);

    AnimationLoop loop_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<Token, Pending> loads_;
    Token next_ = 0;
};

}  // namespace rt
