// The desktop command line: what it takes, what it leaves for the app, and what it refuses.
#include "backends/desktop/host_options.h"

#include <gtest/gtest.h>

namespace rt::desktop {
namespace {

using Args = std::vector<std::string>;

// Options the host knows are taken out together with their values, while --library and --root,
// which it does not know, stay in `rest` with theirs for the app.
TEST(HostOptions, ReadsEveryOptionAndLeavesTheRestInOrder) {
    auto p = parseHostOptions(Args{"--library", "x.json", "--frames", "60", "--screenshot", "out.png", "--screen",
                                   "1280x720", "--link", "https://a", "--link", "https://b", "--save-dir", "/tmp/s",
                                   "--assets", "/opt/a", "--root", "Smoke"});
    // A refused command line stops the test here, before its options are compared.
    ASSERT_EQ(p.error, "");
    const HostOptions& o = p.options;
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.screen, (ScreenSize{1280, 720}));
    EXPECT_EQ(o.links, (Args{"https://a", "https://b"}));
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.assetsDir, "/opt/a");
    EXPECT_EQ(o.rest, (Args{"--library", "x.json", "--root", "Smoke"}));
    EXPECT_FALSE(o.epochMs.has_value());
    // The value needs more than 32 bits, so this also fails if the milliseconds are narrowed on
    // the way.
    EXPECT_EQ(parseHostOptions(Args{"--epoch", "1783166400000"}).options.epochMs, 1783166400000);
}

TEST(HostOptions, AScriptSizesItsWindowAndRunsItsOwnFrames) {
    // The window and the screen are separate sizes: giving one must not change the other.
    auto p = parseHostOptions(Args{"--script", "a.script", "--window", "1000x760", "--screen", "640x480"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.script, "a.script");
    EXPECT_EQ(p.options.window, (ScreenSize{1000, 760}));
    EXPECT_EQ(p.options.screen, (ScreenSize{640, 480}));
    EXPECT_FALSE(p.options.frames.has_value());
    EXPECT_EQ(parseHostOptions(Args{}).options.window, (ScreenSize{1136, 640}));
    // A script cannot be combined with a frame count or a screenshot. The third argument is the
    // conflicting option, so it names the case on failure.
    for (const Args& args : {Args{"--script", "a", "--frames", "3"}, Args{"--script", "a", "--screenshot", "b.png"}})
        EXPECT_NE(parseHostOptions(args).error, "") << args[2];
}

TEST(HostOptions, AScreenshotAloneIsOfTheFirstFrame) {
    // With no --frames, the screenshot sets the count to 1; with neither option the count stays
    // unset.
    auto p = parseHostOptions(Args{"--screenshot", "a.bmp"});
    EXPECT_EQ(p.options.frames, 1);
    EXPECT_FALSE(parseHostOptions(Args{}).options.frames.has_value());
}

TEST(HostOptions, RefusesWhatItCannotRead) {
    // Covers missing values, zeros, negatives and trailing text. "6x" and "12x7x" start with
    // readable numbers, so the parser has to check that it used up the whole value.
    for (const Args& args : {Args{"--frames"}, Args{"--frames", "0"}, Args{"--frames", "6x"}, Args{"--frames", "-2"},
                             Args{"--screen", "1280"}, Args{"--screen", "0x720"}, Args{"--screen", "12x7x"},
                             Args{"--link"}, Args{"--window", "0x760"}, Args{"--window", "big"}, Args{"--script"},
                             Args{"--epoch", "-1"}, Args{"--epoch", "12s"}, Args{"--epoch"}}) {
        // An option without its value has only one argument, hence the size check before the
        // second is printed.
        EXPECT_NE(parseHostOptions(args).error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
}  // namespace rt::desktop
