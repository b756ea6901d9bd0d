// Each look's captions from the string table, set as the look is shown.
#include "hub/rifle_shop/shop_looks.h"

#include <string>
#include <vector>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

// Gives the shop's small clips their captions from one table instead of a class for each.
// Registration binds each symbol in the table to a CaptionedLooks, whose frame scripts halt the
// clip on a look and fill in that look's texts. A new look of this kind therefore needs a row in
// the table and no new code. The bubble has its own class because it plays an opening and waits
// for a press.
struct Look {
    int frame;  // by number: a class's scripts are set before its symbol's labels are known
    std::vector<std::pair<const char*, const char*>> captions;  // field, key
    const char* innerLook = nullptr;                            // the look of the inner `btn`
};

// Frames without a Look here get no script, so the clip neither halts nor sets captions on them.
struct LookedClip {
    const char* symbol;
    std::vector<Look> looks;
};

const std::vector<LookedClip>& lookedClips() {
    // Must stay static: the registered factories and the frame scripts keep references into this
    // table, and they would dangle if it were a local copy.
    static const std::vector<LookedClip> clips = {
        {"btn_purchase", {{1, {{"txt1", "l174"}}, "green"}, {2, {{"txt1", "l174"}}}, {3, {{"txt1", "l175"}}}}},
        {"btn_equip", {{1, {{"txt1", "l392"}}, "green"}, {2, {{"txt1", "l471"}}, "green"}}},  // 2: "equipped"
        {"btn_locked", {{1, {{"txt1", "l391"}}}}},
        {"ic_owned", {{1, {{"txt", "l407"}}}, {2, {{"txt", "l406"}}}}},  // "true", "false"
        {"popup_confirm_info", {{1, {{"txt1", "l177"}, {"txt2", "l393"}, {"txt3", "l394"}}}}},
    };
    return clips;
}

class CaptionedLooks : public rt::Clip {
public:
    explicit CaptionedLooks(const LookedClip& def) {
        for (const Look& look : def.looks) setFrameScript(look.frame, [this, &look] { showLook(look); });
    }

private:
    void showLook(const Look& look) {
        // Halts before the root is tested, so the clip rests on its look even when there is no
        // string table to caption it from.
        stop();
        auto* root = dynamic_cast<shell::GameRoot*>(this->root());
        if (!root) return;
        // Price texts and icons let a press through to the button.
        for (const char* t : {"price_txt", "price2_txt"})
            if (rt::TextField* f = shell::widgets::textIn(this, t)) f->setMouseEnabled(false);
        if (rt::DisplayObject* ic = getChildByName("ic")) ic->setMouseEnabled(false);
        for (const auto& [field, key] : look.captions) shell::widgets::setKey(*root, this, field, key, true);
        // On btn_purchase, for example, frame 1 sends the inner `btn` to "green", while frames 2
        // and 3 name no inner look and leave it as it is.
        if (look.innerLook)
            if (rt::Clip* inner = shell::widgets::clipIn(this, "btn")) inner->gotoAndStop(look.innerLook);
    }
};

}  // namespace

UniqueItemsBubble::UniqueItemsBubble() {
    setFrameScript(1, [this] {
        // If frame 1 is shown again, the old press listener goes before a new one is added.
        own_.clear();
        stop();
        if (rt::DisplayObject* b = getChildByName("info_btn"))
            own_.listen(*b, rt::events::kMouseDown, "openBubble", [this, b](rt::Event&) {
                // Dropped at the first press, so a second press can't throw the opening back to
                // frame 2.
                own_.unlisten(*b, rt::events::kMouseDown, "openBubble");
                gotoAndPlay(2);
            });
    });
    setFrameScript(30, [this] {
        stop();
        if (auto* root = dynamic_cast<shell::GameRoot*>(this->root())) {
            if (rt::TextField* t = shell::widgets::textIn(this, "txt")) {
                t->setText(root->getString("l479"));
                root->adjustTextField(*t);
            }
        }
    });
    addEventListener(rt::events::kRemovedFromStage, "cleanUpBubble", [this](rt::Event&) { own_.clear(); });
}

void registerShopLooks() {
    // The reference to the table entry is what tells one CaptionedLooks from another; the class
    // itself knows no symbol.
    for (const LookedClip& c : lookedClips())
        rt::ClassRegistry::add(c.symbol, [&c] { return std::make_shared<CaptionedLooks>(c); });
    rt::ClassRegistry::add<UniqueItemsBubble>(UniqueItemsBubble::kClass);
}

void unregisterShopLooks() {
    for (const LookedClip& c : lookedClips()) rt::ClassRegistry::remove(c.symbol);
    rt::ClassRegistry::remove(UniqueItemsBubble::kClass);
}

}  // namespace hub
