// The write and load protocols of a store. The order of the write is what makes a crash safe at
// every point: until the last rename the old save file is untouched, and the backup rename only
// ever moves a complete, synced file.
#include "runtime/save/save_file.h"

#include <algorithm>
#include <cerrno>

#include "runtime/core/errors.h"
#include "runtime/save/save_format.h"
#include "runtime/save/value_codec.h"

namespace rt {

std::string_view recoveryName(Recovery r) {
    switch (r) {
        case Recovery::None: return "none";
        case Recovery::Main: return "main";
        case Recovery::Backup: return "backup";
        case Recovery::Defaults: return "defaults";
        case Recovery::Unread: return "unread";
    }
    return "?";
}

// The verdict on one file, handed from check through survey to load. The generation and keys
// inside save count only in state Good.
struct SaveFile::Check {
    // Unreadable: the bytes never came (an I/O error every time), so nothing is known against them.
    enum class State { Absent, Unreadable, Bad, Good };
    State state = State::Absent;
    DecodedSave save;
    std::string why;  // for a bad or unreadable file
};

namespace {

// A lone "/" is kept, because an empty folder would mean the current one. "saves//" becomes
// "saves".
std::string trimFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string fileName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SaveFile::SaveFile(FileSystem& fs, std::string folder, std::string name, Clock clock)
    : fs_(fs), folder_(trimFolder(std::move(folder))), name_(std::move(name)), clock_(std::move(clock)) {
    // All three files share one folder, so the renames stay within it and a single fsyncFolder
    // covers them.
    mainPath_ = joinPath(folder_, name_ + ".save");
    backupPath_ = joinPath(folder_, name_ + ".bak");
    tempPath_ = joinPath(folder_, name_ + ".tmp");
}

void SaveFile::log(const std::string& line) const { DiagLog::write("store " + name_ + ": " + line); }

bool SaveFile::fail(std::string why) {
    lastError_ = std::move(why);
    log("save failed, the previous save stands: " + lastError_);
    return false;
}

// Reads and decodes one file without changing anything on the disk; survey and newestUnread decide
// what becomes of it.
SaveFile::Check SaveFile::check(const std::string& path) {
    Check c;
    FsResult<std::string> read;
    // Retried at once, without waiting: a load runs on the game's tick.
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        read = fs_.readFile(path, kSaveHeaderBytes + kValueMaxBytes);
        // A missing or oversized file is a definite answer that another attempt would not change;
        // other errors may pass.
        if (read.ok() || read.error->code == ENOENT || read.error->code == EFBIG) break;
    }
    if (!read.ok()) {
        if (read.error->code == ENOENT) return c;
        // A file too large for a save is known bad by its size; any other error says nothing about
        // the bytes.
        c.state = read.error->code == EFBIG ? Check::State::Bad : Check::State::Unreadable;
        c.why = read.error->code == EFBIG ? "larger than a save can be" : read.error->message;
        return c;
    }
    c.save = decodeSave(name_, read.value);
    if (!c.save.ok()) {
        c.state = Check::State::Bad;
        c.why = c.save.error;
        return c;
    }
    c.state = Check::State::Good;
    return c;
}

// Renames the file to the first free numbered name, so its bytes are kept for later. With the name
// "slot1" and the clock at 1700, a bad file becomes "slot1.corrupt-1700-1", or "-2" if that is
// taken. False means the file is still in place, and a save must not write over it.
bool SaveFile::setAside(const Aside& file) {
    const std::string what = fileName(file.path) + (file.unread ? " cannot be read (" : " is bad (") + file.why + ")";
    std::string stem = name_ + (file.unread ? ".unread-" : ".corrupt-") + std::to_string(clock_ ? clock_() : 0) + "-";
    for (int n = 1; n <= 1000; ++n) {
        std::string target = joinPath(folder_, stem + std::to_string(n));
        // Checked first because rename silently replaces an existing target, which would destroy a
        // file set aside earlier.
        FsResult<bool> taken = fs_.exists(target);
        if (!taken.ok()) {
            log(what + " and stays: " + taken.error->message);
            return false;
        }
        if (taken.value) continue;
        FsStatus moved = fs_.rename(file.path, target);
        if (!moved.ok()) {
            log(what + " and stays: " + moved.error->message);
            return false;
        }
        log(what + ", moved aside as " + fileName(target));
        // A failed sync is only logged: the file already has its new name for the running program,
        // so the old name is free.
        FsStatus synced = fs_.fsyncFolder(folder_);
        if (!synced.ok()) log("the move of " + fileName(file.path) + " may not be on the disk yet: " + synced.error->message);
        return true;
    }
    log(what + " and stays: no free name to move it to");
    return false;
}

// Checks both files, rebuilds the list of those still to be moved, and raises lastGeneration_ to
// the highest good generation found. It never lowers it.
void SaveFile::survey(Check& main, Check& backup) {
    main = check(mainPath_);
    backup = check(backupPath_);
    pendingAside_.clear();
    for (auto& [c, path] : {std::pair{&main, &mainPath_}, std::pair{&backup, &backupPath_}}) {
        Aside file{*path, c->why, c->state == Check::State::Unreadable};
        // Renaming an unreadable file reads nothing, but it waits for a save: until one would
        // write over it, a later read may still get its bytes.
        if (c->state == Check::State::Unreadable) {
            log(fileName(*path) + " cannot be read (" + c->why + "); it is moved aside before the next save");
            pendingAside_.push_back(file);
        }
        // A bad file is moved at once, and queued for the next save if that fails. Its state stays
        // Bad after the move, which lets load tell damaged saves from a new game.
        if (c->state == Check::State::Bad && !setAside(file)) pendingAside_.push_back(file);
        if (c->state == Check::State::Good) lastGeneration_ = std::max(lastGeneration_, c->save.generation);
    }
    // Spares save a second survey once load has run.
    generationsKnown_ = true;
}

// Tries again the files that earlier saves moved away as unreadable. Returns the good one with the
// highest generation over `above`, with its name in `name`: with 7 loaded and files of generations
// 5, 9 and 8, it picks 9. One that reads but is bad is renamed to ".corrupt-", so later loads pass
// it by.
std::optional<SaveFile::Check> SaveFile::newestUnread(std::uint64_t above, std::string& name) {
    FsResult<std::vector<std::string>> names = fs_.listFolder(folder_);
    if (!names.ok()) {
        log("the files set aside as unread are not tried this time: " + names.error->message);
        return std::nullopt;
    }
    const std::string prefix = name_ + ".unread-";
    std::optional<Check> newest;
    for (const std::string& n : names.value) {
        if (n.rfind(prefix, 0) != 0) continue;
        const std::string path = joinPath(folder_, n);
        Check c = check(path);
        switch (c.state) {
            case Check::State::Absent: break;
            case Check::State::Unreadable: log(n + " still cannot be read (" + c.why + ")"); break;
            case Check::State::Bad: setAside(Aside{path, c.why, false}); break;
            case Check::State::Good:
                // Files that are not picked count too, so that the next save gets a higher
                // generation than any of them.
                lastGeneration_ = std::max(lastGeneration_, c.save.generation);
                if (c.save.generation > above && (!newest || c.save.generation > newest->save.generation)) {
                    newest = std::move(c);
                    name = n;
                } else {
                    log(n + " reads now (generation " + std::to_string(c.save.generation) +
                        ") but is not newer than the game loaded; it stays aside");
                }
                break;
        }
    }
    return newest;
}

// Picks the newest good save and sets recovery_ and generation_ to match. No value means the game
// has nothing to continue from, and recovery_ then says whether files existed.
std::optional<Record> SaveFile::load() {
    Check main, backup;
    survey(main, backup);

    bool mainGood = main.state == Check::State::Good, backupGood = backup.state == Check::State::Good;
    Check* chosen = nullptr;
    // The higher generation wins and a tie goes to the main file: main 5 with backup 4 loads main,
    // main 5 with backup 6 loads the backup.
    if (mainGood && (!backupGood || main.save.generation >= backup.save.generation)) {
        chosen = &main;
        recovery_ = Recovery::Main;
    } else if (backupGood) {
        chosen = &backup;
        recovery_ = Recovery::Backup;
    } else if (main.state == Check::State::Absent && backup.state == Check::State::Absent) {
        recovery_ = Recovery::None;
    } else {
        recovery_ = Recovery::Defaults;
    }
    std::string unreadName;
    // Runs even when a save was chosen, because a file set aside earlier may hold later progress
    // than both. With nothing chosen, any generation above 0 will do.
    std::optional<Check> unread = newestUnread(chosen ? chosen->save.generation : 0, unreadName);
    if (unread) {
        chosen = &*unread;
        recovery_ = Recovery::Unread;
    }

    switch (recovery_) {
        case Recovery::None: log("no save yet: a new game"); break;
        case Recovery::Main:
            log("loaded " + fileName(mainPath_) + ", generation " + std::to_string(main.save.generation));
            break;
        case Recovery::Backup:
            log("loaded the backup " + fileName(backupPath_) + ", generation " + std::to_string(backup.save.generation) +
                (mainGood ? " (newer than " + fileName(mainPath_) + ")"
                          : main.state == Check::State::Absent ? " (no " + fileName(mainPath_) + ")" : ""));
            break;
        case Recovery::Defaults: log("no save file checks out: the game starts from the defaults"); break;
        case Recovery::Unread:
            log("loaded " + unreadName + ", which reads now, generation " + std::to_string(unread->save.generation) +
                " (newer than the save and the backup)");
            break;
    }
    if (!chosen) {
        generation_ = 0;
        return std::nullopt;
    }
    generation_ = chosen->save.generation;
    return std::move(chosen->save.keys);
}

// Writes the new save under the temporary name, syncs it, then moves main to backup and temporary
// to main. Returning true means the folder sync succeeded as well.
bool SaveFile::save(const Record& keys) {
    lastError_.clear();
    // A save made before any load must still learn the generations on the disk, and find the files
    // it may not overwrite.
    if (!generationsKnown_) {
        Check main, backup;
        survey(main, backup);
    }
    // Must come before the renames below: they would replace an unreadable backup, or turn a bad
    // main file into the backup. Each entry is erased as soon as it is moved, so a retry after a
    // failure handles only the rest.
    for (auto it = pendingAside_.begin(); it != pendingAside_.end();) {
        if (!setAside(*it))
            return fail("cannot move the " + std::string(it->unread ? "unreadable " : "bad ") + fileName(it->path) + " aside");
        it = pendingAside_.erase(it);
    }
    // Counted on every attempt, so that a save after a half-done one never ties with it.
    std::uint64_t generation = ++lastGeneration_;
    EncodedSave encoded = encodeSave(name_, generation, keys);
    if (!encoded.ok()) return fail("cannot encode: " + encoded.error);

    FsResult<FileHandle> file = fs_.create(tempPath_);
    if (!file.ok()) return fail(file.error->message);
    FsStatus written = writeAll(fs_, file.value, encoded.bytes);
    // The data must be durable before the file takes the main name, or a power cut could leave
    // that name on a file with missing bytes.
    if (written.ok()) written = fs_.fsync(file.value);
    // Closed even after a failed write, so the handle does not leak. The first error is the one
    // reported.
    FsStatus closed = fs_.close(file.value);
    if (written.ok()) written = closed;
    if (!written.ok()) {
        fs_.remove(tempPath_);  // tidiness only: a stale temporary file is truncated by the next save
        return fail(written.error->message);
    }

    // There is no main file on a first save, after it was set aside, or after a stop between the
    // two renames. The backup is then left as it is.
    FsResult<bool> hasMain = fs_.exists(mainPath_);
    if (!hasMain.ok()) return fail(hasMain.error->message);
    if (hasMain.value) {
        // From here until the next rename there is no main file, and load would find the previous
        // save as the backup. With main 5, backup 4 and a new 6, this step leaves backup 5, and
        // the next makes main 6.
        FsStatus kept = fs_.rename(mainPath_, backupPath_);
        if (!kept.ok()) return fail(kept.error->message);
    }
    FsStatus placed = fs_.rename(tempPath_, mainPath_);
    if (!placed.ok()) return fail(placed.error->message);
    // Makes both renames durable. A failure is reported although the names have already changed,
    // since a power cut may still undo them; generation_ then keeps its old value.
    FsStatus synced = fs_.fsyncFolder(folder_);
    if (!synced.ok()) return fail(synced.error->message);
    generation_ = generation;
    return true;
}

// Gives bare names, not paths. A failed listing also yields an empty list, so empty does not prove
// there are none. The dot in the prefix keeps the files of "slot10" out of the list for "slot1".
std::vector<std::string> SaveFile::setAsideFiles() {
    std::vector<std::string> out;
    FsResult<std::vector<std::string>> names = fs_.listFolder(folder_);
    if (!names.ok()) return out;
    for (std::string& n : names.value)
        if (n.rfind(name_ + ".corrupt-", 0) == 0 || n.rfind(name_ + ".unread-", 0) == 0) out.push_back(std::move(n));
    return out;
}

}  // namespace rt
