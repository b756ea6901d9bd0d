// The in-memory disk. Each file is an inode with the bytes it held at its last fsync and the bytes
// the program sees; each folder change waits in a list until that folder is fsynced. A power cut
// rebuilds the names from the durable ones plus the chosen pending changes.
#include "runtime/save/fake_file_system.h"

#include <algorithm>
#include <set>

namespace rt {

namespace {

// Simulates a disk that separates what the program sees from what would survive a power cut.
// `names_` and each inode's `current` bytes are the visible side, `durableNames_` and `durable`
// the surviving one; `fsync` carries bytes across and `fsyncFolder` carries names, so a new file
// needs both to be certain of surviving. Each disk call passes through `begin`, which logs it and
// picks any planned fault, and failures leave through `refuse`. `putFile`, `contents` and `paths`
// bypass that log, so they never shift the operation indexes that faults refer to.
std::string normalFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // "." and the empty string both stand for the current folder, so they must compare equal. A
    // lone "/" is kept by the size test above.
    if (folder == ".") folder.clear();
    return folder;
}

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string_view fsOpKindName(FsOpKind k) {
    switch (k) {
        case FsOpKind::Create: return "create";
        case FsOpKind::Write: return "write";
        case FsOpKind::Fsync: return "fsync";
        case FsOpKind::Close: return "close";
        case FsOpKind::Rename: return "rename";
        case FsOpKind::FsyncFolder: return "fsyncFolder";
        case FsOpKind::Remove: return "remove";
        case FsOpKind::ReadFile: return "readFile";
        case FsOpKind::ListFolder: return "listFolder";
        case FsOpKind::Exists: return "exists";
    }
    return "?";
}

// Must be the first step of a disk call that can be refused: it adds the log entry that `refuse`
// and `readFile` later amend. Refused calls are logged too, so they also use up an index.
int FakeFileSystem::begin(FsOpKind kind, const std::string& path, const std::string& target, std::size_t bytes) {
    std::size_t index = ops_.size();
    ops_.push_back(FsOp{kind, path, target, bytes, 0});
    int code = 0;
    // The operation at `crashAfter_` itself still runs. With a value of 3, operations 0 to 3
    // proceed and 4 onwards get ECANCELED; planned faults are then neither consulted nor used up.
    if (crashAfter_ && index > *crashAfter_) {
        code = ECANCELED;
    } else {
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            // A fault matches either by index or by kind, the latter narrowed by a path if it has
            // one. The first match in the order they were added wins, and a one-shot fault is
            // spent by it.
            if ((it->index && *it->index == index) ||
                (it->kind && *it->kind == kind && (!it->path || *it->path == path))) {
                code = it->code;
                if (!it->always) faults_.erase(it);
                break;
            }
        }
    }
    ops_.back().error = code;
    return code;
}

// Writes the code into the latest log entry, so it also records errors found after `begin` had let
// the call through, such as ENOENT.
FsError FakeFileSystem::refuse(int code, std::string_view call, const std::string& path) {
    ops_.back().error = code;
    std::string message(call);
    message += ' ';
    message += path;
    message += code == ECANCELED ? ": the program has died" : ": error " + std::to_string(code);
    return FsError{code, std::move(message)};
}

const FakeFileSystem::OpenFile* FakeFileSystem::openFile(FileHandle file) const {
    auto it = handles_.find(file);
    return it == handles_.end() ? nullptr : &it->second;
}

FsResult<FileHandle> FakeFileSystem::create(const std::string& path) {
    if (int code = begin(FsOpKind::Create, path)) return FsResult<FileHandle>::failure(refuse(code, "open", path));
    int inode;
    if (auto it = names_.find(path); it != names_.end()) {
        inode = it->second;
        // Opening an existing file truncates only the visible bytes. The durable ones stay until
        // `fsync`, so a power cut can still bring the old content back. No name changes, hence no
        // pending folder change.
        inodes_[inode].current.clear();
    } else {
        inode = nextInode_++;
        inodes_[inode] = Inode{};
        names_[path] = inode;
        // The name is visible at once but becomes durable only through `fsyncFolder` or a power
        // cut that keeps this change.
        pending_.push_back(FolderOp{FsOpKind::Create, normalFolder(folderOf(path)), path, {}, inode});
    }
    FileHandle handle = nextHandle_++;
    handles_[handle] = OpenFile{inode, path};
    return FsResult<FileHandle>::success(handle);
}

FsResult<std::size_t> FakeFileSystem::write(FileHandle file, std::string_view bytes) {
    const OpenFile* open = openFile(file);
    std::string path = open ? open->path : "fd " + std::to_string(file);
    // A limit of 0 means none. Otherwise the write is short and still succeeds: with a limit of 4,
    // ten bytes append four and return 4, and the caller must loop for the rest.
    std::size_t n = writeLimit_ ? std::min(writeLimit_, bytes.size()) : bytes.size();
    if (int code = begin(FsOpKind::Write, path, {}, n)) return FsResult<std::size_t>::failure(refuse(code, "write", path));
    if (!open) return FsResult<std::size_t>::failure(refuse(EBADF, "write", path));
    inodes_[open->inode].current.append(bytes.substr(0, n));
    return FsResult<std::size_t>::success(n);
}

FsStatus FakeFileSystem::fsync(FileHandle file) {
    const OpenFile* open = openFile(file);
    std::string path = open ? open->path : "fd " + std::to_string(file);
    if (int code = begin(FsOpKind::Fsync, path)) return {refuse(code, "fsync", path)};
    if (!open) return {refuse(EBADF, "fsync", path)};
    Inode& inode = inodes_[open->inode];
    // Only the bytes become durable here; a new file's name still waits for its folder.
    inode.durable = inode.current;
    return FsStatus::success();
}

FsStatus FakeFileSystem::close(FileHandle file) {
    const OpenFile* open = openFile(file);
    std::string path = open ? open->path : "fd " + std::to_string(file);
    // The code is held back because a failing close still releases the handle, so a second close
    // of it gives EBADF. `path` is a copy, as erasing the handle ends the life of `open`.
    int code = begin(FsOpKind::Close, path);
    if (!open) return {refuse(EBADF, "close", path)};
    handles_.erase(file);
    if (code) return {refuse(code, "close", path)};
    return FsStatus::success();
}

FsStatus FakeFileSystem::rename(const std::string& from, const std::string& to) {
    if (int code = begin(FsOpKind::Rename, from, to)) return {refuse(code, "rename", from)};
    auto it = names_.find(from);
    if (it == names_.end()) return {refuse(ENOENT, "rename", from)};
    std::string folder = normalFolder(folderOf(from));
    // A pending change belongs to exactly one folder, so a rename across folders is refused.
    if (folder != normalFolder(folderOf(to))) return {refuse(EXDEV, "rename", from)};
    if (from == to) return FsStatus::success();
    int inode = it->second;
    names_.erase(it);
    // An existing target is replaced in the visible names only. Its old inode stays reachable
    // through `durableNames_` if it was durable there, which lets a power cut restore the old
    // file.
    names_[to] = inode;
    pending_.push_back(FolderOp{FsOpKind::Rename, folder, from, to, inode});
    return FsStatus::success();
}

FsStatus FakeFileSystem::fsyncFolder(const std::string& folderPath) {
    if (int code = begin(FsOpKind::FsyncFolder, folderPath)) return {refuse(code, "fsync folder", folderPath)};
    std::string folder = normalFolder(folderPath);
    std::vector<FolderOp> left;
    // Changes are applied in the order they were made, and those of other folders stay pending in
    // their own order.
    for (FolderOp& op : pending_) {
        if (op.folder != folder) {
            left.push_back(std::move(op));
            continue;
        }
        if (op.kind == FsOpKind::Create) durableNames_[op.path] = op.inode;
        if (op.kind == FsOpKind::Rename) {
            durableNames_.erase(op.path);
            durableNames_[op.target] = op.inode;
        }
        if (op.kind == FsOpKind::Remove) durableNames_.erase(op.path);
    }
    pending_ = std::move(left);
    collect();
    return FsStatus::success();
}

FsStatus FakeFileSystem::remove(const std::string& path) {
    if (int code = begin(FsOpKind::Remove, path)) return {refuse(code, "unlink", path)};
    auto it = names_.find(path);
    if (it == names_.end()) return {refuse(ENOENT, "unlink", path)};
    pending_.push_back(FolderOp{FsOpKind::Remove, normalFolder(folderOf(path)), path, {}, it->second});
    names_.erase(it);
    return FsStatus::success();
}

FsResult<std::string> FakeFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
    using Result = FsResult<std::string>;
    if (int code = begin(FsOpKind::ReadFile, path)) return Result::failure(refuse(code, "read", path));
    auto it = names_.find(path);
    if (it == names_.end()) return Result::failure(refuse(ENOENT, "read", path));
    const std::string& bytes = inodes_[it->second].current;
    // An oversized file is refused whole, never cut to `maxBytes`; a file of exactly that size is
    // accepted.
    if (bytes.size() > maxBytes) return Result::failure(refuse(EFBIG, "read", path));
    ops_.back().bytes = bytes.size();
    return Result::success(bytes);
}

// A folder with no files gives an empty list, not an error, since folders exist here only as parts
// of file paths.
FsResult<std::vector<std::string>> FakeFileSystem::listFolder(const std::string& folderPath) {
    using Result = FsResult<std::vector<std::string>>;
    if (int code = begin(FsOpKind::ListFolder, folderPath)) return Result::failure(refuse(code, "list", folderPath));
    std::string folder = normalFolder(folderPath);
    std::vector<std::string> names;
    for (const auto& [path, inode] : names_)
        if (normalFolder(folderOf(path)) == folder) names.push_back(nameOf(path));
    std::sort(names.begin(), names.end());
    return Result::success(std::move(names));
}

FsResult<bool> FakeFileSystem::exists(const std::string& path) {
    if (int code = begin(FsOpKind::Exists, path)) return FsResult<bool>::failure(refuse(code, "stat", path));
    return FsResult<bool>::success(names_.count(path) > 0);
}

void FakeFileSystem::failAt(std::size_t index, int code) {
    faults_.push_back(Fault{index, std::nullopt, std::nullopt, code, false});
}

void FakeFileSystem::failKind(FsOpKind kind, int code, bool always) {
    faults_.push_back(Fault{std::nullopt, kind, std::nullopt, code, always});
}

void FakeFileSystem::failPath(FsOpKind kind, const std::string& path, int code, bool always) {
    faults_.push_back(Fault{std::nullopt, kind, path, code, always});
}

void FakeFileSystem::crashAfter(std::size_t index) { crashAfter_ = index; }

void FakeFileSystem::powerCut(const PowerCut& cut) {
    std::map<std::string, int> names = durableNames_;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Bit i keeps pending change i: a mask of 5 keeps changes 0 and 2. Changes from index 64
        // on are lost, as the mask has no bit for them and such a shift would be undefined.
        if (i >= 64 || !((cut.keptFolderOps >> i) & 1)) continue;
        const FolderOp& op = pending_[i];
        // Replayed onto the durable names, which may lack what the program saw when it made the
        // change: a kept rename of a lost creation still brings the file under its new name.
        if (op.kind == FsOpKind::Create) names[op.path] = op.inode;
        if (op.kind == FsOpKind::Rename) {
            // The old name goes only if it still points to this inode; when an earlier change was
            // lost, the name may belong to another file that must stay.
            if (auto it = names.find(op.path); it != names.end() && it->second == op.inode) names.erase(it);
            names[op.target] = op.inode;
        }
        if (op.kind == FsOpKind::Remove) {
            if (auto it = names.find(op.path); it != names.end() && it->second == op.inode) names.erase(it);
        }
    }
    for (auto& [number, inode] : inodes_) {
        // Content fully synced survives unchanged whatever `cut.data` says.
        if (inode.current != inode.durable) {
            std::string survivor;
            switch (cut.data) {
                case PowerCut::Data::Lost: survivor = inode.durable; break;
                case PowerCut::Data::Kept: survivor = inode.current; break;
                case PowerCut::Data::Prefix:
                    survivor = inode.current.substr(0, std::min(cut.prefixBytes, inode.current.size()));
                    break;
                case PowerCut::Data::Zeroed: {
                    // Keeps the new length but zeroes everything from the first byte that differs
                    // from the durable content: durable "abc" and current "abXYZ" leave "ab" and
                    // three zero bytes.
                    auto [a, b] = std::mismatch(inode.current.begin(), inode.current.end(), inode.durable.begin(),
                                                inode.durable.end());
                    survivor = inode.current;
                    std::fill(survivor.begin() + (a - inode.current.begin()), survivor.end(), '\0');
                    break;
                }
            }
            inode.durable = inode.current = std::move(survivor);
        }
    }
    // After the cut both sides agree, so the next run starts with nothing unsynced.
    names_ = durableNames_ = std::move(names);
    pending_.clear();
    // Handles and pending changes must be gone before `collect`, or inodes held only by them would
    // outlive the cut.
    newRun();
    collect();
}

// An inode is dropped only when no visible name, durable name, pending change or open handle
// refers to it. Leaving out any of these would lose bytes that a later power cut or an open file
// still needs.
void FakeFileSystem::collect() {
    std::set<int> live;
    for (const auto& [path, inode] : names_) live.insert(inode);
    for (const auto& [path, inode] : durableNames_) live.insert(inode);
    for (const FolderOp& op : pending_) live.insert(op.inode);
    for (const auto& [handle, open] : handles_) live.insert(open.inode);
    std::erase_if(inodes_, [&](const auto& entry) { return !live.count(entry.first); });
}

// Models the program ending while the machine stays up: unsynced bytes and pending folder changes
// remain, unlike after `powerCut`.
void FakeFileSystem::restart() { newRun(); }

// Clearing the log restarts operation indexes at 0, so faults and the crash point must be planned
// again for the new run.
void FakeFileSystem::newRun() {
    handles_.clear();
    ops_.clear();
    faults_.clear();
    crashAfter_.reset();
}

// Places a file as if it had long been synced: name and bytes are durable at once, and no planned
// fault can strike.
void FakeFileSystem::putFile(const std::string& path, std::string bytes) {
    int inode;
    if (auto it = names_.find(path); it != names_.end()) {
        inode = it->second;
    } else {
        inode = nextInode_++;
        names_[path] = inode;
    }
    durableNames_[path] = inode;
    inodes_[inode] = Inode{bytes, bytes};
}

std::optional<std::string> FakeFileSystem::contents(const std::string& path) const {
    auto it = names_.find(path);
    if (it == names_.end()) return std::nullopt;
    return inodes_.at(it->second).current;
}

std::vector<std::string> FakeFileSystem::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, inode] : names_) out.push_back(path);
    return out;
}

}  // namespace rt
