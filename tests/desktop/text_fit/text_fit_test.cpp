// Every built screen with text, in each of the eight languages, laid out in the shipped fonts'
// own metrics: each text shown must lie inside its field's box (the renderer crops at the box),
// so no caption runs off its button and no line of a fixed-height field is cut or lost.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/game_lines.h"
#include "backends/desktop/font_set.h"
#include "backends/desktop/ttf_text_metrics.h"
#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"
#include "runtime/library/library.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/container.h"
#include "runtime/stage/text_field.h"
#include "shell/classes/game_classes.h"
#include "shell/game_root.h"
#include "shell/popup_holder.h"
#include "tests/desktop/text_fit/text_fit.h"

namespace rt::desktop {
namespace {

const std::string kSource = HALVANE_SOURCE_DIR;

FontSet& shippedFonts() {
    static std::unique_ptr<FontSet> fonts = [] {
        std::string error;
        auto f = FontSet::load(kSource + "/assets/fonts", error);
        if (!f) ADD_FAILURE() << error;
        return f;
    }();
    return *fonts;
}

std::shared_ptr<const Library> gameLibrary() {
    static std::shared_ptr<const Library> lib = [] {
        auto loaded = Library::loadDirectory(kSource + "/assets/clips");
        for (const auto& e : loaded.errors) ADD_FAILURE() << e;
        return loaded.library;
    }();
    return lib;
}

// The script's own lines: `fits NAME` checks the stage, `open KIND [VALUE]` opens a popup kind,
// `close` closes the one shown, `shop` opens the shop, `objectives` shows each of the mission's
// objective boards in turn and checks the stage on each.
void addFitLines(ScriptRunner& runner, const std::string& language, std::vector<std::string>& faults) {
    auto game = [](ScriptRunner& r) -> shell::GameRoot& {
        auto* root = dynamic_cast<shell::GameRoot*>(r.host().root());
        if (!root) throw ScriptRunner::LineError("no game root");
        return *root;
    };
    runner.addCommand("fits", [&faults, language](ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        ScriptRunner::arity(w, 2);
        for (const std::string& f : textFaults(r.host().stage())) faults.push_back(language + " " + w[1] + ": " + f);
    });
    runner.addCommand("open", [game](ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        if (w.size() < 2 || w.size() > 3) throw ScriptRunner::LineError("open KIND [VALUE]");
        game(r).genericPopup(w[1], w.size() == 3 ? static_cast<int32_t>(ScriptRunner::whole(w[2])) : 0);
        r.host().tick(30);
    });
    runner.addCommand("close", [](ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        ScriptRunner::arity(w, 1);
        auto* holder = dynamic_cast<shell::GenericPopupHolder*>(&r.resolve("root.genericPopup1"));
        if (!holder) throw ScriptRunner::LineError("no popup holder");
        holder->closeThisWindowFunction();
        r.host().tick(30);
    });
    runner.addCommand("objectives", [&faults, language](ScriptRunner& r, const std::vector<std::string>& w,
                                                         const std::string&) {
        ScriptRunner::arity(w, 1);
        auto* board = dynamic_cast<Clip*>(&r.resolve("root.ui_missionObjective"));
        if (!board) throw ScriptRunner::LineError("no objective board");
        for (int frame = 2; frame <= board->totalFrames(); ++frame) {
            board->gotoAndStop(frame);
            for (const std::string& f : textFaults(r.host().stage()))
                faults.push_back(language + " objective " + board->currentFrameLabel() + ": " + f);
        }
    });
    runner.addCommand("shop", [game](ScriptRunner& r, const std::vector<std::string>& w, const std::string&) {
        ScriptRunner::arity(w, 1);
        game(r).enteriAPShopFunc();
    });
}

class TextFitTest : public testing::TestWithParam<const char*> {
protected:
    // The game as the app binds it, missions and their results included.
    void SetUp() override { shell::registerGameClasses(); }
    void TearDown() override { shell::unregisterGameClasses(); }
};

TEST_P(TextFitTest, EveryTextOfEveryBuiltScreenLiesInsideItsBox) {
    const std::string language = GetParam();
    TtfTextMetrics metrics(shippedFonts());
    HeadlessOptions options;
    options.language = language;  // a first start: the chooser comes up in the device's language
    options.textMetrics = &metrics;
    HeadlessHost host(options, gameLibrary());
    host.start(shell::GameRoot::kSymbol);

    std::vector<std::string> faults;
    std::ostringstream out, err;
    ScriptRunner runner(host, out);
    addGameLines(runner);
    addFitLines(runner, language, faults);
    std::ifstream script(kSource + "/tests/desktop/text_fit/screens.script");
    ASSERT_TRUE(script) << "tests/desktop/text_fit/screens.script";
    ASSERT_EQ(runner.run(script, err), 0) << err.str() << out.str();
    // The script ends back on the safehouse, so every screen it visited was left again.
    EXPECT_NE(out.str().find("\"label\":\"safehouse\""), std::string::npos) << out.str();

    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, TextFitTest,
                         testing::Values("en", "sv", "de", "es", "ru", "pt", "ja", "ko"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace rt::desktop
