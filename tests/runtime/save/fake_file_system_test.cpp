// The in-memory disk is only worth its crash tests if it is as unforgiving as a real one: what was
// not fsynced may be gone, torn or zeroed, and names not fsynced in their folder may come back in
// any mix.
#include "runtime/save/fake_file_system.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using Data = PowerCut::Data;

void writeFile(FakeFileSystem& fs, const std::string& path, std::string_view bytes, bool sync) {
    FsResult<FileHandle> h = fs.create(path);
    ASSERT_TRUE(h.ok());
    ASSERT_TRUE(writeAll(fs, h.value, bytes).ok());
    if (sync) {
        ASSERT_TRUE(fs.fsync(h.value).ok());
    }
    ASSERT_TRUE(fs.close(h.value).ok());
}

TEST(FakeFileSystem, UnsyncedDataMeetsThePowerCutAsToldSyncedDataSurvives) {
    struct Case {
        Data data;
        std::size_t prefix;
        std::string unsynced;
    } cases[] = {
        {Data::Lost, 0, "old"},
        {Data::Kept, 0, "new data"},
        {Data::Prefix, 2, "ne"},
        {Data::Prefix, 99, "new data"},
        {Data::Zeroed, 0, std::string(8, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unsynced);
        FakeFileSystem fs;
        fs.putFile("d/a", "old");
        writeFile(fs, "d/a", "new data", false);
        writeFile(fs, "d/b", "synced", true);
        ASSERT_TRUE(fs.fsyncFolder("d").ok());
        EXPECT_EQ(fs.contents("d/a"), "new data");
        fs.powerCut({c.data, c.prefix, 0});
        EXPECT_EQ(fs.contents("d/a"), c.unsynced);
        EXPECT_EQ(fs.contents("d/b"), "synced");
    }
}

TEST(FakeFileSystem, NameChangesNeedAFolderSyncAndComeBackInAnyMix) {
    FakeFileSystem base;
    base.putFile("d/save", "A");
    base.putFile("d/tmp", "B");
    ASSERT_TRUE(base.rename("d/save", "d/bak").ok());
    ASSERT_TRUE(base.rename("d/tmp", "d/save").ok());
    ASSERT_EQ(base.pendingFolderOps(), 2u);
    struct Case {
        std::uint64_t kept;
        std::vector<std::string> paths;
        std::string save;
    } cases[] = {
        {0b00, {"d/save", "d/tmp"}, "A"},
        {0b01, {"d/bak", "d/tmp"}, ""},
        {0b10, {"d/save"}, "B"},  // the later rename without the earlier one: the old file is gone
        {0b11, {"d/bak", "d/save"}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        FakeFileSystem fs = base;
        fs.powerCut({Data::Kept, 0, c.kept});
        EXPECT_EQ(fs.paths(), c.paths);
        EXPECT_EQ(fs.contents("d/save").value_or(""), c.save);
    }
    FakeFileSystem synced = base;
    ASSERT_TRUE(synced.fsyncFolder("d/").ok());
    synced.powerCut({});
    EXPECT_EQ(synced.paths(), (std::vector<std::string>{"d/bak", "d/save"}));
    // Killing the program loses nothing, but makes nothing durable either.
    FakeFileSystem killed = base;
    killed.restart();
    EXPECT_EQ(killed.paths(), (std::vector<std::string>{"d/bak", "d/save"}));
    killed.powerCut({});
    EXPECT_EQ(killed.paths(), (std::vector<std::string>{"d/save", "d/tmp"}));
}

TEST(FakeFileSystem, FailsAndCrashesWhereToldAndRecordsEveryCall) {
    FakeFileSystem fs;
    fs.putFile("d/x", "1");
    fs.failAt(1, ENOSPC);
    fs.failKind(FsOpKind::Exists);
    EXPECT_TRUE(fs.rename("d/x", "d/y").ok());          // 0
    EXPECT_EQ(fs.rename("d/y", "d/z").error->code, ENOSPC);  // 1: no effect
    EXPECT_EQ(fs.exists("d/y").error->code, EIO);       // 2: the next of its kind
    EXPECT_TRUE(fs.exists("d/y").value);                // 3: only the next
    fs.crashAfter(4);
    EXPECT_TRUE(fs.rename("d/y", "d/w").ok());          // 4: the last call of the run
    EXPECT_EQ(fs.rename("d/w", "d/v").error->code, ECANCELED);
    EXPECT_EQ(fs.readFile("d/w", 10).error->code, ECANCELED);
    ASSERT_EQ(fs.operations().size(), 7u);
    EXPECT_EQ(fs.operations()[1].kind, FsOpKind::Rename);
    EXPECT_EQ(fs.operations()[1].error, ENOSPC);
    EXPECT_EQ(fs.operations()[4].target, "d/w");
    fs.restart();
    EXPECT_TRUE(fs.operations().empty());
    EXPECT_EQ(fs.readFile("d/w", 10).value, "1");
    EXPECT_EQ(fs.readFile("d/w", 0).error->code, EFBIG);
    EXPECT_EQ(fs.readFile("d/none", 10).error->code, ENOENT);

    fs.limitWrites(3);
    FsResult<FileHandle> h = fs.create("d/short");
    EXPECT_EQ(fs.write(h.value, "abcdefgh").value, 3u);
    EXPECT_TRUE(writeAll(fs, h.value, "defgh").ok());
    EXPECT_EQ(fs.contents("d/short"), "abcdefgh");
}

}  // namespace
}  // namespace rt
