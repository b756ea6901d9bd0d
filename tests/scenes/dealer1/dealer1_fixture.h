// Dealer 1's contracts played headless on the real clips: the rows registered, a contract entered at
// distance and wind 0, its set-up read back as lines, shots on a person's head box or on empty ground,
// and the time and value of the result, counted from the ignition.
#pragma once

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/dealer1/dealer1_scenes.h"
#include "scenes/scene_steps.h"
#include "tests/scenes/characters/character_fixture.h"

namespace scenes::dealer1::testing {

inline std::string num(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

class Dealer1Test : public scenes::testing::CharacterTest {
protected:
    Dealer1Test() { registerSceneRows(dealer1Scenes()); }
    ~Dealer1Test() override {
        for (const SceneRow& row : dealer1Scenes()) removeSceneStep(row.label);
    }

    // Enters the contract and notes the ignition's time.
    void playContract(const std::string& label) {
        play(label, 0, 0);
        ASSERT_TRUE(holder()) << label;
        ASSERT_TRUE(holder()->ignited()) << label;
        ignition = now();
    }
    // Runs the clock to `ms` after the ignition.
    void until(double ms) {
        const double left = ignition + ms - now();
        if (left > 0) this->ms(left);
    }
    double sinceIgnition() { return now() - ignition; }
    // The result the checks set, "" while none has.
    std::string result() { return root().missionResult.value_or(""); }

    // A shot that lands on empty sky at the scene's top corner: everyone living is startled.
    void shootSky() {
        auto b = rt::Runtime::current().instantiate("Bullet");
        holder()->addChild(b);
        b->setX(880);
        b->setY(-490);
        setup->hits().hitTestBullet(root(), *b);
        setup->hits().reactionsOnShot(root());
        holder()->removeChild(*b);
    }

    // The first result the checks set, and when, waiting at most `limitMs` after the ignition.
    struct Result {
        std::string value;
        double ms = -1;
    };
    Result waitForResult(double limitMs) {
        while (result().empty() && sinceIgnition() < limitMs) frames(1);
        return {result(), result().empty() ? -1 : sinceIgnition()};
    }

    // One person as the scene tables give him: place, scale, looks and poses, and only what differs
    // from the generic person's defaults; then the role marking.
    std::string personLine(const std::string& name) {
        auto* child = holder()->getChildByName(name);
        if (!child) return name + " missing";
        std::string line = name;
        if (auto* g = dynamic_cast<GenericTarget*>(child)) {
            rt::Clip* s = g->stateClip();
            line += " generic (" + num(g->x()) + ", " + num(g->y()) + ") " + num(g->scaleY()) + " " +
                    (s ? s->currentFrameLabel() : "?") + " " + g->hatID + " " + g->faceID;
            if (g->deathID != "default") line += "; death " + g->deathID;
            if (g->reactID != "reactDefault") line += "; react " + g->reactID;
            if (g->walkID != "walkDefault") line += "; walk " + g->walkID;
            if (g->reactX != 0 || g->reactY != 0)
                line += "; flight (" + std::to_string(g->reactX) + ", " + std::to_string(g->reactY) + ")";
            if (g->scaleX() < 0) line += "; faces left";
            if (!g->escapeOnReactComplete) line += "; escape off";
            if (g->objectID != "none") line += "; object " + g->objectID;
            if (g->wpnID != "none") line += "; weapon " + g->wpnID;
        } else {
            auto* c = dynamic_cast<rt::Clip*>(child);
            const std::string cls = c && c->symbol() ? c->symbol()->className : "?";
            line += " " + cls + " (" + num(child->x()) + ", " + num(child->y()) + ") " + num(child->scaleY());
            if (child->scaleX() < 0) line += "; mirrored";
        }
        const mission::TargetRecord r = record(name);
        if (!r.runDirection.empty()) line += "; runs " + r.runDirection;
        if (r.isGeneric != (dynamic_cast<GenericTarget*>(child) != nullptr)) line += "; generic marking wrong";
        line += "; " + r.targetType;
        return line;
    }

    // The people in the holder's depth order, back to front.
    std::vector<std::string> peopleByDepth() {
        std::vector<std::string> out;
        for (int i = 0; i < holder()->numChildren(); ++i) {
            const std::string& n = holder()->getChildAt(i)->name();
            if (n.size() >= 2 && n[0] == 'T' && std::isdigit(static_cast<unsigned char>(n[1]))) out.push_back(n);
        }
        return out;
    }

    // A person's head box: a container's `s.h`, a generic person's `s.s2.head.h`.
    rt::DisplayObject* headBoxOf(const std::string& name) {
        if (auto* g = dynamic_cast<GenericTarget*>(holder()->getChildByName(name))) {
            auto* head = g->poseClip() ? dynamic_cast<rt::Container*>(g->poseClip()->getChildByName("head")) : nullptr;
            return head ? head->getChildByName("h") : nullptr;
        }
        auto* s = clip(name + ".s");
        return s ? s->getChildByName("h") : nullptr;
    }
    // A shot whose bullet sits inside `target`'s stage box; the hit test, then everyone startled.
    void shootAt(rt::DisplayObject* target) {
        ASSERT_TRUE(target);
        auto& bullet = bulletInside(target);
        setup->hits().hitTestBullet(root(), bullet);
        setup->hits().reactionsOnShot(root());
        holder()->removeChild(bullet);
    }
    void shootHead(const std::string& name) { shootAt(headBoxOf(name)); }

    double ignition = 0;
};

}  // namespace scenes::dealer1::testing
