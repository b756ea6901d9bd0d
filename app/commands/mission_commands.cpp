// Aiming and firing through the same pointer input the player gives, so a scenario goes through the
// scope's drag and the controls' bindings rather than around them.
#include "app/commands/mission_commands.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "mission/scene_side.h"
#include "mission/scope.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"

namespace app {

namespace {

using Kind = rt::PointerInput::Kind;

// The phones bind touch-begin, everything else mouse-down; the runner's finger is touch 1.
constexpr int kFinger = 1;

bool touchPlatform(const shell::GameRoot& root) { return root.platform == "iOS" || root.platform == "Android"; }

void pointer(rt::ScriptHost& host, bool touch, Kind mouse, Kind finger, rt::Point at) {
    host.pointer({touch ? finger : mouse, at.x, at.y, touch ? kFinger : 0});
}

// Strokes stay in the middle of the view, where a finger moving over the camera never crosses a
// control (a touch move off the camera ends the drag); a longer aim takes several strokes.
constexpr double kStrokeShare = 0.25;
constexpr int kMaxStrokes = 32;

}  // namespace

MissionJson aimLine(rt::ScriptRunner& r, shell::GameRoot& root, const std::vector<std::string>& w) {
    if (w.size() != 2 && w.size() != 3) throw rt::ScriptRunner::LineError("usage: aim PATH | aim X Y");
    rt::DisplayObject* cam = mission::findVcam(root);
    auto* holder = cam ? dynamic_cast<mission::SceneHolder*>(cam->parent()) : nullptr;
    if (!holder || !cam->onStage()) throw rt::ScriptRunner::LineError("aim: no camera on the stage");
    rt::Point goal;
    if (w.size() == 3) {
        goal = {rt::ScriptRunner::number(w[1]), rt::ScriptRunner::number(w[2])};
    } else {
        rt::DisplayObject& o = r.resolve(w[1]);
        const rt::Rect b = o.bounds();
        if (!o.onStage() || (b.width == 0 && b.height == 0)) throw rt::ScriptRunner::LineError(w[1] + " is not on the stage");
        // The camera lives in the holder's space, so the object's stage centre is taken there.
        goal = holder->globalToLocal({b.x + b.width / 2, b.y + b.height / 2});
    }
    const rt::Rect bounds = holder->missionRectangle.normalized();
    goal = {std::clamp(goal.x, bounds.x, bounds.right()), std::clamp(goal.y, bounds.y, bounds.bottom())};

    rt::ScriptHost& host = r.host();
    const bool touch = touchPlatform(root);
    const rt::Point centre{host.stage().stageWidth() / 2, host.stage().stageHeight() / 2};
    const double reachX = host.stage().stageWidth() * kStrokeShare;
    const double reachY = host.stage().stageHeight() * kStrokeShare;
    for (int stroke = 0; stroke < kMaxStrokes; ++stroke) {
        const double dx = goal.x - cam->x(), dy = goal.y - cam->y();
        const double scale = cam->scaleX();
        if ((std::abs(dx) < 1e-6 && std::abs(dy) < 1e-6) || scale == 0) break;
        // The camera moves by its scale times the pointer's move.
        const rt::Point to{centre.x + std::clamp(dx / scale, -reachX, reachX),
                           centre.y + std::clamp(dy / scale, -reachY, reachY)};
        const rt::Point before{cam->x(), cam->y()};
        pointer(host, touch, Kind::Press, Kind::TouchBegin, centre);
        host.tick();
        pointer(host, touch, Kind::Move, Kind::TouchMove, to);
        host.tick();
        pointer(host, touch, Kind::Release, Kind::TouchEnd, to);
        host.tick();
        // Nothing took the drag (no camera under the centre, the mission gone): stop trying.
        cam = mission::findVcam(root);
        if (!cam || (cam->x() == before.x && cam->y() == before.y)) break;
    }
    if (!cam) throw rt::ScriptRunner::LineError("aim: the camera left the stage");
    // To a thousandth of a point: the holder's inverse leaves rounding dust on an exact aim.
    auto shown = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
    return MissionJson{{"aim", {{"x", shown(cam->x())}, {"y", shown(cam->y())}}}};
}

MissionJson shootLine(rt::ScriptRunner& r, shell::GameRoot& root, const std::vector<std::string>& w) {
    rt::ScriptRunner::arity(w, 1);
    rt::DisplayObject* button = root.getChildByName("fire_btn");
    const rt::Rect b = button ? button->bounds() : rt::Rect{};
    if (!button || !button->onStage() || (b.width == 0 && b.height == 0))
        throw rt::ScriptRunner::LineError("shoot: fire_btn is not on the stage");
    rt::ScriptHost& host = r.host();
    const bool touch = touchPlatform(root);
    const rt::Point at{b.x + b.width / 2, b.y + b.height / 2};
    const uint32_t before = root.bID;
    pointer(host, touch, Kind::Press, Kind::TouchBegin, at);
    pointer(host, touch, Kind::Release, Kind::TouchEnd, at);
    host.tick();
    const bool fired = root.bID != before;
    if (fired) {
        // The arrival hides the bullet; a mission that ends meanwhile takes it along.
        const std::string name = "bullet" + std::to_string(root.bID);
        const double flightMs = std::isfinite(root.bulletTravelTime) ? std::max(0.0, root.bulletTravelTime * 1000) : 0;
        const long most = static_cast<long>(std::ceil(std::min(flightMs, 60000.0) / rt::Runtime::kTickMs)) + 2;
        for (long n = 0; n < most; ++n) {
            rt::Container* people = mission::findMissionHolder(root);
            rt::DisplayObject* bullet = people ? people->getChildByName(name) : nullptr;
            if (!bullet || !bullet->visible()) break;
            host.tick();
        }
    }
    return MissionJson{{"shoot", {{"fired", fired}, {"bID", root.bID}, {"shotsHit", root.shotsHit}}}};
}

void addMissionCommands(rt::ScriptRunner& runner) {
    auto gameRoot = [](rt::ScriptRunner& r) -> shell::GameRoot& {
        auto* root = dynamic_cast<shell::GameRoot*>(r.host().root());
        if (!root) throw rt::ScriptRunner::LineError("the root is not the game's root");
        return *root;
    };
    runner.addCommand("aim", [gameRoot](rt::ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(aimLine(r, gameRoot(r), w));
    });
    runner.addCommand("shoot", [gameRoot](rt::ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        r.emit(shootLine(r, gameRoot(r), w));
    });
}

}  // namespace app
