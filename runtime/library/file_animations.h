// The animation loader on a real folder: a load reads one clip file of the game folder through the
// library's own reader, with every check the start-up library gets, at the moment it is answered.
#pragma once

#include <string>

#include "runtime/services/animations.h"

namespace rt {

class FileAnimations : public PostedAnimations {
public:
    // `gameFolder` holds assets/; the paths the game names are read from inside it.
    explicit FileAnimations(std::string gameFolder) : gameFolder_(std::move(gameFolder)) {}
    const std::string& gameFolder() const { return gameFolder_; }

protected:
    AnimationLoad read(const std::string& path) override;

private:
    std::string gameFolder_;
};

}  // namespace rt
