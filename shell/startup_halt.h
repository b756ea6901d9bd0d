// Where the start-up stands: playing its steps, halted at one of its three halts, or done. Only a
// halt that can be resumed takes its resume, so a stray jump cannot skip the language choice or
// the terms, and nothing resumes an app that is too old.
#pragma once

#include <string_view>

namespace shell {

enum class StartupHalt {
    Running,            // the steps play (also again after a resume)
    HaltedForLanguage,  // step 56: the first-start language popup; resumes at "cont"
    HaltedForTerms,     // step 58: the terms popup; resumes at "setupComplete"
    HaltedForGood,      // step 58: the app is older than the minimum version; nothing resumes it
    Done,               // the timeline has played past "setupComplete"
};

// "running", "halted for the language", "halted for the terms", "halted for good", "done".
std::string_view startupHaltName(StartupHalt halt);

}  // namespace shell
