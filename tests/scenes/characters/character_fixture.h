// A mission on a bare scene for the characters: a step that places what a case asks for, the holder's
// act trace read from a moment on, and the people's records.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/characters/character_container.h"
#include "tests/mission/mission_fixture.h"

namespace scenes::testing {

// "MS ACT[|RECORD]; ..." as a list, so tables of expected traces read as the clips' tables do.
inline std::vector<std::string> traceLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ';');) {
        const auto first = part.find_first_not_of(' ');
        if (first != std::string::npos) out.push_back(part.substr(first));
    }
    return out;
}

class CharacterTest : public mission::testing::MissionTest {
protected:
    // Enters a mission whose step runs `place` on the holder, then ignites.
    void enterWith(std::function<void(MissionHolder&)> place) {
        start();
        addSceneStep("test_setup", [place](MissionHolder& h) {
            place(h);
            h.checkWinningConditionFn = [] {};
            h.startSequenceFn = [] {};
            h.missionIgniteHandler();
        });
        enter("test_setup");
        removeSceneStep("test_setup");
        ASSERT_TRUE(holder());
    }
    // A prop of the characters' clip data, named, as a scene's drawing would stand it.
    static rt::Clip* addProp(MissionHolder& h, const std::string& symbol, const std::string& name) {
        auto prop = rt::Runtime::current().instantiate(symbol);
        if (!prop) return nullptr;
        prop->setName(name);
        h.addChild(prop);
        return prop.get();
    }
    rt::Clip* clip(const std::string& path) {
        rt::Container* at = holder();
        rt::Clip* c = nullptr;
        std::istringstream parts(path);
        for (std::string part; std::getline(parts, part, '.');) {
            c = at ? dynamic_cast<rt::Clip*>(at->getChildByName(part)) : nullptr;
            at = c;
        }
        return c;
    }
    CharacterContainer* character(const std::string& name) { return dynamic_cast<CharacterContainer*>(clip(name)); }
    double now() { return rt::Runtime::current().nowMs(); }
    // Where the trace stands now, for acts() to read on from.
    size_t mark() { return holder()->actTrace.size(); }
    // The acts of one clip since the mark, as "MS ACT[|RECORD]" with MS counted from `from`.
    std::vector<std::string> acts(const std::string& clipName, size_t mark, double from) {
        std::vector<std::string> out;
        const auto& trace = holder()->actTrace;
        for (size_t i = mark; i < trace.size(); ++i) {
            const ActTraceEntry& e = trace[i];
            if (e.clip != clipName) continue;
            std::string line = std::to_string(static_cast<int>(e.ms - from)) + " " + e.act;
            if (!e.record.empty()) line += "|" + e.record;
            out.push_back(line);
        }
        return out;
    }
    void frames(int n) { host->tick(n); }
    std::string label(const std::string& name) {
        auto* c = clip(name);
        return c ? c->currentFrameLabel() : "";
    }
    // A bullet whose stage box sits inside the person's box `which` ("h" or "h2" of his `s`).
    rt::DisplayObject& bulletOn(const std::string& name, const char* which) {
        auto* s = clip(name + ".s");
        rt::DisplayObject* target = s ? s->getChildByName(which) : nullptr;
        EXPECT_TRUE(target) << name << " " << which;
        return bulletInside(target);
    }
    // A bullet whose stage box sits inside `target`'s (far off the scene when there is none).
    rt::DisplayObject& bulletInside(rt::DisplayObject* target) {
        const rt::Rect r = target ? target->bounds() : rt::Rect{-999, -999, 1, 1};
        auto b = rt::Runtime::current().instantiate("Bullet");
        holder()->addChild(b);
        const double scale = std::min(r.width, r.height) * 0.5 / b->bounds().width;
        b->setScaleX(scale * b->scaleX());
        b->setScaleY(scale * b->scaleY());
        const rt::Rect now = b->bounds();
        rt::Point centre = holder()->globalToLocal({r.x + r.width / 2, r.y + r.height / 2});
        rt::Point at = holder()->globalToLocal({now.x + now.width / 2, now.y + now.height / 2});
        b->setX(b->x() + centre.x - at.x);
        b->setY(b->y() + centre.y - at.y);
        return *b;
    }
    // A shot that lands on the box: the hit test, then everyone not yet reacting reacts.
    void shoot(const std::string& name, const char* which) {
        auto& bullet = bulletOn(name, which);
        setup->hits().hitTestBullet(root(), bullet);
        setup->hits().reactionsOnShot(root());
        holder()->removeChild(bullet);
    }
    void startle() { setup->hits().reactionsOnShot(root()); }
    int plays(const std::string& file) {
        int n = 0;
        for (auto& p : host->audio().playsMade()) n += p.path.find(file) != std::string::npos;
        return n;
    }
};

}  // namespace scenes::testing
