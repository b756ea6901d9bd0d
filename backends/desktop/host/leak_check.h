// Under LeakSanitizer the app looks for its leaks once it is done with the game and before SDL
// shuts down. SDL's teardown unloads the libraries it opened (the GL driver, the session bus), and
// a leak of theirs found at exit has no module left that a suppression could name; ours are found
// all the same, since a leaked block is unreachable whenever the check runs. The check at exit is
// then skipped (LeakSanitizer checks once a process).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define HALVANE_HAS_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVANE_HAS_LSAN 1
#endif
#endif

#ifdef HALVANE_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace rt::desktop {

inline void checkLeaksBeforeSystemTeardown() {
#ifdef HALVANE_HAS_LSAN
    __lsan_do_leak_check();
#endif
}

}  // namespace rt::desktop
