// A clip file as the library reads it: the reader reports every fault and never throws, and a
// library it accepts can make each of its symbols, put it on the stage and play its timeline.
#include <exception>
#include <string>

#include "backends/headless/host/headless_host.h"
#include "fuzz/fuzz_support.h"
#include "runtime/core/errors.h"
#include "runtime/stage/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::DiagLog::setSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    rt::LoadResult loaded = rt::Library::loadText(fuzz::bytes(data, size), "fuzz.clips.json");
    fuzz::expect(loaded.ok() == loaded.errors.empty(), "a library with faults loaded, or one without did not");
    if (!loaded.ok()) return 0;
    rt::HeadlessHost host(rt::HeadlessOptions{}, loaded.library);
    for (const rt::SymbolDef& symbol : *loaded.library) {
        try {
            auto clip = host.runtime().instantiate(symbol.name);
            host.stage().addChild(clip);
        } catch (const std::exception& e) {
            fuzz::broken("symbol " + symbol.name + " of a library that loaded cannot be made: " + e.what());
        }
    }
    host.tick(3);
    return 0;
}
