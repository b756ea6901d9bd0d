// The chains' acts, on the people and props of the host's stage.
#include "scenes/characters/chains.h"

#include <sstream>

#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "scenes/characters/character_container.h"
#include "scenes/characters/character_host.h"
#include "scenes/characters/state_clip.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"

namespace scenes {

namespace {

// A child of the stage by a dotted path ("truck.s_truck"); null, logged, when a step is missing.
rt::Clip* propAt(CharacterHost& host, const std::string& path, const std::string& caller) {
    rt::Container* at = &host.characterStage();
    rt::Clip* clip = nullptr;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        clip = at ? dynamic_cast<rt::Clip*>(at->getChildByName(part)) : nullptr;
        if (!clip) {
            rt::DiagLog::write(caller + ": no " + path);
            return nullptr;
        }
        at = clip;
    }
    return clip;
}

bool deadByShot(shell::GameRoot& root, const std::string& name, const std::string& caller) {
    auto r = mission::findTarget(root, name, caller);
    return r && r->isDead;
}

bool dead(shell::GameRoot& root, const std::string& name, const std::string& caller) {
    auto r = mission::findTarget(root, name, caller);
    return r && (r->isDead || r->isDead2);
}

// A person to a state, unless a shot killed him: he stays in his death (D29).
void sendTo(CharacterHost& host, shell::GameRoot& root, const std::string& name, const std::string& label,
            const std::string& caller) {
    if (deadByShot(root, name, caller)) return;
    if (auto* person = propAt(host, name, caller)) person->gotoAndStop(label);
}

void play(rt::Clip& clip, std::string_view where) {
    int frame = 0;
    std::istringstream in{std::string(where)};
    if (in >> frame && in.eof()) clip.gotoAndPlay(frame);
    else clip.gotoAndPlay(where);
}

// The repairman's head box out of reach while the turbine's wing covers his head.
void shieldBehindWing(StateClip& clip, CharacterHost& host) {
    rt::Owner* scope = host.characterScope();
    rt::Clip* holder = propAt(host, "turbine_holder", clip.className());
    if (!scope || !holder) return;
    std::weak_ptr<rt::DisplayObject> wing;
    if (auto* w = holder->getChildByName("turbine_wing_h")) wing = w->weak_from_this();
    scope->listen(clip, rt::events::kEnterFrame, "hitboxUpdater", [&clip, wing](rt::Event&) {
        auto* h = clip.getChildByName("h");
        auto* head = clip.getChildByName("head");
        if (!h || !head) return;
        auto w = wing.lock();
        if (w && w->hitTestObject(*head)) {
            h->setX(2000);
            h->setY(1000);
        } else {
            h->setX(head->x());
            h->setY(head->y());
        }
    });
    scope->listen(clip, rt::events::kRemovedFromStage, "removeListeners", [&clip, scope](rt::Event&) {
        scope->unlisten(clip, rt::events::kEnterFrame, "hitboxUpdater");
        scope->unlisten(clip, rt::events::kRemovedFromStage, "removeListeners");
    });
}

}  // namespace

void runChainAct(StateClip& clip, const ActRow& row, CharacterHost& host, shell::GameRoot& root,
                 const std::string& record) {
    const std::string& caller = clip.className();
    switch (row.act) {
        case Act::DeathLabel: root.deathLabel = std::string(row.arg); return;
        case Act::PlayProp: {
            const auto split = row.arg.find(' ');
            if (auto* prop = propAt(host, std::string(row.arg.substr(0, split)), caller)) play(*prop, row.arg.substr(split + 1));
            return;
        }
        case Act::TruckDrive: host.truckDriveFinish(); return;
        case Act::TruckDriveIfDead:
            if (deadByShot(root, "T1", caller)) host.truckDriveFinish();
            return;
        case Act::SendTo: sendTo(host, root, record, std::string(row.arg), caller); return;
        case Act::Ignite:
            if (auto* fire = propAt(host, "flames", caller)) fire->stop();
            if (auto* pillar = propAt(host, "flames2", caller)) {
                pillar->setVisible(true);
                // The pillar keeps pace with the burn clip begun in this tick, which first moves on
                // the next one: played at once, it would also move in this tick's timeline phase
                // and reach the band one frame early. A tick's delay from anywhere in this tick
                // (even from one of its timers) falls due in the next one.
                pillar->gotoAndStop(2);
                std::weak_ptr<rt::DisplayObject> weak = pillar->weak_from_this();
                auto start = [weak] {
                    if (auto p = weak.lock(); p && p->asClip()) p->asClip()->play();
                };
                if (rt::Owner* scope = host.characterScope()) scope->setTimeout(start, rt::Runtime::kTickMs);
                else pillar->play();
            }
            return;
        case Act::GrillBlows:
            if (auto* grill = propAt(host, "bbq", caller)) grill->gotoAndStop("death");
            return;
        case Act::CanCredit: {
            auto* shooter = dynamic_cast<CharacterContainer*>(propAt(host, "T2", caller));
            if (!shooter || shooter->realReacting) return;
            sendTo(host, root, "T2", "shoot", caller);
            sendTo(host, root, "T1", "cheer", caller);
            for (const char* name : {"T1", "T2"})
                mission::editTarget(root, name, caller, [](mission::TargetRecord& r) { r.isReacting = false; });
            return;
        }
        case Act::Execute:
            if (propAt(host, "T2", caller) && !dead(root, "T2", caller)) sendTo(host, root, "T2", "death2", caller);
            return;
        case Act::StopIfHostageDead:
            if (dead(root, "T2", caller)) clip.stop();
            return;
        case Act::HostageSaved:
            if (dead(root, "T1", caller))
                if (auto* hostage = propAt(host, "T2", caller)) hostage->gotoAndStop("react");
            return;
        case Act::HostageDies:
            mission::editTarget(root, record, caller, [](mission::TargetRecord& r) { r.isDead = true; });
            return;
        case Act::WingShield: shieldBehindWing(clip, host); return;
        case Act::TruckLand:
            if (auto* truck = propAt(host, "truck.s_truck", caller)) truck->gotoAndPlay("trashbag_land");
            return;
        default: rt::DiagLog::write(caller + ": act " + std::string(actName(row.act)) + " has no chain"); return;
    }
}

}  // namespace scenes
