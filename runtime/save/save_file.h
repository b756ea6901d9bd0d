// One named store in one folder: NAME.save, the NAME.bak it replaced and NAME.tmp, through which
// every save is written. Saves replace the file atomically; loads take the newest good file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/save/file_system.h"

namespace rt {

// Where the last load found its keys.
enum class Recovery {
    None,      // no save file at all: a new game
    Main,      // NAME.save
    Backup,    // NAME.bak (the save file was missing, bad or older)
    Defaults,  // there were files, but none checked out
    Unread,    // a NAME.unread-... file, once unreadable, that now reads and is newer than both
};
std::string_view recoveryName(Recovery r);  // "none", "main", "backup", "defaults", "unread"

// A save reaches the disk before it reports success. A bad file (its bytes were read and failed
// the checks) is moved aside as NAME.corrupt-<unix seconds>-<n>; a file that cannot be read (an
// I/O error that outlasts the retries) is renamed aside as NAME.unread-<unix seconds>-<n> before
// the next save, and every load tries those again. No file is ever overwritten or deleted.
class SaveFile {
public:
    // Unix seconds, for the names of the files moved aside.
    using Clock = std::function<std::int64_t()>;

    SaveFile(FileSystem& fs, std::string folder, std::string name, Clock clock);

    // Writes the keys as the next generation: NAME.tmp written in full, fsynced and closed; NAME.save
    // renamed to NAME.bak when present; NAME.tmp renamed to NAME.save; the folder fsynced. Any failed
    // step stops the save, which reports false and logs why; the files already there stand, and
    // the next save starts over.
    bool save(const Record& keys);

    // The keys of whichever of NAME.save and NAME.bak checks out with the higher generation (the
    // save file on a tie), or of a NAME.unread-... file that now checks out with a generation above
    // that; none when nothing does. Every bad file is moved aside; a file that cannot be read stays
    // until the next save. The outcome is logged and kept as recovery().
    std::optional<Record> load();

    Recovery recovery() const { return recovery_; }
    // Of the file last loaded or written; 0 before either.
    std::uint64_t generation() const { return generation_; }
    // Why the last save failed; empty after a save that succeeded.
    const std::string& lastError() const { return lastError_; }

    const std::string& mainPath() const { return mainPath_; }
    const std::string& backupPath() const { return backupPath_; }
    const std::string& tempPath() const { return tempPath_; }
    // Names (in the folder) of the files of this store moved aside (corrupt and unread), by this run
    // or earlier ones.
    std::vector<std::string> setAsideFiles();

    // Reads of one file before it counts as unreadable: a one-off error is retried at once.
    static constexpr int kReadAttempts = 3;

private:
    struct Check;
    // A file to move aside before the next save.
    struct Aside {
        std::string path, why;
        bool unread;  // unreadable rather than bad
    };
    Check check(const std::string& path);
    bool setAside(const Aside& file);
    // Reads the save and the backup, moves the bad ones aside, notes the ones to move before the
    // next save and learns the generations.
    void survey(Check& main, Check& backup);
    // The newest file set aside as unread that now checks out with a generation above `above`.
    std::optional<Check> newestUnread(std::uint64_t above, std::string& name);
    bool fail(std::string why);
    void log(const std::string& line) const;

    FileSystem& fs_;
    std::string folder_, name_;
    Clock clock_;
    std::string mainPath_, backupPath_, tempPath_;
    Recovery recovery_ = Recovery::None;
    std::uint64_t generation_ = 0;
    // The highest generation seen or tried; the next save writes one more.
    std::uint64_t lastGeneration_ = 0;
    bool generationsKnown_ = false;
    // Bad files a load could not move aside and files that could not be read; a save moves them
    // first, so that its renames never overwrite one.
    std::vector<Aside> pendingAside_;
    std::string lastError_;
};

}  // namespace rt
