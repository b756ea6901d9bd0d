// Files in memory, for the headless game and the tests: it records every call, fails the calls it
// is told to, and loses on a power cut what a real disk may lose. The object outlives a game run,
// so the headless store carries a save over to the next run.
#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/save/file_system.h"

namespace rt {

enum class FsOpKind { Create, Write, Fsync, Close, Rename, FsyncFolder, Remove, ReadFile, ListFolder, Exists };
std::string_view fsOpKindName(FsOpKind k);

// One call as made, with its outcome (error 0 when it succeeded).
struct FsOp {
    FsOpKind kind;
    std::string path;    // the handle's file for Write, Fsync and Close
    std::string target;  // Rename's new name
    std::size_t bytes = 0;
    int error = 0;
};

// What a power cut does to what was not yet made durable.
struct PowerCut {
    enum class Data {
        Lost,    // unsynced data vanishes: a file holds what it held at its last fsync
        Kept,    // the system had written it all out anyway
        Prefix,  // the file holds the first prefixBytes bytes of what was written
        Zeroed,  // the file has its new length, but the bytes past the last synced ones are zeros
    };
    Data data = Data::Lost;
    std::size_t prefixBytes = 0;
    // Bit i keeps the i-th name change (creation, rename, removal) not yet made durable by a folder
    // fsync, in the order they were made; the others are lost. Any mix may come back, not just
    // those in order.
    std::uint64_t keptFolderOps = 0;
};

// Only data that was fsynced and only names whose folder was fsynced are certain; the rest may be
// lost, torn or kept.
class FakeFileSystem : public FileSystem {
public:
    FsResult<FileHandle> create(const std::string& path) override;
    FsResult<std::size_t> write(FileHandle file, std::string_view bytes) override;
    FsStatus fsync(FileHandle file) override;
    FsStatus close(FileHandle file) override;
    FsStatus rename(const std::string& from, const std::string& to) override;
    FsStatus fsyncFolder(const std::string& folder) override;
    FsStatus remove(const std::string& path) override;
    FsResult<std::string> readFile(const std::string& path, std::size_t maxBytes) override;
    FsResult<std::vector<std::string>> listFolder(const std::string& folder) override;
    FsResult<bool> exists(const std::string& path) override;

    // Every call of this run, in order; an index into it is what failAt and crashAfter take.
    const std::vector<FsOp>& operations() const { return ops_; }

    // The call with this index fails with the code (and has no effect).
    void failAt(std::size_t index, int code = EIO);
    // The next call of this kind fails, or every one from now on.
    void failKind(FsOpKind kind, int code = EIO, bool always = false);
    // The same, for the calls of this kind on one path.
    void failPath(FsOpKind kind, const std::string& path, int code = EIO, bool always = false);
    // The program dies right after the call with this index: that call takes effect, every later
    // one fails (ECANCELED) and changes nothing. powerCut or restart begins the next run.
    void crashAfter(std::size_t index);
    // Each write takes at most this many bytes (0: no limit), to exercise the callers' loops. A
    // property of the disk: it stays over runs.
    void limitWrites(std::size_t maxBytes) { writeLimit_ = maxBytes; }

    // Name changes made since their folder's last fsync.
    std::size_t pendingFolderOps() const { return pending_.size(); }
    // The power goes: what was not durable is dropped as `cut` says. Then a new run begins with the
    // handles closed, the faults cleared and an empty record of calls.
    void powerCut(const PowerCut& cut);
    // The program ends (or is killed) but the system keeps running: nothing is lost.
    void restart();

    // For setting a scene: a file with these bytes, already durable, replacing any of that name.
    void putFile(const std::string& path, std::string bytes);
    // What a read would see now; none when there is no such file.
    std::optional<std::string> contents(const std::string& path) const;
    // Every file's path, sorted.
    std::vector<std::string> paths() const;

private:
    struct Inode {
        std::string durable;  // as of its last fsync
        std::string current;
    };
    struct FolderOp {
        FsOpKind kind;  // Create, Rename or Remove
        std::string folder, path, target;
        int inode;
    };
    struct OpenFile {
        int inode;
        std::string path;
    };
    struct Fault {
        std::optional<std::size_t> index;
        std::optional<FsOpKind> kind;
        std::optional<std::string> path;
        int code;
        bool always;
    };

    // Records the call and says whether it may go ahead (0) or fails with a code.
    int begin(FsOpKind kind, const std::string& path, const std::string& target = {}, std::size_t bytes = 0);
    // Marks the call just recorded as failed and gives the error to return.
    FsError refuse(int code, std::string_view call, const std::string& path);
    const OpenFile* openFile(FileHandle file) const;
    void newRun();
    // Drops the inodes no name, pending change or handle can reach any more.
    void collect();

    std::map<int, Inode> inodes_;
    std::map<std::string, int> names_;         // as the running program sees them
    std::map<std::string, int> durableNames_;  // as the disk holds them for certain
    std::vector<FolderOp> pending_;
    std::map<FileHandle, OpenFile> handles_;
    int nextInode_ = 1;
    FileHandle nextHandle_ = 3;

    std::vector<FsOp> ops_;
    std::vector<Fault> faults_;
    std::optional<std::size_t> crashAfter_;
    std::size_t writeLimit_ = 0;
};

}  // namespace rt
