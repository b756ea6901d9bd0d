// Focus and close sequences and the activate/deactivate they give.
#include "backends/desktop/app_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::desktop {
namespace {

// g: focus gained, l: focus lost, c: close. The result names each non-empty action.
std::vector<std::string> run(const std::string& events) {
    AppLifecycle life;
    std::vector<std::string> out;
    for (char e : events) {
        AppLifecycle::Action a = e == 'g' ? life.focusGained() : e == 'l' ? life.focusLost() : life.closeRequested();
        if (a == AppLifecycle::Action::Activate) out.push_back(std::string(1, e) + ":activate");
        if (a == AppLifecycle::Action::Deactivate) out.push_back(std::string(1, e) + ":deactivate");
    }
    return out;
}

using V = std::vector<std::string>;

TEST(AppLifecycle, TheLaunchIsNoActivation) {
    EXPECT_EQ(run("g"), V{});
    EXPECT_EQ(run("gg"), V{});
}

TEST(AppLifecycle, FocusLostAndRegainedPairUp) {
    EXPECT_EQ(run("glg"), (V{"l:deactivate", "g:activate"}));
    EXPECT_EQ(run("gllgg"), (V{"l:deactivate", "g:activate"}));
    // A window that opens without focus: losing it first still deactivates, and the return activates.
    EXPECT_EQ(run("lg"), (V{"l:deactivate", "g:activate"}));
}

TEST(AppLifecycle, CloseDeactivatesOnceThenQuits) {
    EXPECT_EQ(run("gc"), V{"c:deactivate"});
    EXPECT_EQ(run("glc"), V{"l:deactivate"});  // already inactive
    EXPECT_EQ(run("gcgc"), V{"c:deactivate"});  // nothing after the close

    AppLifecycle life;
    EXPECT_FALSE(life.quitting());
    life.closeRequested();
    EXPECT_TRUE(life.quitting());
}

}  // namespace
}  // namespace rt::desktop
