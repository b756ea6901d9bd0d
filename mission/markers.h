// The scope's aim marks: wind ticks left and right of the aim point and drop ticks below it, in three
// sets of finer spacing that fade in as the player zooms; the hidden wind and distance indicators and
// the bullseye that marks the landing point. All stand in scene pixels and follow the camera.
#pragma once

#include <array>
#include <memory>

#include "runtime/stage/clip.h"

namespace rt {
class Owner;
class PropertyTween;
}  // namespace rt
namespace shell {
class GameRoot;
}

namespace mission {

// The wind marker `Marker` and the drop marker `Marker_dist`: a picture and a number that never
// takes the pointer.
class MarkerClip : public rt::Clip {
public:
    static constexpr const char* kWind = "Marker";
    static constexpr const char* kDistance = "Marker_dist";
    MarkerClip();
};

// The fade step's row: the zoom in percent, cut to a whole number.
int fadePercent(double scaleValue);

class Markers {
public:
    explicit Markers(std::shared_ptr<rt::Owner> scope) : scope_(std::move(scope)) {}

    // Up to 27 markers into sets 1-3, their names into container1Array-container3Array.
    void setMarkers(shell::GameRoot& root);
    void setAimIndicators(shell::GameRoot& root);
    // The bullseye at the landing point at the start zoom, playing; hidden while the assist is off.
    void setBullseyeAssist(shell::GameRoot& root);

    // Sets 2 and 3 in or out by the zoom.
    void fadeMarkers(shell::GameRoot& root);
    // Set containerNumber: in from exactly 0, out from exactly 1; a set mid-fade finishes its fade.
    void alphaOn(shell::GameRoot& root);
    void alphaOff(shell::GameRoot& root);

private:
    void fade(shell::GameRoot& root, double from, double to, double seconds);

    std::shared_ptr<rt::Owner> scope_;
    std::array<std::shared_ptr<rt::PropertyTween>, 4> fades_{};
};

// Per frame of a camera drag.
void syncIndicatorsWhenMovingScope(shell::GameRoot& root);
// The indicators, scope_mc and the four sets to the camera; during a reload's click the sets' click
// tweens land there too.
void syncIndicatorsPosition(shell::GameRoot& root);
void syncIndicatorsScale(shell::GameRoot& root);
void windIndicatorsScaleAdjustment(shell::GameRoot& root);

// A marker set of the scene holder (1-4), and set 1's inner holder; null when the art lacks them.
rt::DisplayObject* markerSet(shell::GameRoot& root, int n);
rt::Container* markerHolder(shell::GameRoot& root, int n);

}  // namespace mission
