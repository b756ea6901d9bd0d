// A started game whose events are the real ones, so the wanted tables are built by the defaults
// step as at launch; the other neighbours record, so the crimes and places are set here.
#pragma once

#include <memory>

#include "events/events_services.h"
#include "shell/root_state/wanted_records.h"
#include "tests/shell/game_root_fixture.h"

namespace events::testing {

class WantedTest : public shell::testing::GameRootTest {
protected:
    shell::testing::ProbeRoot& startGame() {
        rt::ClassRegistry::add(shell::GameRoot::kSymbol, [this] {
            auto root = std::make_shared<shell::testing::ProbeRoot>(rec, shell::testing::ProbeOptions{});
            root->setNeighbours({sniping, hub, store, realEvents, story});
            return root;
        });
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{}, shell::testing::gameLibrary());
        root_ = &dynamic_cast<shell::testing::ProbeRoot&>(host->start(shell::GameRoot::kSymbol));
        host->tick(66);
        // The lists the hub's entry rebuilds; the hub here only records.
        auto texts = [this](int first, int last) {
            rt::List out;
            for (int key = first; key <= last; ++key) out.emplace_back(root_->getString("l" + std::to_string(key)));
            return out;
        };
        root_->wantedDescrArray_lastSeenAt = texts(411, 447);
        root_->wantedDescrArray_crimes = texts(448, 465);
        return *root_;
    }
    shell::GameRoot& root() { return *root_; }
    shell::WantedScene& scene(size_t i) { return *(*root_->wantedScenesArray)[i]; }

    std::shared_ptr<Events> realEvents = std::make_shared<Events>();
    shell::testing::ProbeRoot* root_ = nullptr;
};

}  // namespace events::testing
