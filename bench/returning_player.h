// The root the benchmarks start the game with: a returning player's, so no language or terms popup
// stands over the screen they measure.
#pragma once

#include <memory>

#include "hub/hub.h"
#include "mission/mission_services.h"
#include "runtime/stage/class_registry.h"
#include "scenes/scene_steps.h"
#include "shell/game_root.h"
#include "shell/neighbours/neighbours.h"

namespace halvane_bench {

class ReturningPlayerRoot : public shell::GameRoot {
public:
    void loadLocal() override {
        GameRoot::loadLocal();
        language = "en";
        languageChosen = true;
        termsAndppAccepted = true;
        skipTutorialsAndCutscenes = true;
    }
};

// The root's class as the returning player's, with these neighbours (the game's defaults for the
// rest).
inline void bindReturningPlayer(const shell::Neighbours& neighbours) {
    const shell::Neighbours n = neighbours.withDefaults();
    rt::ClassRegistry::add(shell::GameRoot::kSymbol, [n] {
        auto root = std::make_shared<ReturningPlayerRoot>();
        root->setNeighbours(n);
        return root;
    });
}

// The mission flow on the scenes' catalogue and the hub, as the game binds them.
inline shell::Neighbours missionNeighbours() {
    shell::Neighbours n;
    n.sniping = std::make_shared<mission::MissionServices>(scenes::sceneCatalogue());
    n.hub = std::make_shared<hub::Hub>();
    return n;
}

}  // namespace halvane_bench
