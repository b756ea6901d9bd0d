// The rifle shop's landing, the moves between its states with their clean-ups, the upgrade glow,
// and the stats panel's operations on the screen's own children.
#include "hub/rifle_shop/rifle_shop_screen.h"

#include "hub/rifle_shop/purchase_box.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

// Runs the shop screen as a clip whose first three frames are its states, each wired by a frame
// script on entry. Moves between the landing and the inner states clean up the state being left
// and then jump, so the next entry script starts afresh. Listeners, tweens and the glow's timer
// sit in separate owners because they end at different moments. Stats work is passed to
// StatsPanel, with the panel looked up by name for each call. The glow and the stats simulation
// both bring the rifle back to viewX_.
rt::ColorTransform white() {
    rt::ColorTransform c;
    c.redMultiplier = c.greenMultiplier = c.blueMultiplier = 0;
    c.redOffset = c.greenOffset = c.blueOffset = 255;
    return c;
}

}  // namespace

screen_weapons::screen_weapons() {
    setFrameScript(1, [this] { landingEntry(); });
    // By number: a class's scripts are set before its symbol (and so its labels) is bound.
    setFrameScript(kUpgradesFrame, [this] { upgradesEntry(); });
    setFrameScript(kArsenalFrame, [this] { arsenalEntry(); });
    // The root leaving "weapons" takes the screen with it: nothing it started may outlive it.
    addEventListener(rt::events::kRemovedFromStage, "cleanUpRifleShop", [this](rt::Event&) {
        cleanUpWpns_Upgrades();
        cleanUpWpnDesk_landing();
    });
}

// Covers a screen destroyed without having been removed from the stage first; after a removal,
// dropList finds no list and returns.
screen_weapons::~screen_weapons() {
    dropList();
    stats_.cleanUp();
}

// Yields null when the root is missing or of another type, so callers test it before use.
shell::GameRoot* screen_weapons::gameRoot() { return dynamic_cast<shell::GameRoot*>(root()); }

rt::Container* screen_weapons::panel() {
    rt::DisplayObject* p = getChildByName("stats_mc");
    return p ? p->asContainer() : nullptr;
}

rt::Clip* screen_weapons::rifleView() { return shell::widgets::clipIn(this, "wpn_holder"); }

popup_confirmation* screen_weapons::box() { return dynamic_cast<popup_confirmation*>(getChildByName("popup_confirm")); }

size_t screen_weapons::ownedCount() const {
    return landing_.ownedCount() + state_.ownedCount() + anim_.ownedCount() + animTimer_.ownedCount() +
           stats_.ownedCount() + (list_ ? 1 : 0);
}

// The listener belongs to state_, so cleanUpWpns_Upgrades drops it along with the state's other
// buttons. A missing button is skipped.
void screen_weapons::onClick(rt::DisplayObject* target, const char* key, std::function<void()> fn) {
    if (!target) return;
    state_.listen(*target, rt::events::kClick, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void screen_weapons::landingEntry() {
    shell::GameRoot* root = gameRoot();
    // The script runs again on each return to the landing; clearing first keeps a button from
    // being wired twice.
    landing_.clear();
    const std::pair<const char*, void (screen_weapons::*)()> buttons[] = {{"packages_btn", &screen_weapons::goPackages},
                                                                          {"arsenal_btn", &screen_weapons::goArsenal},
                                                                          {"upgrades_btn", &screen_weapons::goUpgrades},
                                                                          {"backWorld_btn", &screen_weapons::goBackFromWpnDesk}};
    // The handler is copied into the closure because the table is local and is gone by the time a
    // press comes.
    for (const auto& [name, handler] : buttons)
        if (rt::DisplayObject* b = getChildByName(name))
            landing_.listen(*b, rt::events::kClick, name, [this, handler = handler](rt::Event&) { (this->*handler)(); });
    stop();
    // The buttons are wired and the clip is halted before this test, so both hold even without a
    // game root.
    if (!root) return;
    tallLayout();
    root->GATracking_screen("weapon_shop_main");
    rt::Clip* view = rifleView();
    if (view) {
        // A glow cut short by a clean-up leaves the rifle partly white; the plain transform
        // restores its colours.
        view->setColorTransform(rt::ColorTransform{});
        // Read after tallLayout, which may have moved the rifle to x 300. Read earlier, it would
        // make later slides end at the narrow layout's position.
        viewX_ = view->x();
    }
    if (rt::Clip* shine = shell::widgets::clipIn(this, "spinShine")) shine->stop();
    const std::pair<const char*, const char*> captions[] = {{"packages_txt", "l165"}, {"upgr_txt", "l166"}, {"ars_txt", "l167"}};
    for (const auto& [name, key] : captions) shell::widgets::setKey(*root, this, name, key, true);
    // Bars are measured against index 3 of the stat lists, the fourth level; statAt falls back to
    // the last entry of a shorter list.
    stats_.ui_bar_maxCapIndex = 3;
    if (rt::Container* p = panel()) stats_.setCaptions(*root, *p);
    previewWeapon();
    if (rt::Container* p = panel()) stats_.clearDifferences(*p);
    stats_.barAnimationTime = 0.5;
    // updateUIwithStats draws from the root's wpn_ values, so the calculation comes before the
    // drawing.
    calcWeaponStats();
    updateUIwithStats();
}

namespace {

// Where the tall layout puts things, in the screen's own space (its origin is the stage's top left;
// the panel and the buttons are placed by their centres). Frame 0 is every state.
struct TallPlace {
    int frame;
    const char* name;
    double x;
    double scale;  // 0 keeps the placed scale
};
// The equip and locked buttons at 936 stand midway between the two buy buttons at 816 and 1056.
constexpr TallPlace kTallPlaces[] = {
    {1, "wpn_holder", 300, 1.2},     {0, "stats_mc", 696, 0},       {2, "purchase_btn", 816, 0},
    {3, "purchase_btn", 816, 0},     {2, "purchaseWgold_btn", 1056, 0}, {3, "purchaseWgold_btn", 1056, 0},
    {3, "btn_equip", 936, 0},        {3, "btn_locked", 936, 0},
};
constexpr double kStageCentreX = 568;

}  // namespace

void screen_weapons::tallLayout() {
    shell::GameRoot* root = gameRoot();
    if (!root || !root->tallScreen()) return;
    for (const char* back : {"backWorld_btn", "back_btn"})
        if (rt::DisplayObject* b = getChildByName(back)) b->setX(kStageCentreX + root->iPhoneX_backBtn_x);
    for (const TallPlace& t : kTallPlaces) {
        // Rows for other states are passed over. On frame 2, for example, the stats panel and the
        // two buy buttons move, while wpn_holder keeps its place because its row names frame 1.
        if (t.frame != 0 && t.frame != currentFrame()) continue;
        rt::DisplayObject* o = getChildByName(t.name);
        if (!o) continue;
        o->setX(t.x);
        if (t.scale > 0) {
            o->setScaleX(t.scale);
            o->setScaleY(t.scale);
        }
    }
}

void screen_weapons::goPackages() {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    root->playSound("generalButtonTap");
    // The landing stays wired beneath the shop.
    if (rt::Clip* shop = shell::widgets::clipIn(root, "screen_iAP")) shop->gotoAndStop("packages");
}

// The clean-up must come before the jump: it also drops list_, and run afterwards it could take
// away the list the new state has made.
void screen_weapons::goUpgrades() {
    if (shell::GameRoot* root = gameRoot()) root->playSound("generalButtonTap");
    cleanUpWpnDesk_landing();
    gotoAndStop("upgrades");
}

void screen_weapons::goArsenal() {
    if (shell::GameRoot* root = gameRoot()) root->playSound("generalButtonTap");
    cleanUpWpnDesk_landing();
    gotoAndStop("arsenal");
}

void screen_weapons::goBackFromWpnDesk() {
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    // The hub's way back runs this screen's clean-ups, then jumps.
    root->goSafehouse();
}

void screen_weapons::goBackFromUpgrades() {
    if (shell::GameRoot* root = gameRoot()) root->playSound("generalBackButton");
    cleanUpWpns_Upgrades();
    gotoAndStop(1);
}

void screen_weapons::goMainWpnsDesk() {
    if (shell::GameRoot* root = gameRoot()) root->playSound("generalBackButton");
    cleanUpWpnsDesk_arsenal();
    gotoAndStop(1);
}

// The list's own cleanUp runs while it still exists, then it is destroyed. With no list this does
// nothing, so clean-ups may overlap.
void screen_weapons::dropList() {
    if (!list_) return;
    list_->cleanUp();
    list_.reset();
}

void screen_weapons::cleanUpWpnDesk_landing() {
    landing_.clear();
    dropList();
    // A glow cancelled before its end leaves no shine standing.
    if (animTimer_.ownedCount() > 0) {
        animTimer_.clear();
        upgradeAnimationComplete();
    }
    anim_.clear();
}

// animTimer_ is not cleared here. On the way back from the upgrades a pending timer still fires
// over the landing and hides the shine, unless the landing's clean-up ends it sooner.
void screen_weapons::cleanUpWpns_Upgrades() {
    state_.clear();
    anim_.clear();
    stats_.cleanUp();
    if (popup_confirmation* b = box()) b->cleanUpConfirmBox();
    dropList();
    chosen_.reset();
}

void screen_weapons::cleanUpWpnsDesk_arsenal() {
    // The row buttons' listeners are the state's too; the buttons go with the row.
    cleanUpWpns_Upgrades();
    // The callers' jump comes after this, so the label still names the state being left.
    if (shell::GameRoot* root = gameRoot())
        if (currentLabel() == "arsenal") root->log("cleaned up arsenal buttons");
}

// The landing's clean-up runs from the inner states too, because it ends a glow timer that the
// inner clean-up leaves pending.
void screen_weapons::cleanUpForSafehouse() {
    if (currentFrame() > 1) cleanUpWpns_Upgrades();
    cleanUpWpnDesk_landing();
}

void screen_weapons::makeList() {
    rt::DisplayObject* row = getChildByName("holder_menu");
    if (!row) return;
    // The old list is released before a new one takes hold of the same row. When the row is
    // missing, the method has already returned and the old list stays.
    dropList();
    list_ = std::make_unique<shell::DragScrollList>(*row, shell::DragScrollSettings::rifleShop());
    list_->startPos = list_->endPos = 0;
    list_->CalcForDragMenu();
}

void screen_weapons::upgradeAnimation() {
    rt::Clip* shine = shell::widgets::clipIn(this, "spinShine");
    rt::Clip* view = rifleView();
    // A second purchase within the second restarts the glow; without these two lines the old
    // tweens and timer would run against the new ones.
    anim_.clear();
    animTimer_.clear();
    auto& tweens = rt::Runtime::current().tweens();
    if (shine) {
        shine->play();
        shine->setAlpha(0.2);
        shine->setVisible(true);
    }
    if (view) {
        view->setColorTransform(white());
        // The rifle starts 20 to the left of its rest and slides back. Both ends come from viewX_,
        // not from the current x, so repeated glows don't shift it.
        view->setX(viewX_ - 20);
        rt::TweenOptions back;
        back.ease = rt::Ease::QuintOut;
        anim_.track(tweens.to(view->shared_from_this(), 0.5, {{"x", viewX_}}, back));
    }
    // The glow fades with the shine: both run 1 s on the same ease, so the shine's progress is the
    // colour's.
    if (shine) {
        // Held weakly, so the tween's callbacks don't keep the rifle view alive and do nothing
        // once it is gone.
        std::weak_ptr<rt::DisplayObject> weakView = view ? view->shared_from_this() : nullptr;
        rt::TweenOptions fade;
        fade.ease = rt::Ease::QuadOut;
        fade.onUpdate = [shine, weakView] {
            auto v = weakView.lock();
            if (!v) return;
            // Progress is read from the shine's alpha, which falls from 0.2 to 0. At alpha 0.1, p
            // is 0.5: multipliers of 0.5 and offsets of 127.5, halfway between white and the
            // rifle's own colours.
            const double p = 1 - shine->alpha() / 0.2;
            rt::ColorTransform c = white();
            c.redMultiplier = c.greenMultiplier = c.blueMultiplier = p;
            c.redOffset = c.greenOffset = c.blueOffset = 255 * (1 - p);
            v->setColorTransform(c);
        };
        // Sets the plain transform outright, so the final colours don't rest on the rounding of
        // the last update.
        fade.onComplete = [weakView] {
            if (auto v = weakView.lock()) v->setColorTransform(rt::ColorTransform{});
        };
        anim_.track(tweens.to(shine->shared_from_this(), 1, {{"alpha", 0}}, fade));
    }
    // 1000 ms matches the fade's 1 s, so the shine is hidden as it reaches alpha 0. The timer is
    // set even when there is no shine or rifle view.
    animTimer_.setTimeout([this] {
        // Releasing the spent timer makes upgradeTimerPending false, so the landing's clean-up
        // doesn't finish the same glow again.
        animTimer_.clear();
        upgradeAnimationComplete();
    }, 1000);
}

void screen_weapons::upgradeAnimationComplete() {
    if (rt::Clip* shine = shell::widgets::clipIn(this, "spinShine")) {
        shine->gotoAndStop(1);
        shine->setVisible(false);
    }
}

void screen_weapons::calcWeaponStats() {
    if (shell::GameRoot* root = gameRoot()) stats_.calcWeaponStats(*root);
}

void screen_weapons::updateUIwithStats() {
    shell::GameRoot* root = gameRoot();
    rt::Container* p = panel();
    if (root && p) stats_.updateUIwithStats(*root, *p);
}

void screen_weapons::simulateUIwithStats() {
    shell::GameRoot* root = gameRoot();
    rt::Container* p = panel();
    if (root && p) stats_.simulateUIwithStats(*root, *p, rifleView(), viewX_);
}

// Without an equipped rifle, both scopeID and the view keep what they had.
void screen_weapons::previewWeapon() {
    shell::GameRoot* root = gameRoot();
    shell::Weapon* r = root ? equippedRifle(*root) : nullptr;
    if (!r) return;
    root->scopeID = r->name;
    if (rt::Clip* view = rifleView()) showRifle(*view, *r);
}

// The child's name has an s that the class name lacks. The result is null when the child is absent
// or of another class.
screen_weapons* rifleShopOf(shell::GameRoot& root) {
    return dynamic_cast<screen_weapons*>(root.getChildByName("screens_weapons"));
}

void registerRifleShopScreen() { rt::ClassRegistry::add<screen_weapons>(screen_weapons::kClass); }

}  // namespace hub
