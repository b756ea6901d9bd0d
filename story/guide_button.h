// A hub guide's wait on one of the game's buttons: it listens on the button the guide names whenever
// one is on the stage, so a step left for another screen is still taken when its button comes back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace story {

// Where a guide finds a button: a path of child names from the root; with `screenLabel` set, only
// while the path's first clip stands on that label (the rifle shop's upgrades view).
struct ButtonPath {
    std::vector<std::string> names;
    std::string screenLabel;
};

class GuideButton {
public:
    // From now until clear(), `type` on the button at `path` runs `onPress`. The guide looks again on
    // every frame, so a new instance of the button (the screen entered again) is listened on too.
    void listen(rt::Clip& guide, ButtonPath path, std::string_view type, std::function<void()> onPress);
    // Stops listening on the button and stops looking for it. Safe inside its own press.
    void clear();
    bool waiting() const { return own_.ownedCount() > 0; }
    // The button listened on now, if it is on the stage.
    rt::DisplayObject* button() const;

private:
    void follow(rt::Clip& guide);

    rt::Owner own_;
    ButtonPath path_;
    std::string type_;
    std::function<void()> onPress_;
    std::weak_ptr<rt::DisplayObject> on_;
};

// The object at `path` under the root of `guide`'s stage, or none.
rt::DisplayObject* findButton(rt::Clip& guide, const ButtonPath& path);

}  // namespace story
