// The game in a window: the desktop back end's options, then the app's own (--library DIR,
// --root SYMBOL), the library loaded and the root put on the stage.
#include "app/desktop_main.h"

#include <cstdio>

#ifdef HALVANE_HAS_DESKTOP

#include <iostream>
#include <string>

#include "backends/desktop/host/desktop_host.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/stage.h"

int runWindowed(int argc, char** argv) {
    auto parsed = rt::desktop::parseHostOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "halvane: %s\n", parsed.error.c_str());
        return rt::desktop::kExitUsage;
    }
    std::string library = "assets/clips", root = "GameRoot";
    const auto& rest = parsed.options.rest;
    for (size_t i = 0; i < rest.size(); i += 2) {
        if (i + 1 >= rest.size()) {
            std::fprintf(stderr, "halvane: %s needs a value\n", rest[i].c_str());
            return rt::desktop::kExitUsage;
        }
        if (rest[i] == "--library") library = rest[i + 1];
        else if (rest[i] == "--root") root = rest[i + 1];
        else {
            std::fprintf(stderr, "halvane: unknown option %s\n", rest[i].c_str());
            return rt::desktop::kExitUsage;
        }
    }
    auto loaded = rt::Library::loadDirectory(library);
    if (!loaded.ok()) {
        for (const auto& e : loaded.errors) std::cerr << e << '\n';
        return 2;
    }
    return rt::desktop::runDesktop(parsed.options, loaded.library, [&](rt::Runtime& runtime) {
        auto clip = runtime.instantiate(root);
        clip->setName("root");
        runtime.stage().addChild(clip);
    });
}

#else

int runWindowed(int, char**) {
    std::fprintf(stderr,
                 "halvane: this build has no window (SDL2 was missing when it was configured);\n"
                 "run scripts/install-deps --desktop, then build again, or use --headless\n");
    return 1;
}

#endif
