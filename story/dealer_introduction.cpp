// The introduction's two lines, "l100" and "l101" under the second dealer's name.
#include "story/dealer_introduction.h"

namespace story {

namespace {
constexpr const char* kDealer = "l99";
}

DealerIntroduction::DealerIntroduction() {
    setFrameScript(kFirstLine, [this] { say(kDealer, "l100"); });
    setFrameScript(kSecondLine, [this] { say(kDealer, "l101"); });
    setFrameScript(kLast, [this] { stop(); });
}

}  // namespace story
