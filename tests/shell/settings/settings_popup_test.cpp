// The settings popup as the player uses it: taps on the switches and buttons where they are drawn,
// what each switch shows and changes, which taps make a sound, where the links go, and that only a
// press beside the panel closes it and nothing is saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/fakes/scripted_billing.h"
#include "tests/shell/popup_test_support.h"
#include "runtime/stage/text_field.h"
#include "shell/services/build_settings.h"
#include "shell/settings/language_popups.h"
#include "shell/store/purchases.h"
#include "shell/settings/settings_popup.h"

namespace shell::testing {
namespace {

// Sounds go through the real table to the headless audio as well as into the record.
struct SettingsRoot : PopupRoot {
    using PopupRoot::PopupRoot;
    // The record is made even while sound is off, so `sounds` tells which sound was asked for and
    // `audioPlays()` tells whether it was heard. The silent-tap test needs both.
    void playSound(const std::string& soundID) override {
        PopupRoot::playSound(soundID);
        GameRoot::playSound(soundID);
    }
    // Counts the request and goes no further, so a test can tap the switch repeatedly and read how
    // often the popup asked.
    void askForNotificationPermission() override { ++permissionAsks; }
    // Reports success without passing the call on to the base. A count of zero therefore proves
    // that the popup never tried to save, not merely that a save failed.
    bool saveGame() override {
        ++saves;
        return true;
    }
    int permissionAsks = 0;
    int saves = 0;
};

// Ends a restore request at a counter, which shows that the button reached the store. The billing
// side is tested by passing an `InAppStore` to `openSettings` instead.
struct RestoreStore : RecordingStore {
    using RecordingStore::RecordingStore;
    void restorePurchases(GameRoot&) override { ++restores; }
    int restores = 0;
};

// The hand-over test looks up each of these names and expects a click listener on it while the
// popup is open, and none once the next popup opens.
const char* const kControls[] = {"btn_sound",   "btn_music", "btn_notifications", "btn_vibration", "credits_btn",
                                 "support_btn", "pp_btn",    "restore_btn",       "btn_lang"};

class SettingsPopupTest : public PopupTest {
protected:
    // The kinds live in a registry outside the fixture object, so whatever is registered here has
    // to be removed again in the destructor or it would still be there for the next test.
    SettingsPopupTest() {
        registerSettingsKind();
        registerLanguageKinds();
    }
    ~SettingsPopupTest() override {
        for (const char* k : {"settings", "language", "languageChange"}) PopupKinds::remove(k);
    }

    // A returning player at the safehouse with the settings open and their opening played.
    SettingsRoot& openSettings(std::shared_ptr<StoreServices> withStore = nullptr, rt::HeadlessOptions options = {},
                               std::function<void(GameRoot&)> before = {}) {
        std::shared_ptr<StoreServices> useStore = withStore ? withStore : restoreStore;
        // `host->start` builds its root by symbol, so registering this factory under the game
        // root's own symbol is what makes it create a `SettingsRoot`. The store is captured by
        // value and stays alive as long as the factory does.
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, useStore] {
            auto root = std::make_shared<SettingsRoot>(rec, PopupRootOptions{});
            root->setNeighbours({sniping, hub, useStore, events, story});
            return root;
        });
        // The old host is destroyed before the new one is built; a plain assignment would
        // construct the new one while the old still existed. A root reference from an earlier
        // `openSettings` call is dead from here on.
        host.reset();
        host = std::make_unique<rt::HeadlessHost>(options, gameLibrary());
        auto& root = dynamic_cast<SettingsRoot&>(host->start(GameRoot::kSymbol));
        host->tick(66);
        // Runs after start-up and before the popup opens, so the flags a test sets here replace
        // those start-up chose and are the ones the opening reads.
        if (before) before(root);
        root.genericPopup("settings", 0);
        host->tick(10);
        EXPECT_EQ(shown(root), "settings");
        return root;
    }
    rt::DisplayObject& control(GameRoot& root, const char* name) {
        rt::DisplayObject* o = holder(root).content()->getChildByName(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    rt::Clip& switchOf(GameRoot& root, const char* name) { return *control(root, name).asClip(); }
    std::string text(GameRoot& root, const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(&control(root, name));
        return t ? t->text() : "<none>";
    }
    // A press and release at the middle of what the control draws.
    void tapOn(GameRoot& root, const char* name) {
        // The bounds are read afresh for each tap, so a test needs no coordinates of its own and
        // follows the control if the layout moves.
        rt::Rect r = control(root, name).bounds();
        tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Counts from the creation of the current host, start-up's plays included. Tests compare it
    // with an earlier reading, never with a fixed number.
    size_t audioPlays() { return host->audio().playsMade().size(); }

    std::shared_ptr<RestoreStore> restoreStore = std::make_shared<RestoreStore>(rec);
};

TEST_F(SettingsPopupTest, TheOpeningShowsEachFlagTheVersionThePlayerIdAndTheLanguage) {
    struct Case {
        bool soundOn, musicOn, notificationsOn, vibrationOff;
    };
    // The first row is the base, the next four each change one flag, and the last changes all
    // four. A switch wired to the wrong flag fails in one of the single-change rows.
    const Case table[] = {
        {true, true, false, false}, {false, true, false, false}, {true, false, false, false},
        {true, true, true, false},  {true, true, false, true},   {false, false, true, true},
    };
    for (const Case& c : table) {
        // Each pass opens the popup on a new host, so the look comes from the opening itself and
        // not from a switch moved in the pass before.
        SettingsRoot& root = openSettings(nullptr, {}, [&c](GameRoot& r) {
            r.soundOn = c.soundOn;
            r.musicOn = c.musicOn;
            r.notificationsOn = c.notificationsOn;
            r.vibrationOff = c.vibrationOff;
        });
        auto look = [](bool on) { return std::string(on ? "true" : "false"); };
        EXPECT_EQ(switchOf(root, "btn_sound").currentFrameLabel(), look(c.soundOn));
        EXPECT_EQ(switchOf(root, "btn_music").currentFrameLabel(), look(c.musicOn));
        EXPECT_EQ(switchOf(root, "btn_notifications").currentFrameLabel(), look(c.notificationsOn));
        // Held as its negative: the switch shows vibration on.
        EXPECT_EQ(switchOf(root, "btn_vibration").currentFrameLabel(), look(!c.vibrationOff));
        // The opening must park every switch on its resting look; one left playing would run on
        // into another look.
        for (const char* s : {"btn_sound", "btn_music", "btn_notifications", "btn_vibration"})
            EXPECT_FALSE(switchOf(root, s).isPlaying()) << s;
    }

    SettingsRoot& root = openSettings(nullptr, {}, [](GameRoot& r) { r.UUID = "42.5"; });
    EXPECT_EQ(text(root, "versionNumber_txt"), "v" + *root.thisVersionNumber);
    EXPECT_EQ(text(root, "uuid_txt"), "USER ID: 42.5");
    EXPECT_EQ(switchOf(root, "ic_flag").currentFrameLabel(), "en");
    const std::vector<std::string> texts = {text(root, "txt1"), text(root, "txt2"), text(root, "txt3"),
                                            text(root, "txt4"), text(root, "txt5"), text(root, "txt6"),
                                            text(root, "txt7"), text(root, "txt8"), text(root, "txt9")};
    EXPECT_EQ(texts, (std::vector<std::string>{"SETTINGS", "SOUND", "MUSIC", "NOTICES", "VIBRATION", "CREDITS",
                                               "SUPPORT", "PRIVACY POLICY", "RESTORE PURCHASES"}));
}

TEST_F(SettingsPopupTest, EachSwitchFlipsItsFlagAndPlaysIntoItsOtherLookWithoutSaving) {
    // `on` reads the flag as the player sees it. Vibration is inverted here, so the loop below can
    // hold all four switches to the same expectations.
    struct Case {
        const char* name;
        std::function<bool(const GameRoot&)> on;
    };
    const std::vector<Case> table = {
        {"btn_sound", [](const GameRoot& r) { return r.soundOn; }},
        {"btn_music", [](const GameRoot& r) { return r.musicOn; }},
        {"btn_notifications", [](const GameRoot& r) { return r.notificationsOn; }},
        {"btn_vibration", [](const GameRoot& r) { return !r.vibrationOff; }},
    };
    // Notices are off by default, unlike the other three. Turning them on first lets every switch
    // go through the same off-then-on pair of taps.
    SettingsRoot& root = openSettings(nullptr, {}, [](GameRoot& r) { r.notificationsOn = true; });
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        for (bool turnOn : {false, true}) {
            tapOn(root, c.name);
            EXPECT_EQ(c.on(root), turnOn);
            // Straight after the tap the switch stands at the moving part, "on" or "off". Ten
            // ticks later it must have come to rest on "true" or "false", which is checked
            // separately below.
            EXPECT_EQ(switchOf(root, c.name).currentLabel(), turnOn ? "on" : "off");
            EXPECT_EQ(root.sounds.back(), turnOn ? "generalButtonTap" : "generalBackButton");
            host->tick(10);
            EXPECT_EQ(switchOf(root, c.name).currentFrameLabel(), turnOn ? "true" : "false");
        }
    }
    EXPECT_EQ(shown(root), "settings");
    EXPECT_EQ(root.saves, 0);
    // Closing is the second moment at which a save could happen, so the count is checked again
    // afterwards.
    tapCover();
    EXPECT_EQ(shown(root), "");
    EXPECT_EQ(root.saves, 0);
}

TEST_F(SettingsPopupTest, TheTapThatSilencesIsSilentAndMusicTapsAreSilentWhileSoundIsOff) {
    SettingsRoot& root = openSettings();
    size_t plays = audioPlays();
    tapOn(root, "btn_sound");
    EXPECT_FALSE(root.soundOn);
    // The flag goes off before the sound is asked for: the back-button sound is recorded, yet the
    // number of real plays stays the same.
    EXPECT_EQ(root.sounds.back(), "generalBackButton");
    EXPECT_EQ(audioPlays(), plays);

    // Music starts on, so the first tap mutes and the second restores. Only the channel's volume
    // moves, between 0 and 1; the unchanged play count below shows that no tap was heard and no
    // theme was restarted.
    for (bool musicOn : {false, true}) {
        tapOn(root, "btn_music");
        EXPECT_EQ(root.musicOn, musicOn);
        ASSERT_TRUE(root.musicChannel);
        EXPECT_EQ(root.musicChannel->volume(), musicOn ? 1 : 0);
    }
    EXPECT_EQ(audioPlays(), plays);

    tapOn(root, "btn_sound");
    EXPECT_TRUE(root.soundOn);
    // Here the flag is on again before the sound is asked for, so this tap is heard and adds
    // exactly one play.
    ASSERT_EQ(audioPlays(), plays + 1);
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");
}

TEST_F(SettingsPopupTest, NoticesSwitchedOnAskForThePermissionEachTimeAndOffNever) {
    SettingsRoot& root = openSettings();
    // The numbers are running totals. Switching off leaves the total at 1, and the second
    // switching on raises it to 2 although permission was already asked for once.
    const std::vector<std::pair<bool, int>> taps = {{true, 1}, {false, 1}, {true, 2}};
    for (auto [on, asks] : taps) {
        tapOn(root, "btn_notifications");
        EXPECT_EQ(root.notificationsOn, on);
        EXPECT_EQ(root.permissionAsks, asks);
    }
}

TEST_F(SettingsPopupTest, TheCreditsOpenAndTheSettingsStay) {
    SettingsRoot& root = openSettings();
    // Drops what the opening recorded, so the exact comparison below covers the credits tap alone.
    root.sounds.clear();
    tapOn(root, "credits_btn");
    auto* credits = root.getChildByName("screen_credits");
    ASSERT_TRUE(credits && credits->asClip());
    EXPECT_EQ(credits->asClip()->currentFrame(), 2);
    EXPECT_EQ(root.sounds, std::vector<std::string>{"generalButtonTap"});
    host->tick(10);
    EXPECT_EQ(shown(root), "settings");
}

TEST_F(SettingsPopupTest, SupportAndPrivacyOpenTheirPagesAndTheSettingsStay) {
    SettingsRoot& root = openSettings();
    tapOn(root, "support_btn");
    tapOn(root, "pp_btn");
    EXPECT_EQ(host->links().opened(), (std::vector<std::string>{build::kSupportLink, build::kPrivacyPolicyLink}));
    EXPECT_EQ(shown(root), "settings");
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");
}

TEST_F(SettingsPopupTest, RestoreAsksTheStoreAndWithoutBillingOnlyLogs) {
    SettingsRoot& root = openSettings();
    tapOn(root, "restore_btn");
    EXPECT_EQ(restoreStore->restores, 1);
    EXPECT_EQ(shown(root), "settings");

    // The second half runs the real store against billing that reports itself unsupported.
    // `openSettings` replaces the host, so from there on only `again` may be used, not `root`.
    auto billing = std::make_shared<rt::ScriptedBilling>();
    billing->setSupported(false);
    rt::HeadlessOptions options;
    options.billing = billing;
    SettingsRoot& again = openSettings(std::make_shared<InAppStore>(), options);
    // Cleared after the opening, so the count of one below belongs to this tap.
    rec.lines.clear();
    tapOn(again, "restore_btn");
    for (const auto& call : billing->calls()) EXPECT_NE(call.op, "restore");
    EXPECT_EQ(std::count_if(rec.lines.begin(), rec.lines.end(),
                            [](const std::string& l) { return l.ends_with("log InAppBilling: nothing to restore from"); }),
              1);
    EXPECT_EQ(shown(again), "settings");
}

// The chooser's own open step stands in for the real one: it looks at what the settings left.
TEST_F(SettingsPopupTest, TheLanguageButtonHandsOverOnlyAfterTheSettingsCleanedUp) {
    // Shared ownership keeps the controls alive after the settings popup has gone, so their
    // listeners can still be queried during the hand-over.
    std::vector<std::shared_ptr<rt::DisplayObject>> controls;
    // Stays at -1 if the chooser never opens, which keeps that case apart from 0, where it opened
    // and found nothing wired.
    int stillWiredAtHandOver = -1;
    addProbeKind("languageChange", [&](PopupContent&, PopupScope&) {
        stillWiredAtHandOver = 0;
        for (auto& c : controls) stillWiredAtHandOver += c->hasEventListener(rt::events::kClick);
    });
    SettingsRoot& root = openSettings();
    for (const char* name : kControls) {
        controls.push_back(control(root, name).shared_from_this());
        // Each control must be wired to begin with; otherwise the zero at the hand-over could mean
        // that the listener was never added.
        EXPECT_TRUE(controls.back()->hasEventListener(rt::events::kClick)) << name;
    }
    tapOn(root, "btn_lang");
    EXPECT_EQ(shown(root), "languageChange");
    EXPECT_EQ(stillWiredAtHandOver, 0);
    EXPECT_EQ(probes["languageChange"].opened, 1);
    EXPECT_EQ(root.sounds.back(), "generalButtonTap");
    EXPECT_EQ(root.saves, 0);
}

}  // namespace
}  // namespace shell::testing
