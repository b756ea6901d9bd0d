// What the fuzz targets share: a failed invariant that libFuzzer reports as a crash (with the input
// saved), and the game launched headless on a disk that holds a returning player's save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "backends/headless/host/launched_script.h"
#include "backends/script/script_runner.h"
#include "runtime/library/library.h"
#include "runtime/save/fake_file_system.h"

namespace fuzz {

// Stops the run as a crash, so the input that broke the invariant is kept.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
inline void expect(bool holds, const std::string& what) {
    if (!holds) broken(what);
}

inline std::string_view bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each NUL, for targets that take several texts at once.
inline std::vector<std::string> parts(std::string_view in) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nul; (nul = in.find('\0', at)) != std::string_view::npos; at = nul + 1)
        out.emplace_back(in.substr(at, nul - at));
    out.emplace_back(in.substr(at));
    return out;
}

// The game's shipped clips (the player build's), loaded once.
std::shared_ptr<const rt::Library> gameLibrary();

// The game as a returning player launches it: the first run chose a language, accepted the terms
// and went to the background (which saved), and the save holds the intro and every tutorial guide
// as done, so a launch stops at the safehouse. Each session starts from a copy of that disk, so no
// input sees what another left.
class GameSession {
public:
    GameSession();
    ~GameSession();
    rt::ScriptRunner& runner() { return script_->runner(); }
    rt::HeadlessHost& host() { return script_->host(); }
    // Runs one script line of the prelude; a failure is a fault of the target, not of the input.
    void line(const std::string& text);
    // What the runner printed since the last call, one JSON line each.
    std::vector<std::string> printed();

private:
    std::ostringstream out_;
    std::unique_ptr<rt::LaunchedScript> script_;
};

}  // namespace fuzz
