// The device's own files through the POSIX calls (desktop, phones and the tests' temporary
// folders). Interrupted calls are retried; every other failure comes back as an FsError.
#pragma once

#include "runtime/save/file_system.h"

namespace rt {

class PosixFileSystem : public FileSystem {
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
};

}  // namespace rt
