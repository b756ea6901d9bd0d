// The wait follows its button: each frame it finds the button again and moves its one listener to a
// new instance, dropping the old one, so it never listens twice nor on a button gone from the stage.
#include "story/guide_button.h"

#include <utility>

#include "runtime/stage/event.h"

namespace story {

namespace {
constexpr const char* kPressKey = "guideStep";
constexpr const char* kFollowKey = "guideFollow";
}  // namespace

rt::DisplayObject* findButton(rt::Clip& guide, const ButtonPath& path) {
    rt::DisplayObject* at = guide.root();
    for (size_t i = 0; at && i < path.names.size(); ++i) {
        rt::Container* box = at->asContainer();
        at = box ? box->getChildByName(path.names[i]) : nullptr;
        if (i == 0 && at && !path.screenLabel.empty()) {
            rt::Clip* screen = at->asClip();
            if (!screen || screen->currentLabel() != path.screenLabel) return nullptr;
        }
    }
    return at && at->onStage() ? at : nullptr;
}

void GuideButton::listen(rt::Clip& guide, ButtonPath path, std::string_view type, std::function<void()> onPress) {
    clear();
    path_ = std::move(path);
    type_ = std::string(type);
    onPress_ = std::move(onPress);
    follow(guide);
    own_.listen(guide, rt::events::kEnterFrame, kFollowKey, [this, &guide](rt::Event&) { follow(guide); });
}

void GuideButton::follow(rt::Clip& guide) {
    rt::DisplayObject* now = findButton(guide, path_);
    std::shared_ptr<rt::DisplayObject> was = on_.lock();
    if (was.get() == now) return;
    if (was) own_.unlisten(*was, type_, kPressKey);
    on_.reset();
    if (!now) return;
    on_ = now->shared_from_this();
    std::weak_ptr<rt::DisplayObject> self = guide.weak_from_this();
    own_.listen(*now, type_, kPressKey, [this, self](rt::Event&) {
        // The step's end may take the guide off the stage and let it go: keep it while it runs.
        std::shared_ptr<rt::DisplayObject> keep = self.lock();
        if (!keep) return;
        std::function<void()> press = onPress_;
        press();
    });
}

void GuideButton::clear() {
    own_.clear();
    on_.reset();
}

rt::DisplayObject* GuideButton::button() const {
    std::shared_ptr<rt::DisplayObject> b = on_.lock();
    return b && b->onStage() ? b.get() : nullptr;
}

}  // namespace story
