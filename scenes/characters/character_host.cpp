// The search up the display tree for the mission that hosts a character.
#include "scenes/characters/character_host.h"

#include "runtime/stage/container.h"

namespace scenes {

CharacterHost* hostOf(const rt::DisplayObject& object) {
    for (const rt::DisplayObject* at = object.parent(); at; at = at->parent())
        if (auto* host = dynamic_cast<CharacterHost*>(const_cast<rt::DisplayObject*>(at))) return host;
    return nullptr;
}

rt::DisplayObject* personOf(const rt::DisplayObject& object, CharacterHost& host) {
    const rt::Container* stage = &host.characterStage();
    for (const rt::DisplayObject* at = &object; at; at = at->parent())
        if (at->parent() == stage) return const_cast<rt::DisplayObject*>(at);
    return nullptr;
}

}  // namespace scenes
