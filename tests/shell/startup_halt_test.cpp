// The start-up's halts: the first-start language popup, the update notice for an app that is too
// old, and the terms shown instead when the same step asked for them first; the resumes that act
// only in their own halt; and the same seen through the scenario runner's lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"
#include "shell/classes/register_classes.h"
#include "tests/shell/hub_double.h"
#include "tests/shell/popup_test_support.h"
#include "app/commands/root_field_commands.h"

namespace shell::testing {
namespace {

using StartupHaltTest = PopupTest;

TEST_F(StartupHaltTest, AFirstStartWaitsForTheLanguageAndOnlyContResumes) {
    PopupRoot& root = startPopupRoot({.firstStart = true});
    host->tick(300);
    EXPECT_EQ(root.timelineFrame(), 56);
    EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForLanguage);
    EXPECT_EQ(shown(root), "language");
    EXPECT_EQ(root.genericPopupValue, 0);
    // The cover does not take the choice away, and the other resume does not skip it.
    tapCover();
    EXPECT_EQ(shown(root), "language");
    root.resumeStartup("setupComplete");
    host->tick(5);
    EXPECT_EQ(root.timelineFrame(), 56);

    root.resumeStartup("cont");
    EXPECT_EQ(root.timelineFrame(), 57);
    host->tick(10);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.startupHalt(), StartupHalt::Done);
    root.resumeStartup("cont");
    host->tick(5);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(rec.count("58:checkUUID"), 1u);  // step 58 ran once
}

TEST_F(StartupHaltTest, AChosenLanguageOrAnOpenLanguagePopupDoesNotHalt) {
    for (auto onLoad : {std::function<void(GameRoot&)>([](GameRoot& r) { r.languageChosen = true; }),
                        std::function<void(GameRoot&)>([](GameRoot& r) { r.nowShowingLangPopup = true; })}) {
        PopupRoot& root = startPopupRoot({.firstStart = true, .onLoad = onLoad});
        host->tick(66);
        EXPECT_EQ(root.currentLabel(), "safehouse");
        EXPECT_EQ(root.popupContent, "noEnergy");
    }
}

// A saved minimum above the app's own version, as a returning player's save brings it.
void tooOld(GameRoot& root) { root.minimumVersionNumber = "1.5.6"; }

TEST_F(StartupHaltTest, AnAppTooOldHaltsForGoodWithTheUpdateNoticeThatTheCoverCannotClose) {
    PopupRoot& root = startPopupRoot({.onLoad = tooOld});
    host->tick(400);
    EXPECT_EQ(root.timelineFrame(), 58);
    EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForGood);
    EXPECT_EQ(shown(root), "update");
    EXPECT_EQ(rec.count("58:firebase_crashEvent"), 1u);  // the rest of the step still ran
    tapCover();
    EXPECT_EQ(shown(root), "update");
    for (const char* label : {"setupComplete", "cont"}) root.resumeStartup(label);
    host->tick(5);
    EXPECT_EQ(root.timelineFrame(), 58);
    EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForGood);
}

TEST_F(StartupHaltTest, TermsAskedEarlierInTheStepStayAndTheNoticeWaitsForTheSafehouse) {
    PopupRoot& root = startPopupRoot({.onLoad = tooOld, .onTerms = [](GameRoot& r) {
                                          r.haltStartupForTerms();
                                          r.genericPopup("acceptTOFPP");
                                      }});
    host->tick(400);
    EXPECT_EQ(root.timelineFrame(), 58);
    EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForTerms);
    EXPECT_EQ(shown(root), "acceptTOFPP");
    EXPECT_EQ(root.popupContent, "update");
    tapCover();
    EXPECT_EQ(shown(root), "acceptTOFPP");
    root.resumeStartup("cont");
    host->tick(5);
    EXPECT_EQ(root.timelineFrame(), 58);

    // The terms' accept.
    holder(root).gotoAndStop(1);
    root.resumeStartup("setupComplete");
    host->tick(8);
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.startupHalt(), StartupHalt::Done);
    // The safehouse's check at its arrival: an ordinary notice now, which the cover closes.
    root.updateCheck();
    EXPECT_EQ(shown(root), "update");
    host->tick(20);
    tapCover();
    EXPECT_EQ(holder(root).currentFrame(), 1);
    EXPECT_EQ(root.currentLabel(), "safehouse");
}

class StartupRunnerTest : public ::testing::Test {
protected:
    StartupRunnerTest() {
        Neighbours neighbours;
        neighbours.hub = std::make_shared<HubDouble>();
        registerClasses(neighbours);
        host.start(GameRoot::kSymbol);
        addRootFieldCommands(runner);
    }
    ~StartupRunnerTest() override {
        for (const char* c : {GameRoot::kSymbol, "genericPopupHolder", "bonusPopupHolder", "genericPopupContent",
                              "bonusPopupContent"})
            rt::ClassRegistry::remove(c);
    }

    // One value of each printed line, by its key.
    std::vector<nlohmann::json> run(const std::string& script, const char* key) {
        out.str("");
        std::istringstream in(script);
        EXPECT_EQ(runner.run(in, err), 0) << err.str();
        std::vector<nlohmann::json> values;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            auto j = nlohmann::json::parse(line);
            if (j.contains(key)) values.push_back(j[key]);
        }
        return values;
    }

    rt::HeadlessHost host{{}, gameLibrary()};
    std::ostringstream out, err;
    rt::ScriptRunner runner{host, out};
};

TEST_F(StartupRunnerTest, AFirstStartHaltsForTheLanguageUntilContResumesIt) {
    auto halts = run("halt\nframes 100\nset termsAndppAccepted true\nhalt\nresume setupComplete\nframes 5\nhalt\nresume cont\n"
                     "frames 20\nhalt\nresume cont\n",
                     "halt");
    EXPECT_EQ(halts, (std::vector<nlohmann::json>{"running", "halted for the language", "halted for the language",
                                                  "halted for the language", "running", "done", "done"}));
    auto label = run("print root\nprint root.genericPopup1.genericPopupContent\n", "object");
    ASSERT_EQ(label.size(), 2u);
    // A fresh game's first entry to "Game" plays the intro; the safehouse follows it.
    EXPECT_EQ(label[0]["label"], "cutscene_intro");
    EXPECT_EQ(label[1]["label"], "language");
}

TEST_F(StartupRunnerTest, AChosenLanguageRunsThrough) {
    EXPECT_EQ(run("frames 50\nset languageChosen true\nset termsAndppAccepted true\nframes 20\nhalt\n", "halt"),
              std::vector<nlohmann::json>{"done"});
}

TEST_F(StartupRunnerTest, AnAppOlderThanTheMinimumStopsAtTheLastStepWithTheNotice) {
    auto halts = run("frames 50\nset languageChosen true\nset termsAndppAccepted true\nframes 6\nset minimumVersionNumber \"9.0.0\"\n"
                     "frames 100\nhalt\nresume setupComplete\nframes 5\nhalt\n",
                     "halt");
    EXPECT_EQ(halts, (std::vector<nlohmann::json>{"halted for good", "halted for good", "halted for good"}));
    auto shown = run("print root\nprint root.genericPopup1.genericPopupContent\n", "object");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["frame"], 58);
    EXPECT_EQ(shown[1]["label"], "update");
}

}  // namespace
}  // namespace shell::testing
