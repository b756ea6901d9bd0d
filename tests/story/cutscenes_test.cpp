// The story films' scripts on the real root and the game's own films: the subtitle lines of each
// film against their table, the skip and the end leaving no pending line, the hats, the band held
// still while the camera moves, and the props' texts and the newspaper's page per language.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "localisation/language_manager.h"
#include "mission/scope.h"
#include "runtime/stage/text_field.h"
#include "shell/services/language_fonts.h"
#include "shell/ui/popup_widgets.h"
#include "story/cutscene_player.h"
#include "story/cutscenes.h"
#include "story/subtitle_holder.h"
#include "tests/story/cinema_fixture.h"

namespace story::testing {
namespace {

constexpr int kFrameMs = 20;
int cueMs(int frame) { return (frame - 1) * kFrameMs; }

using CutscenesTest = CinemaTest;

SubtitleHolder* holderOf(rt::Clip* film) {
    return film ? dynamic_cast<SubtitleHolder*>(film->getChildByName("subtitle_holder")) : nullptr;
}
std::string lineOf(SubtitleHolder& holder) {
    rt::TextField* txt = shell::widgets::textIn(shell::widgets::clipIn(&holder, "sub_holder"), "txt");
    return txt ? txt->text() : "";
}

// Each line's text reaches the band on its cue's frame (the holder steps from 2 to 3 in the same
// tick); its fade starts on the first frame at or after its end, unless the next line came first
// and took its end away.
TEST_F(CutscenesTest, EveryLineShowsAtItsCueAndFadesItsDurationLater) {
    const std::string labels[] = {"cutscene_intro", "cutscene_2", "cutscene_3"};
    const size_t lineCounts[] = {13, 2, 7};
    const int lengths[] = {1650, 1150, 2250};
    size_t all = 0;
    for (size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(labels[f]);
        const FilmCues& cues = storyFilms()[f];
        ASSERT_EQ(cues.lines.size(), lineCounts[f]);
        all += cues.lines.size();
        CinemaRoot& root = atSafehouse();
        show(labels[f]);
        ASSERT_EQ(film()->symbol()->className, cues.className);
        EXPECT_EQ(film()->totalFrames(), lengths[f]);
        SubtitleHolder* holder = holderOf(film());
        ASSERT_NE(holder, nullptr);
        std::vector<std::string> want, got;
        for (size_t i = 0; i < cues.lines.size(); ++i) {
            const SubtitleCue& cue = cues.lines[i];
            want.push_back("show " + root.getString(cue.key) + " at " + std::to_string(cueMs(cue.frame)));
            const int end = cueMs(cue.frame) + cue.durationMs;
            const bool replaced = i + 1 < cues.lines.size() && cueMs(cues.lines[i + 1].frame) < end;
            const int fadeAt = (end + kFrameMs - 1) / kFrameMs * kFrameMs;
            if (!replaced) want.push_back("fade at " + std::to_string(fadeAt));
        }
        int before = holder->currentFrame();
        for (int frame = 2; frame <= film()->totalFrames() - 1; ++frame) {
            host->tick();
            const int now = holder->currentFrame(), ms = cueMs(film()->currentFrame());
            if (now == 3 && before != 3) got.push_back("show " + lineOf(*holder) + " at " + std::to_string(ms));
            if (now >= 21 && before < 21) got.push_back("fade at " + std::to_string(ms));
            before = now;
        }
        EXPECT_EQ(got, want);
    }
    EXPECT_EQ(all, 22u);
}

TEST_F(CutscenesTest, TheIntrosTwelfthLineCutsInAndTheThirteenthComesBackInDuringItsFade) {
    CinemaRoot& root = atSafehouse();
    show("cutscene_intro");
    SubtitleHolder& holder = *holderOf(film());
    auto at = [&](int frame) { host->tick(frame - film()->currentFrame()); };
    at(1460);
    EXPECT_EQ(lineOf(holder), root.getString("l264"));
    at(1506);
    EXPECT_EQ(holder.currentFrame(), 20);  // line 11 still fully shown
    at(1507);  // 940 ms into line 11's 1100
    EXPECT_EQ(lineOf(holder), root.getString("l265"));
    at(1507 + 39);
    EXPECT_EQ(holder.currentFrame(), 20);
    at(1507 + 40);  // line 12's own 800 ms, at 30.92 s
    EXPECT_GE(holder.currentFrame(), 21);
    at(1553);
    EXPECT_GE(holder.currentFrame(), 21);  // still fading when line 13 arrives
    at(1554);  // back in from frame 2, the new line written on 3
    EXPECT_EQ(holder.currentFrame(), 3);
    EXPECT_EQ(lineOf(holder), root.getString("l266"));
}

TEST_F(CutscenesTest, ASkipOrTheFilmsEndLeavesNoPendingLineAndNoLaterCue) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped at 20 s" : "watched to its end");
        CinemaRoot& root = atSafehouse();
        show("cutscene_intro");
        std::shared_ptr<rt::DisplayObject> holder = holderOf(film())->shared_from_this();
        auto& h = dynamic_cast<SubtitleHolder&>(*holder);
        CutscenePlayer& player = Story::player(root);
        if (skip) {
            host->tick(1000);  // 20 s: line 7 (19.98 s, 1200 ms) is showing
            ASSERT_EQ(h.subTxt(), root.getString("l260"));
            EXPECT_GT(player.owner().ownedCount(), 0u);
            clickSkip();
        } else {
            watchToTheEnd();
        }
        EXPECT_EQ(player.owner().ownedCount(), 0u);
        const std::string line = h.subTxt();
        const int frame = h.currentFrame();
        host->tick(200);
        EXPECT_EQ(h.subTxt(), line);
        EXPECT_EQ(h.currentFrame(), frame);
        EXPECT_EQ(root.currentLabel(), "safehouse");
    }
}

struct Hats {
    int frame;
    int kid1, kid2, kid3;
};
// Where the children's hats stand once each cue has run.
constexpr Hats kHats[] = {
    {177, 1, 1, 1}, {178, 2, 1, 1}, {214, 2, 1, 3}, {263, 2, 4, 3}, {356, 2, 4, 3}, {441, 2, 3, 3}};

// The hat frame each child wears; 0 for a child or hat not on the film's frame.
std::vector<int> hatsOn(rt::Clip& film) {
    std::vector<int> out;
    for (const char* kid : {"kid1", "kid2", "kid3"}) {
        rt::Clip* hat = shell::widgets::clipIn(shell::widgets::clipIn(&film, kid), "hat");
        out.push_back(hat ? hat->currentFrame() : 0);
    }
    return out;
}

TEST_F(CutscenesTest, TheChildrensHatsChangeOnTheirCues) {
    atSafehouse();
    show("cutscene_2");
    for (const Hats& h : kHats) {
        host->tick(h.frame - film()->currentFrame());
        EXPECT_EQ(hatsOn(*film()), (std::vector<int>{h.kid1, h.kid2, h.kid3})) << "frame " << h.frame;
    }
}

// The camera of the second and third films drifts over their panels; the subtitle band (and the
// caption over the second's first shot) is keyed to follow it, so on the stage it never moves.
TEST_F(CutscenesTest, TheSubtitleBandStaysStillWhileTheCameraMoves) {
    mission::registerScopeClasses();
    struct Still {
        const char* label;
        const char* name;
        rt::Point at;
        bool cameraMoves;
    };
    const Still cases[] = {{"cutscene_intro", "subtitle_holder", {568, 536}, false},
                           {"cutscene_2", "subtitle_holder", {568, 536}, true},
                           {"cutscene_2", "caption", {90, 78}, true},
                           {"cutscene_3", "subtitle_holder", {568, 536}, true}};
    for (const Still& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.name);
        atSafehouse();
        show(c.label);
        double farthest = 0, zoom = 1;
        // Up to the frame before the last, whose finish leaves the film.
        for (int frame = 1, last = film()->totalFrames(); frame < last; ++frame) {
            if (rt::DisplayObject* o = film()->getChildByName(c.name)) {
                const rt::Point p = o->localToGlobal({0, 0});
                farthest = std::max(farthest, std::hypot(p.x - c.at.x, p.y - c.at.y));
            }
            zoom = std::max(zoom, film()->scaleX());
            if (frame + 1 < last) host->tick();
        }
        // The camera shows the last frame's place a frame late: a slow move's step, under a point.
        EXPECT_LT(farthest, 1.0);
        EXPECT_EQ(zoom > 1.05, c.cameraMoves);
    }
    mission::unregisterScopeClasses();
}

struct Page {
    const char* language;
    int frame;
};
constexpr Page kPages[] = {{"en", 1}, {"sv", 1}, {"de", 1}, {"es", 1}, {"pt", 1}, {"ru", 2}, {"ja", 3}, {"ko", 4}};

class PropsTest : public CinemaTest {
protected:
    // The film played on until the prop comes on: each stands in its own shot.
    rt::Clip* waitFor(const char* name) {
        while (!shell::widgets::clipIn(film(), name) && film()->currentFrame() < film()->totalFrames() - 1)
            host->tick();
        return shell::widgets::clipIn(film(), name);
    }
};

TEST_F(PropsTest, TheNewspaperTurnsToItsLanguagesPageAndThePropsReadTheirKeys) {
    const char* fields[] = {"txt1", "txt2", "txt3", "txt4", "txt5", "txt6"};
    const bool bold[] = {false, true, false, false, true, true};
    for (const Page& p : kPages) {
        SCOPED_TRACE(p.language);
        CinemaRoot& root = atSafehouse();
        root.langManager->loadLanguage(p.language);
        show("cutscene_3");
        rt::Clip* paper = waitFor("newspaper");
        ASSERT_NE(paper, nullptr);
        EXPECT_EQ(paper->currentFrame(), p.frame);
        EXPECT_FALSE(paper->isPlaying());
        for (int i = 0; i < 6; ++i) {
            rt::TextField* txt = shell::widgets::textIn(paper, fields[i]);
            ASSERT_NE(txt, nullptr) << fields[i];
            EXPECT_EQ(txt->text(), root.getString("l" + std::to_string(250 + i))) << fields[i];
            EXPECT_EQ(txt->styleAt(0).bold, bold[i]) << fields[i];
            if (auto face = shell::languageFont(p.language, bold[i])) {
                EXPECT_EQ(txt->styleAt(0).font, *face) << fields[i];
            }
        }
        show("cutscene_intro");
        rt::Clip* phone = waitFor("phone");
        ASSERT_NE(phone, nullptr);
        EXPECT_EQ(shell::widgets::textIn(phone, "txt1")->text(), root.getString("l256"));
        EXPECT_TRUE(phone->isPlaying());
        show("cutscene_2");
        rt::Clip* caption = waitFor("caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(shell::widgets::textIn(caption, "txt1")->text(), root.getString("l269"));
        if (auto face = shell::languageFont(p.language, true)) {
            EXPECT_EQ(shell::widgets::textIn(caption, "txt1")->styleAt(0).font, *face);
        }
    }
}

}  // namespace
}  // namespace story::testing
