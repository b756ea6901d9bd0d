// The start-up's halts and their resumes, and the first-start language request of step 56.
#include "shell/startup_halt.h"

#include <string>

#include "shell/game_root.h"

namespace shell {

namespace {
// The last frame of the start-up: "setupComplete". Past it the timeline is in the hub for good.
constexpr int kSetupCompleteFrame = 59;
}  // namespace

std::string_view startupHaltName(StartupHalt halt) {
    switch (halt) {
        case StartupHalt::Running:
            return "running";
        case StartupHalt::HaltedForLanguage:
            return "halted for the language";
        case StartupHalt::HaltedForTerms:
            return "halted for the terms";
        case StartupHalt::HaltedForGood:
            return "halted for good";
        case StartupHalt::Done:
            return "done";
    }
    return "running";
}

StartupHalt GameRoot::startupHalt() {
    // The frames after "setupComplete" carry no code that could tell us, so the passage is read off
    // the timeline; once past, the start-up never runs again in this launch.
    if (startupHalt_ == StartupHalt::Running && timelineFrame() > kSetupCompleteFrame)
        startupHalt_ = StartupHalt::Done;
    return startupHalt_;
}

void GameRoot::resumeStartup(std::string_view label) {
    const StartupHalt now = startupHalt();
    const bool resumes = (label == "cont" && now == StartupHalt::HaltedForLanguage) ||
                         (label == "setupComplete" && now == StartupHalt::HaltedForTerms);
    if (!resumes) {
        log("resumeStartup " + std::string(label) + " ignored: the start-up is " +
            std::string(startupHaltName(now)));
        return;
    }
    // Running before the jump: the steps it runs may halt again (the terms after the language).
    startupHalt_ = StartupHalt::Running;
    gotoAndPlay(label);
}

void GameRoot::haltStartupForTerms() {
    stop();
    if (startupHalt() == StartupHalt::Running) startupHalt_ = StartupHalt::HaltedForTerms;
}

void GameRoot::promptTOFPP() {
    if (termsAndppAccepted) return;
    haltStartupForTerms();
    genericPopup("acceptTOFPP", 0);
}

void GameRoot::askForFirstLanguage() {
    if (languageChosen || nowShowingLangPopup) return;
    genericPopup("language", 0);
    stop();
    startupHalt_ = StartupHalt::HaltedForLanguage;
}

}  // namespace shell
