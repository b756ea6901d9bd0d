// Start-up steps 35, 36 and 56.1 and the orientation handler. The ratio rule and the width rule are
// separate on purpose: only the phones named by width turn their notch, so only they listen to turns.
#include "shell/device_info.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/stage/runtime.h"
#include "runtime/tween/tweens.h"
#include "shell/game_root.h"

namespace shell {

bool isTallAspect(int x, int y) {
    if (x <= 0 || y <= 0) return false;
    const double ratio = static_cast<double>(std::max(x, y)) / std::min(x, y);
    return std::abs(ratio - 19.5 / 9) <= 0.06;
}

bool turnsWithNotch(int x) { return x == 2436 || x == 1792 || x == 2688; }

void GameRoot::setDeviceDefaults() {
    device = "";
    iPhoneX_backBtn_x = -590;
    stageOrientation = "default";
}

void GameRoot::resetClicked() { clicked = false; }

void GameRoot::getDeviceDetails() {
    int x = 0, y = 0;
    if (rt::Device* d = rt::Runtime::current().services().device) {
        x = d->screenWidth();
        y = d->screenHeight();
    }
    const bool tall = isTallAspect(x, y);
    const double ratio = x > 0 && y > 0 ? static_cast<double>(std::max(x, y)) / std::min(x, y) : 0;
    log("resolutionX: " + std::to_string(x));
    log("resolutionY: " + std::to_string(y));
    log("actualAspectRatio: " + std::to_string(ratio));
    log(std::string("isIPhoneXAspect: ") + (tall ? "true" : "false"));
    if (tall) device = "iPhoneX";
    if (turnsWithNotch(x)) {
        device = "iPhoneX";
        listensToOrientation_ = true;  // for the life of the app
    }
}

void GameRoot::stageOrientationChanged(std::string_view orientation) {
    if (listensToOrientation_) onOrientationChanging(orientation);
}

void GameRoot::onOrientationChanging(std::string_view orientation) {
    setCrashTags("onOrientationChanging");
    double from = 0, to = 0;
    if (orientation == kRotatedRight) {
        stageOrientation = "flipped";
        from = kBoardXDefault, to = kBoardXFlipped;
    } else if (orientation == kRotatedLeft) {
        stageOrientation = "default";
        from = kBoardXFlipped, to = kBoardXDefault;
    } else {
        return;
    }
    // Only a board standing open moves: a closed one, or one still sliding, is somewhere else.
    rt::DisplayObject* board = getChildByName("missionInfo");
    if (!board || board->x() != from) return;
    rt::TweenOptions options;
    options.ease = rt::EaseCurve{rt::Ease::CubicOut};
    orientationTweens_.clear();
    orientationTweens_.track(rt::Runtime::current().tweens().to(board->shared_from_this(), 0.5, {{"x", to}}, options));
}

}  // namespace shell
