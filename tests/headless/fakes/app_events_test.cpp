// The app-events dispatcher: what the game hears of focus, deep links and stray errors, and in
// which order, including listeners that change the list while an event is being sent.
#include "runtime/services/app_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/errors.h"

namespace rt {
namespace {

using Kind = AppEvents::Kind;

class AppEventsTest : public ::testing::Test {
protected:
    // The sink is shared by the whole process, so the one in use is kept for TearDown to put back.
    // Until then diagnostic lines land in diag, where tests can count them.
    void SetUp() override {
        previousSink_ = DiagLog::setSink([this](std::string_view line) { diag.emplace_back(line); });
    }
    // The sink captures this fixture and the uncaught handler may lead to its dispatcher. Both
    // registrations are global, so they must be undone before the fixture dies.
    void TearDown() override {
        UncaughtErrors::clearHandler();
        DiagLog::setSink(std::move(previousSink_));
    }
    // A listener that writes "name:what" to the log.
    AppEvents::Handler recorder(std::string name) {
        return [this, name](const AppEvents::Event& e) {
            std::string what = e.message;
            for (const auto& a : e.args) what += (what.empty() ? "" : ",") + a;
            log.push_back(name + ":" + what);
        };
    }

    AppEvents events;
    std::vector<std::string> log;
    std::vector<std::string> diag;

private:
    DiagLog::Sink previousSink_;
};

TEST_F(AppEventsTest, StartIsNoActivationAndFocusChangesArriveInOrder) {
    events.addListener(Kind::Activate, "a", recorder("A+"));
    events.addListener(Kind::Deactivate, "a", recorder("A-"));
    events.addListener(Kind::Activate, "b", recorder("B+"));
    // Registering sends nothing by itself; the first entry comes from the first real focus change.
    EXPECT_TRUE(log.empty());

    events.deactivate();
    events.activate();
    EXPECT_EQ(log, (std::vector<std::string>{"A-:", "A+:", "B+:"}));
}

TEST_F(AppEventsTest, SecondRegistrationUnderOneKeyReplacesInPlace) {
    events.addListener(Kind::Activate, "a", recorder("first"));
    events.addListener(Kind::Activate, "b", recorder("b"));
    events.addListener(Kind::Activate, "a", recorder("second"));
    // The same key under another kind is a different listener.
    events.addListener(Kind::Deactivate, "a", recorder("off"));
    events.activate();
    // The replacement takes over the old position, so "second" still runs ahead of "b", which was
    // added before it.
    EXPECT_EQ(log, (std::vector<std::string>{"second:", "b:"}));
}

TEST_F(AppEventsTest, ListenersChangedDuringDispatchTakeEffectNextTime) {
    // The 64-character tag is too long for the usual small-string buffer, so it lives on the heap.
    // If removing the listener destroyed the running handler, reading the tag afterwards would
    // touch freed memory.
    events.addListener(Kind::Activate, "self", [this, tag = std::string(64, 's')](const AppEvents::Event&) {
        events.removeListener(Kind::Activate, "self");
        events.removeListener(Kind::Activate, "later");
        events.addListener(Kind::Activate, "new", recorder("new"));
        log.push_back(tag.substr(0, 4));  // the handler must survive its own removal
    });
    events.addListener(Kind::Activate, "later", recorder("later"));

    events.activate();
    // The event goes to the listeners present when it was sent: "later" still hears it although
    // just removed, and "new" has to wait for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"ssss", "later:"}));
    log.clear();
    events.activate();
    EXPECT_EQ(log, (std::vector<std::string>{"new:"}));
}

TEST_F(AppEventsTest, InvocationsBeforeAnyListenerAreHeldAndDeliveredOnceInOrder) {
    events.invoke({"halvane://mission", "7"});
    events.invoke({"halvane://store"});
    events.addListener(Kind::Activate, "a", recorder("activate"));  // not an Invoke listener
    EXPECT_TRUE(log.empty());

    // Adding the first Invoke listener delivers the held links at once, inside addListener, each
    // as an event of its own.
    events.addListener(Kind::Invoke, "first", recorder("first"));
    EXPECT_EQ(log, (std::vector<std::string>{"first:halvane://mission,7", "first:halvane://store"}));

    log.clear();
    // The held links are used up by now. Neither a further listener nor one added after the list
    // has been emptied gets them again.
    events.addListener(Kind::Invoke, "second", recorder("second"));
    events.removeListener(Kind::Invoke, "first");
    events.removeListener(Kind::Invoke, "second");
    events.addListener(Kind::Invoke, "third", recorder("third"));
    EXPECT_TRUE(log.empty());

    events.invoke({"halvane://hub"});
    EXPECT_EQ(log, (std::vector<std::string>{"third:halvane://hub"}));
}

TEST_F(AppEventsTest, InvocationDuringHeldDeliveryWaitsBehindTheHeldOnes) {
    events.invoke({"a"});
    events.invoke({"b"});
    // Each link is handled to the end before the next one starts.
    events.addListener(Kind::Invoke, "l", [this](const AppEvents::Event& e) {
        log.push_back(e.args.at(0));
        // This runs while addListener is still handing out the held links. "c" must queue behind
        // "b" and must not start inside the handling of "a", or the log would read a, c, /c, /a.
        if (e.args.at(0) == "a") events.invoke({"c"});
        log.push_back("/" + e.args.at(0));
    });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "/a", "b", "/b", "c", "/c"}));
}

TEST_F(AppEventsTest, ThrowingListenerReachesEachErrorListenerOnce) {
    events.installAsUncaughtHandler();
    events.addListener(Kind::Activate, "bad", [](const AppEvents::Event&) { throw ScriptError("no scope"); });
    events.addListener(Kind::Activate, "after", recorder("after"));
    events.addListener(Kind::UncaughtError, "x", recorder("x"));
    events.addListener(Kind::UncaughtError, "y", recorder("y"));

    events.activate();
    // The error is sent out in the middle of the activation, so both error listeners are heard
    // before "after". The failure doesn't end the activation, and since somebody listened, nothing
    // goes to the diagnostic log.
    EXPECT_EQ(log, (std::vector<std::string>{"x:no scope", "y:no scope", "after:"}));
    EXPECT_TRUE(diag.empty());
}

TEST_F(AppEventsTest, ErrorWithoutListenerGoesToTheLog) {
    // Called directly, without installing the handler: with no error listener present, the message
    // must still end up in the diagnostic log.
    events.uncaughtError("lost save");
    ASSERT_EQ(diag.size(), 1u);
    EXPECT_NE(diag[0].find("lost save"), std::string::npos);
}

TEST_F(AppEventsTest, ThrowingErrorListenerIsLoggedNotRedispatched) {
    events.installAsUncaughtHandler();
    int calls = 0;
    events.addListener(Kind::UncaughtError, "bad", [&](const AppEvents::Event&) {
        ++calls;
        throw std::runtime_error("listener broke");
    });
    events.addListener(Kind::UncaughtError, "next", recorder("next"));

    // Sending the second failure to the error listeners again would call "bad" once more and could
    // go on without end. It goes to the log instead, and "next" still receives the original error
    // only.
    events.uncaughtError("first");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"next:first"}));
    ASSERT_EQ(diag.size(), 1u);
    EXPECT_NE(diag[0].find("listener broke"), std::string::npos);
}

TEST_F(AppEventsTest, DestroyedDispatcherLeavesTheRouteOfItsSuccessor) {
    auto old = std::make_unique<AppEvents>();
    old->installAsUncaughtHandler();
    events.installAsUncaughtHandler();
    events.addListener(Kind::UncaughtError, "x", recorder("x"));
    // The route already belongs to the newer dispatcher, so destroying the older one must not
    // clear it.
    old.reset();
    guarded("test", [] { throw ScriptError("still routed"); });
    EXPECT_EQ(log, (std::vector<std::string>{"x:still routed"}));

    {
        // This one takes the route over and then dies while holding it. The route doesn't fall
        // back to the earlier dispatcher: the next error reaches the diagnostic log, and the
        // listener's log stays at one entry.
        AppEvents last;
        last.installAsUncaughtHandler();
    }
    guarded("test", [] { throw ScriptError("unrouted"); });
    EXPECT_EQ(log.size(), 1u);
    ASSERT_EQ(diag.size(), 1u);
    EXPECT_NE(diag[0].find("unrouted"), std::string::npos);
}

}  // namespace
}  // namespace rt
