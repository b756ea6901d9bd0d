// The desktop command line, the input cut into arguments at each NUL: a line is understood or
// refused with a reason; what is understood holds only sizes and counts the window can use, keeps
// every argument it does not know for the app in order, and written back as a command line reads
// as the same options.
#include <string>

#include "backends/desktop/host_options.h"
#include "fuzz/fuzz_support.h"

namespace {

std::vector<std::string> written(const rt::desktop::HostOptions& o) {
    std::vector<std::string> args;
    if (o.frames) args.insert(args.end(), {"--frames", std::to_string(*o.frames)});
    if (!o.screenshot.empty()) args.insert(args.end(), {"--screenshot", o.screenshot});
    if (o.screen) args.insert(args.end(), {"--screen", std::to_string(o.screen->width) + "x" + std::to_string(o.screen->height)});
    for (const std::string& link : o.links) args.insert(args.end(), {"--link", link});
    if (!o.saveDir.empty()) args.insert(args.end(), {"--save-dir", o.saveDir});
    if (!o.assetsDir.empty()) args.insert(args.end(), {"--assets", o.assetsDir});
    args.insert(args.end(), o.rest.begin(), o.rest.end());
    return args;
}

bool same(const rt::desktop::HostOptions& a, const rt::desktop::HostOptions& b) {
    return a.frames == b.frames && a.screenshot == b.screenshot && a.screen == b.screen && a.links == b.links &&
           a.saveDir == b.saveDir && a.assetsDir == b.assetsDir && a.rest == b.rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = fuzz::parts(fuzz::bytes(data, size));
    const rt::desktop::ParsedHostOptions parsed = rt::desktop::parseHostOptions(args);
    if (!parsed.error.empty()) return 0;
    const rt::desktop::HostOptions& o = parsed.options;
    fuzz::expect(!o.frames || *o.frames > 0, "a frame count below 1");
    fuzz::expect(!o.screen || (o.screen->width >= 1 && o.screen->width <= rt::kMaxScreenSide && o.screen->height >= 1 &&
                               o.screen->height <= rt::kMaxScreenSide),
                 "a screen size no device has");
    fuzz::expect(o.screenshot.empty() || o.frames, "a screenshot with no frame to take it of");
    // The app's arguments are the ones left, in their order.
    size_t next = 0;
    for (const std::string& a : args)
        if (next < o.rest.size() && a == o.rest[next]) ++next;
    fuzz::expect(next == o.rest.size(), "the app's arguments are not the line's, in order");
    const rt::desktop::ParsedHostOptions again = rt::desktop::parseHostOptions(written(o));
    fuzz::expect(again.error.empty() && same(again.options, o), "the options written back read otherwise");
    return 0;
}
