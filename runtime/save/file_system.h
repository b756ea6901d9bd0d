// The file calls the save store makes, behind one interface: the device's real files, or the
// in-memory stand-in that tests crash at will. Every call reports its outcome as a value; nothing
// throws across it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What went wrong: an errno code (ENOENT, EIO, ENOSPC...) and a line for the log naming the call
// and the path.
struct FsError {
    int code = 0;
    std::string message;
};

// Outcome of a call without a result.
struct FsStatus {
    std::optional<FsError> error;

    bool ok() const { return !error; }
    static FsStatus success() { return {}; }
    static FsStatus failure(int code, std::string message) { return {FsError{code, std::move(message)}}; }
};

// Outcome of a call with a result; value is meaningful only when ok().
template <class T>
struct FsResult {
    T value{};
    std::optional<FsError> error;

    bool ok() const { return !error; }
    static FsResult success(T v) { return {std::move(v), std::nullopt}; }
    static FsResult failure(int code, std::string message) { return {T{}, FsError{code, std::move(message)}}; }
    static FsResult failure(FsError e) { return {T{}, std::move(e)}; }
};

using FileHandle = int;

// Paths are plain texts with '/' between folder and name. Nothing reaches the disk for certain
// until fsync (a file's data) and fsyncFolder (the names in a folder: creations, renames, removals).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens a file for writing, made empty; made when missing.
    virtual FsResult<FileHandle> create(const std::string& path) = 0;
    // May write fewer bytes than given, as the system call does; writeAll loops.
    virtual FsResult<std::size_t> write(FileHandle file, std::string_view bytes) = 0;
    virtual FsStatus fsync(FileHandle file) = 0;
    // The handle is gone whatever the outcome; a failure may be a late write error.
    virtual FsStatus close(FileHandle file) = 0;
    // Replaces `to` when it exists, in one step.
    virtual FsStatus rename(const std::string& from, const std::string& to) = 0;
    virtual FsStatus fsyncFolder(const std::string& folder) = 0;
    virtual FsStatus remove(const std::string& path) = 0;
    // The whole file; a file longer than maxBytes is refused with EFBIG rather than read.
    virtual FsResult<std::string> readFile(const std::string& path, std::size_t maxBytes) = 0;
    // Names (not paths) of the folder's entries, sorted.
    virtual FsResult<std::vector<std::string>> listFolder(const std::string& folder) = 0;
    virtual FsResult<bool> exists(const std::string& path) = 0;
};

// Writes every byte, looping over short writes; a write that makes no progress is an error.
FsStatus writeAll(FileSystem& fs, FileHandle file, std::string_view bytes);

// The folder part of a path ("" for a bare name) and a folder joined with a name.
std::string folderOf(std::string_view path);
std::string joinPath(std::string_view folder, std::string_view name);

}  // namespace rt
