// The five neighbouring subsystems the root calls into, in one bundle the app hands to the root.
// Any left empty is filled with its do-nothing default.
#pragma once

#include <memory>

#include "shell/neighbours/event_services.h"
#include "shell/neighbours/hub_services.h"
#include "shell/neighbours/sniping_services.h"
#include "shell/neighbours/store_services.h"
#include "shell/neighbours/story_services.h"

namespace shell {

struct Neighbours {
    std::shared_ptr<SnipingServices> sniping;
    std::shared_ptr<HubServices> hub;
    std::shared_ptr<StoreServices> store;
    std::shared_ptr<EventServices> events;
    std::shared_ptr<StoryServices> story;

    // Every empty slot gets the default that does nothing.
    Neighbours withDefaults() const {
        Neighbours n = *this;
        if (!n.sniping) n.sniping = std::make_shared<SnipingServices>();
        if (!n.hub) n.hub = std::make_shared<HubServices>();
        if (!n.store) n.store = std::make_shared<StoreServices>();
        if (!n.events) n.events = std::make_shared<EventServices>();
        if (!n.story) n.story = std::make_shared<StoryServices>();
        return n;
    }
};

}  // namespace shell
