// Events of the display tree: their names and what a listener is told. Mouse and touch events
// bubble from the target up to the stage; the rest go to one object.
#pragma once

#include <string>

namespace rt {

class DisplayObject;

namespace events {
inline constexpr const char* kEnterFrame = "enterFrame";
inline constexpr const char* kAdded = "added";
inline constexpr const char* kAddedToStage = "addedToStage";
inline constexpr const char* kRemoved = "removed";
inline constexpr const char* kRemovedFromStage = "removedFromStage";
inline constexpr const char* kMouseDown = "mouseDown";
inline constexpr const char* kMouseUp = "mouseUp";
inline constexpr const char* kMouseMove = "mouseMove";
inline constexpr const char* kClick = "click";
inline constexpr const char* kTouchBegin = "touchBegin";
inline constexpr const char* kTouchMove = "touchMove";
inline constexpr const char* kTouchEnd = "touchEnd";
inline constexpr const char* kTouchTap = "touchTap";
}  // namespace events

struct Event {
    std::string type;
    bool bubbles = false;
    DisplayObject* target = nullptr;         // where it happened
    DisplayObject* currentTarget = nullptr;  // whose listener runs now
    double stageX = 0, stageY = 0;           // pointer events
    int touchId = 0;                         // touch events
    bool primaryTouch = false;

    void stopPropagation() { stopped = true; }
    bool stopped = false;
};

}  // namespace rt
