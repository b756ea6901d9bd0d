// The store's kinds. A celebration hides what it will show, checks every 100 ms whether the app is
// in front, and at the first check that finds it so plays its sound and its two-step tweens; its
// checks, tweens and button all belong to its opening, so a close at any moment stops them.
#include "shell/store/store_popups.h"

#include <memory>
#include <optional>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/store/iap_products.h"
#include "shell/popup_content.h"
#include "shell/popup_controls.h"
#include "shell/popup_holder.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

// Binds eleven popup kinds to their open steps, the functions that dress a popup when it opens.
// Six packages and offers share one step driven by a table; the supporter, the gold packs and the
// three notices are bound apart. A celebration's step writes the texts, sets the starting alpha or
// scale and wires the button, and last hands its animation to a timer that polls the root's
// appActive. Tweens go through one helper that leaves them with the scope's owner, because their
// callbacks hold the content and the scope by plain reference. The notices have no animation and
// skip the polling.
constexpr double kCheckMs = 100;
const rt::EaseCurve kStrongIn{rt::Ease::QuintIn};
const rt::EaseCurve kLinear{rt::Ease::Linear};

// Null when the popup has no child of that name. The helpers below test for it, so a layout that
// lacks a piece simply goes without that piece's effect.
rt::DisplayObject* child(PopupContent& c, const char* name) {
    return c.getChildByName(name);
}

void setAlpha(PopupContent& c, const char* name, double alpha) {
    if (rt::DisplayObject* o = child(c, name)) o->setAlpha(alpha);
}

void setScale(PopupContent& c, const char* name, double scale) {
    if (rt::DisplayObject* o = child(c, name)) {
        o->setScaleX(scale);
        o->setScaleY(scale);
    }
}

// A picture clip on its frame for that label; frame 1 when it has none.
void showPicture(PopupContent& c, const char* name, const std::string& label) {
    // The cast gives null both for a missing child and for one that is not a clip; either way
    // nothing changes.
    auto* picture = dynamic_cast<rt::Clip*>(child(c, name));
    if (!picture) return;
    picture->setVisible(true);
    // An empty label is not looked up at all; the gold celebration passes one to ask for frame 1.
    if (!label.empty() && picture->hasLabel(label))
        picture->gotoAndStop(label);
    else
        picture->gotoAndStop(1);
}

// Moves the named child to the given properties. When the child is missing the result is an empty
// reference and `done` never runs, so whatever hangs on it, a second step or a sound, is left out
// too: without "wpn_holder" there is no rifle shot.
rt::TweenRef tween(PopupScope& scope, PopupContent& c, const char* name, double seconds, rt::PropMap props,
                   rt::EaseCurve ease, std::function<void()> done = {}) {
    rt::DisplayObject* o = child(c, name);
    if (!o) return {};
    rt::TweenOptions options;
    options.ease = ease;
    options.onComplete = std::move(done);
    // Tracking is what ties the tween to the opening. An untracked one could complete after the
    // popup has closed and call back into a content and scope that are gone.
    return scope.owner().track(
        rt::Runtime::current().tweens().to(o->shared_from_this(), seconds, std::move(props), options));
}

rt::PropMap scaled(double s) {
    return {{"scaleX", s}, {"scaleY", s}};
}

// The checks of a celebration: the first one that finds the app in front stops them and starts.
void whenActive(GameRoot& root, PopupScope& scope, std::function<void()> start) {
    // The callback has to know its own timer's id, which exists only once setInterval has
    // returned. So it holds a shared cell that is filled in right after.
    auto id = std::make_shared<int32_t>(0);
    *id = scope.owner().setInterval(
        [&root, &scope, id, start = std::move(start)] {
            // The timer keeps running while the app is away, so this test is simply made again at
            // the next check.
            if (!root.appActive) return;
            // Stopped before the start, so that the animation and its sound begin once per
            // opening.
            scope.owner().clearTimer(*id);
            start();
        },
        kCheckMs);
}

// Gives the three celebrations' buttons the same last argument; the notices call the control
// without it.
void closesThePopup(PopupContent& c, PopupScope& scope, const char* button) {
    controls::closesThePopup(c, scope, button, "closePurchaseCeleb");
}

// Its checks, tweens and button listener are the opening's, which its end cancels.
// ---- Packages, offers and the holiday offer.

struct PackageKind {
    // The name under which the kind is registered and later removed.
    const char* kind;
    const char* rifle;  // the frame of wpn_holder
    // A pointer to the root's field rather than its value: the record is read when the popup
    // opens, so one that arrives after registration still counts. It may be null only where
    // `title` is null too.
    std::optional<rt::Record> RootState::*record;
    // Null means that no text is written; the record and the subtitle are then not touched.
    const char* title;
    const char* subtitle;
    bool secondOffer;  // the title reads "l71" and " 2"
};

// The registered steps keep references to these entries, so the table must live on and never be
// resized. A constant static vector gives both.
const std::vector<PackageKind>& packageKinds() {
    static const std::vector<PackageKind> kinds = {
        {"bought_package1", "The H\u00fclk", &RootState::iAPPackage1, "l63", "l64", false},
        {"bought_package2", "The Badass", &RootState::iAPPackage2, "l68", "l69", false},
        {"bought_package3", "The Silence", &RootState::iAPPackage3, "l66", "l67", false},
        {"bought_special1", "The H\u00fclk", &RootState::iAPSpecial1, "l71", "l72", false},
        {"bought_special2", "The Badass", &RootState::iAPSpecial2, "l71", "l72", true},
        // Its texts are the frame's own.
        {"bought_holidaySpecial_4thoj", "Amendment II", nullptr, nullptr, nullptr, false},
    };
    return kinds;
}

void startCelebrationAnim(const PackageKind& k, PopupContent& c, PopupScope& scope) {
    GameRoot* root = c.root();
    if (!root) return;
    showPicture(c, "wpn_holder", k.rifle);
    if (k.title) {
        // This dereferences the member pointer, which is why it stands under the test of the
        // title: an entry with a title must name a record.
        const std::optional<rt::Record>& record = root->*k.record;
        // With no record the amount stays blank rather than reading 0.
        const std::string amount = record ? rt::toText(rt::Value(*record)["amount"].toNumber()) : "";
        widgets::setText(*root, &c, "goldtxt1", amount);
        widgets::setText(*root, &c, "goldtxt2", amount);
        widgets::setKey(*root, &c, "txt1", "l62");
        widgets::setKey(*root, &c, "txt2", "l62");
        // Set as finished text, not by key, because of the suffix: bought_special2 shows the
        // translation of "l71" followed by " 2", and bought_special1 the translation alone.
        widgets::setText(*root, &c, "title_txt", root->getString(k.title) + (k.secondOffer ? " 2" : ""));
        widgets::setKey(*root, &c, "subtitle_txt", k.subtitle);
        widgets::setKey(*root, &c, "txt5", "l65", true);
    }
    // Hidden now and not at the start of the tweens, or the titles would stand in full view during
    // the wait and then blink out to fade in. This also applies to the holiday offer, whose texts
    // are not written here.
    setAlpha(c, "title_txt", 0);
    setAlpha(c, "subtitle_txt", 0);
    // Wired before the wait, so the button does not depend on the animation having begun.
    closesThePopup(c, scope, "btn");
    controls::cleansUpItsOwn(scope);
    // tweenSequence: the first steps, then the second of the rifle picture and of the gold bars.
    whenActive(*root, scope, [root, &c, &scope] {
        root->playSound("missionSuccessSound");
        tween(scope, c, "title_txt", 0.5, {{"alpha", 1}}, kStrongIn);
        tween(scope, c, "subtitle_txt", 0.8, {{"alpha", 1}}, kStrongIn);
        // The picture overshoots and settles: 0.8 after 0.5 s, then 0.75 after another 0.2 s, 0.7
        // s in all. The shot sounds at the turn, 0.5 s in, together with the end of the title's
        // fade.
        tween(scope, c, "wpn_holder", 0.5, scaled(0.8), kStrongIn, [root, &c, &scope] {
            tween(scope, c, "wpn_holder", 0.2, scaled(0.75), kLinear);  // wpnTweenComplete
            root->playSound("rifleShotSound6");
        });
        tween(scope, c, "spinShine_mc", 0.5, scaled(0.8), kStrongIn);
        // The bars swell to 1.1 in 0.3 s and settle in 0.2 s, so they come to rest at 0.5 s,
        // before the rifle does.
        tween(scope, c, "ic_goldBars", 0.3, scaled(1.1), kStrongIn, [&c, &scope] {
            tween(scope, c, "ic_goldBars", 0.2, scaled(1), kLinear);  // goldTweenComplete
        });
    });
}

// ---- The supporter package.

void startSupporterAnim(PopupContent& c, PopupScope& scope) {
    GameRoot* root = c.root();
    if (!root) return;
    widgets::setKey(*root, &c, "title_txt", "l73");
    widgets::setKey(*root, &c, "subtitle_txt", "l74");
    widgets::setKey(*root, &c, "txt0", "l62");
    widgets::setKey(*root, &c, "txt9", "l62");
    widgets::setKey(*root, &c, "txt5", "l65", true);
    setAlpha(c, "title_txt", 0);
    setAlpha(c, "subtitle_txt", 0);
    // The small starting sizes are set before the wait, for the same reason as the hidden titles:
    // the tweens grow from whatever stands there.
    for (const char* star : {"star_main", "star_left", "star_right"}) setScale(c, star, 0.2);
    setScale(c, "ic_banner", 0.5);
    if (rt::DisplayObject* banner = child(c, "ic_banner")) banner->setY(0);
    closesThePopup(c, scope, "btn");
    controls::cleansUpItsOwn(scope);
    // startAnim, then the second steps of the stars and the banner.
    whenActive(*root, scope, [root, &c, &scope] {
        root->playSound("missionSuccessSound");
        tween(scope, c, "title_txt", 0.5, {{"alpha", 1}}, kStrongIn);
        tween(scope, c, "subtitle_txt", 0.8, {{"alpha", 1}}, kStrongIn);
        tween(scope, c, "spinShine_mc", 0.5, scaled(0.8), kStrongIn);
        // The stars peak one after another, left at 0.4 s, main at 0.5 s and right at 0.6 s, and
        // each takes 0.2 s more to settle. The shot belongs to the main one alone.
        tween(scope, c, "star_main", 0.5, scaled(1.3), kStrongIn, [root, &c, &scope] {
            tween(scope, c, "star_main", 0.2, scaled(1), kLinear);
            root->playSound("rifleShotSound6");
        });
        tween(scope, c, "star_left", 0.4, scaled(1.1), kStrongIn,
              [&c, &scope] { tween(scope, c, "star_left", 0.2, scaled(0.75), kLinear); });
        tween(scope, c, "star_right", 0.6, scaled(1.1), kStrongIn,
              [&c, &scope] { tween(scope, c, "star_right", 0.2, scaled(0.75), kLinear); });
        // The banner drops past its place and comes back: y goes 0, 45, 33 while the scale goes
        // 0.5, 1.2, 1. It rests at 0.8 s, along with the right star and the subtitle.
        tween(scope, c, "ic_banner", 0.6, {{"y", 45}, {"scaleX", 1.2}, {"scaleY", 1.2}}, kStrongIn,
              [&c, &scope] {
                  tween(scope, c, "ic_banner", 0.2, {{"y", 33}, {"scaleX", 1}, {"scaleY", 1}}, kLinear);
              });
    });
}

// ---- Gold packs.

void startGoldCelebrationAnim(PopupContent& c, PopupScope& scope) {
    GameRoot* root = c.root();
    if (!root) return;
    // An id of no product (only a request from elsewhere could bring one) names no amount.
    const std::string& productID = scope.text();
    // Looked up by the text that came with the request for this popup; an empty result is carried
    // through as a blank amount and a default picture.
    std::optional<ProductInfo> product = productRecord(*root, productID);
    const std::string amount = product ? std::to_string(product->amount) : "";
    widgets::setText(*root, &c, "txt1", amount);
    widgets::setText(*root, &c, "txt2", amount);
    widgets::setKey(*root, &c, "txt0", "l62");
    widgets::setKey(*root, &c, "txt9", "l62");
    widgets::setKey(*root, &c, "title_txt", "l76");
    widgets::setKey(*root, &c, "txt5", "l65", true);
    // The id serves as frame label only for a known product. For an unknown one the label is
    // empty, which selects frame 1.
    showPicture(c, "image_holder", product ? productID : "");
    // The animation fades in the same four names. One added here but not there would stay
    // invisible.
    for (const char* hidden : {"title_txt", "ic_gold", "txt1", "txt2"}) setAlpha(c, hidden, 0);
    closesThePopup(c, scope, "btn");
    controls::cleansUpItsOwn(scope);
    // goldTweenSequence.
    whenActive(*root, scope, [root, &c, &scope] {
        root->playSound("missionSuccessSound");
        for (const char* shown : {"title_txt", "ic_gold", "txt1", "txt2"})
            tween(scope, c, shown, 0.5, {{"alpha", 1}}, kStrongIn);
        tween(scope, c, "spinShine_mc", 0.5, {{"alpha", 0.5}, {"scaleX", 0.8}, {"scaleY", 0.8}}, kStrongIn);
        // The second step is a function of its own because the header offers it to other callers
        // as well.
        tween(scope, c, "image_holder", 0.5, scaled(1.1), kStrongIn,
              [&c, &scope] { goldIAPImageTweenComplete(c, scope); });
    });
}

// ---- The notices.

void notice(PopupContent& c, PopupScope& scope, const char* title, const char* message, const char* label,
            bool toTheShop) {
    GameRoot* root = c.root();
    if (!root) return;
    widgets::setKey(*root, &c, "title_txt", title);
    widgets::setKey(*root, &c, "txt", message);
    widgets::setKey(*root, &c, "txt33", label, true);
    // A plain notice ends here: its button closes the popup through the shared control. The rest
    // is for the prompt that leads to the shop.
    if (!toTheShop) {
        controls::closesThePopup(c, scope, "confirm_btn");
        controls::cleansUpItsOwn(scope);
        return;
    }
    rt::DisplayObject* button = controls::shown(c, "confirm_btn");
    if (!button) return;
    // enterShop: the shop opens and the prompt goes at once, with neither clean-up nor back sound.
    scope.owner().listen(*button, rt::events::kClick, "enterShop", [&c](rt::Event&) {
        // The shop is asked for first, because the step after it ends the opening that owns this
        // very listener.
        if (GameRoot* r = c.root()) r->enteriAPShopFunc();
        if (PopupHolder* h = c.holder()) h->gotoAndStop(1);  // ends the opening and its listener
    });
    // Takes the place of the shared clean-up used by the other kinds: it clears the owner itself
    // and adds a log line.
    scope.onCleanUp([&c, &scope] {
        scope.owner().clear();
        if (GameRoot* r = c.root()) r->log("noGoldMessage cleaned up");
    });
}

}  // namespace

// Runs when the 0.5 s growth to 1.1 is over. Without a root it does nothing, not even the tween
// back.
void goldIAPImageTweenComplete(PopupContent& content, PopupScope& scope) {
    if (GameRoot* root = content.root()) {
        root->setCrashTags("goldIAPImageTweenComplete");
        tween(scope, content, "image_holder", 0.2, scaled(1), kLinear);
        root->playSound("purchaseUpgradeSound");
    }
}

// The list that unregistering works from. A kind added to registerStoreClasses outside the table
// must be named here as well, or it would stay registered.
const std::vector<std::string>& storePopupKinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (const PackageKind& p : packageKinds()) k.emplace_back(p.kind);
        for (const char* other :
             {"bought_package4", "bought_gold", "iAPfail", "iAPCancelled", "noGoldMessage"})
            k.emplace_back(other);
        return k;
    }();
    return kinds;
}

void registerStoreClasses() {
    // The reference to the entry is captured, not a copy, and stays valid because the table is
    // static.
    for (const PackageKind& k : packageKinds())
        PopupKinds::add(k.kind, [&k](PopupContent& c, PopupScope& s) { startCelebrationAnim(k, c, s); });
    PopupKinds::add("bought_package4", startSupporterAnim);
    PopupKinds::add("bought_gold", startGoldCelebrationAnim);
    PopupKinds::add("iAPfail",
                    [](PopupContent& c, PopupScope& s) { notice(c, s, "l14", "l15", "l16", false); });
    PopupKinds::add("iAPCancelled",
                    [](PopupContent& c, PopupScope& s) { notice(c, s, "l17", "l18", "l16", false); });
    PopupKinds::add("noGoldMessage",
                    [](PopupContent& c, PopupScope& s) { notice(c, s, "l7", "l9", "l10", true); });
}

void unregisterStoreClasses() {
    for (const std::string& k : storePopupKinds()) PopupKinds::remove(k);
}

}  // namespace shell
