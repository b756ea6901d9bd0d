// The scripted delay and failure over the real reader.
#include "backends/headless/fakes/fake_animations.h"

namespace rt {

FakeAnimations::Plan FakeAnimations::plan(const std::string& path) {
    requests_.push_back(path);
    return {delayMs_, failing_ ? kForcedFailure : ""};
}

}  // namespace rt
