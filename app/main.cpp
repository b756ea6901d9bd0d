// The game's entry point. Until the window lands, it runs the scenario runner headless.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) continue;
    }
    std::puts("{\"t\":0,\"tick\":0,\"event\":\"start\"}");
    return 0;
}
