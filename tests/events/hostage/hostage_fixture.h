// The hub's real city map with the real events in the events' slot: a returning player at the
// safehouse or on the map, the root's own one-second clock and the map's tick both on the virtual
// clock, and the hostage pins read back.
#pragma once

#include <memory>
#include <string>

#include "events/events_services.h"
#include "events/hostage/hostage_pins.h"
#include "tests/hub/hub_fixture.h"

namespace events::hostage::testing {

using hub::testing::HubRoot;

class HostageTest : public hub::testing::HubTest {
protected:
    HostageTest() {
        realEvents = std::make_shared<Events>();
        sniping->scenes.insert({"hostage_mission1", "hostage_mission2"});
    }

    // An event of scene `id` opened by the clock's own step, with its full time.
    void openEvent(int32_t id) {
        random().force({id == 1 ? 0.2 : 0.7});
        root().addHostage();
        ASSERT_EQ(root().hostageMissionID, id);
    }
    rt::Clip& pin(int32_t id) { return clip(root(), pinName(id).c_str()); }
    std::string pinText(int32_t id) { return text(pin(id), "time_txt"); }
    bool shows(int32_t id) { return pin(id).visible(); }
    size_t pending() { return host->runtime().scheduler().pendingCount(); }
    // A click on the pin itself, shown or not.
    void clickPin(int32_t id) {
        rt::Event click{rt::events::kClick};
        pin(id).dispatchEvent(click);
    }
};

}  // namespace events::hostage::testing
