// The two passes of a bullet's arrival over the people in registration order, and the popups.
#include "mission/hit_test.h"

#include <cmath>

#include "mission/mission_end.h"
#include "mission/scene_side.h"
#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/services/device_hooks.h"
#include "shell/sound/sound.h"

namespace mission {

namespace {

// The people in registration order, each with its record and clip; a name lacking either is skipped
// (one line names a listed person without a clip).
template <class F>
void forEachPerson(shell::GameRoot& root, const char* caller, F&& fn) {
    // The names are copied before the first call to fn, so a change to targetArray during the pass
    // cannot upset the loop. People are looked up one by one as their turn comes.
    rt::Container* holder = findMissionHolder(root);
    std::vector<std::string> names;
    if (root.targetArray)
        for (const rt::Value& v : *root.targetArray) names.push_back(v.toText());
    for (const std::string& name : names) {
        auto record = findTarget(root, name, caller);
        auto* person = holder ? holder->child<rt::Clip>(name) : nullptr;
        if (record && !person) rt::DiagLog::write(std::string(caller) + ": no person " + name);
        if (record && person) fn(name, *record, *person);
    }
}

// A missing box counts as a miss, so callers can pass a child lookup straight in.
bool overlaps(const rt::DisplayObject* box, const rt::DisplayObject& bullet) {
    return box && box->hitTestObject(bullet);
}

// Runs once per box struck, so a bullet that overlaps two people counts as two hits.
void countHit(shell::GameRoot& root) {
    root.totalShotsHit = root.totalShotsHit + 1;
    root.shotsHit = root.shotsHit + 1;
}

// The frames of the person's state clip now, for the result check's period.
double stateFrames(rt::Container& person) {
    auto* s = person.child<rt::Clip>("s");
    return s ? s->totalFrames() : 0;
}

}  // namespace

// Looks the record up again by name, and adds a popup only for a witness; other hits pass through
// silently.
void HitTest::witnessPopup(shell::GameRoot& root, const std::string& name) {
    auto record = findTarget(root, name, "hitTestBullet");
    if (record && record->targetType == "witness") hitPopup(root, "WITNESS KILLED", root.witnessesKilled_multiplier);
}

void HitTest::hitTestBullet(shell::GameRoot& root, rt::DisplayObject& bullet) {
    SceneSide* scene = findSceneSide(root);
    // The pass does not stop at the first hit: everyone whose box the bullet overlaps is struck.
    forEachPerson(root, "hitTestBullet", [&](const std::string& name, const TargetRecord& record, rt::Clip& person) {
        if (record.isDead) return;
        auto* s = person.child<rt::Container>("s");
        if (!s) return;  // a state without a state clip has no box
        // All three boxes are read before any jump replaces the state clip.
        const bool head = overlaps(s->getChildByName("h"), bullet);
        const bool object = overlaps(s->getChildByName("h2"), bullet);
        // Generic people carry their head box deeper, at s, s2, head, h. Any missing link leaves
        // this false.
        bool genericHead = false;
        if (record.isGeneric) {
            auto* pose = s->child<rt::Container>("s2");
            auto* headClip = pose ? pose->child<rt::Container>("head") : nullptr;
            genericHead = overlaps(headClip ? headClip->getChildByName("h") : nullptr, bullet);
        }
        if (head) {
            editTarget(root, name, "hitTestBullet", [](TargetRecord& r) { r.isDead = true; });
            // A mission can name its own death frame through deathLabel; "death" serves when none
            // is set.
            person.gotoAndStop(root.deathLabel.value_or("death"));
            // Asked after the jump, so the length is that of the death clip: 40 frames give 140.
            // Asked earlier, it would measure the pose the person was hit in.
            if (end_) end_->adjustResultsTime(root, stateFrames(person) + 100);
            root.playSound("impactSound");
            shell::hooks::performImpactFeedback();
            countHit(root);
            witnessPopup(root, name);
        }
        if (object) {
            // The second box sets isDead2 and leaves isDead alone, so this person is still tested
            // against later bullets.
            editTarget(root, name, "hitTestBullet", [](TargetRecord& r) { r.isDead2 = true; });
            person.gotoAndStop("death2");
            shell::hooks::performImpactFeedback();
            if (end_) end_->adjustResultsTime(root, stateFrames(person) + 100);
            countHit(root);
            witnessPopup(root, name);
        }
        // A generic person's death is handed to the scene by name, so without a scene side this
        // hit does nothing.
        if (genericHead && scene) {
            scene->killTarget(name);
            root.playSound("impactSound");
            shell::hooks::performImpactFeedback();
            countHit(root);
            witnessPopup(root, name);
        }
    });
    // Reached on a miss as well, and only after the whole pass, so the check sees every death this
    // bullet caused.
    if (end_) end_->startResultCheck(root);
}

void HitTest::reactionsOnShot(shell::GameRoot& root) {
    SceneSide* scene = findSceneSide(root);
    forEachPerson(root, "reactionsOnShot", [&](const std::string& name, const TargetRecord& record, rt::Clip& person) {
        // isReacting is set at the end of this pass, so each person reacts to the first shot that
        // leaves them alive and ignores the later ones.
        if (record.isDead || record.isDead2 || record.isReacting) return;
        if (record.isGeneric) {
            // A roll of 0.3 gives 1 and runs left, to -800; 0.7 gives 2 and runs right, to 800. A
            // runDirection of "right" or "left" overrides the draw.
            const double draw = std::ceil(rt::Runtime::current().random().next() * 2);
            double direction = draw == 1 ? -800 : 800;
            if (record.runDirection == "right") direction = 800;
            else if (record.runDirection == "left") direction = -800;
            const auto reaction = scene ? scene->genericReaction(name) : std::nullopt;
            if (reaction && reaction->reactID == "reactDefault") {
                // Zero stands for "not given": x then falls back to the run direction, and y to
                // the person's own height cut to a whole number, which keeps the run level.
                const double x = reaction->reactX != 0 ? reaction->reactX : direction;
                const double y = reaction->reactY != 0 ? reaction->reactY : rt::toInt32(person.y());
                scene->moveTarget(name, x, y, "run", "idle1");
            } else {
                if (scene && scope_)
                    root.killTweenOnShotTimeout = rt::toUint32(scope_->setTimeout(scene->stopMovement(name), 10));
                person.gotoAndStop("react");
            }
        } else {
            person.gotoAndStop(root.reactLabel.value_or("react"));
            shell::stopTargetSound(root);
        }
        editTarget(root, name, "reactionsOnShot", [](TargetRecord& r) { r.isReacting = true; });
    });
    root.target = nullptr;
}

void HitTest::hitPopup(shell::GameRoot& root, const std::string& title, int32_t score) {
    // Recorded before the clip is made, so the list has the entry even when the popup's art is
    // missing.
    popups.push_back({title, score});
    auto popup = rt::Runtime::current().instantiate("ui_hitPopup_holder");
    if (!popup) {
        rt::DiagLog::write("hitPopup: no ui_hitPopup_holder");
        return;
    }
    root.addChild(popup);
    if (!root.hitpopupQueue) root.hitpopupQueue = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    root.hitpopupQueue->push_back(popup);
    root.hitpopup_mc = popup;
    popup->setX(600);
    // The size already includes this popup: the first starts at 180 and rises to 130, the second
    // starts at 230 and rises to 180. Faded popups stay in the queue, so later ones keep moving
    // down until removehitpopups.
    const double y = 130 + 50.0 * static_cast<double>(root.hitpopupQueue->size());
    popup->setY(y);
    for (auto [field, text] : {std::pair{"title_txt", title}, std::pair{"score_txt", "+" + std::to_string(score)}})
        if (auto* txt = popup->child<rt::TextField>(field)) {
            txt->setText(text);
            root.adjustTextField(*txt);
        }
    // Without a scope the popup stays where it was placed, with neither rise nor fade.
    if (!scope_) return;
    auto& tweens = rt::Runtime::current().tweens();
    root.hitpopupTween = std::make_shared<rt::TweenRef>(
        scope_->track(tweens.to(popup, 1, {{"y", y - 50}}, {.ease = rt::Ease::ElasticOut})));
    // Held weakly, so the timer does not keep a removed popup alive. The fade begins at 800 ms,
    // while the one-second rise is still settling.
    std::weak_ptr<rt::Clip> weak = popup;
    root.hitpopupTimeout = rt::toUint32(scope_->setTimeout(
        [this, weak] {
            if (auto mc = weak.lock()) hitPopupAnim2(*mc);
        },
        800));
}

// Fades the clip but leaves it on the stage; removehitpopups takes it off.
void HitTest::hitPopupAnim2(rt::DisplayObject& mc) {
    if (!scope_) return;
    auto self = mc.shared_from_this();
    scope_->track(rt::Runtime::current().tweens().to(self, 1, {{"alpha", 0}}, {.ease = rt::Ease::QuintIn}));
}

// Dropping the queue as well as the clips sends the next popup back to the first place; hitPopup
// makes a new queue when it finds none.
void HitTest::removehitpopups(shell::GameRoot& root) {
    if (root.hitpopupQueue)
        for (auto& popup : *root.hitpopupQueue)
            if (popup && popup->parent()) popup->parent()->removeChild(*popup);
    root.hitpopupQueue = nullptr;
}

}  // namespace mission
