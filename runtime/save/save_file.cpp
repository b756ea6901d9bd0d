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
    }
    return "?";
}

struct SaveFile::Check {
    enum class State { Absent, Bad, Good };
    State state = State::Absent;
    DecodedSave save;
    std::string why;  // for a bad file
};

namespace {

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

SaveFile::Check SaveFile::check(const std::string& path) {
    Check c;
    FsResult<std::string> read = fs_.readFile(path, kSaveHeaderBytes + kValueMaxBytes);
    if (!read.ok()) {
        if (read.error->code == ENOENT) return c;
        c.state = Check::State::Bad;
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

bool SaveFile::setAside(const std::string& path, const std::string& why) {
    std::string stem = name_ + ".corrupt-" + std::to_string(clock_ ? clock_() : 0) + "-";
    for (int n = 1; n <= 1000; ++n) {
        std::string target = joinPath(folder_, stem + std::to_string(n));
        FsResult<bool> taken = fs_.exists(target);
        if (!taken.ok()) {
            log(fileName(path) + " is bad (" + why + ") and stays: " + taken.error->message);
            return false;
        }
        if (taken.value) continue;
        FsStatus moved = fs_.rename(path, target);
        if (!moved.ok()) {
            log(fileName(path) + " is bad (" + why + ") and stays: " + moved.error->message);
            return false;
        }
        log(fileName(path) + " is bad (" + why + "), moved aside as " + fileName(target));
        FsStatus synced = fs_.fsyncFolder(folder_);
        if (!synced.ok()) log("the move of " + fileName(path) + " may not be on the disk yet: " + synced.error->message);
        return true;
    }
    log(fileName(path) + " is bad (" + why + ") and stays: no free name to move it to");
    return false;
}

void SaveFile::learnGenerations() {
    for (const std::string* path : {&mainPath_, &backupPath_}) {
        Check c = check(*path);
        if (c.state == Check::State::Good) lastGeneration_ = std::max(lastGeneration_, c.save.generation);
    }
    generationsKnown_ = true;
}

std::optional<Record> SaveFile::load() {
    Check main = check(mainPath_);
    Check backup = check(backupPath_);
    stuckBadFiles_.clear();
    for (auto [c, path] : {std::pair{&main, &mainPath_}, std::pair{&backup, &backupPath_}}) {
        if (c->state == Check::State::Bad && !setAside(*path, c->why)) stuckBadFiles_.push_back(*path);
        if (c->state == Check::State::Good) lastGeneration_ = std::max(lastGeneration_, c->save.generation);
    }
    generationsKnown_ = true;

    bool mainGood = main.state == Check::State::Good, backupGood = backup.state == Check::State::Good;
    Check* chosen = nullptr;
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
    }
    if (!chosen) {
        generation_ = 0;
        return std::nullopt;
    }
    generation_ = chosen->save.generation;
    return std::move(chosen->save.keys);
}

bool SaveFile::save(const Record& keys) {
    lastError_.clear();
    for (auto it = stuckBadFiles_.begin(); it != stuckBadFiles_.end();) {
        if (!setAside(*it, "found at load")) return fail("cannot move the bad " + fileName(*it) + " aside");
        it = stuckBadFiles_.erase(it);
    }
    if (!generationsKnown_) learnGenerations();
    // Counted on every attempt, so that a save after a half-done one never ties with it.
    std::uint64_t generation = ++lastGeneration_;
    EncodedSave encoded = encodeSave(name_, generation, keys);
    if (!encoded.ok()) return fail("cannot encode: " + encoded.error);

    FsResult<FileHandle> file = fs_.create(tempPath_);
    if (!file.ok()) return fail(file.error->message);
    FsStatus written = writeAll(fs_, file.value, encoded.bytes);
    if (written.ok()) written = fs_.fsync(file.value);
    FsStatus closed = fs_.close(file.value);
    if (written.ok()) written = closed;
    if (!written.ok()) {
        fs_.remove(tempPath_);  // tidiness only: a stale temporary file is truncated by the next save
        return fail(written.error->message);
    }

    FsResult<bool> hasMain = fs_.exists(mainPath_);
    if (!hasMain.ok()) return fail(hasMain.error->message);
    if (hasMain.value) {
        FsStatus kept = fs_.rename(mainPath_, backupPath_);
        if (!kept.ok()) return fail(kept.error->message);
    }
    FsStatus placed = fs_.rename(tempPath_, mainPath_);
    if (!placed.ok()) return fail(placed.error->message);
    FsStatus synced = fs_.fsyncFolder(folder_);
    if (!synced.ok()) return fail(synced.error->message);
    generation_ = generation;
    return true;
}

std::vector<std::string> SaveFile::setAsideFiles() {
    std::vector<std::string> out;
    FsResult<std::vector<std::string>> names = fs_.listFolder(folder_);
    if (!names.ok()) return out;
    std::string prefix = name_ + ".corrupt-";
    for (std::string& n : names.value)
        if (n.rfind(prefix, 0) == 0) out.push_back(std::move(n));
    return out;
}

}  // namespace rt
