// The wanted scene laid out from its draw: the pieces and people in drawing order, the people's
// walks on the mission's timers, and the edge masks above them all.
#include <cmath>
#include <string>
#include <variant>

#include "runtime/core/errors.h"
#include "runtime/library/library.h"
#include "runtime/stage/runtime.h"
#include "scenes/mission_holder.h"
#include "scenes/people_moves.h"
#include "shell/game_root.h"
#include "shell/root_state/wanted_records.h"

namespace scenes {

namespace {

// Turns the drawn entries into stage children and timers. placeAllObjects walks the list once: a
// person is checked for poses, numbered, placed and perhaps given a delayed walk, while a piece is
// checked for its label and added. Entries that fail a check are logged and skipped, and the rest
// still go up. setFGIndexTop belongs after it, to lift the masks over what was added.
constexpr const char* kPieceSymbol = "generic_objects_holder";
// A draw of 50 or more walks, so 50 of the 100 values do: 49 stays, 50 goes.
constexpr int32_t kWalkChanceFrom = 50;  // of 0 to 99
constexpr const char* kMasks[] = {"blackSquare_top", "blackSquare_bottom", "blackSquare_right", "blackSquare_left",
                                  "fadeFG_top",      "fadeFG_bottom",      "fadeFG_right",      "fadeFG_left"};

// No id becomes an empty string, which stays distinct from id 0, written as "0".
std::string lookId(const std::optional<int32_t>& id) { return id ? std::to_string(*id) : ""; }

bool hasLabel(const rt::Library& library, const char* symbol, const std::string& label) {
    const rt::SymbolDef* def = library.find(symbol);
    return def && def->labels.count(label) > 0;
}

// A place whose idle or death the person's art lacks would stand frozen in the wrong pose.
bool posesKnown(const rt::Library& library, const shell::WantedPlacement& p) {
    // The death pose "default" passes without a lookup; both idle poses must be labels of the idle
    // symbol.
    return hasLabel(library, "genericTarget_holder_idle", p.idleID) &&
           hasLabel(library, "genericTarget_holder_idle", p.endMoveIdleID) &&
           (p.deathID == "default" || hasLabel(library, "genericTarget_holder_idledeaths", p.deathID));
}

}  // namespace

void MissionHolder::placeAllObjects() {
    shell::GameRoot* r = root();
    if (!r || !scope() || !allObjectsSceneArray) return;
    rt::Runtime& runtime = rt::Runtime::current();
    rt::Random& random = runtime.random();
    for (const shell::WantedSceneEntry& entry : *allObjectsSceneArray) {
        if (const auto* placeRef = std::get_if<std::shared_ptr<shell::WantedPlacement>>(&entry)) {
            if (!*placeRef) continue;
            const shell::WantedPlacement& p = **placeRef;
            if (!posesKnown(runtime.library(), p)) {
                rt::DiagLog::write("placeAllObjects: no pose " + p.idleID + ", " + p.endMoveIdleID + " or " + p.deathID +
                                   "; the person is skipped");
                continue;
            }
            r->log("PLACE A TARGET");
            // Counted only after the pose check, so a skipped person leaves no gap: if the second
            // of three fails, the third becomes T2. Code that goes through T1, T2 and on by count
            // relies on this.
            ++targetNr;
            const std::string name = "T" + std::to_string(targetNr);
            placeTarget(name, p.x, p.y, p.scale, -1, p.idleID, lookId(p.hatID), lookId(p.faceID), p.deathID, p.reactID,
                        p.walkID, p.reactX, p.reactY, p.direction);
            // If several entries are marked as target, the last one placed wins, for both the
            // looks and targetID.
            if (p.isTarget) {
                r->target_looksIDObject = rt::Record{{"hat", lookId(p.hatID)}, {"face", lookId(p.faceID)}};
                targetID = name;
            }
            // A person who must move walks without a draw, and randomMoveChanceNr then keeps its
            // earlier value.
            bool walks = p.mustMove;
            if (!walks && p.walks()) {
                randomMoveChanceNr = random.below(100);
                walks = randomMoveChanceNr >= kWalkChanceFrom;
            }
            if (!walks) continue;
            // The delay is a share of randomTimeSpan: with a span of 15000, a draw of 0.5 starts
            // the walk at 7500.
            randomTime = random.next() * randomTimeSpan;
            // Every walk is the mission's own timer; the slot keeps only the last one's id.
            const int32_t id = scope()->setTimeout(moveTarget_timeout(*this, name, p.moveX, p.moveY, "walk", p.endMoveIdleID),
                                                   randomTime);
            r->myTimeout1 = rt::Value(static_cast<double>(id));
            sceneTrace.push_back("myTimeout1 walk " + name + " (" + std::to_string(p.moveX) + ", " + std::to_string(p.moveY) +
                                 ") " + p.endMoveIdleID);
        } else if (const auto* pieceRef = std::get_if<std::shared_ptr<shell::WantedSceneObject>>(&entry)) {
            if (!*pieceRef) continue;
            const shell::WantedSceneObject& o = **pieceRef;
            r->log("PLACE AN OBJECT: " + o.name);
            if (!runtime.library().find(kPieceSymbol)) {
                rt::DiagLog::write("placeAllObjects: no " + std::string(kPieceSymbol) + "; " + o.name + " skipped");
                continue;
            }
            auto piece = runtime.instantiate(kPieceSymbol);
            // Tested before the piece joins the holder, so one with an unknown label never reaches
            // the stage.
            if (!piece->hasLabel(o.objectID)) {
                rt::DiagLog::write("placeAllObjects: no piece " + o.objectID + "; " + o.name + " skipped");
                continue;
            }
            piece->setName(o.name);
            piece->setX(o.x);
            piece->setY(o.y);
            // New children go on top, so the order of the array is the order of drawing.
            addChild(piece);
            piece->gotoAndStop(o.objectID);
        }
    }
}

void MissionHolder::setFGIndexTop() {
    // Each mask found moves to the last index in turn, so the list's order becomes their stacking,
    // with fadeFG_left topmost. Absent masks are passed over.
    for (const char* name : kMasks)
        if (rt::DisplayObject* mask = getChildByName(name)) setChildIndex(*mask, numChildren() - 1);
}

}  // namespace scenes
