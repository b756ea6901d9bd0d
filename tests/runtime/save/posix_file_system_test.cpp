// The real file calls in a temporary folder: they do what the interface says, report failures as
// values naming the path, and carry the store's protocol on a real disk.
#include "runtime/save/posix_file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "runtime/save/save_file.h"
#include "store_test_support.h"

namespace rt {
namespace {

// Runs PosixFileSystem in a temporary folder made for each test: first call by call, then through
// its error values, and last beneath SaveFile, where two saves and a truncated file exercise the
// whole path. A create hands back the handle that write, fsync and close take, so a failed create
// ends this helper before the handle is used. That ASSERT leaves only the helper; the calling test
// goes on.
void put(PosixFileSystem& fs, const std::string& path, std::string_view bytes) {
    FsResult<FileHandle> h = fs.create(path);
    ASSERT_TRUE(h.ok());
    EXPECT_TRUE(writeAll(fs, h.value, bytes).ok());
    EXPECT_TRUE(fs.close(h.value).ok());
}

TEST(PosixFileSystem, TheCallsDoWhatTheySay) {
    store_test::TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    PosixFileSystem fs;
    FsResult<FileHandle> h = fs.create(dir / "a.tmp");
    ASSERT_TRUE(h.ok());
    ASSERT_TRUE(writeAll(fs, h.value, "first").ok());
    EXPECT_TRUE(fs.fsync(h.value).ok());
    EXPECT_TRUE(fs.close(h.value).ok());
    h = fs.create(dir / "a.tmp");  // made empty again
    ASSERT_TRUE(writeAll(fs, h.value, "second").ok());
    ASSERT_TRUE(fs.close(h.value).ok());
    put(fs, dir / "b", "");

    EXPECT_TRUE(fs.rename(dir / "a.tmp", dir / "b").ok());  // replaces b
    EXPECT_TRUE(fs.fsyncFolder(dir.path()).ok());
    // The cap of 6 is exactly the length of "second": a file as long as its cap still reads, while
    // 10 bytes against a cap of 9 give EFBIG in the next test.
    EXPECT_EQ(fs.readFile(dir / "b", 6).value, "second");
    EXPECT_EQ(fs.listFolder(dir.path()).value, std::vector<std::string>{"b"});
    EXPECT_TRUE(fs.exists(dir / "b").value);
    EXPECT_FALSE(fs.exists(dir / "a.tmp").value);
    EXPECT_TRUE(fs.remove(dir / "b").ok());
    EXPECT_TRUE(fs.listFolder(dir.path()).value.empty());
}

TEST(PosixFileSystem, FailuresComeBackAsValuesNamingThePath) {
    store_test::TempFolder dir;
    PosixFileSystem fs;
    put(fs, dir / "big", "0123456789");
    // The calls run while this array is built, in the order written, so the loop only looks at
    // errors already collected. No open file ever has the descriptor -1, so the last two cases get
    // EBADF without touching a real one.
    struct Case {
        std::string what;
        std::optional<FsError> error;
        int code;
    } cases[] = {
        {"create in a missing folder", fs.create(dir / "none/x").error, ENOENT},
        {"read a missing file", fs.readFile(dir / "none", 10).error, ENOENT},
        {"read past the cap", fs.readFile(dir / "big", 9).error, EFBIG},
        {"read a folder", fs.readFile(dir.path(), 10).error, EFBIG},
        {"rename a missing file", fs.rename(dir / "none", dir / "y").error, ENOENT},
        {"remove a missing file", fs.remove(dir / "none").error, ENOENT},
        {"list a missing folder", fs.listFolder(dir / "none").error, ENOENT},
        {"sync a missing folder", fs.fsyncFolder(dir / "none").error, ENOENT},
        {"write to a closed file", fs.write(-1, "x").error, EBADF},
        {"sync a closed file", fs.fsync(-1).error, EBADF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.error);
        EXPECT_EQ(c.error->code, c.code);
        EXPECT_FALSE(c.error->message.empty());
    }
    EXPECT_NE(fs.readFile(dir / "none", 10).error->message.find(dir / "none"), std::string::npos);
    EXPECT_EQ(fs.readFile(dir / "big", 10).value, "0123456789");
}

TEST(PosixFileSystem, CarriesTheStoreOnARealDisk) {
    store_test::TempFolder dir;
    PosixFileSystem fs;
    store_test::LogCapture log;
    // Each call builds a separate store, as a new run would. The clock is fixed at 42 so that the
    // name of the file set aside, corrupt-42-1, is known in advance.
    auto open = [&] { return SaveFile(fs, dir.path() + "/", "HLV_1", [] { return std::int64_t{42}; }); };
    SaveFile store = open();
    EXPECT_FALSE(store.load());
    ASSERT_TRUE(store.save(store_test::gameKeys(1))) << store.lastError();
    ASSERT_TRUE(store.save(store_test::gameKeys(2))) << store.lastError();
    EXPECT_EQ(fs.listFolder(dir.path()).value, (std::vector<std::string>{"HLV_1.bak", "HLV_1.save"}));
    EXPECT_EQ(open().load(), store_test::gameKeys(2));

    // Cut to 100 bytes, game 2 is no longer whole, so the load must fall back to game 1 in the
    // .bak file. The final size check shows that the damaged bytes were kept under the new name.
    std::filesystem::resize_file(dir / "HLV_1.save", 100);
    SaveFile damaged = open();
    EXPECT_EQ(damaged.load(), store_test::gameKeys(1));
    EXPECT_EQ(recoveryName(damaged.recovery()), "backup");
    EXPECT_EQ(damaged.setAsideFiles(), std::vector<std::string>{"HLV_1.corrupt-42-1"});
    EXPECT_EQ(fs.readFile(dir / "HLV_1.corrupt-42-1", 1000).value.size(), 100u);
}

}  // namespace
}  // namespace rt
