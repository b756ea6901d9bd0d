// The title card: the background the draw picks, the contract's title in the language loaded, the
// card gone 2.34 s after the set-up, and the special missions' entry showing a background too.
#include <gtest/gtest.h>

#include "mission/title_card.h"
#include "runtime/stage/text_field.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

class TitleCardTest : public MissionTest {
protected:
    TitleCard* card() { return root().child<TitleCard>(TitleCard::kInstance); }
    int background() { return card()->child<rt::Clip>("preloader_bg_holder")->currentFrame(); }
    std::string title(const char* name) {
        return card()->child<rt::Container>("title_mc")->child<rt::TextField>(name)->text();
    }
};

TEST_F(TitleCardTest, TheDrawPicksEachOfTheFourBackgroundsAlike) {
    struct Case {
        double draw;
        int background;
    };
    for (const Case& c : {Case{0, 1}, Case{0.24, 1}, Case{0.3, 2}, Case{0.5, 2}, Case{0.51, 3}, Case{0.99, 4}}) {
        play("test_mission", 0, 0, [this, c](ProbeRoot&) { random().force(c.draw); });
        ASSERT_TRUE(card()) << c.draw;
        EXPECT_EQ(card()->randomFrameNr, c.draw);
        EXPECT_EQ(background(), c.background) << c.draw;
        // Its start is the title: the card plays on from there.
        EXPECT_EQ(card()->currentFrame(), 2);
        EXPECT_TRUE(card()->isPlaying());
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    }
}

TEST_F(TitleCardTest, ShowsTheTitleInTheLanguageLoadedAndHidesOnItsLastFrame) {
    std::string english;
    for (const char* lang : {"en", "ja"}) {
        play("test_mission", 0, 0, [lang](ProbeRoot& r) {
            r.language = lang;
            r.loadLang();
            r.missionTitle = r.getString("l277");
        });
        const std::string expected = root().getString("l277");
        EXPECT_EQ(title("title_txt"), expected) << lang;
        EXPECT_EQ(title("title_txt2"), expected) << lang;
        if (english.empty()) english = expected;
        rt::ClassRegistry::remove(shell::GameRoot::kSymbol);
    }
    EXPECT_EQ(english, "OLD SWINDLER");
    EXPECT_NE(title("title_txt"), english);

    // 117 frames after its first, at 50 frames a second.
    ms(2300);
    EXPECT_TRUE(card()->visible());
    EXPECT_LT(card()->currentFrame(), TitleCard::kLastFrame);
    ms(60);
    EXPECT_EQ(card()->currentFrame(), TitleCard::kLastFrame);
    EXPECT_FALSE(card()->visible());
    EXPECT_FALSE(card()->isPlaying());
    // The mission goes on under it.
    EXPECT_EQ(root().currentLabel(), "loadMission");
}

TEST_F(TitleCardTest, TheSpecialMissionsEntryShowsACardWithOneBackgroundToo) {
    start();
    root().missionLabel = "test_mission";
    random().force(0.6);
    root().gotoAndPlay(1, "SpecMissions");
    ASSERT_TRUE(card());
    EXPECT_EQ(background(), 3);
    EXPECT_EQ(card()->currentFrame(), 2);
    EXPECT_TRUE(card()->visible());
}

TEST_F(TitleCardTest, ACardDrawsItsBackgroundOncePerInstance) {
    start();
    auto plain = std::make_shared<TitleCard>();
    random().force({0.8, 0.1});
    plain->showBackground();
    plain->showBackground();  // its own first frame after the set-up's call draws nothing more
    EXPECT_EQ(plain->randomFrameNr, 0.8);
    EXPECT_EQ(random().forcedLeft(), 1u);
}

}  // namespace
}  // namespace mission::testing
