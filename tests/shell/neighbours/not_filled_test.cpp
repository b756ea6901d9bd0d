// The neighbours' defaults: a method no subsystem has filled says so once in a developer build (its
// interface and name), and nothing at all in a player build; either way it changes nothing.
#include <gtest/gtest.h>

#include "shell/services/build_settings.h"
#include "tests/shell/game_root_fixture.h"

namespace shell::testing {
namespace {

class NotFilledTest : public GameRootTest {};

TEST_F(NotFilledTest, AnUnfilledMethodLogsItsNameOnceInADeveloperBuildOnly) {
    GameRoot& root = start();
    HubServices hub;
    EventServices events;
    StoryServices story;
    StoreServices store;
    const std::string before = root.currentFrameLabel();
    for (int i = 0; i < 3; ++i) {
        hub.goDealer(root, 1);
        events.goRange(root);
        story.skipCutscene(root);
        EXPECT_FALSE(store.offerMayOpen(root, "specialOffer"));
    }
    EXPECT_EQ(root.currentFrameLabel(), before);
    const size_t once = build::kDevMode ? 1 : 0;
    for (const char* name : {"not filled: HubServices::goDealer", "not filled: EventServices::goRange",
                             "not filled: StoryServices::skipCutscene", "not filled: StoreServices::offerMayOpen"})
        EXPECT_EQ(diag.countContaining(name), once) << name;
}

}  // namespace
}  // namespace shell::testing
