// The root clip of the game: the one holder of the game state for the life of the app, the owner of
// most game operations, and the main timeline whose frames are the start-up steps and the screens.
// Every other clip reaches it as its root and uses its fields and operations directly.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/services/app_events.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/neighbours/neighbours.h"
#include "shell/root_state/root_state.h"

namespace rt {
class TextField;
}

namespace shell {

class GameRoot : public rt::Clip, public RootState {
public:
    // The library symbol the root is made from (assets/clips/game_root.clips.json).
    static constexpr const char* kSymbol = "GameRoot";

    // Attaches one script to each frame with code and does nothing else: the start-up steps give
    // every field its value.
    GameRoot();
    ~GameRoot() override;

    // The neighbouring subsystems; an empty slot keeps the one that does nothing.
    void setNeighbours(const Neighbours& neighbours);
    SnipingServices& sniping() { return *neighbours_.sniping; }
    HubServices& hub() { return *neighbours_.hub; }
    StoreServices& store() { return *neighbours_.store; }
    ModesServices& modes() { return *neighbours_.modes; }

    // ---- Start-up steps filled by the other concerns of the shell. Each stands as a call that
    // does nothing yet; the concern named above each group gives it its body (startup_hooks.cpp).

    // Texts in eight languages.
    virtual void setLanguageDefaults();  // step 46
    virtual void loadLang();             // step 56
    // After a confirmed language choice: the missions and rifle names from the loaded table.
    void loadedLang();
    // The loaded language's text of a key "l" + index; "null" before any table is loaded.
    virtual std::string getString(std::string_view str);
    // Sets the Japanese or Korean face on the text a field holds now (a later text shows the
    // field's own font again); other languages keep the field's font.
    void adjustTextField(rt::TextField& txt, bool bold = false, bool italic = false);

    // The save store.
    virtual bool getSaveStatus();           // step 32: whether a game was saved before
    virtual void setLocalLoadDefaults();    // step 48
    virtual void loadLocal();               // step 56
    virtual void adjustSaveForAddedObjects();  // step 58

    // Rifles, dealers and missions.
    virtual void createHandlers();          // step 45: dealers, rifles, wpnObjectArray
    virtual void adjustDealerAttributes();  // step 58

    // The sound table and the random looks of people.
    virtual void createSoundTable();  // step 34
    virtual void playSound(const std::string& soundID);

    // Popup holder, XP levels, version check and player id.
    virtual void askForFirstLanguage();  // step 56: the first-start language popup, which halts
    virtual void checkUUID();            // step 58
    virtual void updateCheck();          // step 58, and at every safehouse arrival

    // Game values, server time and weekday; the 1-second clock; activation and time away.
    virtual void setServerAddresses();  // step 47
    virtual void setHostageDefaults();  // step 49
    virtual void createClock();         // step 50
    virtual void loadTimeStamp();       // step 58
    virtual void loadGameValues();      // step 58
    virtual void checkWeekDay();        // step 58
    virtual void startTimers();         // step 58
    virtual void ActivateApp();
    virtual void DeactivateApp();

    // In-app products and purchases (the product operations themselves are the store's).
    virtual void initNativeExtensions();  // step 33
    virtual void setInAppDefaults();      // step 40
    virtual void setBillingKey();         // step 41

    // Player bar, currency animations, safehouse buttons and the daily bonus.
    virtual void setDailyBonusAndChestDefaults();  // step 53, before its log line
    virtual void setSupporterDefaults();           // step 53, after it
    virtual void refreshPlayerBar();               // the bar's update()

    // Device, orientation, terms prompt and deep links.
    virtual void setDeviceDefaults();    // step 35
    virtual void resetClicked();         // step 36
    virtual void setDeepLinkDefaults();  // step 39
    virtual void getDeviceDetails();     // step 56
    virtual void promptTOFPP();          // step 58: the terms prompt, which halts
    virtual void deepLinkHandler(const std::vector<std::string>& args);

    // ---- General functions.

    // Position of the first element whose "id" equals id; 0 when none matches (also for an empty
    // list), the same as a match at the first position.
    int32_t findObjectIndex(const rt::List& array, const rt::Value& id) const;
    // The same lookup for callers that must tell "not there" from the first position.
    std::optional<int32_t> findObjectIndexIfAny(const rt::List& array, const rt::Value& id) const;
    // Position of the last matching element; 0 when none matches.
    int32_t findObjectIndexInArray(const rt::List& array, const rt::Value& id) const;
    // Seconds as "1h 2m 5s", or "2m 5s" below an hour, in the loaded language's letters.
    std::string getTimeString(int32_t value);
    // Clears every interval and timeout made since the last sweep; Timer objects and tweens go on.
    void clearAllIntervals();
    void updatePlayerBar();
    // Missions won with the three dealers; a slot the list lacks counts 0.
    int32_t getTotalProgress() const;
    void goCredits();
    // Keeps the line in errorTag; prints it to the diagnostic log only in developer mode.
    virtual void log(const std::string& txt);
    void saveMissionScore(const std::string& missionLabel, int32_t newScore);
    void calculateTotalScore(int32_t _missionScore = 0);
    void setTutorialGuidesPlayed(bool played);
    // Appends one {face, hat} record to looksArrayExc per excluded pair (look_pairs.cpp).
    void createLooksArrayExc();

    // Crash-report hooks: empty.
    void setCrashTags(std::string_view func_tag = "default") { (void)func_tag; }
    virtual void exceptionTracking_init();
    void updateStackTrace(std::string_view str) { (void)str; }
    void getLatencyLog() {}
    // No caller: tools for an engineer at a debugger.
    void showTotalMemory();
    std::string generateRandomNumberFromDate();
    void generateTransactionID();

    // ---- Uncaught errors and the empty service hooks.

    // Sweeps the timers, then writes where the game was and the last log line to the diagnostic
    // log; the game goes on.
    void handleUncaughtErrors(const rt::AppEvents::Event& event);
    // An error nothing in the game catches (the debug menu's test button).
    [[noreturn]] void throwException();
    void createLeaderBoardObject(const std::string& id, const std::string& GameCenterBoardID,
                                 const std::string& GoogleGamesBoardID);
    virtual void createGameServices();
    virtual void setup_firebase();
    virtual void firebase_crashEvent();
    void reportNewHighScore(std::string_view id, int32_t score) { (void)id, (void)score; }
    void openLeaderBoard_topScore_mouse() {}
    void firebase_customEvent(std::string_view name, double value = std::numeric_limits<double>::quiet_NaN()) {
        (void)name, (void)value;
    }
    void GATracking_screen(std::string_view ScreenName) { (void)ScreenName; }
    void GATracking_event(std::string_view Category, std::string_view Action, std::string_view Label = "",
                          double Value = std::numeric_limits<double>::quiet_NaN()) {
        (void)Category, (void)Action, (void)Label, (void)Value;
    }
    void forceCrash() {}

    // Hides the four letterbox bars where they stand (the tall layout has none).
    void hideLetterbox();
    bool tallScreen() const { return device && *device == "iPhoneX"; }

private:
    // The start-up chain and the screen frames (startup_chain.cpp).
    void attachFrameScripts();
    void setCrashReportFields();   // step 21
    void createPerformanceHub();   // step 31
    void setStartupDefaults();     // step 32 (startup_defaults.cpp)
    void createAdsHandler();       // step 42
    void createLeaderboards();     // step 43
    void setGeneralFunctionDefaults();  // step 54
    void loadSavedGame();          // step 56
    void setUp();                  // step 58
    void registerAppHandlers();

    Neighbours neighbours_;
    rt::Owner appHandlers_;
};

// Binds the game's clip classes to their symbols; the app calls it once before the root is made.
void registerClasses(const Neighbours& neighbours = {});

}  // namespace shell
