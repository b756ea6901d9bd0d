// The headless link opener keeps what opened apart from what was refused.
#include "backends/headless/fakes/fake_links.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(FakeLinks, OpensOnlyHttpsAndRecordsRefusalsApart) {
    FakeLinks links;
    EXPECT_TRUE(links.open("https://example.org/halvane"));
    for (const char* url : {"http://example.org", "https://", "mailto:team@example.org", ""}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(links.open(url));
    }
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.org/halvane"}));
    EXPECT_EQ(links.refused().size(), 4u);
}

}  // namespace
}  // namespace rt
