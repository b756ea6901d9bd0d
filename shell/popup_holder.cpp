// The popup holders' timelines and the root's two requests. A request stores what it asks for on
// the root and, when the holder stands on the root's frame, jumps it to its open step; of several
// requests in one step the first is shown, since the later ones find the holder on that frame.
#include "shell/popup_holder.h"

#include <utility>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/runtime.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/popup_content.h"
#include "shell/popup_kinds.h"
#include "shell/startup_halt.h"

namespace shell {

namespace {
constexpr int kIdleFrame = 1;
constexpr int kOpenStepFrame = 2;
}  // namespace

// ---- The holder's common part.

PopupHolder::PopupHolder(std::string contentName) : contentName_(std::move(contentName)) {
    setFrameScript(kIdleFrame, [this] { idle(); });
}

PopupContent* PopupHolder::content() { return dynamic_cast<PopupContent*>(getChildByName(contentName_)); }

GameRoot* PopupHolder::gameRoot() const { return dynamic_cast<GameRoot*>(parent()); }

bool PopupHolder::hasKind(std::string_view kind) const {
    if (!symbol() || !rt::Runtime::exists()) return false;
    for (const rt::Placement& p : symbol()->placements) {
        if (p.name != contentName_ || p.kind != rt::Placement::Kind::Symbol) continue;
        const rt::SymbolDef* def = rt::Runtime::current().library().find(p.symbol);
        return def && def->labels.count(kind) > 0;
    }
    return false;
}

void PopupHolder::request() {
    // An open step of an earlier step that has not played on yet (the holder was placed in that
    // very step) must not swallow this request as a second one of the same step: stepping off
    // frame 2 lets the jump back run the open step.
    if (timelineFrame() == kOpenStepFrame && openedTick_ != rt::Runtime::current().tickCount())
        gotoAndStop(kOpenStepFrame + 1);
    gotoAndPlay(kOpenStepFrame);
}

void PopupHolder::open(const std::string& kind, int32_t value, std::string text) {
    openingValue_ = value;
    openingText_ = std::move(text);
    openedTick_ = rt::Runtime::current().tickCount();
    PopupContent* c = content();
    if (!c) return;
    c->prepareKinds();
    if (!c->hasLabel(kind)) return;
    const bool shownAndOpen = c->currentFrameLabel() == kind && scope_ && scope_->isOpen() && scope_->kind() == kind;
    if (shownAndOpen) return;  // the same kind again: only the opening replays
    // The kind it replaces cleans up while its frame is still there to clean.
    if (scope_) scope_->cleanUp();
    // The kind's opening ended while its frame stayed (its handler cleaned up and asked for it
    // again): through the idle frame, so that it opens afresh.
    if (c->currentFrameLabel() == kind) c->gotoAndStop(kIdleFrame);
    c->gotoAndStop(kind);
}

void PopupHolder::retire() {
    if (!scope_) return;
    // Kept until the next step: the handler that ended it may still be running and reading it.
    if (rt::Runtime::exists()) rt::Runtime::current().postTask([old = scope_]() mutable { old.reset(); });
    scope_.reset();
}

void PopupHolder::enterKind(PopupContent& content, const std::string& kind) {
    if (scope_) scope_->cleanUp();
    retire();
    scope_ = std::make_shared<PopupScope>(kind, openingValue_, openingText_);
    std::weak_ptr<rt::DisplayObject> root;
    if (GameRoot* r = gameRoot()) root = r->weak_from_this();
    // The idle frame's clean-up, until the kind's open step installs its own.
    scope_->onCleanUp([root] {
        if (auto r = std::dynamic_pointer_cast<GameRoot>(root.lock())) r->log("cleanUpFunction untouched");
    });
    if (const PopupOpener* opener = PopupKinds::find(kind)) {
        std::shared_ptr<PopupScope> keep = scope_;  // the open step may replace it
        PopupOpener run = *opener;
        run(content, *keep);
    }
}

void PopupHolder::closeThisWindowFunction() {
    if (timelineFrame() == kIdleFrame) return;
    if (scope_) scope_->cleanUp();
    if (GameRoot* root = gameRoot()) root->playSound("generalBackButton");
    gotoAndStop(kIdleFrame);
}

void PopupHolder::idle() {
    // However the holder got here (its close, or a handler's jump straight back), nothing of the
    // kind it showed may run on.
    if (scope_) scope_->close();
    retire();
    own_.clear();
}

// ---- The generic holder.

GenericPopupHolder::GenericPopupHolder() : PopupHolder("genericPopupContent") {
    setFrameScript(kOpenStepFrame, [this] { openStep(); });
}

void GenericPopupHolder::openStep() {
    GameRoot* root = gameRoot();
    if (!root) return;
    open(root->popupContent.value_or(""), root->genericPopupValue, string2);
    if (rt::DisplayObject* cover = getChildByName("popup_cover")) {
        own().listen(*cover, rt::events::kMouseDown, "closeThisWindow", [this](rt::Event&) {
            if (coverCloses()) closeThisWindowFunction();
        });
    }
    play();  // on to frame 10, where the timeline stops
}

void GenericPopupHolder::closeThisWindow(rt::Event&) { closeThisWindowFunction(); }

bool GenericPopupHolder::coverCloses() {
    if (!scope()) return true;
    const std::string& kind = scope()->kind();
    if (kind == "language" || kind == "acceptTOFPP") return false;
    if (kind == "update") {
        GameRoot* root = gameRoot();
        return !root || root->startupHalt() == StartupHalt::Done;
    }
    return true;
}

// ---- The chest holder.

BonusPopupHolder::BonusPopupHolder() : PopupHolder("bonusPopupContent") {
    setFrameScript(kOpenStepFrame, [this] {
        open(bonusContent, 0, "");
        play();
    });
}

// ---- The content.

PopupHolder* PopupContent::holder() const { return dynamic_cast<PopupHolder*>(parent()); }

GameRoot* PopupContent::root() const {
    PopupHolder* h = holder();
    return h ? h->gameRoot() : nullptr;
}

PopupScope* PopupContent::scope() const {
    PopupHolder* h = holder();
    return h ? h->scope() : nullptr;
}

void PopupContent::cleanUpPopup() {
    if (PopupScope* s = scope()) s->cleanUp();
}

void PopupContent::closeThisWindow() {
    if (PopupHolder* h = holder()) h->closeThisWindowFunction();
}

void PopupContent::closeWindow(rt::Event&) {
    if (PopupScope* s = scope())
        if (rt::DisplayObject* btn = getChildByName("confirm_btn")) s->owner().unlisten(*btn, rt::events::kClick, "closeWindow");
    if (GameRoot* r = root()) r->playSound("generalButtonTap");
    if (PopupHolder* h = holder()) h->gotoAndStop(kIdleFrame);
}

void PopupContent::prepareKinds() {
    if (prepared_ || !symbol()) return;
    prepared_ = true;
    for (const auto& [label, frame] : symbol()->labels) {
        setFrameScript(frame, [this, kind = label] {
            if (PopupHolder* h = holder()) h->enterKind(*this, kind);
        });
    }
}

void registerPopupClasses() {
    rt::ClassRegistry::add<GenericPopupHolder>(GenericPopupHolder::kSymbol);
    rt::ClassRegistry::add<BonusPopupHolder>(BonusPopupHolder::kSymbol);
    rt::ClassRegistry::add<PopupContent>("genericPopupContent");
    rt::ClassRegistry::add<PopupContent>("bonusPopupContent");
}

// ---- The root's requests.

void GameRoot::genericPopup(const std::string& id, int32_t value, const std::string& string2) {
    setCrashTags("genericPopup_" + id);
    genericPopupValue = value;
    popupContent = id;
    auto* holder = dynamic_cast<GenericPopupHolder*>(getChildByName("genericPopup1"));
    if (!holder) return;
    // Only the kinds the content draws open, and the debug menu only in a developer build.
    if (!holder->hasKind(id) || (id == "debug" && !build::kDevMode)) {
        log("genericPopup: no popup kind " + id);
        return;
    }
    holder->string2 = string2;
    holder->show();
}

void GameRoot::bonusPopup(const std::string& id) {
    log("bonusPopup fired");
    setCrashTags("bonusPopup: " + id);
    auto* holder = dynamic_cast<BonusPopupHolder*>(getChildByName("bonusPopup_mc"));
    if (!holder) return;
    if (!holder->hasKind(id)) {
        log("bonusPopup: no chest " + id);
        return;
    }
    holder->bonusContent = id;
    holder->show();
}

}  // namespace shell
