// The window's start without a screen: SDL's quiet fall-back to an invisible driver is refused, a
// driver the user asks for is honoured.
#include "backends/desktop/display_check.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rt::desktop {
namespace {

struct DisplayCase {
    const char* name;
    DisplayEnvironment env;
    // True when missingDisplay must return a message for env, false when it must return nothing.
    bool refused;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in DisplayCase's namespace;
// failures then show the row's name instead of raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

// Each env gives the driver asked for, whether an X11 and a Wayland display exist, and the current
// driver, empty before start. Offscreen with nothing asked for is refused even with a display;
// asked for, it passes without one.
const DisplayCase kDisplays[] = {
    {"x11", {"", true, false, "x11"}, false},
    {"wayland", {"", false, true, "wayland"}, false},
    {"fell_back_to_offscreen", {"", false, false, "offscreen"}, true},
    {"fell_back_to_dummy", {"", false, false, "dummy"}, true},
    {"offscreen_despite_a_display", {"", true, false, "offscreen"}, true},
    {"no_display_variable", {"", false, false, "x11"}, true},
    {"before_start_with_a_display", {"", true, false, ""}, false},
    {"before_start_without_one", {"", false, false, ""}, true},
    {"dummy_asked_for", {"dummy", false, false, "dummy"}, false},
    {"offscreen_asked_for", {"offscreen", false, false, "offscreen"}, false},
    {"kmsdrm_asked_for", {"kmsdrm", false, false, "kmsdrm"}, false},
};

class MissingDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(MissingDisplay, RefusesOnlyAnUnaskedInvisibleWindow) {
    const auto message = missingDisplay(GetParam().env);
    EXPECT_EQ(message.has_value(), GetParam().refused);
    // EXPECT_EQ does not stop the test, so this guards the dereference.
    if (message) {
        EXPECT_NE(message->find("xvfb-run"), std::string::npos) << *message;
    }
}

// Row names become test names, so keep them unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Displays, MissingDisplay, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt::desktop
