// The shop's pages: their surround (back, three tabs and captions), the gold page's buttons and
// product poll, the packages page's enabling by what the player owns, the free-gold page's social
// buttons, and the clean-up that every way out of a page runs.
#include "hub/shop/shop_screen.h"

#include "hub/shop/campaign_banner.h"

#include <utility>

#include "runtime/core/errors.h"
#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/neighbours/store_services.h"
#include "shell/records/weapon_handler.h"
#include "shell/store/iap_products.h"
#include "shell/ui/popup_widgets.h"

namespace hub {

namespace {

// Runs the shop as a clip whose frame is its page. Entering a page's frame runs its entry script,
// which has openPage tear down the previous page and wire the exit and the other two tabs, then
// fills the menu. Clicks and timers of a page live in page_ and the scrolling in list_, so
// cleanUpShown can drop everything together on leaving, on entry and on removal from the stage.
// The gold page creates its buttons from the product list, polling until it is loaded, while the
// other two pages fill buttons already in the menu. Purchases and grants are handed to the root's
// store.
struct Tab {
    const char* button;
    const char* caption;
    const char* key;
    int frame;
};
// GOLD, PACKAGES, FREE GOLD.
constexpr Tab kTabs[] = {{"gold_btn", "txt1", "l113", screen_iAP::kGoldFrame},
                         {"packages_btn", "txt2", "l114", screen_iAP::kPackagesFrame},
                         {"freeGold_btn", "txt3", "l115", screen_iAP::kFreeGoldFrame}};

// What openPage reports for a page: the tracked screen name, the custom event and the crash tag.
struct PageInfo {
    const char* screen;
    const char* event;
    const char* tag;
};
PageInfo pageInfo(screen_iAP::Page p) {
    switch (p) {
        case screen_iAP::Page::Gold: return {"iAP_gold", "iap_shop_viewed", "viewiAPStoreProducts"};
        case screen_iAP::Page::Packages: return {"iAP_packages", "iap_shop_viewed_packages", "viewiAPPackages"};
        default: return {"iAP_freeGold", "iap_shop_viewed_freeGold", "viewFreeGoldPacks"};
    }
}

// A package: the rifle whose ownership disables it (none for the supporter's) and its picture's texts.
struct Package {
    const char* id;
    int rifle;  // -1: the supporter flag
    // Frame label for the picture's rifle clip; null leaves that clip alone.
    const char* rifleLabel;
    const char* saveKey;
    // Null leaves the picture's fields 5 and 6 untouched.
    const char* tagKey;
};
// Order matters: row n - 1 belongs to button iap<n>_btn, to picture frame n and to productIDs[n -
// 1]. The second row, for example, serves iap2_btn and frame 2.
const Package kPackages[] = {
    {shell::iap::kPackage1, 2, "The Hülk", "l382", nullptr},          // SAVE 30%
    {shell::iap::kPackage2, 5, "The Badass", "l384", "l383"},          // SAVE 40%, BEST WEAPON!
    {shell::iap::kPackage3, 4, "The Silence", "l386", "l385"},         // SAVE 45%, BEST VALUE!
    {shell::iap::kSupporterPackage, -1, nullptr, "l387", "l388"},      // INFINITE ENERGY, 20% EXTRA REWARDS
};

// A social page: its picture's frame, its title, its flag and reward, and the store's grant.
struct Social {
    // A frame number, not the row's position: the second row uses frame 3.
    int picture;
    const char* titleKey;
    // Member pointers let one loop and one tap handler serve all three rows, each with its own
    // flag, reward and grant.
    bool shell::GameRoot::*flag;
    int32_t shell::GameRoot::*reward;
    void (shell::StoreServices::*grant)(shell::GameRoot&);
};
const Social kSocials[] = {
    {1, "l408", &shell::GameRoot::facebookLiked, &shell::GameRoot::faceBookLikeReward, &shell::StoreServices::getFreeGold_facebook},
    {3, "l409", &shell::GameRoot::instagramLiked, &shell::GameRoot::instagramLikeReward, &shell::StoreServices::getFreeGold_instagram},
    {4, "l410", &shell::GameRoot::twitterLiked, &shell::GameRoot::twitterLikeReward, &shell::StoreServices::getFreeGold_twitter},
};

rt::Container* childContainer(const rt::Container* in, const std::string& name) {
    rt::DisplayObject* o = in ? in->getChildByName(name) : nullptr;
    return o ? o->asContainer() : nullptr;
}

std::string buttonName(int n) { return "iap" + std::to_string(n) + "_btn"; }

// Writes the same text into two neighbouring fields: first = 3 fills txt3 and txt4.
void setBoth(shell::GameRoot& root, rt::Container* in, int first, const std::string& text) {
    for (int i : {first, first + 1}) shell::widgets::setText(root, in, "txt" + std::to_string(i), text);
}

// Works in both directions, because a refresh may enable a package again; a button without a board
// or face is left as it is.
void greyBoard(rt::Container& button, bool grey) {
    rt::Container* board = childContainer(&button, "board");
    if (rt::Clip* face = shell::widgets::clipIn(board, "btn")) {
        if (grey) face->gotoAndStop("grey");
        else face->gotoAndStop(1);
    }
}

// The package's own picture (its frame, and the rifle stopped on the package's rifle).
rt::Clip* showPackagePicture(rt::Container* button, int n) {
    rt::Clip* pic = shell::widgets::clipIn(button, "holder_image");
    if (!pic) return nullptr;
    // The frame is set before the rifle is looked up, so the lookup finds the clip of this
    // package's picture. n must be 1 to 4, as it also indexes kPackages unchecked.
    pic->gotoAndStop(n);
    const char* rifleLabel = kPackages[n - 1].rifleLabel;
    if (rt::Clip* rifle = shell::widgets::clipIn(pic, "rifle"); rifle && rifleLabel) rifle->gotoAndStop(rifleLabel);
    return pic;
}

// A missing list, an id outside it or an empty slot all count as not owned, so the package stays
// enabled.
bool rifleOwned(shell::GameRoot& root, int id) {
    const auto& rifles = root.wpnObjectArray;
    if (!rifles || id < 0 || static_cast<size_t>(id) >= rifles->size()) return false;
    const auto& w = (*rifles)[static_cast<size_t>(id)];
    return w && w->owned;
}

}  // namespace

// Page entries hang on frame changes, so a caller opens a page just by moving the clip to its
// frame, and no jump can skip the clean-up.
screen_iAP::screen_iAP() {
    // By number: a class's scripts are set before its symbol (and so its labels) is bound.
    setFrameScript(1, [this] { closedEntry(); });
    setFrameScript(kGoldFrame, [this] { goldEntry(); });
    setFrameScript(kPackagesFrame, [this] { packagesEntry(); });
    setFrameScript(kFreeGoldFrame, [this] { freeGoldEntry(); });
    // The root leaving the hub's frames takes the shop with it: nothing of a page may outlive it.
    addEventListener(rt::events::kRemovedFromStage, "cleanUpShop", [this](rt::Event& e) {
        if (e.target == this) cleanUpShown();
    });
}

screen_iAP::~screen_iAP() {
    // The list gets its cleanUp before it is destroyed, the same order cleanUpShown keeps.
    if (list_) list_->cleanUp();
}

shell::GameRoot* screen_iAP::gameRoot() { return dynamic_cast<shell::GameRoot*>(root()); }

rt::Container* screen_iAP::menu() { return childContainer(this, "holder_menu"); }

// Ignores a null target, so callers can pass a child lookup directly. The key has to be repeated
// exactly to unlisten later, as disablePackage and socialTap do.
void screen_iAP::onClick(rt::DisplayObject* target, const char* key, std::function<void()> fn) {
    if (!target) return;
    page_.listen(*target, rt::events::kClick, key, [fn = std::move(fn)](rt::Event&) { fn(); });
}

// Can run twice in a row, and does on a tab change: once from leaveTo and again from openPage. The
// timer ids are zeroed because page_.clear() has already dropped the timers.
void screen_iAP::cleanUpShown() {
    page_.clear();
    checkInterval = 0;
    giveRewardTimeout = 0;
    if (list_) {
        list_->cleanUp();
        list_.reset();
    }
    // With the page marked closed, a late viewiAPPackages or availability check returns without
    // touching the menu.
    shown_ = Page::Closed;
}

// Frame 1 is the closed shop, so it gets the exit tag and the back sound; other frames count as a
// page change. The move happens even when the root is out of reach.
void screen_iAP::leaveTo(int frame) {
    if (shell::GameRoot* root = gameRoot()) {
        root->setCrashTags(frame == 1 ? "exit_iAP" : "goPage_iAP");
        root->playSound(frame == 1 ? "generalBackButton" : "generalButtonTap");
    }
    cleanUpShown();
    gotoAndStop(frame);
}

void screen_iAP::closedEntry() {
    cleanUpShown();
    stop();
}

void screen_iAP::openPage(Page page) {
    // Whoever jumps here (a tab, the player bar, a link, a popup, the rifle shop), the page shown
    // goes first, so none of its polls, timers or tweens acts on this page's buttons.
    cleanUpShown();
    stop();
    // Set after cleanUpShown, which resets it to Closed, and before the root check.
    shown_ = page;
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    const PageInfo info = pageInfo(page);
    root->setCrashTags(info.tag);
    const int own = page == Page::Gold ? kGoldFrame : page == Page::Packages ? kPackagesFrame : kFreeGoldFrame;
    onClick(getChildByName("exit_btn"), "exit_iAP", [this] { leaveTo(1); });
    // The page's own tab gets no listener, so tapping it doesn't reload the page.
    for (const Tab& t : kTabs)
        if (t.frame != own) onClick(getChildByName(t.button), t.button, [this, f = t.frame] { leaveTo(f); });
    root->GATracking_screen(info.screen);
    if (page == Page::FreeGold) root->GATracking_event("free_gold", "view");
    root->firebase_customEvent(info.event);
    // Runs before the entries call makeList, so the scroll list is built on a menu that is already
    // in place.
    if (root->tallScreen()) {
        if (rt::DisplayObject* back = getChildByName("exit_btn")) back->setX(root->iPhoneX_backBtn_x);
        if (rt::Container* m = menu()) m->setX(-450);
    }
    for (const Tab& t : kTabs) {
        shell::widgets::setKey(*root, this, t.caption, t.key, true);
        // Frame 2 marks the open page's tab and frame 1 the others: on the gold page gold_btn
        // stops on 2.
        if (rt::Clip* tab = shell::widgets::clipIn(this, t.button)) tab->gotoAndStop(t.frame == own ? 2 : 1);
    }
}

// Without a menu list_ stays null, which cleanUpShown and the destructor allow for. The gold page
// calls this after adding its buttons, so the list is set up on a filled menu.
void screen_iAP::makeList() {
    rt::Container* m = menu();
    if (!m) return;
    list_ = std::make_unique<shell::DragScrollList>(*m, shell::DragScrollSettings::shop());
    list_->CalcForDragMenu();
}

// ---- The gold page.

void screen_iAP::goldEntry() {
    // Ids and placement start afresh on each visit; otherwise the ids would pile up and the new
    // row would start where the last one ended.
    goldiAPs.clear();
    buttonStartPos = 0;
    buttonSpacing = kButtonSpacing;
    xCoordinatesPlacement = 0;
    openPage(Page::Gold);
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    // Only the first six product objects are listed on this page; with fewer, all of them are.
    if (root->iAPObjectsArray)
        for (size_t i = 0; i < root->iAPObjectsArray->size() && i < 6; ++i)
            goldiAPs.push_back((*root->iAPObjectsArray)[i]["id"].toText());
    if (!root->productsLoaded) root->store().loadInAppBilling(*root);
    // Tests the list itself, not productsLoaded, so products already there are drawn without
    // waiting for the load requested above.
    if (root->iAPArray && !root->iAPArray->empty()) {
        viewiAPStoreProducts();
        makeList();
        return;
    }
    // Held by page_, so leaving the page ends the poll.
    checkInterval = page_.setInterval([this] { checkIfProductsAreLoaded(); }, kProductPollMs);
}

void screen_iAP::checkIfProductsAreLoaded() {
    shell::GameRoot* root = gameRoot();
    if (!root || !root->productsLoaded) return;
    // The poll stops before drawing because viewiAPStoreProducts adds buttons on each call:
    // another tick would append a second row.
    page_.clearTimer(checkInterval);
    checkInterval = 0;
    viewiAPStoreProducts();
    makeList();
}

void screen_iAP::viewiAPStoreProducts() {
    shell::GameRoot* root = gameRoot();
    rt::Container* m = menu();
    if (!root || !m) return;
    root->setCrashTags("viewiAPStoreProducts");
    for (const std::string& id : goldiAPs) {
        const rt::Record* entry = shell::storeProduct(*root, id);
        std::optional<shell::ProductInfo> record = shell::productRecord(*root, id);
        // An id needs both a store entry and a product record. A skipped one leaves no gap, as the
        // x position advances only after a button is added: with the second of three ids missing,
        // the others stand at 0 and buttonSpacing.
        if (!entry || !record) continue;
        std::shared_ptr<rt::Clip> btn = rt::Runtime::current().instantiate("iAP_btn");
        if (!btn) return;
        btn->setName(id);
        btn->setX(buttonStartPos + xCoordinatesPlacement);
        btn->setY(0);
        m->addChild(btn);
        xCoordinatesPlacement += buttonSpacing;
        auto title = entry->find("title");
        auto price = entry->find("priceString");
        if (price == entry->end()) root->log("iAP: no price for " + id);
        // A missing title or price becomes an empty text; the button is still shown and can be
        // tapped.
        shell::widgets::setText(*root, btn.get(), "title_txt", title != entry->end() ? title->second.toText() : "");
        shell::widgets::setText(*root, btn.get(), "amount_txt", std::to_string(record->amount));
        shell::widgets::setText(*root, btn.get(), "price_txt", price != entry->end() ? price->second.toText() : "", true);
        if (rt::Clip* pic = shell::widgets::clipIn(btn.get(), "holder_image"); pic && pic->hasLabel(id)) pic->gotoAndStop(id);
        const std::string value = shell::iap_value_extra(*root, id);
        auto* banner = dynamic_cast<iAP_ic_savedBanner*>(shell::widgets::clipIn(btn.get(), "ic_saved"));
        // Both must hold: the product takes part in campaigns and a campaign is running now.
        const bool campaign = record->campaign && root->iap_campaign_active;
        if (banner) {
            // The label is stored before the jump to the campaign frame, so the banner has it to
            // show when the countdown ends.
            banner->setValueLabel(*root, value);
            // A banner hidden for an empty label stays hidden in a campaign.
            if (value.empty()) banner->setVisible(false);
            if (campaign) banner->gotoAndStop("campaign");
        }
        for (const char* mark : {"ic_limitedOffer", "anim_highlighter"})
            if (rt::DisplayObject* o = btn->getChildByName(mark)) o->setVisible(campaign);
        // The listener captures a raw pointer, since a shared one would make it keep its own
        // target alive. The id is copied because goldiAPs is cleared on the next visit.
        rt::Clip* b = btn.get();
        onClick(b, "buy_iAP", [this, b, id] {
            shell::GameRoot* r = gameRoot();
            if (!r) return;
            r->setCrashTags("buy_iAP");
            // The processing frame starts a watch on the purchase flag, but that watch first looks
            // on an enter-frame event, after buy_iAP below has been called.
            b->gotoAndStop("processing");
            r->store().buy_iAP(*r, id);
        });
    }
}

// ---- The packages page.

void screen_iAP::packagesEntry() {
    openPage(Page::Packages);
    shell::GameRoot* root = gameRoot();
    if (!root) return;
    // The list can be made before the texts are filled, because this page's buttons already stand
    // in the menu.
    makeList();
    if (!root->productsLoaded) root->store().loadInAppBilling(*root);
    // Each tile shows its own package while the store's list is still missing.
    for (int n = 1; n <= 4; ++n) showPackagePicture(childContainer(menu(), buttonName(n)), n);
    // There is no poll on this page; without a list, the tiles are filled when
    // Shop::viewiAPPackages is called later.
    if (root->iAPArray && !root->iAPArray->empty()) {
        viewiAPPackages();
        return;
    }
    // Without a store list only the Windows desktop opens the chest from here.
    if (root->platform && root->platform->find("Windows") != std::string::npos)
        onClick(childContainer(menu(), "chest1_btn"), "buy_riflePartChest", [this] {
            if (shell::GameRoot* r = gameRoot()) r->bonusPopup("bonus_chest_parts");
        });
}

// Also called from outside through Shop, at moments when another page or none may be open, hence
// the check on shown_. It rewrites the existing buttons instead of adding new ones, so it can run
// repeatedly on one visit.
void screen_iAP::viewiAPPackages() {
    shell::GameRoot* root = gameRoot();
    rt::Container* m = menu();
    if (shown_ != Page::Packages || !root || !m) return;
    root->setCrashTags("viewiAPPackages");
    for (int n = 1; n <= 4; ++n) {
        const Package& p = kPackages[n - 1];
        rt::Container* button = childContainer(m, buttonName(n));
        if (!button) continue;
        std::optional<shell::ProductInfo> record = shell::productRecord(*root, p.id);
        if (rt::Clip* pic = showPackagePicture(button, n)) {
            // Amounts belong to the rifle packages; the supporter's picture keeps fields 1 and 2
            // as they are.
            if (p.rifle >= 0 && record) setBoth(*root, pic, 1, std::to_string(record->amount));
            setBoth(*root, pic, 3, root->getString(p.saveKey));
            if (p.tagKey) setBoth(*root, pic, 5, root->getString(p.tagKey));
        }
        // A package the store lacks keeps its own id and shows no other product's price.
        const rt::Record* entry = shell::storeProduct(*root, p.id);
        auto text = [entry](const char* key) {
            if (!entry) return std::string();
            auto it = entry->find(key);
            return it != entry->end() ? it->second.toText() : std::string();
        };
        // The title falls back from the store entry to the product record's name, then to an empty
        // text. The price has no fallback.
        shell::widgets::setText(*root, button, "title_txt", entry ? text("title") : (record ? record->name : ""));
        shell::widgets::setText(*root, button, "price_txt", text("priceString"));
        // Filled before disablePackage can attach the tap, because buyPackage reads the id from
        // here.
        productIDs[static_cast<size_t>(n - 1)] = p.id;
        // The first package, for example, is disabled once rifle 2 is owned; the supporter's row
        // has rifle -1 and follows the supporter flag.
        const bool owned = p.rifle >= 0 ? rifleOwned(*root, p.rifle) : root->supporter;
        disablePackage(*button, owned, n);
    }
    onClick(childContainer(m, "chest1_btn"), "buy_riflePartChest", [this] {
        if (shell::GameRoot* r = gameRoot()) r->bonusPopup("bonus_chest_parts");
    });
    // Has to come after the loop, which enables packages by ownership alone; this pass then blocks
    // those the store can't sell.
    checkiAPPackagesAvailable();
}

// Only ever disables. A package that becomes available again is enabled by the next
// viewiAPPackages.
void screen_iAP::checkiAPPackagesAvailable() {
    shell::GameRoot* root = gameRoot();
    rt::Container* m = menu();
    if (shown_ != Page::Packages || !root || !m) return;
    for (int n = 1; n <= 4; ++n)
        if (!shell::checkIfproductIsAvailable(*root, kPackages[n - 1].id))
            if (rt::Container* button = childContainer(m, buttonName(n))) disablePackage(*button, true, n);
}

// Switches the block, the board's colour and the click together, so a tile never looks blocked
// while still taking taps. The same block serves an owned package and an unavailable one.
void screen_iAP::disablePackage(rt::Container& button, bool disabled, int n) {
    if (rt::DisplayObject* block = button.getChildByName("purchased_mc")) block->setVisible(disabled);
    greyBoard(button, disabled);
    // The number keeps the keys apart, and both branches must use the same one or a disabled
    // package would keep its listener.
    const std::string key = "buy_iAPPackage" + std::to_string(n);
    if (disabled) page_.unlisten(button, rt::events::kClick, key);
    else onClick(&button, key.c_str(), [this, n] { buyPackage(n); });
}

// Finds the button again by name at the tap, so the handler carries only n, from 1 to 4.
void screen_iAP::buyPackage(int n) {
    shell::GameRoot* root = gameRoot();
    rt::Clip* button = shell::widgets::clipIn(menu(), buttonName(n));
    if (!root || !button) return;
    root->setCrashTags("buy_iAPPackage" + std::to_string(n));
    button->gotoAndStop("processing");
    root->store().buy_iAP(*root, productIDs[static_cast<size_t>(n - 1)]);
}

// ---- The free-gold page.

void screen_iAP::freeGoldEntry() {
    openPage(Page::FreeGold);
    // Without a root, openPage has wired nothing, so no list is made and no button filled.
    if (!gameRoot()) return;
    makeList();
    viewFreeGoldPacks();
}

void screen_iAP::viewFreeGoldPacks() {
    shell::GameRoot* root = gameRoot();
    rt::Container* m = menu();
    if (!root || !m) return;
    for (int n = 1; n <= 3; ++n) {
        // For n = 2 this is the row with frame 3 and title l409, shown on iap2_btn.
        const Social& s = kSocials[n - 1];
        rt::Container* button = childContainer(m, buttonName(n));
        if (!button) continue;
        if (rt::Clip* pic = shell::widgets::clipIn(button, "holder_image")) {
            pic->gotoAndStop(s.picture);
            // Reads the reward through the row's member pointer, so the text follows the root's
            // current value.
            setBoth(*root, pic, 1, std::to_string((*root).*s.reward));
        }
        shell::widgets::setKey(*root, button, "title_txt", s.titleKey);
        const bool taken = (*root).*s.flag;
        if (rt::DisplayObject* block = button->getChildByName("collected_mc")) block->setVisible(taken);
        // A reward already taken gets a grey board and no listener at all.
        if (taken) greyBoard(*button, true);
        else onClick(button, "getFreeGold", [this, n] { socialTap(n); });
    }
}

void screen_iAP::socialTap(int n) {
    shell::GameRoot* root = gameRoot();
    const Social& s = kSocials[n - 1];
    rt::Clip* button = shell::widgets::clipIn(menu(), buttonName(n));
    // Only the first tap counts: the grant sets the flag.
    if (!root || !button || (*root).*s.flag) return;
    (root->store().*s.grant)(*root);
    // The grant has already been made above, so leaving during the wait loses only this page's
    // update; the next visit draws the button from the flag.
    button->gotoAndStop("processing");
    // The page's update; the root's notice, started first, comes before it.
    giveRewardTimeout = page_.setTimeout(
        [this, n] {
            rt::Clip* b = shell::widgets::clipIn(menu(), buttonName(n));
            if (!b) return;
            b->gotoAndStop(1);
            greyBoard(*b, true);
            if (rt::DisplayObject* block = b->getChildByName("collected_mc")) block->setVisible(true);
            // Until this runs the listener is still attached, and the flag check at the top is
            // what turns further taps away.
            page_.unlisten(*b, rt::events::kClick, "getFreeGold");
        },
        kSocialUpdateMs);
}

// Null when the root has no such child or it is of another class, so callers must test the result.
screen_iAP* shopOf(shell::GameRoot& root) { return dynamic_cast<screen_iAP*>(root.getChildByName("screen_iAP")); }

// Has no counterpart here: unregisterShopClasses removes this class itself.
void registerShopScreen() { rt::ClassRegistry::add<screen_iAP>(screen_iAP::kClass); }

}  // namespace hub
