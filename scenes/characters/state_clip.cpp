// The state clip's acts: each row of its class becomes part of its frame's script.
#include "scenes/characters/state_clip.h"

#include <charconv>
#include <cmath>
#include <map>

#include "mission/mission_end.h"
#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "scenes/characters/chains.h"
#include "scenes/characters/character_container.h"
#include "scenes/characters/character_host.h"
#include "scenes/characters/looks.h"
#include "shell/game_root.h"
#include "shell/sound/sound.h"

namespace scenes {

namespace {

// Reads the leading digits and ignores what follows, so "12 x" gives 12. Text that does not start
// with a number, or one too large for an int, leaves n at 0.
int number(std::string_view text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The flag comes as a pointer to member, so one function marks an escape or an accident. An empty
// name is logged and nothing is edited.
void setFlag(shell::GameRoot& root, const std::string& name, const std::string& caller, bool mission::TargetRecord::*flag) {
    if (name.empty()) {
        rt::DiagLog::write(caller + ": no person to mark");
        return;
    }
    mission::editTarget(root, name, caller, [flag](mission::TargetRecord& r) { r.*flag = true; });
}

}  // namespace

StateClip::StateClip(std::string className) : className_(std::move(className)) {
    // Rows are grouped first so that each frame gets a single script running its rows in table
    // order. The scripts keep pointers to the rows, so the storage behind actsOf has to outlive
    // the clip.
    std::map<int, std::vector<const ActRow*>> byFrame;
    for (const ActRow& row : actsOf(className_)) byFrame[row.frame].push_back(&row);
    for (auto& [frame, rows] : byFrame)
        setFrameScript(frame, [this, rows = rows] {
            for (const ActRow* row : rows) run(*row);
        });
}

// The row's own record wins, which lets a clip write about somebody else; without a host or a
// person the result is empty, which setFlag refuses.
std::string StateClip::recordOf(const ActRow& row) const {
    if (!row.record.empty()) return std::string(row.record);
    CharacterHost* host = hostOf(*this);
    rt::DisplayObject* person = host ? personOf(*this, *host) : nullptr;
    return person ? person->name() : std::string();
}

void StateClip::run(const ActRow& row) {
    CharacterHost* host = hostOf(*this);
    // Only these acts look up a record; every other act is traced with an empty one.
    const bool writes = row.act == Act::Escaped || row.act == Act::Dead2 || row.act == Act::HostageDies ||
                        row.act == Act::SendTo;
    const std::string record = writes ? recordOf(row) : std::string();
    std::string act(actName(row.act));
    if (row.act == Act::ResultPeriod) act += " " + std::to_string(totalFrames());
    else if (!row.arg.empty()) act += " " + std::string(row.arg);
    // Traced before the act runs and before the check for a mission, so an act that is later
    // skipped still shows in the trace.
    if (host) host->actTrace.push_back({rt::Runtime::current().nowMs(), className_, act, record});

    // The clip's own timeline needs no mission.
    auto& random = rt::Runtime::current().random();
    switch (row.act) {
        case Act::Stop: stop(); return;
        case Act::Loop: gotoAndPlay(number(row.arg)); return;
        case Act::RandomStart:
        case Act::RandomFrameStart: {
            // With an argument of 20, a draw of 0.5 goes to frame 10, while 0.03 gives 0.6,
            // floored to 0 and raised to frame 1 because frames count from 1.
            const int to = static_cast<int>(std::floor(random.next() * number(row.arg)));
            gotoAndPlay(std::max(1, to));
            return;
        }
        case Act::GotoLabelPlay: gotoAndPlay(row.arg); return;
        // Copies the size only; the position is kept by followHead.
        case Act::HeadBoxFromHead: {
            auto* h = getChildByName("h");
            auto* head = getChildByName("head");
            if (h && head) {
                h->setWidth(head->width());
                h->setHeight(head->height());
            }
            return;
        }
        case Act::SecondFigureLook: {
            // The argument is a hat id, a space and a face id. Without a space both substr calls
            // return the whole text, so hat and face get the same id.
            auto split = row.arg.find(' ');
            if (auto* figure = dynamic_cast<rt::Clip*>(getChildByName("s")))
                dressFigure(*figure, std::string(row.arg.substr(0, split)), std::string(row.arg.substr(split + 1)), false);
            return;
        }
        default: break;
    }

    // A null host also gives a null root, so past this check the acts below can use both without
    // testing them again.
    shell::GameRoot* root = host ? host->characterRoot() : nullptr;
    if (!root) {
        rt::DiagLog::write(className_ + ": " + act + " outside a mission");
        return;
    }
    // May be null, in which case the acts that need it do nothing.
    auto* audio = rt::Runtime::current().services().audio;
    switch (row.act) {
        case Act::Escaped: setFlag(*root, record, className_, &mission::TargetRecord::isEscaped); return;
        case Act::Dead2: {
            // A chain writes no accident over another's death by a shot (D29): the scene's rule still
            // sees the hit. A person's own fall (the garbage man's) counts whatever killed him.
            auto r = mission::findTarget(*root, record, className_);
            CharacterHost* h = hostOf(*this);
            rt::DisplayObject* own = h ? personOf(*this, *h) : nullptr;
            // True when this clip has no person of its own or the record names someone else. A T1
            // clip writing to a T2 already dead leaves T2 as he is, but writing to its own T1 sets
            // the flag even then.
            const bool others = !own || own->name() != record;
            if (r && !(others && r->isDead)) setFlag(*root, record, className_, &mission::TargetRecord::isDead2);
            return;
        }
        case Act::ToIdle:
            if (auto* container = dynamic_cast<rt::Clip*>(parent())) container->gotoAndStop("idle");
            return;
        case Act::TargetSound:
            if (audio) shell::playTargetSound(*root, *audio, row.arg);
            return;
        case Act::Sound: root->playSound(std::string(row.arg)); return;
        case Act::MaleGrunt:
            if (audio && host->characterScope()) shell::playMaleDeathSound(*root, *audio, random, *host->characterScope());
            return;
        case Act::ResultPeriod:
            // The length of this clip in frames is what sets the result period, so adding or
            // cutting frames changes it.
            if (auto* end = host->characterEnd()) end->adjustResultsTime(*root, totalFrames());
            return;
        case Act::StreamingSound:
            if (audio) shell::streamingSoundSetup(*root, *audio, *this);
            return;
        case Act::FollowHead: followHead(*host); return;
        case Act::RealReacting:
            if (auto* container = dynamic_cast<CharacterContainer*>(parent())) container->realReacting = true;
            return;
        case Act::BallShoot:
            // The machine is a sibling of this clip, so it is looked up in the parent.
            if (auto* container = parent())
                if (auto* machine = dynamic_cast<rt::Clip*>(container->getChildByName("ballshooter")))
                    machine->gotoAndPlay("shoot");
            return;
        // The acts not named above go to the chains; of these, HostageDies and SendTo arrive with
        // a record.
        default: runChainAct(*this, row, *host, *root, record); return;
    }
}

void StateClip::followHead(CharacterHost& host) {
    rt::Owner* scope = host.characterScope();
    if (!scope) return;
    // The listeners belong to the host's scope but capture this clip, so they have to go when the
    // clip leaves the stage. The name is the key by which unlisten finds them.
    scope->listen(*this, rt::events::kEnterFrame, "hitboxUpdater", [this](rt::Event&) {
        auto* h = getChildByName("h");
        auto* head = getChildByName("head");
        if (!h || !head) return;
        h->setX(head->x());
        h->setY(head->y());
    });
    scope->listen(*this, rt::events::kRemovedFromStage, "removeListeners", [this, scope](rt::Event&) {
        scope->unlisten(*this, rt::events::kEnterFrame, "hitboxUpdater");
        scope->unlisten(*this, rt::events::kRemovedFromStage, "removeListeners");
    });
}

void registerStateClips() {
    std::string_view last;
    for (const ActRow& row : actTable()) {
        // Skips only neighbouring repeats, so the rows of one clip must stand together in the
        // table: A, A, B registers A and B once, while A, B, A would add A twice.
        if (row.clip == last) continue;
        last = row.clip;
        std::string name(row.clip);
        // The factory outlives the loop, so it holds its own copy of the name.
        rt::ClassRegistry::add(name, [name] { return std::make_shared<StateClip>(name); });
    }
}

void unregisterStateClips() {
    // Goes row by row without skipping repeats, so a clip with three rows has its name removed
    // three times.
    for (const ActRow& row : actTable()) rt::ClassRegistry::remove(row.clip);
}

}  // namespace scenes
