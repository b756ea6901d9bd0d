// A contract played headless from its scene row: entered as the board enters it, timed from its
// ignition on the virtual clock, shot at by box ("T1.h", "T1.h2") or on empty ground, and read back as
// a set-up trace (who stands where, in what role, which timers) and as the first result and its time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/generic_target.h"
#include "scenes/scene_table.h"
#include "shell/sound/sound_table.h"
#include "tests/scenes/characters/character_fixture.h"

namespace scenes::testing {

// One shot of a contract case: "T1.h@1" (a bullet on T1's box h at 1 s), "miss@1" (on empty ground),
// or "" for none.
struct ScriptedShot {
    std::string who;  // "T1", or "" for a miss
    std::string box;  // "h" or "h2"
    double seconds = 0;
};

inline std::vector<ScriptedShot> parseShots(const std::string& text) {
    std::vector<ScriptedShot> out;
    std::istringstream in(text);
    for (std::string part; in >> part;) {
        ScriptedShot s;
        const auto atSign = part.find('@');
        const std::string aim = part.substr(0, atSign);
        s.seconds = atSign == std::string::npos ? 0 : std::stod(part.substr(atSign + 1));
        if (aim != "miss") {
            const auto dot = aim.find('.');
            s.who = aim.substr(0, dot);
            s.box = dot == std::string::npos ? "h" : aim.substr(dot + 1);
        }
        out.push_back(s);
    }
    return out;
}

// One line of a contract table: the shots, then the first result ("" for none by `limit` s) and its
// time in s from the ignition (checked to the tick), and a tutorial flag the result sets.
struct ContractCase {
    const char* label;
    const char* shots;
    const char* result;
    double seconds;  // the result's time; with no result, how long nothing may come
    const char* flag = "";
};

inline std::ostream& operator<<(std::ostream& out, const ContractCase& c) {
    return out << c.label << " " << c.shots << " -> " << (*c.result ? c.result : "none") << " " << c.seconds;
}

class SceneTest : public CharacterTest {
protected:
    ~SceneTest() override {
        for (const std::string& label : registered_) removeSceneStep(label);
    }

    // The rows' scene steps, as the game registers them (the rows must outlive the test).
    void useRows(const std::vector<SceneRow>& rows) {
        registerSceneRows(rows);
        for (const SceneRow& row : rows) registered_.push_back(row.label);
    }
    static const SceneRow* findRow(const std::vector<SceneRow>& rows, const std::string& label) {
        for (const SceneRow& row : rows)
            if (row.label == label) return &row;
        return nullptr;
    }

    // A returning player's root on the safehouse enters the contract; the clock then counts from
    // the scene's ignition. The tutorial flags start unset, so a flag the contract sets shows.
    void playContract(const std::string& label) {
        start();
        root().tutorialGuides = shell::TutorialGuidesRecord{};
        enter(label);
        ASSERT_TRUE(holder()) << label;
        for (int i = 0; i < 50 && !holder()->ignited(); ++i) frames(1);
        ASSERT_TRUE(holder()->ignited()) << label;
        ignition_ = now();
    }
    double sinceIgnition() { return now() - ignition_; }
    // Runs the clock to `seconds` after the ignition (never backwards), stopping early at a result.
    void runTo(double seconds) {
        while (firstResult_.empty() && sinceIgnition() + rt::Runtime::kTickMs / 2 < seconds * 1000) {
            frames(1);
            noteResult();
        }
    }

    // The box `which` of a person: the container's `s.h`, or the generic person's head box.
    rt::DisplayObject* boxOf(const std::string& name, const std::string& which) {
        rt::Container* person = dynamic_cast<rt::Container*>(holder()->getChildByName(name));
        if (!person) return nullptr;
        if (auto* s = dynamic_cast<rt::Container*>(person->getChildByName("s")))
            if (auto* b = s->getChildByName(which)) return b;
        return findDeep(*person, which);
    }
    // A bullet on the box now: the hit test, then everyone not yet reacting reacts.
    void shootBox(const std::string& name, const std::string& which) {
        rt::DisplayObject* target = boxOf(name, which);
        ASSERT_TRUE(target) << name << "." << which;
        const rt::Rect r = target->bounds();
        fireAt(holder()->globalToLocal({r.x + r.width / 2, r.y + r.height / 2}), std::min(r.width, r.height) * 0.5);
    }
    // A bullet on empty ground in the scene's top corner, far from everyone.
    void miss() { fireAt({880, -480}, 4); }
    // Plays the shots at their times, then runs to `limitSeconds` or the first result.
    void playShots(const std::string& shots, double limitSeconds) {
        for (const ScriptedShot& s : parseShots(shots)) {
            runTo(s.seconds);
            if (!firstResult_.empty()) return;
            if (s.who.empty()) miss();
            else shootBox(s.who, s.box);
            noteResult();
        }
        runTo(limitSeconds);
    }
    // Plays one line of a contract table and checks its outcome.
    void checkContract(const ContractCase& c) {
        SCOPED_TRACE(::testing::Message() << c);
        playContract(c.label);
        if (::testing::Test::HasFatalFailure()) return;
        const bool none = *c.result == '\0';
        playShots(c.shots, none ? c.seconds : c.seconds + 1);
        EXPECT_EQ(result(), c.result);
        if (!none) {
            EXPECT_NEAR(resultMs(), c.seconds * 1000, 20);
        }
        if (*c.flag) {
            EXPECT_EQ(guideFlag(c.flag), std::optional<bool>(true)) << c.flag;
        }
    }
    std::optional<bool> guideFlag(const std::string& flag) {
        if (!root().tutorialGuides) return std::nullopt;
        const shell::TutorialGuidesRecord& g = *root().tutorialGuides;
#define SCENE_FIXTURE_GUIDE_FLAG(name) \
    if (flag == #name) return g.name;
        SHELL_TUTORIAL_GUIDE_FLAGS(SCENE_FIXTURE_GUIDE_FLAG)
#undef SCENE_FIXTURE_GUIDE_FLAG
        return std::nullopt;
    }

    // The first result the scene set, and when, in ms from the ignition; "" while none.
    const std::string& result() const { return firstResult_; }
    double resultMs() const { return resultMs_; }

    // The set-up as the run made it: objective, people in targetArray order (kind, place, scale,
    // looks, role, depth among the people), then the timers the sequence scheduled.
    std::vector<std::string> setupTrace(const SceneRow& row) {
        std::vector<std::string> out;
        out.push_back("objective " + root().missionObjectiveInfoID.value_or("") +
                      (row.objective == "generic" ? " " + looks() : ""));
        if (!row.ambience.empty()) out.push_back("ambience " + row.ambience + (heard(row.ambience) ? "" : " unheard"));
        for (const std::string& name : names()) out.push_back(personLine(name));
        out.push_back("depths " + depthOrder());
        for (const std::string& line : holder()->sceneTrace) out.push_back(line);
        return out;
    }

private:
    // Whether a file of the sound id has played (ids and file names differ: "Amb_MainStreets.mp3").
    bool heard(const std::string& soundID) {
        for (const shell::SoundRecord& row : shell::startupSoundRows())
            if (row.soundID == soundID && plays(row.fileName)) return true;
        return false;
    }
    static rt::DisplayObject* findDeep(rt::Container& in, const std::string& name) {
        for (int i = 0; i < in.numChildren(); ++i) {
            rt::DisplayObject* c = in.getChildAt(i);
            if (c->name() == name) return c;
            if (auto* box = c->asContainer())
                if (auto* found = findDeep(*box, name)) return found;
        }
        return nullptr;
    }
    void fireAt(rt::Point centre, double size) {
        auto b = rt::Runtime::current().instantiate("Bullet");
        holder()->addChild(b);
        const double scale = size / b->bounds().width;
        b->setScaleX(scale * b->scaleX());
        b->setScaleY(scale * b->scaleY());
        const rt::Rect now = b->bounds();
        const rt::Point at = holder()->globalToLocal({now.x + now.width / 2, now.y + now.height / 2});
        b->setX(b->x() + centre.x - at.x);
        b->setY(b->y() + centre.y - at.y);
        setup->hits().hitTestBullet(root(), *b);
        setup->hits().reactionsOnShot(root());
        holder()->removeChild(*b);
    }
    void noteResult() {
        if (!firstResult_.empty()) return;
        const std::string r = root().missionResult.value_or("");
        if (r.empty()) return;
        firstResult_ = r;
        resultMs_ = sinceIgnition();
    }
    std::string looks() {
        const auto& looks = root().target_looksIDObject;
        if (!looks) return "none";
        const rt::Value all(*looks);
        return all["hat"].toText() + "/" + all["face"].toText();
    }
    static std::string num(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", std::round(v * 1000) / 1000);
        return buf;
    }
    std::string personLine(const std::string& name) {
        auto* person = holder()->getChildByName(name);
        const auto rec = record(name);
        std::string line = name + " ";
        if (!person) return line + "missing";
        if (auto* g = dynamic_cast<GenericTarget*>(person)) {
            auto* state = g->stateClip();
            line += "generic " + std::string(state ? state->currentFrameLabel() : "?") + " " + g->hatID + "/" +
                    g->faceID;
            if (g->deathID != "default") line += " death " + g->deathID;
        } else if (auto* c = dynamic_cast<rt::Clip*>(person)) {
            line += c->symbol() ? c->symbol()->className : "?";
        }
        line += " (" + num(person->x()) + ", " + num(person->y()) + ") " + num(person->scaleX()) + " " +
                rec.targetType + (rec.isGeneric ? " isGeneric" : "");
        return line;
    }
    // The listed people from back to front.
    std::string depthOrder() {
        const std::vector<std::string> listed = names();
        std::string out;
        for (int i = 0; i < holder()->numChildren(); ++i) {
            const std::string& n = holder()->getChildAt(i)->name();
            if (std::find(listed.begin(), listed.end(), n) == listed.end()) continue;
            out += (out.empty() ? "" : " ") + n;
        }
        return out;
    }

    std::vector<std::string> registered_;
    double ignition_ = 0;
    std::string firstResult_;
    double resultMs_ = -1;
};

}  // namespace scenes::testing
