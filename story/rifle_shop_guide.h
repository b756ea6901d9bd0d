// The rifle-shop guide `anim_tutorialGuide2`, after the second won contract: the first dealer sends
// the player to the rifle shop, then through its upgrades to a part and its purchase with bucks.
#pragma once

#include <array>

#include "story/guide_button.h"
#include "story/hub_guides.h"

namespace story {

class RifleShopGuide : public HubGuide {
public:
    static constexpr const char* kClass = "anim_tutorialGuide2";
    static constexpr int kFirstLine = 30, kWaitShop = 258, kShopLine = 259, kShopStop = 273, kWideShop = 274,
                         kWideShopStop = 288, kPart2 = 289, kPart3 = 290, kPart4 = 291, kPart5 = 292;
    // Where the hand stands on the wide phone, pointing at the upgrades and at the buy button.
    static constexpr double kWideHandUpgradesX = 388, kWideHandBuyX = 860;
    RifleShopGuide();

    void nextTut();   // the safehouse's rifle-shop button: on to "part2", the upgrades button
    void nextTut2();  // the upgrades button: on to "part3", the parts
    void nextTut3();  // a part: on to "part4", the buy button
    void nextTut4();  // the buy button with bucks: on to "part5", the end
    void abortTut();  // the upgrades view's back button at "part3" or "part4": the end

    const GuideButton& shopWait() const { return shop_; }
    const GuideButton& upgradesWait() const { return upgrades_; }
    const GuideButton& backWait() const { return back_; }
    const GuideButton& partWait(int i) const { return parts_[static_cast<size_t>(i)]; }
    const GuideButton& buyWait() const { return buy_; }

private:
    void endAllWaits() override;
    void clearParts();
    void moveHand(double x);

    GuideButton shop_, upgrades_, back_, buy_;
    std::array<GuideButton, 4> parts_;
};

}  // namespace story
