// One list of listeners for the whole program, made on first use.
#include "localisation/custom_events.h"

#include <memory>
#include <vector>

namespace shell {
namespace {

struct Entry {
    std::string type, key;
    CustomEvents::Listener listener;
    bool removed = false;
};

std::vector<std::shared_ptr<Entry>>& entries() {
    static std::vector<std::shared_ptr<Entry>> list;
    return list;
}

}  // namespace

void CustomEvents::addEventListener(std::string_view type, std::string_view key, Listener listener) {
    for (const auto& e : entries()) {
        if (e->type == type && e->key == key) {
            e->listener = std::move(listener);
            return;
        }
    }
    entries().push_back(std::make_shared<Entry>(Entry{std::string(type), std::string(key), std::move(listener)}));
}

void CustomEvents::removeEventListener(std::string_view type, std::string_view key) {
    auto& list = entries();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->type == type && (*it)->key == key) {
            (*it)->removed = true;
            list.erase(it);
            return;
        }
    }
}

bool CustomEvents::dispatchEvent(const CustomEvent& event) {
    // A snapshot, so listeners may register and remove while the event is delivered.
    std::vector<std::shared_ptr<Entry>> due;
    for (const auto& e : entries())
        if (e->type == event.type) due.push_back(e);
    for (const auto& e : due) {
        if (e->removed) continue;
        Listener run = e->listener;  // the entry may be dropped while it runs
        run(event);
    }
    return true;
}

bool CustomEvents::hasEventListener(std::string_view type) {
    for (const auto& e : entries())
        if (e->type == type) return true;
    return false;
}

}  // namespace shell
