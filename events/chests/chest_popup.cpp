// The chest popup. The contents are drawn when the chest shows and granted (and saved) the moment
// it is paid; the reveal that follows only shows them. Every timer, the press listener and every
// tween belong to the opening's scope, so a chest closed or replaced mid-reveal leaves nothing
// running. Exactly one step timer and one press listener are pending during the reveal: whichever
// fires first starts the next stage and cancels the other.
#include "events/chests/chest_popup.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "events/chests/chest_clips.h"
#include "events/chests/chest_drop.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "shell/economy/economy.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"

namespace events {

namespace {

namespace w = shell::widgets;

constexpr double kIntroMs = 100;
constexpr double kOpenDelayMs = 100;
// With the opening delay, the first item comes 4100 ms after payment, and no press shortens that
// wait.
constexpr double kFirstStageMs = 4000;
// The longest a stage stays without a press. Both chests have three such stages, so an untouched
// reveal reaches its summary about 13.1 s after payment.
constexpr double kStageMs = 3000;
// How far an item rises into place, and the duplicate's pay-out from higher up.
constexpr double kRise = 60;
// Added to y, which grows downwards, so an item starts this far below its place and moves up.
constexpr double kHighRise = 120;
// How far the summary's icons settle from.
constexpr double kSettle = 30;
// Where the chest waits beside the preview, and where it opens, from its place in the art.
constexpr double kAsideX = -250;
constexpr double kOpenY = 40;

// Also the answer for a child the art lacks: 0, 0.
struct Place {
    double x = 0, y = 0;
};

class ChestPopup;
// The opening on the chest holder (a run has one holder, and one runtime runs at a time).
std::weak_ptr<ChestPopup> shownPopup;

// One opening of one chest, parts or full. It runs as a chain of steps: the intro's are linked by
// the end of the chest's tween, the later ones by next(). What the chest holds is fixed in drop_
// before anything is shown, and the steps only read it.
class ChestPopup {
public:
    // Only stores its arguments; the work waits for open(), which needs the shared pointer that
    // owns this object.
    ChestPopup(shell::PopupContent& content, shell::PopupScope& scope, shell::GameRoot& root, bool full)
        : content_(content), scope_(scope), root_(root), full_(full) {}

    void open(const std::shared_ptr<ChestPopup>& self) {
        // Must come before the first weakly(), which copies self_: an empty pointer there would
        // make every timed step do nothing.
        self_ = self;
        shownPopup = self;
        root_.setCrashTags(std::string("popup: ") + kind());
        // The click handlers hold a plain this. They belong to the scope's owner, and the clean-up
        // closure given to the scope below keeps the object alive for them.
        listenClick("skip_btn", [this] { closeChestDropScreen(); });
        listenClick("buy_btn", [this] {
            if (full_) attemptPurchaseChest_full();
            else attemptPurchaseChest();
        });
        // The id is kept so that a purchase within these 100 ms can still cancel the intro.
        chest_tweenInterval_ = scope_.owner().setTimeout(weakly(&ChestPopup::intro), kIntroMs);
        // The scope keeps the opening alive until it ends; the handlers reach it only weakly.
        scope_.onCleanUp([self] { self->cleanUpPopup(); });
        // Drawn once per opening, before payment, so a refused purchase and a second try meet the
        // same contents. The full chest's draw does not use the level, hence the 0.
        drop_ = full_ ? chestDrop_calculation(root_, 0, "full") : chestDrop_calculation(root_, kChestPartLevel, "parts");
        w::setText(root_, &content_, "price_txt", std::to_string(price()));
        // Taken out of mouse handling so that they do not catch clicks meant for the buttons.
        for (const char* name : {"price_txt", "skip_txt", "collect_txt", "txt1", "txt2", "title_txt", "title_txt2",
                                 "ic_goldbar", "spinShine_mc"})
            if (rt::DisplayObject* o = child(name)) o->setMouseEnabled(false);
        // The intro fades the titles in; the item icons stay unseen until rise() or summary()
        // fades them in.
        for (const char* name : {"title_txt", "title_txt2", "ic_all", "ic_all2", "ic_all3"})
            if (rt::DisplayObject* o = child(name)) o->setAlpha(0);
        // Hidden until the summary, which also attaches the click.
        show("collect_btn", false);
        show("collect_txt", false);
        // The preview's frame is picked before its captions are written; only the full chest fills
        // txt3 and txt4.
        for (const char* name : {"ic_rifleParts", "ic_chestBucks", "ic_chestPowerups"})
            if (rt::Clip* icon = clip(name)) icon->gotoAndStop(full_ ? 2 : 1);
        w::setKey(root_, &content_, "txt1", "l197");
        w::setKey(root_, &content_, "txt2", "l197");
        const char* title = full_ ? "l199" : "l198";
        w::setKey(root_, &content_, "title_txt", title);
        w::setKey(root_, &content_, "title_txt2", title);
        w::setKey(root_, &content_, "collect_txt", "l200", true);
        w::setKey(root_, &content_, "skip_txt", "l497", true);
        // The preview's captions shrink to their tiles in the longer languages.
        rt::Clip* parts = clip("ic_rifleParts");
        rt::Clip* powerups = clip("ic_chestPowerups");
        w::setKey(root_, parts, "txt1", full_ ? "l494" : "l489", true);
        w::setKey(root_, parts, "txt2", full_ ? "l494" : "l489", true);
        if (full_) {
            w::setKey(root_, parts, "txt3", "l495", true);
            w::setKey(root_, parts, "txt4", "l495", true);
        }
        w::setKey(root_, powerups, "txt1", full_ ? "l496" : "l490", true);
        w::setKey(root_, powerups, "txt2", full_ ? "l496" : "l490", true);
        // Recorded before any tween has moved them. Every later position is reckoned from these
        // places and not from where a tween left the object, so an interrupted move cannot shift
        // the ones after it.
        for (const char* name : {"chest_holder", "spinShine_mc", "ic_all", "ic_all2", "ic_all3"})
            if (rt::DisplayObject* o = child(name)) places_[name] = {o->x(), o->y()};
    }

    const ChestDrop& drop() const { return drop_; }

private:
    // The same name registers the popup, and it also appears in the crash tags and in the reason
    // given for the spending.
    const char* kind() const { return full_ ? kFullChest : kPartsChest; }
    // Read from the root on each call, for the price shown and again for the price charged.
    int32_t price() const { return full_ ? root_.chestFullWeaponPrice : root_.chestPartsPrice; }

    rt::DisplayObject* child(const char* name) const { return content_.getChildByName(name); }
    rt::Clip* clip(const char* name) const { return w::clipIn(&content_, name); }
    void show(const char* name, bool on) const {
        if (rt::DisplayObject* o = child(name)) o->setVisible(on);
    }
    Place place(const char* name) const {
        auto it = places_.find(name);
        return it != places_.end() ? it->second : Place{};
    }

    // A callback that reaches this opening only while it lives.
    std::function<void()> weakly(void (ChestPopup::*step)()) {
        // The lock holds the popup for the whole step, so a step that closes the window does not
        // lose its own object halfway. Once the popup has gone, the callback does nothing.
        std::weak_ptr<ChestPopup> weak = self_;
        return [weak, step] {
            if (auto s = weak.lock()) ((*s).*step)();
        };
    }
    // The child's name is also the listener's key, which is how unlistenClick finds it again. A
    // child the art lacks gets no listener.
    void listenClick(const char* name, std::function<void()> fn) {
        if (rt::DisplayObject* o = child(name))
            scope_.owner().listen(*o, rt::events::kClick, name, [fn = std::move(fn)](rt::Event&) { fn(); });
    }
    void unlistenClick(const char* name) {
        if (rt::DisplayObject* o = child(name)) scope_.owner().unlisten(*o, rt::events::kClick, name);
    }
    // Every tween goes through the scope's owner; none is started on its own.
    rt::TweenRef tween(rt::DisplayObject& o, double seconds, rt::PropMap props, rt::Ease ease,
                       std::function<void()> done = {}) {
        return w::tween(scope_.owner(), o, seconds, std::move(props), ease, std::move(done));
    }

    // ---- The intro: the title fades in, the chest grows and steps aside for the preview.

    void intro() {
        // This timer has fired, so there is no id left to cancel.
        chest_tweenInterval_ = 0;
        for (const char* name : {"title_txt", "title_txt2"})
            if (rt::DisplayObject* o = child(name)) tween(*o, 0.5, {{"alpha", 1}}, rt::Ease::QuintIn);
        if (rt::DisplayObject* shine = child("spinShine_mc")) tween(*shine, 0.5, w::scaled(0.8), rt::Ease::QuintIn);
        // Only the chest's tween carries the intro on. The steps follow at about 0.1, 0.6 and 0.8
        // s, and without a chest_holder the chain ends here and the preview never fades in.
        if (rt::DisplayObject* chest = child("chest_holder"))
            chest_holderTween_ = tween(*chest, 0.5, w::scaled(0.8), rt::Ease::QuintIn, weakly(&ChestPopup::introSettle));
    }

    void introSettle() {
        rt::DisplayObject* chest = child("chest_holder");
        if (!chest) return;
        // The chest overshoots to 0.8 and comes back to 0.75, the scale startOpening also aims
        // for.
        chest_holderTween_ = tween(*chest, 0.2, w::scaled(0.75), rt::Ease::Linear, weakly(&ChestPopup::introAside));
        root_.playSound("Unlock_Level");
    }

    void introAside() {
        const Place chest = place("chest_holder");
        // From a recorded x of 500 the chest moves to 250. This tween has no follow-up, so the
        // intro ends with it.
        if (rt::DisplayObject* o = child("chest_holder"))
            chest_holderTween_ = tween(*o, 1, {{"x", chest.x + kAsideX}}, rt::Ease::QuintInOut);
        if (rt::DisplayObject* o = child("spinShine_mc"))
            tween(*o, 1, {{"x", place("spinShine_mc").x + kAsideX}}, rt::Ease::QuintInOut);
        // Different lengths from one start make the three previews appear one after another, the
        // last after 1.5 s.
        const std::pair<const char*, double> preview[] = {
            {"ic_rifleParts", 1}, {"ic_chestBucks", 1.2}, {"ic_chestPowerups", 1.5}};
        for (const auto& [name, seconds] : preview)
            if (rt::DisplayObject* o = child(name)) tween(*o, seconds, {{"alpha", 1}}, rt::Ease::QuintInOut);
        // The idle section runs until openChest plays "open".
        if (rt::Clip* c = clip("chest_holder")) c->gotoAndPlay("loop");
    }

    // ---- Buying.

    void attemptPurchaseChest() { purchase("bonus_bought_" + std::to_string(root_.bonusPending)); }
    // A fixed event name; the parts chest adds the root's bonusPending to its own.
    void attemptPurchaseChest_full() { purchase("bonus_bought_chestFull"); }

    // The order matters: check the gold, take it, mark the chest paid, grant and save, and only
    // then animate. A player who leaves during the reveal has the contents already.
    void purchase(const std::string& event) {
        if (paid_) return;
        const int32_t cost = price();
        // Nothing has changed at this point, so the chest stays on sale. With a cost of 50 and a
        // balance of 30, the popup is told 20 is missing.
        if (!shell::economy::canAfford(root_, shell::economy::Currency::Gold, cost)) {
            if (rt::DisplayObject* bar = root_.getChildByName("player_bar")) bar->setVisible(true);
            root_.genericPopup("noGold", cost - shell::economy::balance(root_, shell::economy::Currency::Gold));
            return;
        }
        root_.playSound("purchaseUpgradeSound");
        // A refused payment leaves before paid_ is set and before anything is granted, and the buy
        // listener stays on.
        if (!shell::economy::spend(root_, shell::economy::Currency::Gold, cost, std::string("chest: ") + kind())) return;
        // D39: the first payment takes the buy listener off, so no second tap can charge this chest.
        paid_ = true;
        unlistenClick("buy_btn");
        root_.firebase_customEvent(event);
        // Grants exactly the record the reveal goes on to show; nothing is drawn again.
        givePart(root_, drop_);
        startOpening();
        // With skip_btn gone as well, the popup's own way out is collect_btn, once the summary
        // shows it.
        for (const char* name : {"ic_goldbar", "skip_btn", "skip_txt", "buy_btn", "price_txt"}) show(name, false);
    }

    // ---- The opening.

    void startOpening() {
        // A purchase during the intro ends it: its pending step must not run into the opening.
        scope_.owner().clearTimer(chest_tweenInterval_);
        // The timer covers a purchase before the intro began, the kill one made while the chest
        // was still moving. Otherwise introAside could pull the opening chest aside again.
        chest_holderTween_.kill();
        const Place chest = place("chest_holder");
        // Position and scale are all given, because the purchase can find the chest at any point
        // of the intro. From beside the preview it returns to its recorded x, 40 lower.
        if (rt::DisplayObject* o = child("chest_holder"))
            chest_holderTween_ = tween(*o, 1.2, {{"x", chest.x}, {"y", chest.y + kOpenY}, {"scaleX", 0.75}, {"scaleY", 0.75}},
                                       rt::Ease::QuintInOut);
        // Aims at the chest's place instead of its own, so the shine fades out behind the opening
        // chest.
        if (rt::DisplayObject* o = child("spinShine_mc"))
            tween(*o, 1.2, {{"x", chest.x}, {"y", chest.y + kOpenY}, {"alpha", 0}}, rt::Ease::QuintInOut);
        const std::pair<const char*, double> preview[] = {
            {"ic_rifleParts", 0.5}, {"ic_chestBucks", 0.75}, {"ic_chestPowerups", 1}};
        for (const auto& [name, seconds] : preview)
            if (rt::DisplayObject* o = child(name)) tween(*o, seconds, {{"alpha", 0}}, rt::Ease::QuintInOut);
        // No press is accepted yet, here or in openChest, so a tap right after buying cannot jump
        // over the opening.
        next(kOpenDelayMs, &ChestPopup::openChest, false);
    }

    void openChest() {
        if (rt::Clip* c = clip("chest_holder")) c->gotoAndPlay("open");
        // The two chests part here: each has its own chain of stages, and both end in summary().
        next(kFirstStageMs, full_ ? &ChestPopup::itemSpawn_2 : &ChestPopup::itemSpawn, false);
    }

    // ---- The stages.

    // Arms the one pending step: its timer, and from the first stage on a press anywhere too.
    void next(double ms, void (ChestPopup::*step)(), bool orPress) {
        // There is room for one id only, so the previous timer must have fired or been cleared
        // before this is called.
        chest_tweenInterval_ = scope_.owner().setTimeout(weakly(step), ms);
        if (!orPress) return;
        pressStep_ = step;
        // Listens on the stage itself, so the press may land anywhere. The fixed key lets
        // beginStage remove it without knowing which step was armed.
        scope_.owner().listen(rt::Runtime::current().stage(), rt::events::kMouseDown, "chestStage", [this](rt::Event&) {
            // The press that started a stage is not the next stage's press.
            if (armedTick_ == rt::Runtime::current().tickCount()) return;
            // The step clears pressStep_ through beginStage and may arm the next one; the pointer
            // has been read for this call by then.
            if (pressStep_) (this->*pressStep_)();
        });
        // Armed in tick 500, a press still handled in tick 500 is ignored and one in tick 501
        // counts.
        armedTick_ = rt::Runtime::current().tickCount();
    }

    // What every stage does first, so that the other of its two events no longer counts.
    void beginStage() {
        // Both events are dropped whichever one brought us here. Otherwise a press after 1 s would
        // leave the old timer to fire 2 s later and cut the next stage short.
        scope_.owner().unlisten(rt::Runtime::current().stage(), rt::events::kMouseDown, "chestStage");
        pressStep_ = nullptr;
        scope_.owner().clearTimer(chest_tweenInterval_);
        chest_tweenInterval_ = 0;
        // By now this is usually the previous item's rise, which would go on moving and fading an
        // icon that the new stage sets up afresh.
        chest_holderTween_.kill();
    }

    // The item rises into place while fading in.
    void rise(const char* name, double seconds, double from) {
        rt::DisplayObject* o = child(name);
        if (!o) return;
        // Always the place of ic_all, even when ic_all2 rises, so each item of the reveal appears
        // at the same spot. The summary puts the icons back in their own places.
        const Place at = place("ic_all");
        o->setX(at.x);
        o->setY(at.y + from);
        o->setAlpha(0);
        // Kept in the chest's tween slot so that beginStage can stop it.
        chest_holderTween_ = tween(*o, seconds, {{"y", at.y}, {"alpha", 1}}, rt::Ease::ElasticOut);
    }

    void showItem(rt::Clip* icon, const std::string& frame) {
        // A rifle or part without a picture of its own leaves the icon on its present frame.
        if (icon && icon->hasLabel(frame)) icon->gotoAndStop(frame);
    }
    void showAmount(rt::Clip* icon, int32_t amount) {
        // Both fields carry the same number and must be changed together.
        w::setText(root_, icon, "txt1", std::to_string(amount));
        w::setText(root_, icon, "txt2", std::to_string(amount));
    }
    void showPart(rt::Clip* icon) {
        showItem(icon, drop_.ic_id);
        // The badge's frame number is the part's level, so level 4 shows frame 4. It is looked up
        // after the icon has moved to the part's frame.
        if (rt::Clip* badge = w::clipIn(icon, "type"); badge && drop_.partLevel) badge->gotoAndStop(*drop_.partLevel);
    }
    // Power-up 2 gives "powerup2"; without one drawn the first picture is used.
    std::string powerUpFrame() const { return "powerup" + std::to_string(drop_.powerUpID.value_or(1)); }
    rt::Clip* alreadyOwned() const { return w::clipIn(clip("ic_all"), "ic_alreadyOwned"); }

    // A stage's common start: the slam, and the item rising into place, with its amount if it has one.
    void revealItem(const char* icon, const std::string& frame, std::optional<int32_t> amount, double seconds,
                    double from) {
        // Comes first because it kills the old tween, which must not act on the icon once rise()
        // has placed it. The picture is set before the amount, so the number is written on the
        // frame that stays.
        beginStage();
        root_.playSound("item_slam");
        showItem(clip(icon), frame);
        if (amount) showAmount(clip(icon), *amount);
        rise(icon, seconds, from);
    }

    void itemSpawn() {
        revealItem("ic_all", drop_.ic_id, std::nullopt, 0.8, kRise);
        // Goes over the picture again and adds the level badge, which revealItem does not know
        // about.
        showPart(clip("ic_all"));
        if (drop_.alreadyOwn)
            if (rt::Clip* badge = alreadyOwned()) {
                badge->setVisible(true);
                // Plays on from frame 2 towards the conversion text while this stage waits.
                badge->gotoAndPlay(2);
            }
        // A part already owned takes the duplicate's branch for the bucks; both branches meet
        // again in itemSpawn_powerups.
        next(kStageMs, drop_.alreadyOwn ? &ChestPopup::itemBucks_dublett : &ChestPopup::itemSpawn_bucks, true);
    }

    void itemSpawn_bucks() {
        revealItem("ic_all", "money", drop_.money, 0.8, kRise);
        next(kStageMs, &ChestPopup::itemSpawn_powerups, true);
    }

    void itemBucks_dublett() {
        // The money is the whole sum: a draw of 5000 and a pay-out of 3000 show as 8000, and
        // givePart paid the same 8000.
        revealItem("ic_all", "money", drop_.money, 0.5, kHighRise);
        if (rt::Clip* burst = w::clipIn(clip("ic_all"), "expl")) {
            burst->setVisible(true);
            burst->gotoAndPlay(2);
        }
        // Still visible from itemSpawn, the badge now reports the conversion done; the next stage
        // hides it.
        if (rt::Clip* badge = alreadyOwned()) badge->gotoAndStop("complete");
        next(kStageMs, &ChestPopup::itemSpawn_powerups, true);
    }

    void itemSpawn_powerups() {
        revealItem("ic_all", powerUpFrame(), drop_.powerUpAmount.value_or(0), 0.8, kRise);
        if (rt::Clip* badge = alreadyOwned()) badge->setVisible(false);
        next(kStageMs, &ChestPopup::itemSpawn_finish, true);
    }

    void itemSpawn_finish() {
        // Called directly, because the summary places three icons itself instead of raising one.
        // No further step is armed, so later presses no longer advance anything.
        beginStage();
        root_.playSound("Deep_Store_Item_Unlock_Open_1");
        summary();
    }

    void itemSpawn_2() {
        // The rifle's name is the frame label, and there is no amount to write.
        revealItem("ic_all", drop_.wpnName, std::nullopt, 1, kRise);
        next(kStageMs, &ChestPopup::itemSpawn_bucks2, true);
    }

    void itemSpawn_bucks2() {
        revealItem("ic_all2", "money", drop_.money, 0.8, kRise);
        // The bucks use ic_all2 but appear at the place of ic_all, so the rifle has to go. Its
        // fade-in was killed by revealItem's beginStage and cannot bring it back.
        if (rt::DisplayObject* o = child("ic_all")) o->setAlpha(0);
        next(kStageMs, &ChestPopup::itemSpawn_powerups_2, true);
    }

    void itemSpawn_powerups_2() {
        // Reuses ic_all2, replacing the bucks; the constant is the amount the full chest's draw
        // stored.
        revealItem("ic_all2", powerUpFrame(), kFullChestPowerUps, 0.8, kRise);
        next(kStageMs, &ChestPopup::itemSpawn_finish_2, true);
    }

    void itemSpawn_finish_2() {
        beginStage();
        summary();
    }

    // All three together: the item on top, the bucks lower left, the power-ups lower right.
    void summary() {
        for (const char* name : {"collect_btn", "collect_txt"})
            if (rt::DisplayObject* o = child(name)) {
                o->setVisible(true);
                o->setAlpha(1);
            }
        // Attached only now, so the window cannot be collected during the reveal.
        listenClick("collect_btn", [this] { collect(); });
        rt::Clip* item = clip("ic_all");
        // The icons are filled afresh because the stages reused them: a parts chest leaves the
        // power-ups on ic_all, a full one leaves them on ic_all2.
        if (full_) showItem(item, drop_.wpnName);
        else showPart(item);
        if (rt::Clip* badge = alreadyOwned()) badge->setVisible(false);
        if (rt::Clip* burst = w::clipIn(item, "expl")) burst->setVisible(false);
        showItem(clip("ic_all2"), "money");
        showAmount(clip("ic_all2"), drop_.money);
        showItem(clip("ic_all3"), powerUpFrame());
        showAmount(clip("ic_all3"), drop_.powerUpAmount.value_or(0));
        for (const char* name : {"ic_all", "ic_all2", "ic_all3"})
            if (rt::DisplayObject* o = child(name)) {
                // Each icon returns to its own recorded place, which undoes rise(). With a place
                // at y 200 it starts at 170 and settles down to 200.
                const Place at = place(name);
                o->setX(at.x);
                o->setY(at.y - kSettle);
                o->setAlpha(0);
                tween(*o, 0.8, {{"y", at.y}, {"alpha", 1}}, rt::Ease::QuintOut);
            }
        show("chest_holder", false);
        show("spinShine_mc", false);
    }

    // ---- Closing.

    void collect() {
        // Taken off first, so a second click cannot close the window again.
        unlistenClick("collect_btn");
        content_.closeThisWindow();
    }

    // Before payment nothing has been granted, so leaving just drops the drawn contents.
    void closeChestDropScreen() { content_.closeThisWindow(); }

    // Run by the scope when it ends, whichever way the window closes. It clears the pending step
    // so that none starts on a popup being taken down.
    void cleanUpPopup() {
        root_.setCrashTags(std::string("popup: ") + kind() + " - cleanUpPopup");
        unlistenClick("skip_btn");
        unlistenClick("buy_btn");
        scope_.owner().clearTimer(chest_tweenInterval_);
        chest_tweenInterval_ = 0;
        pressStep_ = nullptr;
    }

    // These three are borrowed and have to outlive the popup.
    shell::PopupContent& content_;
    shell::PopupScope& scope_;
    shell::GameRoot& root_;
    const bool full_;
    // Weak, since a shared pointer to itself would keep the popup alive forever.
    std::weak_ptr<ChestPopup> self_;
    ChestDrop drop_;
    // Set once and never cleared: one opening sells one chest.
    bool paid_ = false;
    // The one pending step's timer, or 0 when none is pending.
    int32_t chest_tweenInterval_ = 0;
    // The chest's tween during intro and opening, the current item's during the stages.
    rt::TweenRef chest_holderTween_;
    void (ChestPopup::*pressStep_)() = nullptr;
    uint64_t armedTick_ = 0;
    std::map<std::string, Place> places_;
};

void openChest(shell::PopupContent& content, shell::PopupScope& scope, bool full) {
    shell::GameRoot* root = content.root();
    // Without a root there is no price or player, so the popup stays as the art has it.
    if (!root) return;
    auto popup = std::make_shared<ChestPopup>(content, scope, *root, full);
    // The local pointer ends with this function; from then on the scope's clean-up closure owns
    // the popup.
    popup->open(popup);
}

}  // namespace

std::optional<ChestDrop> shownChestDrop() {
    // Returns a copy, so the caller may keep it after the popup has closed. With no chest open
    // there is nothing to lock and the result is empty.
    if (auto p = shownPopup.lock()) return p->drop();
    return std::nullopt;
}

void registerChestPopups() {
    // The art's classes are registered along with the two kinds, which differ only in the flag
    // passed to openChest.
    registerChestClips();
    shell::PopupKinds::add(kPartsChest, [](shell::PopupContent& c, shell::PopupScope& s) { openChest(c, s, false); });
    shell::PopupKinds::add(kFullChest, [](shell::PopupContent& c, shell::PopupScope& s) { openChest(c, s, true); });
}

void unregisterChestPopups() {
    // Must undo the same registrations, clips included.
    unregisterChestClips();
    shell::PopupKinds::remove(kPartsChest);
    shell::PopupKinds::remove(kFullChest);
}

}  // namespace events
