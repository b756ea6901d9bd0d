// The property tween and its engine. The engine holds plain pointers to the playing tweens; a
// tween destroyed mid-step (by a listener) nulls its slot, and slots are compacted after the step.
#include "runtime/tween/property_tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/errors.h"

namespace rt {

namespace {
constexpr double kEps = 1e-9;  // ticks of 0.02 s do not sum exactly
}

PropertyTweens::~PropertyTweens() {
    for (PropertyTween* t : playing_)
        if (t) {
            t->engine_ = nullptr;
            t->playing_ = t->listed_ = false;
        }
}

size_t PropertyTweens::playingCount() const {
    auto playing = [](const PropertyTween* t) { return t && t->playing_; };
    return static_cast<size_t>(std::count_if(playing_.begin(), playing_.end(), playing));
}

void PropertyTweens::advance(double seconds) {
    if (advancing_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    advancing_ = true;
    for (size_t i = 0, n = playing_.size(); i < n; ++i)
        if (PropertyTween* t = playing_[i]; t && t->playing_) t->step(seconds);  // t may be gone after
    advancing_ = false;
    std::erase_if(playing_, [](PropertyTween* t) {
        if (t && t->playing_) return false;
        if (t) t->listed_ = false;
        return true;
    });
}

PropertyTween::PropertyTween(PropertyTweens& engine, std::shared_ptr<Tweenable> target, std::string prop,
                             EaseCurve ease, double begin, double finish, double duration, bool useSeconds)
    : engine_(&engine), target_(target), prop_(std::move(prop)), ease_(std::move(ease)), begin_(begin),
      finish_(finish) {
    if (!useSeconds) duration *= PropertyTweens::kFrameSeconds;
    duration_ = duration > 0 && std::isfinite(duration) ? duration : 0;
    start();
}

PropertyTween::~PropertyTween() {
    if (engine_ && listed_) std::ranges::replace(engine_->playing_, this, nullptr);
}

void PropertyTween::start() {
    elapsed_ = 0;
    if (show()) play();
}

void PropertyTween::stop() { playing_ = false; }

void PropertyTween::resume() {
    if (elapsed_ + kEps < duration_) play();
}

void PropertyTween::rewind() {
    elapsed_ = 0;
    if (!show()) playing_ = false;
}

void PropertyTween::play() {
    if (!engine_) return;
    playing_ = true;
    if (!listed_) {
        engine_->playing_.push_back(this);
        listed_ = true;
    }
}

bool PropertyTween::show() {
    auto t = target_.lock();
    if (!t) return false;
    bool ok = false;
    guarded("tween", [&] {
        double p = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1;
        double v = p <= 0 ? begin_ : p >= 1 ? finish_ : begin_ + (finish_ - begin_) * ease_(p);
        t->tweenSet(prop_, v);
        ok = true;
    });
    return ok;
}

void PropertyTween::step(double dt) {
    elapsed_ += dt;
    bool end = elapsed_ + kEps >= duration_;
    if (end) elapsed_ = duration_;
    if (!show()) {
        playing_ = false;  // target gone: quietly, no finish
        return;
    }
    if (!end) return;
    playing_ = false;
    // A copy: the listener may destroy this tween, and nothing here is touched after it.
    auto fn = onFinish_;
    if (fn) guarded("tween", fn);
}

}  // namespace rt
