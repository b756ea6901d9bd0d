// The letterbox rule and the mapping of window and finger coordinates onto the stage.
#include "backends/desktop/letterbox.h"

#include <algorithm>

namespace rt::desktop {

// Works out once where the stage sits in the output, then converts points with the stored result.
// A window point becomes output pixels through the density factors, then stage units by taking off
// the bar and dividing by the scale; stageToWindow runs the same steps backwards. Finger positions
// are first scaled to window points. Sizes of zero or less give zero factors, which the
// conversions test before they divide.
Letterbox::Letterbox(int windowWidth, int windowHeight, int outputWidth, int outputHeight)
    : windowWidth_(std::max(windowWidth, 0)), windowHeight_(std::max(windowHeight, 0)) {
    const double ow = std::max(outputWidth, 0), oh = std::max(outputHeight, 0);
    outputPerWindowX_ = windowWidth_ > 0 ? ow / windowWidth_ : 0;
    outputPerWindowY_ = windowHeight_ > 0 ? oh / windowHeight_ : 0;
    // The tighter side decides: an output of 2272 x 1400 gives min(2, 2.1875) = 2, so the stage is
    // 2272 x 1280 with bars of 60 above and below.
    viewport_.scale = std::min(ow / kStageWidth, oh / kStageHeight);
    viewport_.width = kStageWidth * viewport_.scale;
    viewport_.height = kStageHeight * viewport_.scale;
    viewport_.x = (ow - viewport_.width) / 2;
    viewport_.y = (oh - viewport_.height) / 2;
}

Point Letterbox::windowToStage(Point window) const {
    if (viewport_.scale <= 0) return {0, 0};
    return {(window.x * outputPerWindowX_ - viewport_.x) / viewport_.scale,
            (window.y * outputPerWindowY_ - viewport_.y) / viewport_.scale};
}

Point Letterbox::stageToWindow(Point stage) const {
    if (outputPerWindowX_ <= 0 || outputPerWindowY_ <= 0) return {0, 0};
    return {(stage.x * viewport_.scale + viewport_.x) / outputPerWindowX_,
            (stage.y * viewport_.scale + viewport_.y) / outputPerWindowY_};
}

std::optional<Point> Letterbox::stagePointAt(Point window) const {
    if (viewport_.scale <= 0) return std::nullopt;
    Point p = windowToStage(window);
    if (!onStage(p)) return std::nullopt;
    return p;
}

Point Letterbox::fingerToStage(double nx, double ny) const {
    return windowToStage({nx * windowWidth_, ny * windowHeight_});
}

std::optional<Point> Letterbox::stagePointAtFinger(double nx, double ny) const {
    return stagePointAt({nx * windowWidth_, ny * windowHeight_});
}

bool onStage(Point stage) {
    // The far edges are outside: x = 1135.9 is on the stage, x = 1136 is not.
    return stage.x >= 0 && stage.x < kStageWidth && stage.y >= 0 && stage.y < kStageHeight;
}

}  // namespace rt::desktop
