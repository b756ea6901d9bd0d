// The store's promises on the in-memory disk: a load gives the newest good game or none, damage is
// moved aside and logged, and a save cut short at any step, by a failure or by a power cut that
// drops anything not yet durable, leaves exactly the old game or the new one.
#include "runtime/save/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "runtime/save/fake_file_system.h"
#include "runtime/save/save_format.h"
#include "store_test_support.h"

namespace rt {
namespace {

using store_test::gameKeys;
using Data = PowerCut::Data;

constexpr std::int64_t kNow = 1700000000;

class SaveFileTest : public ::testing::Test {
protected:
    // A store as a new run of the game would open it.
    SaveFile open(FakeFileSystem& fs) { return SaveFile(fs, "saves", "HLV_1", [] { return kNow; }); }

    // The disk after saving these games in turn, in runs of their own.
    FakeFileSystem savedGames(std::initializer_list<int> variants) {
        FakeFileSystem fs;
        for (int v : variants) {
            SaveFile store = open(fs);
            store.load();
            EXPECT_TRUE(store.save(gameKeys(v)));
            fs.restart();
        }
        return fs;
    }

    store_test::LogCapture log;
};

TEST_F(SaveFileTest, AGameSavedComesBackInTheNextRunAndTheOldOneIsTheBackup) {
    FakeFileSystem fs;
    SaveFile first = open(fs);
    EXPECT_FALSE(first.load());
    EXPECT_EQ(recoveryName(first.recovery()), "none");
    EXPECT_TRUE(log.contains("store HLV_1: no save yet"));
    ASSERT_TRUE(first.save(gameKeys(1)));
    fs.limitWrites(100);  // short writes are looped over
    ASSERT_TRUE(first.save(gameKeys(2)));
    fs.powerCut({});  // a save that reported success is on the disk

    SaveFile next = open(fs);
    std::optional<Record> keys = next.load();
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, gameKeys(2));
    EXPECT_EQ(recoveryName(next.recovery()), "main");
    EXPECT_EQ(next.generation(), 2u);
    EXPECT_EQ(fs.paths(), (std::vector<std::string>{"saves/HLV_1.bak", "saves/HLV_1.save"}));
    EXPECT_EQ(decodeSave("HLV_1", fs.contents(next.backupPath()).value_or("")).keys, gameKeys(1));
}

TEST_F(SaveFileTest, ASaveWithoutALoadStillOutnumbersTheFilesThere) {
    FakeFileSystem fs = savedGames({1, 2, 3});
    SaveFile store = open(fs);
    ASSERT_TRUE(store.save(gameKeys(4)));
    EXPECT_EQ(store.generation(), 4u);
    SaveFile next = open(fs);
    EXPECT_EQ(next.load(), gameKeys(4));
}

TEST_F(SaveFileTest, TheNewerOfTwoGoodFilesWinsAndAMissingMainFallsBack) {
    FakeFileSystem fs = savedGames({1, 2});
    std::string older = *fs.contents("saves/HLV_1.bak"), newer = *fs.contents("saves/HLV_1.save");
    fs.putFile("saves/HLV_1.save", older);
    fs.putFile("saves/HLV_1.bak", newer);
    SaveFile swapped = open(fs);
    EXPECT_EQ(swapped.load(), gameKeys(2));
    EXPECT_EQ(recoveryName(swapped.recovery()), "backup");

    // Two files of one generation cannot come from our saves, but if they do the save file wins.
    fs.putFile("saves/HLV_1.save", encodeSave("HLV_1", 5, gameKeys(3)).bytes);
    fs.putFile("saves/HLV_1.bak", encodeSave("HLV_1", 5, gameKeys(4)).bytes);
    EXPECT_EQ(open(fs).load(), gameKeys(3));

    ASSERT_TRUE(fs.remove("saves/HLV_1.save").ok());
    SaveFile noMain = open(fs);
    EXPECT_EQ(noMain.load(), gameKeys(4));
    EXPECT_EQ(recoveryName(noMain.recovery()), "backup");
    EXPECT_TRUE(noMain.setAsideFiles().empty());
}

// Every kind of damage, over a real save file, with and without a good backup behind it (a small
// game, so that reading it does not drown the cases).
TEST_F(SaveFileTest, DamageIsMovedAsideLoggedAndTheBackupOrTheDefaultsLoad) {
    const Record small{{"money", 5}, {"saved", true}};
    FakeFileSystem withBackup;
    {
        SaveFile store = open(withBackup);
        ASSERT_TRUE(store.save(small));
        ASSERT_TRUE(store.save(gameKeys(2)));
    }
    const std::string good = *withBackup.contents("saves/HLV_1.save");

    std::vector<std::pair<std::string, std::string>> damaged;
    for (std::size_t n = 0; n < good.size(); ++n) damaged.emplace_back("cut at " + std::to_string(n), good.substr(0, n));
    auto flip = [&](std::string what, std::size_t bit) {
        std::string b = good;
        b[bit / 8] = static_cast<char>(b[bit / 8] ^ (1 << (bit % 8)));
        damaged.emplace_back(what + " bit " + std::to_string(bit), std::move(b));
    };
    for (std::size_t bit = 0; bit < kSaveHeaderBytes * 8; ++bit) flip("header", bit);
    std::mt19937 rng(107);
    std::uniform_int_distribution<std::size_t> payloadBit(kSaveHeaderBytes * 8, good.size() * 8 - 1);
    for (int i = 0; i < 500; ++i) flip("payload", payloadBit(rng));
    for (store_test::Forged& f : store_test::forgedFiles(good)) damaged.emplace_back(f.label, std::move(f.bytes));

    for (bool backup : {true, false}) {
        for (const auto& [label, bytes] : damaged) {
            SCOPED_TRACE(label + (backup ? ", good backup" : ", no backup"));
            FakeFileSystem fs = withBackup;
            if (!backup) {
                ASSERT_TRUE(fs.remove("saves/HLV_1.bak").ok());
            }
            fs.putFile("saves/HLV_1.save", bytes);
            log.clear();
            SaveFile store = open(fs);
            std::optional<Record> keys = store.load();
            if (backup) {
                ASSERT_EQ(keys, small);
                ASSERT_EQ(recoveryName(store.recovery()), "backup");
            } else {
                ASSERT_FALSE(keys);
                ASSERT_EQ(recoveryName(store.recovery()), "defaults");
                ASSERT_TRUE(log.contains("starts from the defaults"));
            }
            ASSERT_FALSE(fs.contents("saves/HLV_1.save"));
            ASSERT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-1"), bytes);
            ASSERT_TRUE(log.contains("HLV_1.save is bad ("));
        }
    }
}

TEST_F(SaveFileTest, TwoBadFilesGiveTheDefaultsAndNeitherIsEverOverwritten) {
    FakeFileSystem fs = savedGames({1, 2});
    for (int round = 0; round < 2; ++round) {
        fs.putFile("saves/HLV_1.save", "junk " + std::to_string(round));
        fs.putFile("saves/HLV_1.bak", saveHeader(2, 7, "{}") + "{}");
        SaveFile store = open(fs);
        EXPECT_FALSE(store.load());
        EXPECT_EQ(recoveryName(store.recovery()), "defaults");
    }
    // Same second, four files: each got a name of its own.
    SaveFile store = open(fs);
    EXPECT_EQ(store.setAsideFiles(), (std::vector<std::string>{"HLV_1.corrupt-1700000000-1", "HLV_1.corrupt-1700000000-2",
                                                                "HLV_1.corrupt-1700000000-3", "HLV_1.corrupt-1700000000-4"}));
    EXPECT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-1"), "junk 0");
    EXPECT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-3"), "junk 1");
    EXPECT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-4"), saveHeader(2, 7, "{}") + "{}");
    EXPECT_TRUE(log.contains("HLV_1.bak is bad (format version 2 is newer"));
}

TEST_F(SaveFileTest, ABadFileThatCouldNotBeMovedIsMovedBeforeTheNextSave) {
    FakeFileSystem fs = savedGames({1, 2});
    fs.putFile("saves/HLV_1.save", "junk");
    SaveFile store = open(fs);
    fs.failKind(FsOpKind::Rename);
    EXPECT_EQ(store.load(), gameKeys(1));
    EXPECT_TRUE(log.contains("HLV_1.save is bad (") && log.contains("and stays"));
    ASSERT_TRUE(store.save(gameKeys(3)));
    EXPECT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-1"), "junk");
    EXPECT_EQ(decodeSave("HLV_1", fs.contents("saves/HLV_1.bak").value_or("")).keys, gameKeys(1));
    EXPECT_EQ(open(fs).load(), gameKeys(3));
}

// Game 2 over game 1, and read errors (EIO) at a launch: once or lasting, on the save file or on
// the backup, at each read the load makes. The launch plays the newest file that reads; nothing is
// moved aside as corrupt, nothing unread is touched by the load; the next launch, with the fault
// gone, plays game 2.
TEST_F(SaveFileTest, AReadErrorNeverCostsTheNewerGame) {
    const FakeFileSystem disk = savedGames({1, 2});
    FakeFileSystem probe = disk;
    open(probe).load();
    std::vector<std::size_t> reads;
    for (std::size_t i = 0; i < probe.operations().size(); ++i)
        if (probe.operations()[i].kind == FsOpKind::ReadFile) reads.push_back(i);
    ASSERT_EQ(reads.size(), 2u);  // the save file and the backup

    struct Case {
        std::string name;
        std::function<void(FakeFileSystem&)> fault;
        Record loaded;
        const char* recovery;
    };
    std::vector<Case> cases = {
        {"the save file fails for the whole launch",
         [](FakeFileSystem& fs) { fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.save", EIO, true); }, gameKeys(1), "backup"},
        {"the backup fails for the whole launch",
         [](FakeFileSystem& fs) { fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.bak", EIO, true); }, gameKeys(2), "main"},
        {"the save file fails twice, then reads",
         [](FakeFileSystem& fs) {
             fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.save", EIO);
             fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.save", EIO);
         },
         gameKeys(2), "main"},
    };
    for (std::size_t read : reads)
        cases.push_back({"read " + std::to_string(read) + " fails once",
                         [read](FakeFileSystem& fs) { fs.failAt(read, EIO); }, gameKeys(2), "main"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem fs = disk;
        c.fault(fs);
        SaveFile store = open(fs);
        EXPECT_EQ(store.load(), c.loaded);
        EXPECT_EQ(recoveryName(store.recovery()), c.recovery);
        EXPECT_TRUE(store.setAsideFiles().empty());
        EXPECT_EQ(fs.paths(), disk.paths());
        EXPECT_EQ(fs.contents("saves/HLV_1.save"), disk.contents("saves/HLV_1.save"));

        fs.restart();
        SaveFile next = open(fs);
        EXPECT_EQ(next.load(), gameKeys(2));
        EXPECT_EQ(recoveryName(next.recovery()), "main");
    }
}

// A file that stays unreadable is renamed aside as unread before the next save (never written
// over); every later load tries it again and loads it when it reads, checks out and is newer.
TEST_F(SaveFileTest, AnUnreadableFileIsRenamedAsideBeforeTheNextSaveAndTriedAtEveryLoad) {
    const std::string unread = "saves/HLV_1.unread-1700000000-1";
    {
        SCOPED_TRACE("the save file unreadable, the game goes on from the backup");
        FakeFileSystem fs = savedGames({1, 2});
        const std::string game2 = *fs.contents("saves/HLV_1.save");
        fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.save", EIO, true);
        SaveFile store = open(fs);
        EXPECT_EQ(store.load(), gameKeys(1));
        EXPECT_TRUE(log.contains("HLV_1.save cannot be read (read saves/HLV_1.save"));
        ASSERT_TRUE(store.save(gameKeys(3)));
        EXPECT_EQ(fs.contents(unread), game2);
        EXPECT_TRUE(log.contains("HLV_1.save cannot be read (read saves/HLV_1.save: error 5), moved aside as "
                                 "HLV_1.unread-1700000000-1"));
        EXPECT_EQ(decodeSave("HLV_1", fs.contents("saves/HLV_1.bak").value_or("")).keys, gameKeys(1));

        // Game 3 went on from game 1 as generation 2, the generation of the file set aside: the
        // game played since wins, and the other stays where it is.
        fs.restart();
        log.clear();
        SaveFile next = open(fs);
        EXPECT_EQ(next.load(), gameKeys(3));
        EXPECT_TRUE(log.contains("HLV_1.unread-1700000000-1 reads now (generation 2) but is not newer"));
        EXPECT_EQ(fs.contents(unread), game2);
    }
    {
        SCOPED_TRACE("both files unreadable, a new game saved over the defaults");
        FakeFileSystem fs = savedGames({1, 2});
        const std::string game1 = *fs.contents("saves/HLV_1.bak");
        fs.failKind(FsOpKind::ReadFile, EIO, true);
        SaveFile store = open(fs);
        EXPECT_FALSE(store.load());
        EXPECT_EQ(recoveryName(store.recovery()), "defaults");
        ASSERT_TRUE(store.save(gameKeys(7)));
        EXPECT_EQ(store.setAsideFiles(),
                  (std::vector<std::string>{"HLV_1.unread-1700000000-1", "HLV_1.unread-1700000000-2"}));
        EXPECT_EQ(fs.contents("saves/HLV_1.unread-1700000000-2"), game1);

        fs.restart();
        SaveFile next = open(fs);
        EXPECT_EQ(next.load(), gameKeys(2));
        EXPECT_EQ(recoveryName(next.recovery()), "unread");
        EXPECT_EQ(next.generation(), 2u);
        // The next save outnumbers every file it read.
        ASSERT_TRUE(next.save(gameKeys(8)));
        EXPECT_EQ(next.generation(), 3u);
        fs.restart();
        EXPECT_EQ(open(fs).load(), gameKeys(8));
    }
    {
        SCOPED_TRACE("an unread file that now reads but is damaged is moved aside as corrupt");
        FakeFileSystem fs = savedGames({1});
        fs.putFile(unread, "junk");
        SaveFile store = open(fs);
        EXPECT_EQ(store.load(), gameKeys(1));
        EXPECT_EQ(fs.contents("saves/HLV_1.corrupt-1700000000-1"), "junk");
        EXPECT_FALSE(fs.contents(unread));
    }
    {
        SCOPED_TRACE("a save that cannot move the unreadable file aside writes nothing");
        FakeFileSystem fs = savedGames({1, 2});
        fs.failPath(FsOpKind::ReadFile, "saves/HLV_1.save", EIO, true);
        fs.failKind(FsOpKind::Rename, EIO);
        SaveFile store = open(fs);
        store.load();
        EXPECT_FALSE(store.save(gameKeys(3)));
        EXPECT_EQ(store.lastError(), "cannot move the unreadable HLV_1.save aside");
        EXPECT_FALSE(fs.contents("saves/HLV_1.tmp"));
        ASSERT_TRUE(store.save(gameKeys(3)));  // the next save moves it first
        EXPECT_EQ(decodeSave("HLV_1", fs.contents(unread).value_or("")).keys, gameKeys(2));
    }
}

TEST_F(SaveFileTest, KeysTheFormatCannotHoldFailTheSaveAndLeaveTheOldGame) {
    FakeFileSystem fs = savedGames({1});
    SaveFile store = open(fs);
    store.load();
    Value deep = 1;
    for (int i = 0; i < 40; ++i) deep = Value(List{deep});
    EXPECT_FALSE(store.save(Record{{"missionData", deep}}));
    EXPECT_NE(store.lastError().find("nested deeper"), std::string::npos);
    EXPECT_TRUE(log.contains("save failed, the previous save stands"));
    EXPECT_EQ(open(fs).load(), gameKeys(1));
}

// The ways a power cut can treat what a save had not yet made durable.
std::vector<PowerCut> powerCuts(std::size_t pendingFolderOps) {
    std::vector<PowerCut> data = {{Data::Lost}, {Data::Kept}, {Data::Zeroed}};
    // Torn: nothing, half a header, a header alone, half a payload.
    for (std::size_t prefix : {0, 12, 24, 1500}) data.push_back({Data::Prefix, prefix});
    std::vector<PowerCut> cuts;
    for (PowerCut cut : data) {
        for (std::uint64_t mask = 0; mask < (std::uint64_t{1} << pendingFolderOps); ++mask) {
            cut.keptFolderOps = mask;
            cuts.push_back(cut);
        }
    }
    return cuts;
}

std::string describe(const PowerCut& cut) {
    const char* names[] = {"lost", "kept", "prefix", "zeroed"};
    return std::string(names[static_cast<int>(cut.data)]) + " " + std::to_string(cut.prefixBytes) + ", names kept " +
           std::to_string(cut.keptFolderOps);
}

// Game A is on the disk (alone, or over an older A0 as its backup); game B is saved and the save
// is cut short at every call it makes, once by the program dying there and once by the call
// failing. Whatever the power cut then drops, the next run loads exactly A or B.
TEST_F(SaveFileTest, ASaveCutShortAnywhereLeavesTheOldGameOrTheNew) {
    const Record a = gameKeys(10), b = gameKeys(11), c = gameKeys(12);
    struct Scene {
        std::string name;
        FakeFileSystem disk;
    } scenes[] = {{"A alone", savedGames({10})}, {"A over A0", savedGames({9, 10})}};

    for (Scene& scene : scenes) {
        FakeFileSystem probe = scene.disk;
        SaveFile probeStore = open(probe);
        probeStore.load();
        std::size_t loadOps = probe.operations().size();
        ASSERT_TRUE(probeStore.save(b));
        std::size_t saveOps = probe.operations().size() - loadOps;
        ASSERT_GE(saveOps, 7u);

        for (std::size_t step = 0; step < saveOps; ++step) {
            for (bool dies : {true, false}) {
                SCOPED_TRACE(scene.name + ", " + (dies ? "dies after " : "fails at ") + "call " + std::to_string(step) +
                             " (" + std::string(fsOpKindName(probe.operations()[loadOps + step].kind)) + ")");
                FakeFileSystem fs = scene.disk;
                SaveFile store = open(fs);
                store.load();
                if (dies) {
                    fs.crashAfter(loadOps + step);
                } else {
                    bool write = probe.operations()[loadOps + step].kind == FsOpKind::Write;
                    fs.failAt(loadOps + step, write ? ENOSPC : EIO);
                }
                bool saved = store.save(b);
                if (!dies) {
                    EXPECT_FALSE(saved);
                    EXPECT_FALSE(store.lastError().empty());
                }

                for (const PowerCut& cut : powerCuts(fs.pendingFolderOps())) {
                    SCOPED_TRACE(describe(cut));
                    FakeFileSystem after = fs;
                    after.powerCut(cut);
                    SaveFile next = open(after);
                    std::optional<Record> keys = next.load();
                    ASSERT_TRUE(keys);
                    EXPECT_TRUE(*keys == a || *keys == b);
                }

                if (!dies) {
                    // The same program saves again, and that save sticks through any power cut.
                    ASSERT_TRUE(store.save(c)) << store.lastError();
                    for (const PowerCut& cut : powerCuts(fs.pendingFolderOps())) {
                        FakeFileSystem after = fs;
                        after.powerCut(cut);
                        ASSERT_EQ(open(after).load(), c) << describe(cut);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rt
