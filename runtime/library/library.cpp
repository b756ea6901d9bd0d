// Loading the clip library: reads the files, then checks what only the whole library can show
// (names and classes unique, placed symbols present, no symbol inside itself).
#include "runtime/library/library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "runtime/library/clip_reader.h"

namespace rt {

namespace {

// Builds an immutable library from clip texts, or a list of every fault found. Folders become
// sorted paths, paths become texts, and the reader turns each text into symbols while adding to
// one shared error list. All routes end in `finish`, which runs the cross-file checks on the
// combined symbols and constructs the library only if that list is still empty. Lookups then go
// through name and class indexes into the symbol vector.
std::string placementField(size_t i, const char* key) {
    return "placements[" + std::to_string(i) + "]." + key;
}

// The maps hold views and pointers into `symbols`, so the vector must not change while this runs.
void checkUnique(const std::vector<SymbolDef>& symbols, std::vector<std::string>& errors) {
    std::map<std::string_view, const SymbolDef*, std::less<>> names, classes;
    for (const SymbolDef& s : symbols) {
        // A failed `emplace` leaves the first entry in place, so with three symbols of one name
        // the second and the third are both reported against the first.
        if (auto [at, fresh] = names.emplace(s.name, &s); !fresh) {
            errors.push_back(clipError(s.file, s.name, "name", "also defined in " + at->second->file));
        }
        // An empty class means no linked class; without this skip, all art-only symbols would
        // clash with each other.
        if (s.className.empty()) continue;
        if (auto [at, fresh] = classes.emplace(s.className, &s); !fresh) {
            errors.push_back(clipError(s.file, s.name, "class",
                                       "\"" + s.className + "\" is also the class of " + at->second->name + " (" +
                                           at->second->file + ")"));
        }
    }
}

// Placed symbols must exist, and no symbol may end up inside itself: the stage would build the
// clip forever. A depth-first walk reports each placement that closes a loop, once.
void checkPlacedSymbols(const std::vector<SymbolDef>& symbols, const std::map<std::string, size_t, std::less<>>& byName,
                        std::vector<std::string>& errors) {
    // Missing targets are reported in a pass of their own, so the walk below can pass over them
    // silently.
    for (const SymbolDef& s : symbols) {
        for (size_t i = 0; i < s.placements.size(); ++i) {
            const Placement& p = s.placements[i];
            if (p.kind != Placement::Kind::Symbol || p.symbol.empty() || byName.count(p.symbol)) continue;
            errors.push_back(clipError(s.file, s.name, placementField(i, "symbol"),
                                       "no symbol \"" + p.symbol + "\" in the library"));
        }
    }

    // New is not reached yet, Open is on the current path, Done has had its whole subtree walked.
    enum class Mark { New, Open, Done };
    std::vector<Mark> marks(symbols.size(), Mark::New);
    std::vector<size_t> path;
    std::function<void(size_t)> visit = [&](size_t u) {
        marks[u] = Mark::Open;
        path.push_back(u);
        const SymbolDef& s = symbols[u];
        for (size_t i = 0; i < s.placements.size(); ++i) {
            const Placement& p = s.placements[i];
            if (p.kind != Placement::Kind::Symbol) continue;
            auto found = byName.find(p.symbol);
            if (found == byName.end()) continue;
            size_t v = found->second;
            // Meeting an Open symbol means it is one of our own ancestors, or ourselves. If A
            // places B and B places A, the walk from A reaches B, finds A still Open and reports
            // "A -> B -> A" on B's placement.
            if (marks[v] == Mark::Open) {
                std::string loop;
                // The text starts where `v` stands on the path, so symbols that merely lead into
                // the loop are left out of it.
                for (auto it = std::find(path.begin(), path.end(), v); it != path.end(); ++it) {
                    loop += symbols[*it].name + " -> ";
                }
                loop += symbols[v].name;
                errors.push_back(clipError(s.file, s.name, placementField(i, "symbol"),
                                           "placing \"" + p.symbol + "\" makes a loop: " + loop));
            } else if (marks[v] == Mark::New) {
                // Done symbols are not entered again: a symbol placed in many clips is walked
                // once, and its loops are reported once.
                visit(v);
            }
        }
        path.pop_back();
        marks[u] = Mark::Done;
    };
    // Each symbol is tried as a start, since some may be placed by no other.
    for (size_t u = 0; u < symbols.size(); ++u) {
        if (marks[u] == Mark::New) visit(u);
    }
}

}  // namespace

// `emplace` would keep the first of two equal names; `finish` calls this only after the uniqueness
// check has passed, so each symbol is reachable by its name.
Library::Library(std::vector<SymbolDef> symbols) : symbols_(std::move(symbols)) {
    for (size_t i = 0; i < symbols_.size(); ++i) {
        byName_.emplace(symbols_[i].name, i);
        if (!symbols_[i].className.empty()) byClass_.emplace(symbols_[i].className, i);
    }
}

LoadResult Library::loadText(std::string_view json, std::string fileName) {
    return loadTexts({ClipSource{std::move(fileName), std::string(json)}});
}

LoadResult Library::loadTexts(const std::vector<ClipSource>& files) {
    std::vector<SymbolDef> symbols;
    std::vector<std::string> errors;
    for (const ClipSource& f : files) {
        std::vector<SymbolDef> read = readClipFile(f.text, f.fileName, errors);
        std::move(read.begin(), read.end(), std::back_inserter(symbols));
    }
    return finish(std::move(symbols), std::move(errors));
}

// An unreadable file adds one error and the loop goes on, so the remaining files are still read
// and checked.
LoadResult Library::loadFiles(const std::vector<std::string>& paths) {
    std::vector<SymbolDef> symbols;
    std::vector<std::string> errors;
    for (const std::string& path : paths) {
        std::string name = std::filesystem::path(path).filename().string();
        std::error_code ec;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // Opening a folder as a stream can succeed on some platforms, hence the explicit test. An
        // empty file sets the fail state on `text`, not on `in`, so it reaches the reader as empty
        // text instead of counting as unreadable.
        if (in && !std::filesystem::is_directory(path, ec)) text << in.rdbuf();
        if (!in || in.bad() || std::filesystem::is_directory(path, ec)) {
            errors.push_back(clipError(name, "", "", "cannot read " + path));
            continue;
        }
        std::vector<SymbolDef> read = readClipFile(std::move(text).str(), name, errors);
        std::move(read.begin(), read.end(), std::back_inserter(symbols));
    }
    return finish(std::move(symbols), std::move(errors));
}

LoadResult Library::finish(std::vector<SymbolDef> symbols, std::vector<std::string> errors) {
    // The whole-library checks run even after file errors, so that one run lists everything.
    checkUnique(symbols, errors);
    std::map<std::string, size_t, std::less<>> byName;
    for (size_t i = 0; i < symbols.size(); ++i) byName.emplace(symbols[i].name, i);
    checkPlacedSymbols(symbols, byName, errors);
    LoadResult result;
    // The constructor is private, which rules out `make_shared`. The symbols are moved only here,
    // after the checks that refer to them.
    if (errors.empty()) result.library = std::shared_ptr<const Library>(new Library(std::move(symbols)));
    result.errors = std::move(errors);
    return result;
}

LoadResult Library::loadDirectory(const std::string& path) { return loadDirectories({path}); }

// A folder that cannot be listed ends the load at once with that single error, before any file is
// read. Folders without clip files are no error: the result is an empty library.
LoadResult Library::loadDirectories(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    constexpr std::string_view kSuffix = ".clips.json";
    std::vector<std::string> paths;
    for (const std::string& path : folders) {
        std::error_code ec;
        std::vector<std::string> names;
        fs::directory_iterator it(path, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            // A separate error code keeps one entry of unknown type from looking like a failure of
            // the whole folder; that entry is just skipped.
            std::error_code typeEc;
            bool regular = it->is_regular_file(typeEc);
            // The strict size test leaves out a file named exactly ".clips.json".
            if (regular && name.size() > kSuffix.size() && name.ends_with(kSuffix)) names.push_back(name);
        }
        if (ec) {
            LoadResult failed;
            failed.errors.push_back(clipError(path, "", "", "cannot read the folder: " + ec.message()));
            return failed;
        }
        // Directory iteration has no defined order; sorting keeps symbol order and error order the
        // same from run to run.
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) paths.push_back((fs::path(path) / n).string());
    }
    return loadFiles(paths);
}

const SymbolDef* Library::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &symbols_[it->second];
}

// Symbols without a class are not in this index, so an empty `className` finds nothing.
const SymbolDef* Library::findByClass(std::string_view className) const {
    auto it = byClass_.find(className);
    return it == byClass_.end() ? nullptr : &symbols_[it->second];
}

}  // namespace rt
