// The two language choosers: what a flag tap switches, what DONE stores and rebuilds, when the
// start-up goes on, and that a change of language leaves every mission's values as they were.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "localisation/custom_events.h"
#include "localisation/language_manager.h"
#include "localisation/string_tables.h"
#include "tests/shell/popup_test_support.h"
#include "runtime/stage/text_field.h"
#include "shell/settings/language_popups.h"
#include "shell/records/dealer_handler.h"
#include "shell/startup_halt.h"

namespace shell::testing {
namespace {

// Exercises both chooser kinds, "language" at the start-up halt and "languageChange" from the
// settings. Presses go straight to a flag or to DONE as mouse-down events, and the tests then read
// the popup, the root's stored language and the dealers' missions. A flag switches the loaded
// table and redraws the popup; DONE stores the choice, rebuilds the missions and, during a halted
// start-up, lets it go on.
void press(rt::DisplayObject* o) {
    // A failure here leaves only this helper, not the calling test; it keeps a missing button from
    // being dereferenced.
    ASSERT_NE(o, nullptr);
    rt::Event e;
    e.type = rt::events::kMouseDown;
    e.target = o;
    o->dispatchEvent(e);
}

class LanguagePopupTest : public PopupTest {
protected:
    LanguagePopupTest() { registerLanguageKinds(); }
    ~LanguagePopupTest() override {
        // The kinds are registered for the whole process, not per root, so they are taken out
        // again before the next test.
        PopupKinds::remove("language");
        PopupKinds::remove("languageChange");
    }
    // Valid only while a popup is up, since the content is dereferenced unchecked. The helpers
    // below share this precondition.
    PopupContent& content(GameRoot& root) { return *holder(root).content(); }
    rt::Clip& flagOf(GameRoot& root, const char* code) { return *content(root).getChildByName(code)->asClip(); }
    bool marked(GameRoot& root, const char* code) {
        rt::Clip& f = flagOf(root, code);
        // Both signs must agree, the border on frame 2 and "bock" visible; a flag with only one of
        // them counts as unmarked.
        return f.getChildByName("border")->asClip()->currentFrame() == 2 && f.getChildByName("bock")->visible();
    }
    // Returns every marked flag, in the order of kLanguageFlags, so a comparison with one code
    // also proves that the previous mark was removed.
    std::vector<std::string> markedFlags(GameRoot& root) {
        std::vector<std::string> out;
        for (const char* c : kLanguageFlags)
            if (marked(root, c)) out.push_back(c);
        return out;
    }
    std::string txt(GameRoot& root, const char* name) {
        return dynamic_cast<rt::TextField&>(*content(root).getChildByName(name)).text();
    }
    // A first start, halted at the language step with the chooser up.
    PopupRoot& firstStart(const std::string& deviceLanguage) {
        rt::HeadlessOptions o;
        o.language = deviceLanguage;
        PopupRoot& root = startPopupRoot({.firstStart = true}, o);
        // Brings the timeline to the language step, where the start-up halts; the checks below
        // make sure of that before a test goes on.
        host->tick(56);
        EXPECT_EQ(root.startupHalt(), StartupHalt::HaltedForLanguage);
        EXPECT_EQ(shown(root), "language");
        return root;
    }
};

TEST_F(LanguagePopupTest, FirstStartOnAnUnknownLanguageMarksEnglishAndDoneStoresItAndGoesOn) {
    // A device language without a table falls back to English, both in the mark and in the texts.
    PopupRoot& root = firstStart("fr");
    EXPECT_EQ(markedFlags(root), std::vector<std::string>{"en"});
    EXPECT_EQ(txt(root, "txt1"), "CHOOSE YOUR LANGUAGE");
    EXPECT_FALSE(content(root).getChildByName("btn_lang9")->visible());
    EXPECT_TRUE(root.nowShowingLangPopup);

    tapCover();  // the start-up waits on this kind: the cover leaves it up
    EXPECT_EQ(shown(root), "language");

    press(content(root).getChildByName("done_btn"));
    EXPECT_EQ(root.language, std::optional<std::string>("en"));
    EXPECT_TRUE(root.languageChosen);
    EXPECT_EQ(root.startupHalt(), StartupHalt::Running);
    EXPECT_EQ(shown(root), "");
    // DONE must also take down the popup's listener, which is app-wide and would otherwise outlive
    // it.
    EXPECT_FALSE(CustomEvents::hasEventListener(kLanguageLoaded));
    host->tick(10);
    // The timeline has really moved past the halt; the Running state alone would not show that.
    EXPECT_GT(root.timelineFrame(), 60);
}

TEST_F(LanguagePopupTest, AFlagTapRedrawsAtOnceAndDoneMakesTheMissionsJapanese) {
    PopupRoot& root = firstStart("en");
    press(&flagOf(root, "ja"));
    // Expected texts come from the table itself, so a reworded translation does not break the
    // test.
    const StringArrayRef ja = Lang_ja().getStringArray();
    EXPECT_EQ(txt(root, "txt1"), (*ja)[469]);
    auto& title = dynamic_cast<rt::TextField&>(*content(root).getChildByName("txt1"));
    EXPECT_EQ(title.styleAt(0).font, "Noto Sans JP Regular");
    EXPECT_EQ(markedFlags(root), std::vector<std::string>{"ja"});
    EXPECT_EQ(root.language, std::optional<std::string>("en"));  // nothing sticks before DONE
    // The popup is already Japanese here, but the missions still carry their old titles: they are
    // rebuilt by DONE, not by the flag.
    EXPECT_NE(root.dealersObject->getMission(0, 0)->missionTitle, (*ja)[277]);

    press(content(root).getChildByName("done_btn"));
    EXPECT_EQ(root.language, std::optional<std::string>("ja"));
    EXPECT_EQ(root.dealersObject->getMission(0, 0)->missionTitle, (*ja)[277]);
}

TEST_F(LanguagePopupTest, TheSettingsKindClosedByTheCoverSwitchesTheTableButStoresNothing) {
    PopupRoot& root = atSafehouse();
    // Kept to compare the object itself later: a rebuild would put another mission in its place,
    // even one with equal values.
    auto before = root.dealersObject->getMission(1, 2);
    root.genericPopup("languageChange", 0);
    EXPECT_TRUE(root.nowShowingLangPopup);
    press(&flagOf(root, "de"));
    tapCover();
    EXPECT_EQ(shown(root), "");
    // The loaded table and the stored language part ways here: the game shows German while the
    // stored choice is still English.
    EXPECT_EQ(root.langManager->getLoadedLanguage(), std::optional<std::string>("de"));
    EXPECT_EQ(root.getString("l19"), (*Lang_de().getStringArray())[19]);
    EXPECT_EQ(root.language, std::optional<std::string>("en"));
    EXPECT_EQ(root.dealersObject->getMission(1, 2), before);  // no rebuild
    EXPECT_FALSE(CustomEvents::hasEventListener(kLanguageLoaded));
}

// Every dealer level over two languages: DONE in the settings rebuilds the missions and puts the
// levels back on exactly once.
TEST_F(LanguagePopupTest, ALanguageChangeKeepsEveryMissionsValuesAtEachDealerLevel) {
    for (int level : {1, 2, 3}) {
        for (const char* code : {"ru", "ko"}) {
            SCOPED_TRACE(std::to_string(level) + " " + code);
            PopupRoot& root = atSafehouse();
            // Only the first three dealers vary, and they are the ones whose values are read
            // below.
            root.dealer_levels = rt::List{level, level, level, 1, 1};
            root.loadedLang();
            // Comes after loadedLang(), so the levels are put on newly built missions and the
            // baseline has them exactly once.
            root.adjustDealerAttributes();
            using Values = std::tuple<int32_t, int32_t, int32_t, int32_t>;
            // Looks each mission up again on every call, because DONE replaces the records. Three
            // dealers with five missions each give 15 entries.
            auto values = [&root] {
                std::vector<Values> v;
                for (int d = 0; d < 3; ++d)
                    for (int m = 0; m < 5; ++m) {
                        auto mission = root.dealersObject->getMission(d, m);
                        v.emplace_back(mission->missionDistance, mission->missionWind, mission->XPReward,
                                       mission->coinsReward);
                    }
                return v;
            };
            const auto before = values();
            root.genericPopup("languageChange", 0);
            press(&flagOf(root, code));
            press(content(root).getChildByName("done_btn"));
            EXPECT_EQ(root.language, std::optional<std::string>(code));
            // Catches both mistakes a rebuild can make where a level alters the values: leaving
            // the levels off, or putting them on twice.
            EXPECT_EQ(values(), before);
            EXPECT_EQ(shown(root), "");
            EXPECT_EQ(root.currentLabel(), "safehouse");
        }
    }
}

TEST_F(LanguagePopupTest, TheFirstStartKindOutsideTheStartUpDoesNotJumpAndKeepsTheLevels) {
    PopupRoot& root = atSafehouse();
    root.dealer_levels = rt::List{2, 2, 2, 1, 1};
    root.loadedLang();
    root.adjustDealerAttributes();
    // Read after the levels are on, so an unadjusted rebuild would show as a different reward.
    const int32_t coins = root.dealersObject->getMission(0, 1)->coinsReward;
    root.genericPopup("language", 0);
    press(&flagOf(root, "sv"));
    press(content(root).getChildByName("done_btn"));
    // This kind continues the start-up when DONE is pressed, but only from the halt; here the
    // timeline must stay where it is.
    EXPECT_EQ(root.currentLabel(), "safehouse");
    EXPECT_EQ(root.language, std::optional<std::string>("sv"));
    EXPECT_EQ(root.dealersObject->getMission(0, 1)->coinsReward, coins);
    EXPECT_EQ(shown(root), "");
}

}  // namespace
}  // namespace shell::testing
