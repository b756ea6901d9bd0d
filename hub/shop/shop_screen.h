// The shop `screen_iAP` over the hub screens: closed on frame 1, its gold page ("gold"), packages
// page ("packages") and free-gold page ("freeGold"). Every page owns what it starts (listeners,
// the product poll, the social buttons' updates, the drag list) and drops it all at its clean-up,
// which every entry of a frame runs first for the page shown, whoever jumps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/ui/drag_scroll_list.h"

namespace shell {
class GameRoot;
}

namespace hub {

class screen_iAP : public rt::Clip {
public:
    static constexpr const char* kClass = "screen_iAP";
    enum class Page { Closed, Gold, Packages, FreeGold };
    static constexpr int kGoldFrame = 2, kPackagesFrame = 3, kFreeGoldFrame = 4;
    static constexpr int32_t kButtonSpacing = 340;
    static constexpr double kProductPollMs = 500;
    static constexpr double kSocialUpdateMs = 1000;

    screen_iAP();
    ~screen_iAP() override;

    // The page entries (the frames' scripts).
    void closedEntry();
    void goldEntry();
    void packagesEntry();
    void freeGoldEntry();

    void viewiAPStoreProducts();
    void checkIfProductsAreLoaded();
    // Fills the package buttons and enables those the player may still buy; a grant calls it
    // again, and it acts only while the packages page shows.
    void viewiAPPackages();
    void checkiAPPackagesAvailable();
    void viewFreeGoldPacks();

    // Leaving the page shown: its sound, its clean-up, then the jump.
    void leaveTo(int frame);
    void cleanUpShown();

    Page shown() const { return shown_; }
    shell::DragScrollList* list() { return list_.get(); }
    // What the page still owns, for tests of the clean-ups.
    size_t ownedCount() const { return page_.ownedCount() + (list_ ? 1 : 0); }
    bool polling() const { return checkInterval != 0; }

    std::vector<std::string> goldiAPs;
    std::array<std::string, 4> productIDs;  // what the four package buttons buy
    int32_t buttonStartPos = 0;
    int32_t buttonSpacing = kButtonSpacing;
    int32_t xCoordinatesPlacement = 0;

private:
    shell::GameRoot* gameRoot();
    rt::Container* menu();
    void openPage(Page page);
    void makeList();
    void onClick(rt::DisplayObject* target, const char* key, std::function<void()> fn);
    void disablePackage(rt::Container& button, bool disabled, int n);
    void buyPackage(int n);
    void socialTap(int n);

    rt::Owner page_;
    std::unique_ptr<shell::DragScrollList> list_;
    Page shown_ = Page::Closed;
    int32_t checkInterval = 0;
    int32_t giveRewardTimeout = 0;
};

screen_iAP* shopOf(shell::GameRoot& root);
void registerShopScreen();

}  // namespace hub
