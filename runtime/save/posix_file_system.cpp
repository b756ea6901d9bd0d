// POSIX file calls with their results checked. EINTR is retried everywhere but close, which must
// not be repeated (the descriptor is already gone, and may belong to someone else by then).
#include "runtime/save/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace rt {

namespace {

// Copies errno before any string work, which may overwrite it. For the same reason callers build
// the error before they close a descriptor.
FsError lastError(std::string_view call, std::string_view path) {
    int code = errno;
    std::string message(call);
    message += ' ';
    message += path;
    message += ": ";
    message += std::system_category().message(code);
    return FsError{code, std::move(message)};
}

FsStatus failed(std::string_view call, std::string_view path) { return {lastError(call, path)}; }

// The call must follow the POSIX habit of returning -1 and setting errno. errno is looked at only
// after -1, because a successful call may leave an old EINTR in it.
template <class F>
auto retryInterrupted(F&& call) {
    for (;;) {
        auto r = call();
        if (r != -1 || errno != EINTR) return r;
    }
}

// Serves files and folders alike and returns 0, or -1 with errno set. Where the full flush is
// refused, the plain fsync below still runs and its result decides.
int syncDescriptor(int fd) {
#ifdef __APPLE__
    // A plain fsync there leaves the data in the drive's cache; the full one reaches the medium.
    if (retryInterrupted([&] { return ::fcntl(fd, F_FULLFSYNC); }) == 0) return 0;
#endif
    return retryInterrupted([&] { return ::fsync(fd); });
}

// folderOf gives "" for a bare file name, and opening "" fails, so the empty folder is turned into
// the current one.
std::string folderName(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

}  // namespace

FsResult<FileHandle> PosixFileSystem::create(const std::string& path) {
    // O_TRUNC empties an existing file at once, before the first write, so a file whose old
    // contents matter must not be opened here. O_CLOEXEC keeps the descriptor out of programs
    // started by exec.
    int fd = retryInterrupted([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
    if (fd < 0) return FsResult<FileHandle>::failure(lastError("open", path));
    return FsResult<FileHandle>::success(fd);
}

// Continues after short writes: of 10 bytes, if the first call takes 6, the second offers the 4
// from offset 6. An error after some progress returns no count, so the caller must treat the file
// as incomplete.
FsResult<std::size_t> PosixFileSystem::write(FileHandle file, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = retryInterrupted([&] { return ::write(file, bytes.data() + done, bytes.size() - done); });
        if (n < 0) return FsResult<std::size_t>::failure(lastError("write", "fd " + std::to_string(file)));
        if (n == 0) break;  // the caller's loop reports the lack of progress
        done += static_cast<std::size_t>(n);
    }
    return FsResult<std::size_t>::success(done);
}

FsStatus PosixFileSystem::fsync(FileHandle file) {
    if (syncDescriptor(file) != 0) return failed("fsync", "fd " + std::to_string(file));
    return FsStatus::success();
}

FsStatus PosixFileSystem::close(FileHandle file) {
    // An interrupted close counts as done. Data that must be on the disk needs an fsync before
    // this call.
    if (::close(file) != 0 && errno != EINTR) return failed("close", "fd " + std::to_string(file));
    return FsStatus::success();
}

FsStatus PosixFileSystem::rename(const std::string& from, const std::string& to) {
    if (retryInterrupted([&] { return ::rename(from.c_str(), to.c_str()); }) != 0)
        return failed("rename", from + " to " + to);
    return FsStatus::success();
}

FsStatus PosixFileSystem::fsyncFolder(const std::string& folder) {
    std::string name = folderName(folder);
    // O_DIRECTORY makes a plain file of that name fail here instead of being synced in the
    // folder's place.
    int fd = retryInterrupted([&] { return ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return failed("open folder", name);
    // The status is built before the descriptor is closed, since close may change the errno that
    // both the EINVAL test and the message read.
    int r = syncDescriptor(fd);
    // Some file systems cannot sync a folder and say so with EINVAL: their renames are as durable
    // as they will ever be.
    FsStatus status = (r != 0 && errno != EINVAL) ? failed("fsync folder", name) : FsStatus::success();
    ::close(fd);
    return status;
}

FsStatus PosixFileSystem::remove(const std::string& path) {
    if (retryInterrupted([&] { return ::unlink(path.c_str()); }) != 0) return failed("unlink", path);
    return FsStatus::success();
}

FsResult<std::string> PosixFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
    using Result = FsResult<std::string>;
    int fd = retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd < 0) return Result::failure(lastError("open", path));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        Result r = Result::failure(lastError("stat", path));
        ::close(fd);
        return r;
    }
    // A folder can be opened for reading, so the type is tested too. It shares EFBIG with
    // oversized files, which SaveFile::check takes as a bad file rather than an unreadable one.
    if (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return Result::failure(EFBIG, "read " + path + ": not a file of at most " + std::to_string(maxBytes) + " bytes");
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // Read to the end even if the file grew since fstat, but never past the cap.
    for (;;) {
        // A full buffer grows, at most to one byte past the cap, so read is never asked for zero
        // bytes and a result of 0 means the end. That extra byte tells a full file from a longer
        // one: with a cap of 100, a 100-byte file ends at done = 100, a longer one reaches 101 and
        // is refused.
        if (done == bytes.size()) {
            if (bytes.size() > maxBytes) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        ssize_t n = retryInterrupted([&] { return ::read(fd, bytes.data() + done, bytes.size() - done); });
        if (n < 0) {
            Result r = Result::failure(lastError("read", path));
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > maxBytes)
        return Result::failure(EFBIG, "read " + path + ": longer than " + std::to_string(maxBytes) + " bytes");
    // Drops the room that was never filled, either from the last growth or because the file shrank
    // after fstat.
    bytes.resize(done);
    return Result::success(std::move(bytes));
}

FsResult<std::vector<std::string>> PosixFileSystem::listFolder(const std::string& folder) {
    using Result = FsResult<std::vector<std::string>>;
    std::string name = folderName(folder);
    DIR* dir = ::opendir(name.c_str());
    if (!dir) return Result::failure(lastError("opendir", name));
    std::vector<std::string> names;
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is cleared before each call.
        errno = 0;
        dirent* entry = ::readdir(dir);
        if (!entry) break;
        std::string_view n = entry->d_name;
        if (n != "." && n != "..") names.emplace_back(n);
    }
    if (errno != 0) {
        Result r = Result::failure(lastError("readdir", name));
        ::closedir(dir);
        return r;
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return Result::success(std::move(names));
}

FsResult<bool> PosixFileSystem::exists(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return FsResult<bool>::success(true);
    // ENOTDIR means a part of the path is a file, so nothing can lie below it. Other errors must
    // not pass for "absent": setAside would take the name as free and rename over what is there.
    if (errno == ENOENT || errno == ENOTDIR) return FsResult<bool>::success(false);
    return FsResult<bool>::failure(lastError("stat", path));
}

}  // namespace rt
