// The level-up's reward screen, the not-enough-bucks prompt that pays the missing bucks in gold,
// and the not-enough-energy notice. Each one's listeners and tweens belong to its opening.
#include "shell/popups/reward_screens.h"

#include <memory>
#include <string>

#include "runtime/core/utf8.h"
#include "runtime/stage/event.h"
#include "shell/game_root.h"
#include "shell/economy/economy.h"
#include "shell/popup_content.h"
#include "shell/popup_holder.h"
#include "shell/popup_kinds.h"
#include "shell/popup_scope.h"
#include "shell/ui/popup_widgets.h"

namespace shell {

namespace {

using widgets::textIn;

constexpr uint32_t kOrange = 0xFF9900;  // red 255, green 153, blue 0

void openLevelUpRewardScreen(PopupContent& content, PopupScope& scope) {
    GameRoot* root = content.root();
    if (!root) return;
    rt::DisplayObject* button = content.getChildByName("btn");
    if (button)
        scope.owner().listen(*button, rt::events::kClick, "closeLevelUpRewardScreen", [&content, root](rt::Event&) {
            root->setCrashTags("popup: levelUpRewardScreen - closeLevelUpRewardScreen");
            content.closeThisWindow();
        });
    widgets::setKey(*root, &content, "levelUpTitle_txt", "l58");
    widgets::setKey(*root, &content, "txt2", "l401");
    widgets::setKey(*root, &content, "txt3", "l402");
    widgets::setKey(*root, &content, "txt4", "l61", true);
    // The level just reached, under the title.
    widgets::setText(*root, &content, "level_txt", root->getString("l60") + " " + std::to_string(root->getLevelfromXP(root->xp)));
    if (button) {
        button->setAlpha(0);
        widgets::tween(scope.owner(), *button, 0.5, {{"alpha", 1}}, rt::Ease::QuintIn);
    }
    // The click and the fade are the opening's own and end with it.
    scope.onCleanUp([root] { root->setCrashTags("popup: levelUpRewardScreen - cleanUpPopup"); });
}

void openNoBucks(PopupContent& content, PopupScope& scope) {
    GameRoot* root = content.root();
    if (!root) return;
    // The confirm listener is the opening's own and goes with it.
    scope.onCleanUp([root] { root->setCrashTags("popup: noBucks - cleanUpPopup"); });
    widgets::setKey(*root, &content, "txt1", "l11");
    rt::DisplayObject* confirm = content.getChildByName("confirm_btn");
    const std::optional<BucksShortage> shortage = bucksShortage(scope.value(), root->money, root->bucksPerGoldRate);
    if (!shortage) {
        // Only a request no purchase makes gets here: nothing to buy, so the button only closes.
        if (confirm)
            scope.owner().listen(*confirm, rt::events::kClick, "buyWithGold", [&content](rt::Event&) { content.closeThisWindow(); });
        return;
    }
    const std::string firstText = root->getString("l12") + " ";
    const std::string number = std::to_string(shortage->missingBucks);
    const std::string secondText = " " + root->getString("l13");
    if (rt::TextField* txt = textIn(&content, "txt")) {
        widgets::setText(*root, txt, firstText + number + secondText);
        // After the font: the digits alone turn orange.
        const int begin = static_cast<int>(rt::countCodePoints(firstText));
        rt::TextFormat orange;
        orange.color = kOrange;
        txt->setTextFormat(orange, begin, begin + static_cast<int>(rt::countCodePoints(number)));
    }
    widgets::setText(*root, &content, "price_txt", std::to_string(shortage->goldPrice), true);
    if (!confirm) return;
    // The purchase box of this moment; a later box, or none, changes nothing for this opening.
    std::weak_ptr<PurchaseBox> box = root->purchaseBox;
    const BucksShortage s = *shortage;
    scope.owner().listen(*confirm, rt::events::kClick, "buyWithGold", [&content, &scope, root, box, s](rt::Event&) {
        root->setCrashTags("popup: noBucks - buyWithGold");
        root->playSound("generalButtonTap");
        if (root->gold < s.goldPrice) {
            if (root->iAPon) root->genericPopup("noGold", rt::toInt32(static_cast<double>(s.goldPrice - root->gold)));
            else root->genericPopup("iAPfail", 0);
            return;
        }
        std::shared_ptr<PurchaseBox> purchase = box.lock();
        // The rifle shop has gone: nothing is taken and nothing granted.
        if (!purchase) {
            content.closeThisWindow();
            return;
        }
        // Every buck goes into the purchase, the gold pays the rest.
        economy::set(*root, economy::Currency::Bucks, 0, "noBucks: every buck into the purchase");
        economy::spend(*root, economy::Currency::Gold, s.goldPrice, "noBucks: the rest in gold");
        root->playSound("purchaseUpgradeSound");
        purchase->purchaseSuccessFunctions(false, static_cast<int32_t>(s.goldPrice));
        root->refreshPlayerBar();
        if (rt::DisplayObject* c = content.getChildByName("confirm_btn")) scope.owner().unlisten(*c, rt::events::kClick, "buyWithGold");
        // Closed at once: no clean-up beyond the listener, no back sound.
        if (PopupHolder* h = content.holder()) h->gotoAndStop(1);
    });
}

void openNoEnergyMessage(PopupContent& content, PopupScope& scope) {
    GameRoot* root = content.root();
    if (!root) return;
    widgets::setKey(*root, &content, "txt1", "l80");
    widgets::setKey(*root, &content, "txt2", "l8", true);
    if (rt::DisplayObject* confirm = content.getChildByName("confirm_btn"))
        scope.owner().listen(*confirm, rt::events::kClick, "closeThisWindow", [&content](rt::Event&) { content.closeThisWindow(); });
    scope.onCleanUp([root] { root->log("popup: noEnergyMessage cleaned up"); });
}

}  // namespace

std::optional<BucksShortage> bucksShortage(int64_t priceInBucks, int64_t money, int64_t bucksPerGoldRate) {
    const int64_t missing = priceInBucks - money;
    if (missing <= 0 || bucksPerGoldRate <= 0) return std::nullopt;
    return BucksShortage{missing, (missing + bucksPerGoldRate - 1) / bucksPerGoldRate};
}

void registerRewardScreens() {
    PopupKinds::add("levelUpRewardScreen", openLevelUpRewardScreen);
    PopupKinds::add("noBucks", openNoBucks);
    PopupKinds::add("noEnergyMessage", openNoEnergyMessage);
}

}  // namespace shell
