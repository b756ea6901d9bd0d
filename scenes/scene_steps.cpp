// The registry of scene steps and the catalogue the mission flow asks.
#include "scenes/scene_steps.h"

#include <map>

#include "runtime/stage/runtime.h"
#include "scenes/mission_holder.h"

namespace scenes {

namespace {

// The map is made on first use, so a step can be added at any time. std::less<> lets find take a
// string_view without building a string.
std::map<std::string, SceneStep, std::less<>>& steps() {
    static std::map<std::string, SceneStep, std::less<>> all;
    return all;
}

class Catalogue : public mission::SceneCatalogue {
public:
    bool hasMissionScene(std::string_view label) const override {
        // The runtime is asked for only after exists() has confirmed there is one.
        if (!findSceneStep(label) || !rt::Runtime::exists()) return false;
        const rt::SymbolDef* holder = rt::Runtime::current().library().findByClass(MissionHolder::kClass);
        return holder && holder->labels.count(label) > 0;
    }
};

}  // namespace

void addSceneStep(std::string label, SceneStep step) { steps()[std::move(label)] = std::move(step); }

void removeSceneStep(std::string_view label) {
    auto it = steps().find(label);
    if (it != steps().end()) steps().erase(it);
}

// The pointer stays valid while other labels are added or removed, but not after its own label is
// removed.
const SceneStep* findSceneStep(std::string_view label) {
    auto it = steps().find(label);
    return it == steps().end() ? nullptr : &it->second;
}

std::shared_ptr<const mission::SceneCatalogue> sceneCatalogue() { return std::make_shared<Catalogue>(); }

}  // namespace scenes
