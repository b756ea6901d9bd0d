// The table a fresh start loads: the device's language, which on the desktop comes from the system's
// locale (LANG=ja_JP.UTF-8 reads "ja", the desktop tests check that half), is the one whose texts
// the game looks up once start-up has passed its language step.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/game_root_fixture.h"
#include "localisation/language_manager.h"

namespace shell::testing {
namespace {

class FreshStart : public GameRootTest {};

TEST_F(FreshStart, LoadsTheTableOfTheDevicesLanguage) {
    struct Case {
        const char* device;
        const char* loaded;
        const char* level;  // l60
    };
    for (const Case& c : {Case{"ja", "ja", "レベル"}, Case{"ko", "ko", "레벨"}, Case{"fr", "en", "Level"}}) {
        rt::HeadlessOptions options;
        options.language = c.device;
        ProbeRoot& root = start({.returningPlayer = false}, options);
        host->tick(57);
        ASSERT_TRUE(root.langManager) << c.device;
        EXPECT_EQ(root.langManager->getLoadedLanguage(), c.loaded) << c.device;
        EXPECT_EQ(root.getString("l60"), c.level) << c.device;
        rt::ClassRegistry::remove(GameRoot::kSymbol);
    }
}

}  // namespace
}  // namespace shell::testing
