// What every implementation of the file interface shares: the write loop and path helpers.
#include "runtime/save/file_system.h"

#include <cerrno>

namespace rt {

FsStatus writeAll(FileSystem& fs, FileHandle file, std::string_view bytes) {
    while (!bytes.empty()) {
        FsResult<std::size_t> written = fs.write(file, bytes);
        if (!written.ok()) return {written.error};
        // A zero-byte write would loop for ever; a count past the request means a broken writer.
        if (written.value == 0 || written.value > bytes.size())
            return FsStatus::failure(EIO, "write made no progress");
        bytes.remove_prefix(written.value);
    }
    return FsStatus::success();
}

std::string folderOf(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string joinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace rt
