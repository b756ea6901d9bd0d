// The save in the start-up: a first run finds nothing and the repairs leave it as it is; a returning
// player's save is in place before the language loads and repaired before the dealer levels go
// onto the missions; and each repair of an older save on its own.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "tests/shell/save_run_fixture.h"
#include "shell/root_state/root_fields.h"

namespace shell::testing {
namespace {

rt::List ints(std::initializer_list<int32_t> v) {
    rt::List out;
    for (int32_t x : v) out.emplace_back(x);
    return out;
}

// Every saved field by name, as it stands.
rt::Record savedFields(const GameRoot& root) {
    rt::Record out;
    for (const SaveKey& k : saveKeys())
        if (std::optional<rt::Value> v = getRootField(root, k.name)) out[std::string(k.name)] = *v;
    out["vibrationOff"] = root.vibrationOff;
    return out;
}

// Notes what the saved fields hold where the start-up uses them.
class WatchingRoot : public GameRoot {
public:
    void setLocalLoadDefaults() override {
        GameRoot::setLocalLoadDefaults();
        loadDoneAtStep48 = localLoadComplete;
    }
    void loadLang() override {
        atLanguage = savedFields(*this);
        GameRoot::loadLang();
    }
    void adjustSaveForAddedObjects() override {
        beforeRepairs = savedFields(*this);
        GameRoot::adjustSaveForAddedObjects();
        afterRepairs = savedFields(*this);
    }
    void adjustDealerAttributes() override {
        levelsApplied = dealer_levels;
        GameRoot::adjustDealerAttributes();
    }

    std::optional<bool> loadDoneAtStep48;
    rt::Record atLanguage, beforeRepairs, afterRepairs;
    std::optional<rt::List> levelsApplied;
};

class SaveStartupTest : public SaveRunTest {};

TEST_F(SaveStartupTest, AFirstRunFindsNoSaveAndTheRepairsChangeNothing) {
    WatchingRoot& root = run<WatchingRoot>();
    EXPECT_FALSE(root.gameSaved);
    EXPECT_EQ(root.saveRecovery, "none");
    EXPECT_EQ(root.loadDoneAtStep48, true);
    EXPECT_EQ(root.afterRepairs, root.beforeRepairs);
    EXPECT_EQ(root.levelsApplied, ints({1, 1, 1, 1, 1}));
    // The start-up reads the store and writes nothing.
    EXPECT_TRUE(disk->paths().empty());
}

TEST_F(SaveStartupTest, ASaveIsInBeforeTheLanguageAndRepairedBeforeTheDealerLevels) {
    GameRoot& first = run();
    first.money = 4321;
    first.language = "sv";
    first.languageChosen = true;
    first.dealer_levels = ints({2, 1, 1});
    first.dprogressArray = ints({5, 2, 0, 1, 0, 0});
    first.totalProgress = 0;
    first.minimumVersionNumber.reset();
    ASSERT_TRUE(first.saveGame());

    WatchingRoot& root = run<WatchingRoot>(kToSafehouse, "de");
    EXPECT_TRUE(root.gameSaved);
    EXPECT_EQ(root.loadDoneAtStep48, false);
    EXPECT_TRUE(root.localLoadComplete);
    // Step 56: the saved game, then its language's table.
    EXPECT_EQ(root.atLanguage["money"], rt::Value(4321));
    EXPECT_EQ(root.atLanguage["language"], rt::Value("sv"));
    ASSERT_TRUE(root.langManager && root.langManager->getLoadedLanguage());
    EXPECT_EQ(*root.langManager->getLoadedLanguage(), "sv");
    // Step 58: the load left the old levels; the repairs mend them before the levels are applied.
    EXPECT_EQ(root.beforeRepairs["dealer_levels"], rt::Value(ints({2, 1, 1})));
    EXPECT_EQ(root.levelsApplied, ints({2, 1, 1, 1, 1}));
    EXPECT_EQ(root.minimumVersionNumber, "1.0.0");
    EXPECT_EQ(root.totalProgress, 7);
}

// One repair each, on a game as an older version saved it.
TEST_F(SaveStartupTest, EachRepairOfAnOlderSave) {
    struct Case {
        const char* what;
        std::function<void(GameRoot&)> older;
        std::function<void(const GameRoot&)> check;
    };
    const std::vector<Case> cases = {
        {"the third cutscene missing",
         [](GameRoot& r) { r.cutscenes_mainStory->pop_back(); },
         [](const GameRoot& r) {
             ASSERT_EQ(r.cutscenes_mainStory->size(), 3u);
             EXPECT_EQ(r.cutscenes_mainStory->back(),
                       rt::Value(rt::Record{{"CutsceneID", "cutscene_3"}, {"triggerNr", 30}, {"alreadyPlayed", false}}));
         }},
        {"no score list", [](GameRoot& r) { r.missionsScoreArray.reset(); },
         [](const GameRoot& r) { EXPECT_EQ(r.missionsScoreArray, rt::List{}); }},
        {"no minimum version", [](GameRoot& r) { r.minimumVersionNumber.reset(); },
         [](const GameRoot& r) { EXPECT_EQ(r.minimumVersionNumber, "1.0.0"); }},
        {"no total, progress [5, 2, 0, ...]",
         [](GameRoot& r) {
             r.totalProgress = 0;
             r.dprogressArray = ints({5, 2, 0, 1, 0, 0});
         },
         [](const GameRoot& r) { EXPECT_EQ(r.totalProgress, 7); }},
        {"no dealer levels", [](GameRoot& r) { r.dealer_levels.reset(); },
         [](const GameRoot& r) { EXPECT_EQ(r.dealer_levels, ints({1, 1, 1, 1, 1})); }},
        {"three dealer levels", [](GameRoot& r) { r.dealer_levels = ints({2, 1, 1}); },
         [](const GameRoot& r) { EXPECT_EQ(r.dealer_levels, ints({2, 1, 1, 1, 1})); }},
        {"four progress slots", [](GameRoot& r) { r.dprogressArray = ints({3, 0, 0, 1}); },
         [](const GameRoot& r) { EXPECT_EQ(r.dprogressArray, ints({3, 0, 0, 1, 0, 0})); }},
        {"one progress slot and no total",
         [](GameRoot& r) {
             r.totalProgress = 0;
             r.dprogressArray = ints({3});
         },
         [](const GameRoot& r) {
             EXPECT_EQ(r.totalProgress, 3);
             EXPECT_EQ(r.dprogressArray, ints({3, 0, 0, 0, 0, 0}));
         }},
        {"no language", [](GameRoot& r) { r.language.reset(); },
         [](const GameRoot& r) { EXPECT_EQ(r.language, "de"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRoot& root = run(kToSafehouse, "de");
        c.older(root);
        root.adjustSaveForAddedObjects();
        c.check(root);
    }
}

// A store that is there but holds nothing usable: the start-up goes on from the defaults, says
// so, and the damaged files are kept aside for a look.
TEST_F(SaveStartupTest, TwoDamagedFilesStartANewGame) {
    disk->putFile(std::string(rt::kHeadlessSaveFolder) + "/HLV_1.save", "HLVS but not a save");
    disk->putFile(std::string(rt::kHeadlessSaveFolder) + "/HLV_1.bak", std::string(40, '\0'));
    GameRoot& root = run();
    EXPECT_FALSE(root.gameSaved);
    EXPECT_EQ(root.saveRecovery, "defaults");
    EXPECT_EQ(root.money, 1200);
    EXPECT_EQ(diag.countContaining("moved aside"), 2u);
    EXPECT_EQ(disk->paths().size(), 2u);
    EXPECT_TRUE(root.saveGame());
    EXPECT_EQ(run().saveRecovery, "main");
}

// A game with 777 bucks saved over its backup with 1,200, and read errors (EIO) at a launch: once
// at each read the start-up makes, or the save file unreadable for the whole launch. No launch
// loses the newer game: a one-off error is read past, a lasting one plays the backup and touches
// nothing, and the next launch with the fault gone plays the 777 again.
TEST_F(SaveStartupTest, AReadErrorAtLaunchNeverCostsTheNewerGame) {
    GameRoot& first = run();
    ASSERT_TRUE(first.saveGame());
    first.money = 777;
    ASSERT_TRUE(first.saveGame());
    host.reset();
    const rt::FakeFileSystem saved = *disk;
    const std::string mainPath = std::string(rt::kHeadlessSaveFolder) + "/HLV_1.save";

    run();
    std::vector<std::size_t> reads;
    for (std::size_t i = 0; i < disk->operations().size(); ++i)
        if (disk->operations()[i].kind == rt::FsOpKind::ReadFile) reads.push_back(i);
    ASSERT_GE(reads.size(), 4u);  // the save status, then the load, each of both files

    struct Case {
        std::string name;
        std::function<void(rt::FakeFileSystem&)> fault;
        int32_t money;
        const char* recovery;
    };
    std::vector<Case> cases = {{"the save file unreadable all launch",
                                [&](rt::FakeFileSystem& fs) { fs.failPath(rt::FsOpKind::ReadFile, mainPath, EIO, true); },
                                1200, "backup"}};
    for (std::size_t read : reads)
        cases.push_back({"read " + std::to_string(read) + " fails once",
                         [read](rt::FakeFileSystem& fs) { fs.failAt(read, EIO); }, 777, "main"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *disk = saved;
        onLaunch = c.fault;
        GameRoot& root = run();
        EXPECT_TRUE(root.gameSaved);
        EXPECT_EQ(root.money, c.money);
        EXPECT_EQ(root.saveRecovery, c.recovery);
        host.reset();
        EXPECT_EQ(disk->paths(), saved.paths());
        EXPECT_EQ(disk->contents(mainPath), saved.contents(mainPath));
        onLaunch = nullptr;
        EXPECT_EQ(run().money, 777);
    }
}

}  // namespace
}  // namespace shell::testing
