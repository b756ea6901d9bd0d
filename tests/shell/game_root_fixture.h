// A headless host on the game's own library with a root whose later-filled steps and neighbours
// record what the chain asks of them, frame by frame, so tests can read the chain's order and fake
// a returning player, a halt or a failing step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "runtime/core/errors.h"
#include "runtime/library/library.h"
#include "runtime/stage/class_registry.h"
#include "shell/game_root.h"
#include "shell/store/purchases.h"
#include "shell/classes/shell_screens.h"

namespace shell::testing {

inline std::shared_ptr<const rt::Library> gameLibrary() {
    static std::shared_ptr<const rt::Library> lib = [] {
        auto loaded = rt::Library::loadDirectory(HALVANE_SOURCE_DIR "/assets/clips");
        for (auto& e : loaded.errors) ADD_FAILURE() << e;
        return loaded.library;
    }();
    return lib;
}

using Trace = std::vector<std::string>;

// One line per call: "<frame>:<what>", the frame over the whole timeline.
struct Recorder {
    Trace lines;
    std::function<int()> frame = [] { return 0; };
    void add(const std::string& what) { lines.push_back(std::to_string(frame()) + ":" + what); }
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (auto& l : lines) n += l == line;
        return n;
    }
};

struct RecordingSniping : SnipingServices {
    explicit RecordingSniping(Recorder& r) : rec(r) {}
    void loadMission(GameRoot&) override { rec.add("loadMission"); }
    void titleCard(GameRoot&) override { rec.add("titleCard"); }
    void resultsScreen(GameRoot&) override { rec.add("resultsScreen"); }
    Recorder& rec;
};

struct RecordingStory : StoryServices {
    explicit RecordingStory(Recorder& r) : rec(r) {}
    void initiateCutscene(GameRoot&) override { rec.add("initiateCutscene"); }
    Recorder& rec;
};

struct RecordingHub : HubServices {
    explicit RecordingHub(Recorder& r) : rec(r) {}
    void gameEntry(GameRoot& root) override {
        rec.add("gameEntry");
        if (onGameEntry) onGameEntry(root);
    }
    void safehouse(GameRoot&) override { rec.add("safehouse"); }
    void worldMap(GameRoot&) override { rec.add("worldMap"); }
    void weapons(GameRoot&) override { rec.add("weapons"); }
    Recorder& rec;
    std::function<void(GameRoot&)> onGameEntry;
};

struct RecordingStore : StoreServices {
    explicit RecordingStore(Recorder& r) : rec(r) {}
    void setiAPProducts(GameRoot&) override { rec.add("setiAPProducts"); }
    void loadInAppBilling(GameRoot&) override { rec.add("loadInAppBilling"); }
    void iapCampaignCheck(GameRoot&) override { rec.add("iapCampaignCheck"); }
    // A link's offer opens as the game's own store would let it.
    bool offerMayOpen(GameRoot& root, std::string_view kind) override { return InAppStore().offerMayOpen(root, kind); }
    Recorder& rec;
};

struct RecordingEvents : EventServices {
    explicit RecordingEvents(Recorder& r) : rec(r) {}
    void setWantedSceneTables(GameRoot&) override { rec.add("setWantedSceneTables"); }
    Recorder& rec;
};

// What a test asks of the fake root.
struct ProbeOptions {
    bool returningPlayer = true;  // the load finds a chosen language and accepted terms
    bool tallScreen = false;      // the device details report "iPhoneX"
    bool haltForLanguage = false; // the first-start language popup stops the timeline
    bool haltForTerms = false;    // the terms prompt stops the timeline
    const char* throwIn = "";     // the hook that throws, if any
};

class ProbeRoot : public GameRoot {
public:
    ProbeRoot(Recorder& rec, ProbeOptions options) : rec_(rec), options_(std::move(options)) {}

#define PROBE_HOOK(name)   \
    void name() override { \
        hit(#name);        \
        GameRoot::name();  \
    }
    PROBE_HOOK(setLanguageDefaults)
    PROBE_HOOK(loadLang)
    PROBE_HOOK(setLocalLoadDefaults)
    PROBE_HOOK(adjustSaveForAddedObjects)
    PROBE_HOOK(createHandlers)
    PROBE_HOOK(adjustDealerAttributes)
    PROBE_HOOK(createSoundTable)
    PROBE_HOOK(checkUUID)
    PROBE_HOOK(updateCheck)
    PROBE_HOOK(setServerAddresses)
    PROBE_HOOK(setHostageDefaults)
    PROBE_HOOK(createClock)
    PROBE_HOOK(loadTimeStamp)
    PROBE_HOOK(loadGameValues)
    PROBE_HOOK(checkWeekDay)
    PROBE_HOOK(startTimers)
    PROBE_HOOK(initNativeExtensions)
    PROBE_HOOK(setInAppDefaults)
    PROBE_HOOK(setBillingKey)
    PROBE_HOOK(setDailyBonusAndChestDefaults)
    PROBE_HOOK(setSupporterDefaults)
    PROBE_HOOK(setDeviceDefaults)
    PROBE_HOOK(resetClicked)
    PROBE_HOOK(setDeepLinkDefaults)
    PROBE_HOOK(exceptionTracking_init)
    PROBE_HOOK(createGameServices)
    PROBE_HOOK(setup_firebase)
    PROBE_HOOK(firebase_crashEvent)
#undef PROBE_HOOK

    bool getSaveStatus() override {
        hit("getSaveStatus");
        return options_.returningPlayer;
    }
    void getDeviceDetails() override {
        hit("getDeviceDetails");
        device = options_.tallScreen ? "iPhoneX" : "";
    }
    void loadLocal() override {
        hit("loadLocal");
        if (!options_.returningPlayer) return;
        language = "en";
        languageChosen = true;
        termsAndppAccepted = true;
    }
    void askForFirstLanguage() override {
        hit("askForFirstLanguage");
        if (options_.haltForLanguage) stop();
    }
    void promptTOFPP() override {
        hit("promptTOFPP");
        if (options_.haltForTerms) stop();
    }
    void log(const std::string& txt) override {
        rec_.add("log " + txt);
        GameRoot::log(txt);
    }

private:
    void hit(const char* name) {
        rec_.add(name);
        if (std::string(options_.throwIn) == name) throw rt::ScriptError(std::string(name) + " failed");
    }
    Recorder& rec_;
    ProbeOptions options_;
};

// Catches the diagnostic log for the life of the object.
class DiagCapture {
public:
    DiagCapture() {
        previous_ = rt::DiagLog::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~DiagCapture() { rt::DiagLog::setSink(std::move(previous_)); }
    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    rt::DiagLog::Sink previous_;
};

// A host with the probe as its root, not yet started.
class GameRootTest : public ::testing::Test {
protected:
    // A test that bound every class of the game may have left them bound; the probe's screens
    // stand as placeholders unless a fixture binds them again.
    GameRootTest() { unregisterShellScreens(); }
    void TearDown() override { rt::ClassRegistry::remove(GameRoot::kSymbol); }

    ProbeRoot& start(ProbeOptions options = {}, rt::HeadlessOptions hostOptions = {}) {
        rt::ClassRegistry::add(GameRoot::kSymbol, [this, options] {
            auto root = std::make_shared<ProbeRoot>(rec, options);
            root->setNeighbours({sniping, hub, store, events, story});
            return root;
        });
        host.reset();  // one runtime at a time
        host = std::make_unique<rt::HeadlessHost>(hostOptions, gameLibrary());
        auto& root = dynamic_cast<ProbeRoot&>(host->start(GameRoot::kSymbol));
        rec.frame = [&root] { return root.timelineFrame(); };
        return root;
    }

    DiagCapture diag;  // before the host, so the host's last words are caught too
    Recorder rec;
    std::shared_ptr<RecordingSniping> sniping = std::make_shared<RecordingSniping>(rec);
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>(rec);
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>(rec);
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>(rec);
    std::shared_ptr<RecordingStory> story = std::make_shared<RecordingStory>(rec);
    std::unique_ptr<rt::HeadlessHost> host;
};

}  // namespace shell::testing
