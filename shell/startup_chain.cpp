// The start-up chain and the screen frames of the root's timeline. Step N is frame N; within a step
// the calls run in the order written. A step that throws stops there and the next frame's step
// still runs; the two halts (the first-start language at 56, the terms or update notice at 58) stop
// only the timeline and the rest of their step runs at once.
#include <memory>

#include "runtime/core/errors.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "shell/services/ads_handler.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/services/performance_hub.h"

namespace shell {

void GameRoot::attachFrameScripts() {
    // Frames 1 to 20 show the loading art and carry no code; neither do the frames between
    // "setupComplete" and scene "Game", so the start-up reaches the entry step with nothing between.
    setFrameScript(21, [this] { setCrashReportFields(); });
    setFrameScript(31, [this] { createPerformanceHub(); });
    setFrameScript(32, [this] { setStartupDefaults(); });
    setFrameScript(33, [this] { initNativeExtensions(); });
    setFrameScript(34, [this] {
        createSoundTable();
        log("229, SoundNative");
    });
    setFrameScript(35, [this] { setDeviceDefaults(); });
    setFrameScript(36, [this] { resetClicked(); });
    setFrameScript(39, [this] { setDeepLinkDefaults(); });
    setFrameScript(40, [this] {
        setInAppDefaults();
        log("299, iAP General COde");
    });
    setFrameScript(41, [this] { setBillingKey(); });
    setFrameScript(42, [this] { createAdsHandler(); });
    setFrameScript(43, [this] {
        createLeaderboards();
        log("259, GameCenter/GoogleGames");
    });
    setFrameScript(45, [this] {
        createHandlers();
        log("32, wpn");
    });
    setFrameScript(46, [this] { setLanguageDefaults(); });
    setFrameScript(47, [this] {
        setServerAddresses();
        log("118, NewloadExternal");
    });
    setFrameScript(48, [this] {
        setLocalLoadDefaults();
        log("66, LocalLoad");
    });
    setFrameScript(49, [this] { setHostageDefaults(); });
    setFrameScript(50, [this] {
        createClock();
        log("158, Create Objects");
    });
    setFrameScript(51, [this] { log("63, lvlCalc"); });
    setFrameScript(52, [this] { log("106, AwwayCompensation"); });
    setFrameScript(53, [this] {
        setDailyBonusAndChestDefaults();
        log("20, Bonus");
        setSupporterDefaults();
    });
    setFrameScript(54, [this] {
        setGeneralFunctionDefaults();
        log("515, GenFunc");
    });
    setFrameScript(56, [this] { loadSavedGame(); });
    // "cont": where the first-start language popup's DONE resumes.
    setFrameScript(57, [this] {
        if (tallScreen()) hideLetterbox();
    });
    setFrameScript(58, [this] { setUp(); });
    // "setupComplete": where accepting the terms resumes; the timeline plays on into "Game".
    setFrameScript(59, [this] {
        if (tallScreen()) hideLetterbox();
    });

    // The screens. Each one the root stops on stops before its code runs (the clip data stops
    // there too), so a screen's own jumps are the only way on.
    setFrameScript(66, [this] { hub().gameEntry(*this); });
    setFrameScript(67, [this] {
        stop();
        hub().safehouse(*this);
    });
    setFrameScript(68, [this] {
        stop();
        hub().worldMap(*this);
    });
    setFrameScript(69, [this] {
        stop();
        hub().weapons(*this);
    });
    setFrameScript(71, [this] {
        stop();
        sniping().loadMission(*this);
    });
    setFrameScript(72, [this] {
        stop();
        sniping().titleCard(*this);
    });
    setFrameScript(74, [this] {
        stop();
        sniping().resultsScreen(*this);
    });
    setFrameScript(78, [this] { story().initiateCutscene(*this); });
    setFrameScript(79, [this] { story().initiateCutscene(*this); });
    // The last frame: the root never plays on from here and wraps into the start-up again.
    setFrameScript(80, [this] {
        stop();
        story().initiateCutscene(*this);
    });
}

void GameRoot::setCrashReportFields() {
    lastScene = lastFrame = lastFuncTag = lastStackTrace = "not set";
    crashedScene = crashedFrame = crashedFuncTag = crashedStackTrace = "not set";
    unsentCrash = false;
    stackTraceCap = 50;
    exceptionTracking_init();
}

void GameRoot::createPerformanceHub() {
    log("1, SetupGame");
    // The stop-watches time on the device clock, which is the virtual clock in headless runs.
    performanceHub = std::make_shared<PerformanceHub>([] {
        rt::Runtime& runtime = rt::Runtime::current();
        if (rt::Device* device = runtime.services().device) return static_cast<double>(device->clockMs());
        return runtime.nowMs();
    });
}

void GameRoot::createAdsHandler() { adsHandler = std::make_shared<AdsHandler>(); }

void GameRoot::createLeaderboards() {
    GameServicesAvailable = "false";
    leaderBoardsIDObjectArray = rt::List{};
    createLeaderBoardObject("topscore", "topscore", build::kGoogleGamesBoardId);
}

void GameRoot::setGeneralFunctionDefaults() {
    scoreIsStackable = true;
    if (skipTutorialsAndCutscenes) setTutorialGuidesPlayed(true);
    // The first sweep then clears every timer made since the launch.
    lastSweptTimerId = 0;
    _4thOfJulyOfferShown = false;
}

void GameRoot::loadSavedGame() {
    getDeviceDetails();
    loadLocal();
    loadLang();
    askForFirstLanguage();
    if (tallScreen()) hideLetterbox();
}

void GameRoot::setUp() {
    rt::Runtime::current().stage().setTouchPointMode(true);
    createGameServices();
    adjustSaveForAddedObjects();
    adjustDealerAttributes();
    store().setiAPProducts(*this);
    store().loadInAppBilling(*this);
    promptTOFPP();
    loadTimeStamp();
    loadGameValues();
    checkWeekDay();
    startTimers();
    checkUUID();
    setup_firebase();
    updateCheck();
    store().iapCampaignCheck(*this);
    if (!adsHandler) throw rt::ScriptError("the ads handler was never made");
    adsHandler->Init();
    firebase_crashEvent();
    registerAppHandlers();
    if (tallScreen()) hideLetterbox();
}

void GameRoot::registerAppHandlers() {
    using Kind = rt::AppEvents::Kind;
    // Only now: the launch is no activation, and a deactivation before this step saves nothing.
    appHandlers_.listenApp(Kind::Activate, "ActivateApp", [this](const rt::AppEvents::Event&) { ActivateApp(); });
    appHandlers_.listenApp(Kind::Deactivate, "DeactivateApp",
                           [this](const rt::AppEvents::Event&) { DeactivateApp(); });
    appHandlers_.listenApp(Kind::UncaughtError, "handleUncaughtErrors",
                           [this](const rt::AppEvents::Event& e) { handleUncaughtErrors(e); });
    appHandlers_.listenApp(Kind::Invoke, "deepLinkHandler",
                           [this](const rt::AppEvents::Event& e) { deepLinkHandler(e.args); });
}

}  // namespace shell
