// The banner over a gold button (`iAP_ic_savedBanner`, the button's `ic_saved`): the pack's value
// label, or in a store campaign "ENDS IN:" and the time left, refreshed every second until the
// campaign ends, when it shows the value label again and hides the button's campaign marks. And
// the "LIMITED OFFER!" icon on those buttons.
#pragma once

#include <string>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

class iAP_ic_savedBanner : public rt::Clip {
public:
    static constexpr const char* kClass = "iAP_ic_savedBanner";
    static constexpr int kCampaignFrame = 2;
    static constexpr double kRefreshMs = 1000;

    iAP_ic_savedBanner();
    // The value label (it may be empty); written into both fields of the first frame.
    void setValueLabel(shell::GameRoot& root, const std::string& label);
    void getTimeString();
    void cleanUpIcSaved_function();
    bool counting() const { return own_.ownedCount() > 0; }

private:
    shell::GameRoot* gameRoot();
    void showValueLabel();
    std::string label_;
    rt::Owner own_;
};

// "LIMITED OFFER!" in both fields whenever it comes on screen.
class ic_limited_offer : public rt::Clip {
public:
    static constexpr const char* kClass = "ic_limited_offer";
    ic_limited_offer();

private:
    void write();
    rt::Owner own_;
};

void registerCampaignBanner();
void unregisterCampaignBanner();

}  // namespace hub
