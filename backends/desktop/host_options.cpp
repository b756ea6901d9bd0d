// Parsing of the desktop options. Numbers must be whole, positive and nothing else: "--frames 6x"
// is a mistake worth stopping for, not 6.
#include "backends/desktop/host_options.h"

#include <charconv>

namespace rt::desktop {

namespace {
// Turns the argument list into HostOptions in one pass from left to right, then applies the rules
// that span several options. A known option takes the next argument as its value; an unknown one
// goes to rest. The first mistake fills error and returns at once, so options can be half filled
// when error is set, and error has to be tested first. The number helpers return nullopt for text
// that is not wholly a number in range.
std::optional<int> positiveInt(const std::string& text) {
    int value = 0;
    // from_chars stops at the first character it cannot use, so an end short of the text's end
    // means trailing characters. It accepts no leading space or plus sign, and a number too large
    // for int sets ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}
// Whole milliseconds, 0 or more (a moment before 1970 is no day a check needs).
std::optional<int64_t> wholeMs(const std::string& text) {
    // An int would run out about 25 days after the start of 1970, so milliseconds need 64 bits.
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}
}  // namespace

ParsedHostOptions parseHostOptions(const std::vector<std::string>& args) {
    ParsedHostOptions parsed;
    HostOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Tested before a value is taken, so an unknown option never swallows the argument after
        // it. The final else below relies on this list: a name added here without its own branch
        // would be stored as the assets folder.
        bool known = arg == "--frames" || arg == "--screenshot" || arg == "--screen" || arg == "--link" ||
                     arg == "--save-dir" || arg == "--assets" || arg == "--script" || arg == "--window" ||
                     arg == "--epoch";
        if (!known) {
            o.rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            parsed.error = arg + " needs a value";
            return parsed;
        }
        const std::string& value = args[++i];
        if (arg == "--frames") {
            o.frames = positiveInt(value);
            if (!o.frames) {
                parsed.error = "--frames wants a whole number above 0, not '" + value + "'";
                return parsed;
            }
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--screen") {
            o.screen = parseScreenSize(value);
            if (!o.screen) {
                parsed.error = "--screen wants WIDTHxHEIGHT, not '" + value + "'";
                return parsed;
            }
        } else if (arg == "--window") {
            // window has a default instead of being optional, so the result goes through a local
            // that can be tested for failure.
            auto size = parseScreenSize(value);
            if (!size) {
                parsed.error = "--window wants WIDTHxHEIGHT, not '" + value + "'";
                return parsed;
            }
            o.window = *size;
        } else if (arg == "--script") {
            o.script = value;
        } else if (arg == "--link") {
            // Links add up, while a repeat of another known option replaces its earlier value.
            o.links.push_back(value);
        } else if (arg == "--save-dir") {
            o.saveDir = value;
        } else if (arg == "--epoch") {
            o.epochMs = wholeMs(value);
            if (!o.epochMs) {
                parsed.error = "--epoch wants whole milliseconds since 1970, not '" + value + "'";
                return parsed;
            }
        } else {
            o.assetsDir = value;
        }
    }
    // A script takes its own screenshots and runs its own frames.
    if (!o.script.empty() && (o.frames || !o.screenshot.empty())) {
        parsed.error = "--script runs its own frames and screenshots: leave out --frames and --screenshot";
        return parsed;
    }
    // A screenshot alone means one frame: there is nothing to show before the first.
    if (!o.screenshot.empty() && !o.frames) o.frames = 1;
    return parsed;
}

ParsedHostOptions parseHostOptions(int argc, char** argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseHostOptions(args);
}

}  // namespace rt::desktop
