// Which links leave the game: https only; others are refused, logged, and never reach the system.
#include "backends/desktop/sdl_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diag_capture.h"

namespace rt::desktop {
namespace {

TEST(SdlLinks, OpensOnlyHttpsAddresses) {
    DiagCapture log;
    std::vector<std::string> opened;
    // Takes the place of the system call: it records each address it is handed, and its 0 counts
    // as success.
    SdlLinks links([&](const char* url) {
        opened.emplace_back(url);
        return 0;
    });
    EXPECT_TRUE(links.open("https://example.org/halvane"));
    // Near misses count too: a bare scheme, capitals and a leading space are refused, not trimmed
    // or case-folded.
    for (const char* refused : {"http://example.org", "https://", "javascript:alert(1)", "file:///etc/passwd",
                                "HTTPS://example.org", " https://example.org", ""}) {
        EXPECT_FALSE(links.open(refused)) << refused;
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/halvane"});
    // One entry per address in the list above, so the two change together.
    EXPECT_EQ(log.count("link refused"), 7u);
}

TEST(SdlLinks, ASystemThatCannotOpenItSaysNo) {
    DiagCapture log;
    // The address passes the check here, so the false comes from the opener's -1.
    SdlLinks links([](const char*) { return -1; });
    EXPECT_FALSE(links.open("https://example.org"));
    EXPECT_EQ(log.count("did not open"), 1u);
}

}  // namespace
}  // namespace rt::desktop
