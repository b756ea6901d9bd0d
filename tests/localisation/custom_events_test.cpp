// The app-wide dispatcher: synchronous delivery in registration order, one listener per key.
#include "localisation/custom_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shell {
namespace {

// Checks delivery by letting listeners write to a log and comparing it after each dispatch. The
// dispatcher is reached through static calls, so its registrations outlive a test and the fixture
// has to take them away. record() makes a listener that logs its name and the event type, and
// send() dispatches an event of the given type.
class CustomEventsTest : public ::testing::Test {
protected:
    // The listeners hold a pointer to this fixture, so one left behind would call into a destroyed
    // object. A test that uses a new key or type must add it here; removing an absent key does
    // nothing.
    void TearDown() override {
        for (const char* key : {"a", "b", "c", "late"}) {
            CustomEvents::removeEventListener(kLanguageLoaded, key);
            CustomEvents::removeEventListener("OTHER", key);
        }
    }
    CustomEvents::Listener record(std::string name) {
        return [this, name](const CustomEvent& e) { log.push_back(name + "@" + e.type); };
    }
    static bool send(std::string_view type) { return CustomEvents::dispatchEvent(CustomEvent{std::string(type)}); }

    std::vector<std::string> log;
};

TEST_F(CustomEventsTest, DeliversAtOnceInRegistrationOrderToItsTypeOnly) {
    // "b" is registered before "a", so delivery sorted by key would fail.
    CustomEvents::addEventListener(kLanguageLoaded, "b", record("b"));
    CustomEvents::addEventListener(kLanguageLoaded, "a", record("a"));
    CustomEvents::addEventListener("OTHER", "c", record("c"));

    EXPECT_TRUE(send(kLanguageLoaded));
    EXPECT_EQ(log, (std::vector<std::string>{"b@LANGUAGE_LOADED", "a@LANGUAGE_LOADED"}));
    EXPECT_TRUE(CustomEvents::hasEventListener("OTHER"));
    EXPECT_FALSE(CustomEvents::hasEventListener("NOBODY"));
    // A dispatch returns true even when its type has no listener.
    EXPECT_TRUE(send("NOBODY"));
}

TEST_F(CustomEventsTest, ASecondRegistrationOfAKeyReplacesItsHandlerInItsPlace) {
    CustomEvents::addEventListener(kLanguageLoaded, "a", record("a"));
    CustomEvents::addEventListener(kLanguageLoaded, "b", record("b"));
    // Removing and appending "a" would put it after "b"; the expected log shows that it keeps
    // first place.
    CustomEvents::addEventListener(kLanguageLoaded, "a", record("a again"));

    send(kLanguageLoaded);
    EXPECT_EQ(log, (std::vector<std::string>{"a again@LANGUAGE_LOADED", "b@LANGUAGE_LOADED"}));
}

TEST_F(CustomEventsTest, RemovingAnUnknownKeyIsANoOpAndRemovedListenersStayQuiet) {
    CustomEvents::addEventListener(kLanguageLoaded, "a", record("a"));
    CustomEvents::removeEventListener(kLanguageLoaded, "nobody");
    // A registration is identified by type and key together, so "a" under kLanguageLoaded must
    // survive this.
    CustomEvents::removeEventListener("OTHER", "a");  // the key under another type
    send(kLanguageLoaded);
    EXPECT_EQ(log.size(), 1u);

    CustomEvents::removeEventListener(kLanguageLoaded, "a");
    CustomEvents::removeEventListener(kLanguageLoaded, "a");
    send(kLanguageLoaded);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(CustomEvents::hasEventListener(kLanguageLoaded));
}

TEST_F(CustomEventsTest, ListenersMayChangeTheListWhileAnEventIsDelivered) {
    // "a" removes "b" and adds "late": "b" no longer runs, "late" first hears the next event.
    CustomEvents::addEventListener(kLanguageLoaded, "a", [this](const CustomEvent&) {
        log.push_back("a");
        CustomEvents::removeEventListener(kLanguageLoaded, "b");
        CustomEvents::addEventListener(kLanguageLoaded, "late", record("late"));
    });
    CustomEvents::addEventListener(kLanguageLoaded, "b", record("b"));

    send(kLanguageLoaded);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // "a" runs again, removes the absent "b" and registers "late" a second time. That replaces the
    // waiting handler during delivery, and "late" must still run exactly once.
    send(kLanguageLoaded);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "late@LANGUAGE_LOADED"}));
}

}  // namespace
}  // namespace shell
