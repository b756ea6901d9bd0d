// The containers' frames: registration, looks and the kinds' own behaviours.
#include "scenes/characters/character_container.h"

#include <cmath>

#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "scenes/characters/character_host.h"
#include "scenes/characters/looks.h"
#include "scenes/characters/state_clip.h"
#include "shell/game_root.h"

namespace scenes {

namespace {

// The longest timeline a container has; frames past its own have no script to run.
constexpr int kMaxStates = 5;

}  // namespace

// Runs the set-up and then the state steps on frame 1, and the state steps alone on frames 2 to 5.
// The order on frame 1 matters: firstFrame fills hatID and faceID, which enterState(1) may at once
// put on the figure. Only a reference to the kind is kept, so the row must outlive the container;
// rows from containerKinds() do.
CharacterContainer::CharacterContainer(const ContainerKind& kind) : kind_(kind) {
    setFrameScript(1, [this] {
        firstFrame();
        enterState(1);
    });
    for (int frame = 2; frame <= kMaxStates; ++frame) setFrameScript(frame, [this, frame] { enterState(frame); });
}

// Sets the look before the host is sought, so a character outside a mission still gets his hat and
// face, though he is not registered.
void CharacterContainer::firstFrame() {
    stop();
    if (kind_.stall) realReacting = false;
    if (!kind_.hat.empty() || !kind_.face.empty()) {
        hatID = std::string(kind_.hat);
        faceID = std::string(kind_.face);
    } else if (kind_.sceneLookTo > 0) {
        // Holding values for a look the scene gives. The kinds that use this branch start dressing
        // on frame 2, so hatID and faceID can still be replaced before they are first applied.
        hatID = "none";
        faceID = "default";
    }
    CharacterHost* host = hostOf(*this);
    if (!host) {
        rt::DiagLog::write(name() + ": a character outside a mission holder");
        return;
    }
    // A root or list that is null counts as empty, so the person registers; one entry already in
    // the list is enough to leave him out.
    if (kind_.onlyWhileListEmpty) {
        shell::GameRoot* root = host->characterRoot();
        if (root && root->targetArray && !root->targetArray->empty()) return;
    }
    host->registerCharacter(name());
}

// Stops the container on its state, then dresses `s` before starting any motion in it. Zero fields
// switch a step off: with lookFrames 0 the first test fails for every frame, and a scene range of
// 0 to 0 holds no frame from 1 up.
void CharacterContainer::enterState(int frame) {
    stop();
    if (kind_.lookFrames >= frame) adjustAppearance();
    if (kind_.sceneLookFrom <= frame && frame <= kind_.sceneLookTo) appearanceUpdate();
    if (kind_.lookByName && frame <= 3) syncCharacter();
    if (frame == 1 && kind_.judgeStart1 > 0) randomStart(kind_.judgeStart1);
    if (frame == 2 && kind_.judgeStart2 > 0) randomStart(kind_.judgeStart2);
    if (frame == 2 && kind_.metalSheetRun) runOff();
    if (frame == 4 && kind_.hidesGlintOn4)
        if (auto* machine = dynamic_cast<rt::Container*>(getChildByName("ballshooter")))
            if (auto* shine = machine->getChildByName("ballshooter_shine")) shine->setVisible(false);
}

void CharacterContainer::adjustAppearance() {
    if (auto* s = dynamic_cast<rt::Clip*>(getChildByName("s"))) dressFigure(*s, hatID, faceID, false);
}

void CharacterContainer::appearanceUpdate() {
    if (auto* s = dynamic_cast<rt::Clip*>(getChildByName("s"))) dressFigure(*s, hatID, faceID, true);
}

void CharacterContainer::syncCharacter() {
    if (auto* s = dynamic_cast<rt::Clip*>(getChildByName("s"))) dressHatByLabel(*s, name());
}

void CharacterContainer::endOfEscape() {
    CharacterHost* host = hostOf(*this);
    shell::GameRoot* root = host ? host->characterRoot() : nullptr;
    if (!root) return;
    mission::editTarget(*root, name(), "endOfEscape", [](mission::TargetRecord& r) { r.isEscaped = true; });
}

// With below = 10, a draw of 0.37 gives 3.7 and so frame 3, while 0.05 gives 0, which is raised to
// 1. Draws of 0 and 1 thus share the first frame. It plays `s`, not the container, which stays
// stopped on its state.
void CharacterContainer::randomStart(int below) {
    auto* s = dynamic_cast<rt::Clip*>(getChildByName("s"));
    if (!s) return;
    // A whole frame number; a draw of 0 shows the first frame.
    const int to = static_cast<int>(std::floor(rt::Runtime::current().random().next() * below));
    s->gotoAndPlay(std::max(1, to));
}

// Slides `s` inside the container at an even speed, leaving the container's own position alone.
// The tween is tracked by the mission's scope, so without a scope there is no run and no escape.
// The callback holds the container weakly: it neither keeps him alive nor touches him once he is
// gone.
void CharacterContainer::runOff() {
    CharacterHost* host = hostOf(*this);
    rt::Owner* scope = host ? host->characterScope() : nullptr;
    auto s = std::dynamic_pointer_cast<rt::Clip>(getChildByName("s") ? getChildByName("s")->shared_from_this() : nullptr);
    if (!scope || !s) return;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    targetTween = std::make_shared<rt::TweenRef>(scope->track(rt::Runtime::current().tweens().to(
        s, 4, {{"x", -3131}},
        {.ease = rt::Ease::Linear, .onComplete = [self] {
             // A run cut short by a shot (he is in another state now) is no escape.
             auto me = std::static_pointer_cast<CharacterContainer>(self.lock());
             if (me && me->currentFrame() == 2) me->endOfEscape();
         }})));
}

// Each factory captures its row by reference, which stays valid after the loop because the rows
// live in a static table, not in the loop.
void registerCharacterClasses() {
    for (const ContainerKind& kind : containerKinds())
        rt::ClassRegistry::add(std::string(kind.className),
                               [&kind] { return std::make_shared<CharacterContainer>(kind); });
    registerStateClips();
}

void unregisterCharacterClasses() {
    for (const ContainerKind& kind : containerKinds()) rt::ClassRegistry::remove(kind.className);
    unregisterStateClips();
}

}  // namespace scenes
