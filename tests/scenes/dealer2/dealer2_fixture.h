// A contract of dealer 2 played headless on the real clips, on the scenes' shared fixture: entered
// as the board enters it (on a chosen platform when a case needs the phone's touches), timed from
// its ignition, and read back through the people's records and the result as it stands.
#pragma once

#include <optional>
#include <string>

#include "scenes/dealer2/dealer2_scenes.h"
#include "tests/scenes/scene_fixture.h"

namespace scenes::dealer2::testing {

class Dealer2Test : public scenes::testing::SceneTest {
protected:
    Dealer2Test() { useRows(dealer2Scenes()); }

    // A fresh game entering the contract; the clock counts from the scene's ignition.
    void playScene(const std::string& label, const char* platform = nullptr) {
        start();
        if (platform) root().platform = platform;
        enter(label);
        ASSERT_TRUE(holder());
        ASSERT_TRUE(holder()->ignited());
        ignitedAt_ = now();
    }
    // The clock run on to `ms` after ignition.
    void at(double ms) {
        while (elapsed() < ms) frames(1);
    }
    double elapsed() { return now() - ignitedAt_; }

    void shootHead(const std::string& name) { shootBox(name, "h"); }
    void shootHeadAt(double ms, const std::string& name) {
        at(ms);
        shootHead(name);
    }
    void missAt(double ms) {
        at(ms);
        miss();
    }
    // Every draw from now on gives `value`: 0 makes every guard's roll hit, 0.99 miss.
    void forceDraws(double value, int n = 600) {
        for (int i = 0; i < n; ++i) random().force(value);
    }
    std::optional<std::string> outcome() { return root().missionResult; }
    bool dead(const std::string& name) {
        auto r = mission::findTarget(root(), name, "test");
        return r && r->isDead;
    }
    // The result is set within 20 ms of `ms` after ignition, and not before.
    void expectResultAt(double ms, const std::string& want) {
        at(ms - 40);
        EXPECT_EQ(outcome(), std::nullopt) << "before " << ms;
        at(ms + 20);
        EXPECT_EQ(outcome(), std::optional<std::string>(want)) << "at " << ms;
    }
    // The person dies within 20 ms of `ms` after ignition, and not before.
    void expectDiesAt(double ms, const std::string& name) {
        at(ms - 40);
        EXPECT_FALSE(dead(name)) << name << " before " << ms;
        at(ms + 20);
        EXPECT_TRUE(dead(name)) << name << " at " << ms;
    }

private:
    double ignitedAt_ = 0;
};

}  // namespace scenes::dealer2::testing
