// Where the 1136 x 640 stage sits in the window: scaled uniformly to fit, centred, black bars on the
// rest. Both the renderer and the input mapping go through this one rule, so what the player touches
// is what they see, at any window size or pixel density.
#pragma once

#include <optional>

#include "runtime/core/geometry.h"

namespace rt::desktop {

inline constexpr int kStageWidth = 1136;
inline constexpr int kStageHeight = 640;

// The stage's rectangle in output pixels, and output pixels per stage pixel.
struct Viewport {
    double x = 0, y = 0, width = 0, height = 0;
    double scale = 0;
};

class Letterbox {
public:
    // Window size in window points (what mouse events use), output size in pixels (what the
    // renderer draws into); they differ on high-DPI displays.
    Letterbox(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    // The same size for both, as for an off-screen surface.
    static Letterbox ofOutput(int width, int height) { return Letterbox(width, height, width, height); }

    const Viewport& viewport() const { return viewport_; }

    // Stage space to output pixels, for drawing.
    Matrix stageToOutput() const { return {viewport_.scale, 0, 0, viewport_.scale, viewport_.x, viewport_.y}; }

    // A window point on the stage, even when it lies on a bar (a drag may leave the stage).
    Point windowToStage(Point window) const;
    // The window point over a stage point: where a player's hand would press it.
    Point stageToWindow(Point stage) const;
    // The stage point under a window point; none on the bars or when the stage has no size.
    std::optional<Point> stagePointAt(Point window) const;

    // Fingers come in window-normalised coordinates (0-1 over the whole window).
    Point fingerToStage(double nx, double ny) const;
    std::optional<Point> stagePointAtFinger(double nx, double ny) const;

private:
    double windowWidth_, windowHeight_;
    double outputPerWindowX_, outputPerWindowY_;
    Viewport viewport_;
};

bool onStage(Point stage);

}  // namespace rt::desktop
