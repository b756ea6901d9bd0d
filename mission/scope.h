// The scope view: the camera clip whose position is the aim point and whose scale is the zoom (its
// parent, the scene holder, takes the camera's inverse every frame), the drag that aims it, the zoom
// slider and the reticle layer; and the root's zoom steps.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/geometry.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace mission {

// The camera. The same class serves the infiltration mission's holder ("Vcam_infiltration").
class Vcam : public rt::Clip {
public:
    static constexpr const char* kClass = "Vcam";
    static constexpr const char* kInfiltrationClass = "Vcam_infiltration";

    Vcam();
    // The parent shows the scene with this camera's centre at the stage's centre, at 1/scale.
    void update();
    // Off the stage the parent shows the scene untransformed again.
    void reset();

private:
    void firstFrame();
    rt::Owner owner_;
};

// The parent's transform for a camera: the camera's inverse, moved by half the stage.
rt::Matrix cameraView(const rt::DisplayObject& camera, double stageWidth, double stageHeight);
// Sets an object's place, scale and turn from a matrix without skew (what a camera gives).
void applyMatrix(rt::DisplayObject& o, const rt::Matrix& m);

// The world of the scope view; it lets the player drag its camera `vcam` within missionRectangle.
class SceneHolder : public rt::Clip {
public:
    static constexpr const char* kClass = "scene_holder";

    SceneHolder();

    rt::Rect missionRectangle{-568, -320, 1136, 640};
    int32_t touchMoveID = 0;  // the touch point dragging the camera; 0 when none

    bool dragging() const { return drag_.has_value(); }

private:
    struct Drag {
        int touchId = -1;  // -1: the mouse
        rt::Point grabPointer;
        rt::Point grabCamera;
        double scale = 1;
    };
    void firstFrame();
    rt::DisplayObject* camera();
    void begin(int touchId, rt::Point stagePoint);
    void follow(rt::Point stagePoint);
    void end();

    std::optional<Drag> drag_;
    rt::Owner owner_;       // listeners while on the stage
    rt::Owner dragOwner_;   // the drag's own listeners and per-frame handler
};

// The zoom slider: its handle drags within zoomDragRectangle, and the zoom follows while it is held.
class ZoomGui : public rt::Clip {
public:
    static constexpr const char* kClass = "zoom_gui";

    ZoomGui();

    rt::Rect zoomDragRectangle{-95, -312, 0, 160};
    bool held() const { return held_; }
    // Lets go of the handle and stops the per-frame zoom (the mission's clean-up, a drag's end).
    void release();

private:
    void firstFrame();
    void grab(int touchId);
    void zoomBG();

    bool held_ = false;
    int touchId_ = -1;
    rt::Owner owner_;
    rt::Owner holdOwner_;
};

// One frame per rifle, each captioned "DISTANCE" in the player's language.
class ReticleMc : public rt::Clip {
public:
    static constexpr const char* kClass = "reticle_mc";
    ReticleMc();

private:
    void caption();
};

// A layer over the view that takes no pointer events, so a press anywhere on the view reaches the
// camera: the reticle layer, the scope's surround and the hit overlay.
class PointerlessLayer : public rt::Clip {
public:
    static constexpr const char* kReticleHolder = "reticle_holder";
    static constexpr const char* kScopeSurround = "scope_mc";
    static constexpr const char* kScopeHitArea = "scope_XHittestUI";
    // The red overlay of a guard's hit, which must never block the controls under it.
    static constexpr const char* kPlayerHit = "anim_playerHit";
    PointerlessLayer();
};

// The muzzle flash: halts on its first frame; a shot plays it from its second, back to the first.
class AnimFlash : public rt::Clip {
public:
    static constexpr const char* kClass = "anim_flash";
    AnimFlash();
};

void registerScopeClasses();
void unregisterScopeClasses();

// The camera of the mission frame (root.scene_holder.vcam); null when absent.
rt::DisplayObject* findVcam(shell::GameRoot& root);
// The zoom slider's handle (root.zoom_holder.zoomDrag_btn); null when absent.
rt::DisplayObject* findZoomHandle(shell::GameRoot& root);

// The camera to the start zoom.
void setZoom(shell::GameRoot& root);
// The camera's place into vcamPos.
void getVcamPos(shell::GameRoot& root);
// The handle's place to the zoom: at once, or, while the fire delay runs, as the new end of the
// recoil's recovery.
void zoomBGExecutor(shell::GameRoot& root);
// The haptic tick: any of the handle's tick lines over the slider's mark.
bool zoomTickOverMark(shell::GameRoot& root);

}  // namespace mission
