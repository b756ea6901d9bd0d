// Class bindings of the scenes' clips.
#include "scenes/scene_classes.h"

#include "runtime/stage/class_registry.h"
#include "scenes/characters/character_container.h"
#include "scenes/decorations.h"
#include "scenes/generic_target.h"
#include "scenes/guard_clips.h"
#include "scenes/mission_holder.h"
#include "scenes/test_scenes.h"

namespace scenes {

void registerSceneClasses() {
    rt::ClassRegistry::add<MissionHolder>(MissionHolder::kClass);
    // The generic person is bound under kSymbol, where the holder uses kClass; the removal below
    // must use the same keys.
    rt::ClassRegistry::add<GenericTarget>(GenericTarget::kSymbol);
    registerCharacterClasses();
    registerDecorations();
    registerGuardClasses();
    // This adds scene steps by label, not class bindings.
    registerTestScenes();
}

void unregisterSceneClasses() {
    // Only the two bindings made directly above are removed here; the characters, decorations and
    // guards each undo their own.
    rt::ClassRegistry::remove(MissionHolder::kClass);
    rt::ClassRegistry::remove(GenericTarget::kSymbol);
    unregisterCharacterClasses();
    unregisterDecorations();
    unregisterGuardClasses();
}

}  // namespace scenes
