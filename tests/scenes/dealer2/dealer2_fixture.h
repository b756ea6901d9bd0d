// A contract of dealer 2 played headless on the real clips: entered as the board enters it, timed from
// its ignition, shot at by bullets laid on a person's head box (or on empty sky) as a bullet's
// arrival does, and read back through the people's records and the result.
#pragma once

#include <optional>
#include <string>

#include "scenes/dealer2/dealer2_scenes.h"
#include "scenes/scene_steps.h"
#include "tests/scenes/characters/character_fixture.h"

namespace scenes::dealer2::testing {

class Dealer2Test : public scenes::testing::CharacterTest {
protected:
    Dealer2Test() { registerSceneRows(dealer2Scenes()); }
    ~Dealer2Test() override {
        for (const SceneRow& row : dealer2Scenes()) removeSceneStep(row.label);
    }

    // A fresh game entering the contract; the clock counts from the scene's ignition.
    void playScene(const std::string& label, const char* platform = nullptr) {
        start();
        if (platform) root().platform = platform;
        enter(label);
        ASSERT_TRUE(holder());
        ignition_ = now();
    }
    // The clock run on to `ms` after ignition.
    void at(double ms) {
        while (now() - ignition_ < ms) frames(1);
    }
    double sinceIgnition() { return now() - ignition_; }

    // The head box of a person: a generic person's pose carries its head, a character's state its box.
    rt::DisplayObject* headBox(const std::string& name) {
        auto* s = clip(name + ".s");
        if (!s) return nullptr;
        if (auto* pose = s->child<rt::Container>("s2"))
            if (auto* head = pose->child<rt::Container>("head")) return head->getChildByName("h");
        return s->getChildByName("h");
    }
    // A bullet arriving on the person's head box at this moment.
    void shootHead(const std::string& name) {
        rt::DisplayObject* box = headBox(name);
        ASSERT_TRUE(box) << name << " has no head box";
        arrive(placeBullet(box->bounds()));
    }
    // A bullet arriving on a patch of sky that no one stands in.
    void miss() { arrive(placeBullet(holder()->localToGlobal({-880, -490}))); }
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
    std::optional<std::string> result() { return root().missionResult; }
    bool dead(const std::string& name) {
        auto r = mission::findTarget(root(), name, "test");
        return r && r->isDead;
    }
    // The result is set within 20 ms of `ms` after ignition, and not before.
    void expectResultAt(double ms, const std::string& want) {
        at(ms - 40);
        EXPECT_EQ(result(), std::nullopt) << "before " << ms;
        at(ms + 20);
        EXPECT_EQ(result(), std::optional<std::string>(want)) << "at " << ms;
    }
    // The person dies within 20 ms of `ms` after ignition, and not before.
    void expectDiesAt(double ms, const std::string& name) {
        at(ms - 40);
        EXPECT_FALSE(dead(name)) << name << " before " << ms;
        at(ms + 20);
        EXPECT_TRUE(dead(name)) << name << " at " << ms;
    }

private:
    rt::DisplayObject& placeBullet(const rt::Rect& r) {
        return placeBullet(rt::Point{r.x + r.width / 2, r.y + r.height / 2}, std::min(r.width, r.height) * 0.5);
    }
    rt::DisplayObject& placeBullet(rt::Point centre, double size = 2) {
        auto b = rt::Runtime::current().instantiate("Bullet");
        holder()->addChild(b);
        const double scale = size / b->bounds().width;
        b->setScaleX(scale * b->scaleX());
        b->setScaleY(scale * b->scaleY());
        const rt::Rect now = b->bounds();
        const rt::Point want = holder()->globalToLocal(centre);
        const rt::Point is = holder()->globalToLocal({now.x + now.width / 2, now.y + now.height / 2});
        b->setX(b->x() + want.x - is.x);
        b->setY(b->y() + want.y - is.y);
        return *b;
    }
    void arrive(rt::DisplayObject& bullet) {
        setup->hits().hitTestBullet(root(), bullet);
        setup->hits().reactionsOnShot(root());
        holder()->removeChild(bullet);
    }

    double ignition_ = 0;
};

}  // namespace scenes::dealer2::testing
