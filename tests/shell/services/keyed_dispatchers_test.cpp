// The game's three keyed dispatchers (the stage's rt::EventDispatcher, the ads handler's and the
// performance hub's shell::StringEvents, the app-wide CustomEvents) agree on a repeated key: the
// new handler replaces the old one in its place, and the listener runs once per event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "localisation/custom_events.h"
#include "runtime/stage/event_dispatcher.h"
#include "shell/services/string_events.h"

namespace shell {
namespace {

// One dispatcher behind the three calls the test needs.
struct Dispatcher {
    const char* name;
    std::function<void(const std::string& key, std::function<void()>)> add;
    std::function<void()> send;
    std::function<void(const std::string& key)> remove;
};

TEST(KeyedDispatchers, ARepeatedKeyReplacesTheListenerInItsPlace) {
    rt::EventDispatcher stage;
    StringEvents strings;
    const std::vector<Dispatcher> dispatchers = {
        {"rt::EventDispatcher",
         [&](const std::string& key, std::function<void()> fn) {
             stage.addEventListener("T", key, [fn](rt::Event&) { fn(); });
         },
         [&] {
             rt::Event e;
             e.type = "T";
             stage.notify(e);
         },
         [&](const std::string& key) { stage.removeEventListener("T", key); }},
        {"shell::StringEvents",
         [&](const std::string& key, std::function<void()> fn) {
             strings.addEventListener("T", key, [fn](const StringEvent&) { fn(); });
         },
         [&] { strings.dispatchEvent("T"); },
         [&](const std::string& key) { strings.removeEventListener("T", key); }},
        {"CustomEvents",
         [](const std::string& key, std::function<void()> fn) {
             CustomEvents::addEventListener("KEYED_TEST", key, [fn](const CustomEvent&) { fn(); });
         },
         [] { CustomEvents::dispatchEvent(CustomEvent{"KEYED_TEST"}); },
         [](const std::string& key) { CustomEvents::removeEventListener("KEYED_TEST", key); }},
    };
    for (const Dispatcher& d : dispatchers) {
        std::vector<std::string> ran;
        d.add("a", [&] { ran.push_back("a"); });
        d.add("b", [&] { ran.push_back("b"); });
        d.add("a", [&] { ran.push_back("a again"); });
        d.send();
        EXPECT_EQ(ran, (std::vector<std::string>{"a again", "b"})) << d.name;
        d.remove("a");
        d.remove("b");
        ran.clear();
        d.send();
        EXPECT_TRUE(ran.empty()) << d.name;
    }
}

}  // namespace
}  // namespace shell
