// The chest art's classes.
#include "events/chests/chest_clips.h"

#include <string>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace events {

namespace {
constexpr const char* kChestClasses[] = {"chest_parts", "chest_Legendary_full"};
}

ChestClip::ChestClip() {
    // The jump sits on frame 49 alone, so playing "open" leaves the loop as long as it does not
    // pass that frame.
    setFrameScript(kLoopEnd, [this] { gotoAndPlay("loop"); });
}

ic_alreadyOwed::ic_alreadyOwed() {
    setFrameScript(1, [this] { write("l491"); });
    setFrameScript(kConvertingFrame, [this] { write("l492"); });
    setFrameScript(kCompleteFrame, [this] { write("l493"); });
    // A badge made before it reaches the stage writes its text once it gets there.
    own_.listen(*this, rt::events::kAddedToStage, "writeText", [this](rt::Event& e) {
        // The same event from a child is ignored; only the badge's own arrival rewrites the text.
        if (e.target == this) write(key_);
    });
}

void ic_alreadyOwed::write(std::string_view key) {
    // The key is kept before the root is looked up, so a write without a root can be repeated
    // later. From the listener, key views key_ itself, hence the copy first.
    key_ = std::string(key);
    if (auto* r = dynamic_cast<shell::GameRoot*>(root())) shell::widgets::setKey(*r, this, "txt", key_);
}

void registerChestClips() {
    for (const char* c : kChestClasses) rt::ClassRegistry::add<ChestClip>(c);
    rt::ClassRegistry::add<ic_alreadyOwed>(ic_alreadyOwed::kClass);
}

void unregisterChestClips() {
    // Walks the same table as the registration, so a class added there is also removed.
    for (const char* c : kChestClasses) rt::ClassRegistry::remove(c);
    rt::ClassRegistry::remove(ic_alreadyOwed::kClass);
}

}  // namespace events
