// Script lines for the runner, on the game of a returning player, line by line as the runner's run
// takes them: a bad line is refused in the runner's or the game's own words (its LineError, a
// ScriptError or a runtime_error), never by a library's exception (JSON, out_of_range,
// invalid_argument, bad_optional_access...); every line printed is one JSON object that starts
// with "t" and "tick".
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fuzz/fuzz_support.h"
#include "runtime/core/errors.h"

namespace {

// Long runs of ticks are slow, not wrong: an input asking for more is skipped.
bool tooSlow(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, count, value, most;
        words >> command >> count;
        if (command == "until") {
            // The wait is its third word, 60000 ms when left out.
            words >> value >> most;
            count = most.empty() ? "60000" : most;
            command = "ms";
        }
        if (command != "frames" && command != "ms") continue;
        const double n = std::strtod(count.c_str(), nullptr);
        if (!(std::fabs(n) <= (command == "ms" ? 4000 : 200))) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(fuzz::bytes(data, size));
    if (tooSlow(script)) return 0;
    fuzz::GameSession s;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        if (line.back() == '\r') line.pop_back();
        try {
            s.runner().runLine(line);
        } catch (const rt::ScriptRunner::LineError&) {
            break;  // a bad line, said in the runner's words
        } catch (const rt::ScriptError&) {
            break;  // the game's own refusal
        } catch (const nlohmann::json::exception& e) {
            fuzz::broken(std::string("a JSON library message for \"") + line + "\": " + e.what());
        } catch (const std::logic_error& e) {
            fuzz::broken(std::string("a library's own message for \"") + line + "\": " + e.what());
        } catch (const std::runtime_error&) {
            break;  // the game's commands refuse with runtime_error in their own words
        } catch (const std::exception& e) {
            fuzz::broken(std::string("a library's own message for \"") + line + "\": " + e.what());
        }
    }
    for (const std::string& line : s.printed()) {
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(line, nullptr, false);
        fuzz::expect(j.is_object() && j.size() >= 2 && j.begin().key() == "t" && std::next(j.begin()).key() == "tick",
                     "printed a line that is not the runner's JSON: " + line);
    }
    return 0;
}
