// The version check's reading of version texts, when it halts, what it logs, and the player id a
// new game gets.
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "tests/shell/popup_test_support.h"
#include "shell/version_check.h"

namespace shell::testing {
namespace {

// Past the defaults step, before the last start-up step: the versions can be set as a save or the
// game values would, and the check run by hand.
class VersionCheckTest : public PopupTest {
protected:
    PopupRoot& beforeTheLastStep() {
        PopupRoot& root = startPopupRoot();
        host->tick(56);
        EXPECT_EQ(root.timelineFrame(), 57);
        return root;
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        for (const std::string& l : rec.lines)
            if (l.find(":log ") != std::string::npos) lines.push_back(l.substr(l.find(":log ") + 5));
        return lines;
    }
};

TEST_F(VersionCheckTest, OnlyAReadableMinimumAboveTheAppsOwnVersionHalts) {
    struct Case {
        const char* own;
        std::optional<std::string> minimum;
        bool halts;
    };
    const Case cases[] = {
        {"1.5.9", "1.5.10", true},
        {"1.5.5", "2.0.0", true},
        {"1.5.5", "001.005.006", true},
        {"1.5.5", "999.999.999", true},
        {"1.5.5", "1.5.1", false},
        {"1.5.5", "1.5.5", false},
        {"2.10.3", "2.9.999", false},
        // Damaged or missing minimums never halt.
        {"1.5.5", "", false},
        {"1.5.5", std::nullopt, false},
        {"1.5.5", "1.5", false},
        {"1.5.5", "1.5.x", false},
        {"1.5.5", "1.0.0.0", false},
        {"1.5.5", "1.5.1000", false},
        {"1.5.5", " 1.5.6", false},
        {"1.5.5", "1.5.6\n", false},
        {"1.5.5", "+1.5.6", false},
        {"1.5.5", "1..5", false},
        {"1.5.5", "\xEF\xBC\x91.5.6", false},  // a full-width 1
        {"1.5.5", "2.\xEF\xBC\x90.0", false},  // a full-width 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " / " + c.minimum.value_or("(none)"));
        PopupRoot& root = beforeTheLastStep();
        root.thisVersionNumber = c.own;
        root.minimumVersionNumber = c.minimum;
        root.updateCheck();
        EXPECT_EQ(root.isPlaying(), !c.halts);
        EXPECT_EQ(root.popupContent, c.halts ? "update" : "noEnergy");
        EXPECT_EQ(shown(root), c.halts ? "update" : "");
        EXPECT_EQ(root.startupHalt(), c.halts ? StartupHalt::HaltedForGood : StartupHalt::Running);
    }
}

TEST_F(VersionCheckTest, TheCheckLogsBothValues) {
    PopupRoot& root = beforeTheLastStep();
    rec.lines.clear();
    root.updateCheck();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"updateCheck fired!", "thisVersion: 1005005", "minVersion:  1005001"}));
    rec.lines.clear();
    root.minimumVersionNumber = "1.5.x";
    root.updateCheck();
    EXPECT_EQ(logLines().back(), "minVersion:  0");
}

TEST(VersionValueTest, ThreeNumbersOfOneToThreeDigits) {
    EXPECT_EQ(versionValue("1.5.5"), 1005005);
    EXPECT_EQ(versionValue("1.0.0"), 1000000);
    EXPECT_EQ(versionValue("2.10.3"), 2010003);
    EXPECT_EQ(versionValue("0.0.0"), 0);
    EXPECT_EQ(versionValue("999.999.999"), 999999999);
    EXPECT_FALSE(versionValue("1.5.5.2"));
    EXPECT_FALSE(versionValue("1.5."));
    EXPECT_FALSE(versionValue("-1.5.5"));
    EXPECT_FALSE(versionValue(std::string_view("1.5.5\0", 6)));
}

// The number a player id reads back as.
double readBack(const std::string& id) {
    double back = -1;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), back);
    EXPECT_EQ(ec, std::errc{}) << id;
    EXPECT_EQ(end, id.data() + id.size()) << id;
    return back;
}

TEST_F(VersionCheckTest, ANewGameGetsOnePlayerIdAndASavedOneStays) {
    std::vector<std::string> ids;
    for (uint64_t seed : {1u, 2u}) {
        rt::HeadlessOptions options;
        options.seed = seed;
        PopupRoot& root = startPopupRoot({}, options);
        host->tick(56);
        ASSERT_FALSE(root.UUID);
        host->tick();  // step 58
        ASSERT_TRUE(root.UUID);
        double back = readBack(*root.UUID);
        EXPECT_GE(back, 0);
        EXPECT_LT(back, 100);
        ids.push_back(*root.UUID);
    }
    EXPECT_NE(ids[0], ids[1]);

    for (const char* saved : {"41.5", "5b7c1e0a-77d2"}) {
        PopupRoot& root = startPopupRoot({.onLoad = [saved](GameRoot& r) { r.UUID = saved; }});
        host->tick(58);
        EXPECT_EQ(root.UUID, saved);
    }
}

TEST_F(VersionCheckTest, APlayerIdIsTheShortestFixedTextOfItsDraw) {
    PopupRoot& root = startPopupRoot();
    struct Case {
        double draw;  // as the random source gives it
        const char* id;  // "" where only the read-back is known
    };
    const Case cases[] = {
        {0.0, "0"},
        {0.25, "25"},
        {0.123456789, "12.3456789"},
        {0.1234567890123456789, ""},
        {1e-17, ""},                  // no exponent, however small
        {0.999999999999999889, ""},   // the largest draw
    };
    for (const Case& c : cases) {
        host->random().force(c.draw);
        root.generateUUID();
        ASSERT_TRUE(root.UUID);
        if (*c.id) {
            EXPECT_EQ(*root.UUID, c.id);
        }
        EXPECT_EQ(readBack(*root.UUID), c.draw * 100) << *root.UUID;
        EXPECT_EQ(root.UUID->find_first_of("eE"), std::string::npos) << *root.UUID;
    }
    // A forced draw outside the range still gives an id inside it.
    for (double draw : {1.0, -0.5}) {
        host->random().force(draw);
        root.generateUUID();
        double back = readBack(*root.UUID);
        EXPECT_GE(back, 0) << draw;
        EXPECT_LT(back, 100) << draw;
    }
}

}  // namespace
}  // namespace shell::testing
