// The root clip of the game: the one holder of the game state for the life of the app, the owner of
// most game operations, and the main timeline whose frames are the start-up steps and the screens.
// Every other clip reaches it as its root and uses its fields and operations directly.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "runtime/core/value.h"
#include "runtime/services/app_events.h"
#include "runtime/services/web.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/services/build_settings.h"
#include "shell/neighbours/neighbours.h"
#include "shell/root_state/root_state.h"
#include "shell/startup_halt.h"

namespace rt {
class FileSystem;
class SaveFile;
class TextField;
}

namespace shell {

class PurchaseBox;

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
    EventServices& events() { return *neighbours_.events; }
    StoryServices& story() { return *neighbours_.story; }

    // ---- Start-up steps and operations of the root's concerns; the file named above each group
    // gives them their bodies.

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

    // The save store (save_load.cpp; the keys themselves are SaveLoad's).
    virtual bool getSaveStatus();           // step 32: whether a game was saved before
    virtual void setLocalLoadDefaults();    // step 48
    virtual void loadLocal();               // step 56
    virtual void adjustSaveForAddedObjects();  // step 58
    // The one save: the rifle rows rebuilt, then every key. True once the game is on the disk;
    // false (and logged) when it is not, the previous save standing.
    virtual bool saveGame();
    // wpnSavesArray from the rifles, one row per rifle in id order.
    void saveWeapons();
    // The loaded rows back into the rifles, then the equipped rifle and its reticle checked.
    void loadWeapons();
    // The store "HLV_1" in the platform's save folder, opened at first use; null where the
    // platform has no folder to save in.
    rt::SaveFile* saveStore();
    // Puts the store on another disk and folder from now on (the benchmark's real folder).
    void openSaveStore(rt::FileSystem& files, const std::string& folder);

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

    // Opens the popup kind `id` over whatever screen shows (popup_holder.cpp). Both root fields
    // are written at every request; the kind opens only when the holder stands on this frame.
    void genericPopup(const std::string& id, int32_t value = 0, const std::string& string2 = "");
    // The chest popup "bonus_chest_parts" or "bonus_chest_fullwpn"; nothing without its holder.
    void bonusPopup(const std::string& id);

    // Where the start-up stands, and its resumes (startup_halt.cpp). A resume to "cont" plays on
    // only while halted for the language, to "setupComplete" only while halted for the terms.
    StartupHalt startupHalt();
    void resumeStartup(std::string_view label);
    // For the terms prompt of step 58: the timeline stops until the terms are accepted.
    void haltStartupForTerms();

    // Levels from XP (xp_levels.cpp).
    int32_t getLevelfromXP(int32_t xpValue) const;
    double getXPBarValue(int32_t xpValue) const;
    // After a paid mission: one reward when xp is on a higher level than xpBeforeMission.
    void checkIfLevelUp();
    void giveLevelUpRewards();
    // At the results screen's home button: the waiting level-up notice.
    void presentLevelUpScreen();

    // Version value of a version text; 0 when it is not three numbers (version_check.cpp).
    int32_t returnValueFromVersionString(std::string_view str) const;
    void generateUUID();

    // Game values, server time and weekday (game_values.cpp, server_time.cpp). Requests start
    // only from step 58 and from an activation; each ends in one of its three handlers.
    virtual void setServerAddresses();  // step 47, from serverHosts
    virtual void loadGameValues();      // step 58: the fetch, when due
    bool isGamevaluesTimeToload();
    void myGameDataLoaded(const rt::WebResult& evt);
    void gameValuesLoad_errorHandler(const rt::WebResult& evt);
    void loadGameValuesTimedOut();
    virtual void loadTimeStamp();  // step 58: the device clock on Android, else the time service
    void loadServerTimeStamp();
    void onServerTimeStampLoaded(const rt::WebResult& evt);
    void serverTimeStamp_ErrorHandler(const rt::WebResult& evt);
    void timeStampTimedout();
    void loadLocalTimeStamp();
    virtual void checkWeekDay();  // step 58: the weekday, when the device's day differs
    void loadWeekDayServer();
    void onServerWeekDayLoaded(const rt::WebResult& evt);
    void serverWeekDay_ErrorHandler(const rt::WebResult& evt);
    void weekdayTimedout();
    // The servers this run asks; a test may name its own before step 47.
    build::ServerHosts serverHosts;

    // The 1-second clock and its countdowns (time_counter.cpp).
    virtual void setHostageDefaults();  // step 49
    virtual void createClock();         // step 50: myTimer, not started
    virtual void startTimers();         // step 58
    void TimeCounter();
    void energyTimeCount();
    void reportEnergyDepletion();
    void resetEnergyDepletion();
    void specialOfferTimeCount();
    void specialOffer2TimeCount();
    void spawnHostageMission();
    void addHostage();
    void clearHostage();
    void hostageTimeCount();
    void iapCampaignTimeCount();
    void gameValuesTimeToLoadCount();

    // Activation, deactivation and the time away (activation.cpp). The launch is no activation.
    virtual void ActivateApp();
    virtual void DeactivateApp();
    // Once per activation (and once at start-up), after its time answer or fallback.
    void allAwayCompensations();
    void calculateTimeAway();
    void energyComp();
    void specialOfferAwayComp();
    void specialOffer2AwayComp();
    void hostageMissionAwayComp();
    void gameValuesTimeToLoadAwayComp();
    // Empty hooks of the phone's notices and the social analytics.
    void cancelAllNotifications() {}
    void sendNotifications() {}
    void fbEvent_application_deactivated() {}

    // In-app products and purchases (root_in_app.cpp; the products and purchases themselves are
    // the store neighbour's, InAppStore in purchases.h).
    virtual void initNativeExtensions();  // step 33
    virtual void setInAppDefaults();      // step 40
    virtual void setBillingKey();         // step 41
    // The shop on its gold tab, with the tap sound (safehouse_buttons.cpp).
    void enteriAPShopFunc();

    // The player bar through its view (player_bar_view.cpp) and the daily bonus (daily_bonus.cpp).
    virtual void setDailyBonusAndChestDefaults();  // step 53, before its log line
    virtual void setSupporterDefaults();           // step 53, after it
    virtual void refreshPlayerBar();               // the bar's update()
    // The bar's energy gauge at `energy` bars and its countdown emptied, after a time away.
    virtual void showEnergyAfterTimeAway();
    // The bar's update() and then its gold nudge, while the bar is on screen.
    void updatePlayerBar_goldAnim();
    // One step of the daily-bonus streak for the weekday the server gave (0 to 6).
    virtual void checkDailyBonus(int32_t currentDay);
    // The daily-bonus popup, only while a screen of scene "Game" past its entry step shows;
    // otherwise the bonus stays due and the safehouse asks for it at its next arrival.
    void giveDailyBonusPopup();
    // Pays the bonus of streak day `day` (the day the popup showed); any other day pays nothing.
    void giveDailyReward(int32_t day);
    void giveDailyReward() { giveDailyReward(_consecutiveDaysPlaying); }
    // Past the fifth day the streak starts again at 1 and no bonus is due.
    void safeGuard();
    // The debug menu's new day: the continuing streak step without a weekday.
    void simulateDailyBonus();
    // Navigation (navigation.cpp): the safehouse's ways out run the hub's safehouse clean-up first;
    // the way back is the hub's.
    void goWeapons();
    void goCity();
    void goSafehouse();
    void enteriAPShop();
    void enterSettings();
    void debug_func();
    // The maker's contact page; no control is wired to it.
    void goContact();
    // The rifle shop's purchase box while it is open, which "noBucks" completes when paid in gold.
    std::weak_ptr<PurchaseBox> purchaseBox;

    // The phone's permission for notices, asked each time the player switches them on in the
    // settings (navigation.cpp); no platform of ours has notices yet, so it asks nothing.
    virtual void askForNotificationPermission();

    // Device, orientation, terms prompt and deep links.
    virtual void setDeviceDefaults();    // step 35
    virtual void resetClicked();         // step 36
    virtual void setDeepLinkDefaults();  // step 39
    virtual void getDeviceDetails();     // step 56
    virtual void promptTOFPP();          // step 58: the terms prompt, which halts (startup_halt.cpp)
    virtual void deepLinkHandler(const std::vector<std::string>& args);
    // The stage's report of a turn ("rotatedLeft", "rotatedRight", ...); heard only on the phones
    // whose width names them (device_info.cpp).
    void stageOrientationChanged(std::string_view orientation);
    void onOrientationChanging(std::string_view orientation);
    // The value of one key of the link being handled; the matching parameters of deepLinkArray
    // lose the key in place (deep_links.cpp).
    std::string checkDeepLink(const std::string& str);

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
    virtual void GATracking_screen(std::string_view ScreenName) { (void)ScreenName; }
    virtual void GATracking_event(std::string_view Category, std::string_view Action, std::string_view Label = "",
                          double Value = std::numeric_limits<double>::quiet_NaN()) {
        (void)Category, (void)Action, (void)Label, (void)Value;
    }
    void forceCrash() {}

    // Hides the four letterbox bars where they stand (the tall layout has none).
    void hideLetterbox();
    bool tallScreen() const { return device && *device == "iPhoneX"; }

    // What a concern above the root keeps for as long as the root lives (its owners, for one),
    // made at first use. The root holds it without knowing its kind.
    template <class T>
    T& concernState() {
        std::shared_ptr<void>& slot = concernStates_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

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
    // Sends one request of a kind in place of any older one of that kind (server_time.cpp).
    void sendServerRequest(std::shared_ptr<WebLoader>& loader, const std::optional<std::string>& url,
                           void (GameRoot::*onReply)(const rt::WebResult&),
                           void (GameRoot::*onError)(const rt::WebResult&), void (GameRoot::*onTimeout)());
    // The three requests end unheard (a deactivation).
    void closeServerRequests();
    // This activation's time away has been made up (or the start-up's).
    bool awayMadeUp_ = false;

    Neighbours neighbours_;
    rt::Owner appHandlers_;
    StartupHalt startupHalt_ = StartupHalt::Running;
    // Shared only so that this header needs no definition of the store.
    std::shared_ptr<rt::SaveFile> saveFile_;
    bool noStoreLogged_ = false;
    // Device and links: the orientation handler's registration and board slide, and a link that
    // came before the game could take it, with what watches for the first safehouse arrival.
    bool listensToOrientation_ = false;
    rt::Owner orientationTweens_;
    std::optional<std::vector<std::string>> heldDeepLink_;
    rt::Owner deepLinkWatch_;
    void holdDeepLink(std::vector<std::string> args);
    void applyDeepLink(const std::vector<std::string>& args);
    // The concerns' own state (concernState), dropped with the root.
    std::map<std::type_index, std::shared_ptr<void>> concernStates_;
};

}  // namespace shell
