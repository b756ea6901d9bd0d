// The camera's view, the aiming drag, the zoom slider and the reticle. Every drag ends at any
// release of its pointer and at a deactivation, so no handler outlives its drag (the runtime has
// no touch cancel).
#include "mission/scope.h"

#include "mission/markers.h"
#include "mission/mission_setup.h"
#include "mission/objective_board.h"
#include "mission/title_card.h"

#include <cmath>

#include "runtime/stage/class_registry.h"
#include "runtime/stage/event.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/stage.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/services/device_hooks.h"

namespace mission {

namespace {

// The cast gives null when the clip's root is missing or of another type, as for a clip not yet
// placed under the game, so each caller tests the result before using it.
shell::GameRoot* gameRootOf(rt::DisplayObject& o) { return dynamic_cast<shell::GameRoot*>(o.root()); }

bool isPhone(const shell::GameRoot& root) { return root.platform == "iOS" || root.platform == "Android"; }

rt::Stage& theStage() { return rt::Runtime::current().stage(); }

// Whether the object is `ancestor` or inside it.
bool within(const rt::DisplayObject* o, const rt::DisplayObject* ancestor) {
    // The walk starts at the object itself and ends at the top of the display list. A null object
    // or a null ancestor gives false, which lets the aiming drag end when its camera is gone.
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// ---- Camera

rt::Matrix cameraView(const rt::DisplayObject& camera, double stageWidth, double stageHeight) {
    // The inverse brings the camera's own place to the origin, and the half-stage shift then puts
    // that origin in the middle. On a 1136 by 640 stage, with the camera at (100, 50) and scale
    // 0.5, the scene point (100, 50) lands on (568, 320), and a point 10 units to its right lands
    // 20 pixels to the right of that.
    rt::Matrix half{1, 0, 0, 1, stageWidth / 2, stageHeight / 2};
    return half * camera.localMatrix().inverted();
}

void applyMatrix(rt::DisplayObject& o, const rt::Matrix& m) {
    // The length of the first column gives the x scale without its sign, so a mirrored matrix
    // carries its flip in the y scale, through the determinant. For a = 2, d = -3 and no turn, the
    // x scale is 2, the determinant -6 and the y scale -3. A zero x scale would divide by zero, so
    // the y scale and the turn are then set to 0.
    const double sx = std::hypot(m.a, m.b);
    o.setX(m.tx);
    o.setY(m.ty);
    o.setScaleX(sx);
    o.setScaleY(sx == 0 ? 0 : m.determinant() / sx);
    o.setRotation(sx == 0 ? 0 : std::atan2(m.b, m.a) * 180 / M_PI);
}

Vcam::Vcam() {
    // The set-up waits for the first frame because a clip under construction has no parent to
    // transform yet.
    setFrameScript(1, [this] { firstFrame(); });
}

void Vcam::firstFrame() {
    stop();
    setVisible(true);
    // The frame script can run again, so the earlier listeners go first; otherwise each run would
    // add another per-frame update.
    owner_.clear();
    owner_.listen(*this, rt::events::kEnterFrame, "vcamUpdate", [this](rt::Event&) { update(); });
    owner_.listen(*this, rt::events::kRemovedFromStage, "vcamReset", [this](rt::Event&) { reset(); });
    // One update at once, so that the parent need not wait for the next enter-frame event to show
    // the camera's view.
    update();
}

void Vcam::update() {
    rt::DisplayObject* p = parent();
    if (!p) return;
    // The runtime has no filters; the colour transform goes over with the matrix.
    p->setColorTransform(colorTransform());
    applyMatrix(*p, cameraView(*this, theStage().stageWidth(), theStage().stageHeight()));
}

void Vcam::reset() {
    // The per-frame update has to end before the parent goes back to the identity matrix, or a
    // later frame could put the camera's view on it again.
    owner_.clear();
    if (rt::DisplayObject* p = parent()) {
        applyMatrix(*p, rt::Matrix{});
        p->setColorTransform(rt::ColorTransform{});
    }
}

// ---- The aiming drag

SceneHolder::SceneHolder() {
    setFrameScript(1, [this] { firstFrame(); });
}

rt::DisplayObject* SceneHolder::camera() { return getChildByName("vcam"); }

void SceneHolder::firstFrame() {
    owner_.clear();
    // A drag left from an earlier run is dropped before new listeners are made. With no camera or
    // no game root the method stops after this, and no drag can start.
    end();
    touchMoveID = 0;
    rt::DisplayObject* cam = camera();
    shell::GameRoot* root = gameRootOf(*this);
    if (!cam || !root) return;
    // Only one kind of press is listened for. The id passed to begin keeps the two apart from then
    // on: a touch gives its own, the mouse gives -1.
    if (isPhone(*root)) {
        owner_.listen(*cam, rt::events::kTouchBegin, "aimTouch", [this](rt::Event& e) {
            // A second finger while one drags is ignored; id 0 stands for "none".
            if (touchMoveID != 0 || e.touchId == 0) return;
            begin(e.touchId, {e.stageX, e.stageY});
        });
    } else {
        owner_.listen(*cam, rt::events::kMouseDown, "aimMouse",
                      [this](rt::Event& e) { begin(-1, {e.stageX, e.stageY}); });
    }
    owner_.listen(*this, rt::events::kRemovedFromStage, "aimOff", [this](rt::Event&) {
        end();
        owner_.clear();
    });
}

void SceneHolder::begin(int touchId, rt::Point at) {
    rt::DisplayObject* cam = camera();
    if (!cam || drag_) return;
    // The pointer, the camera's place and its scale are all taken at the press, and follow works
    // from them each time instead of adding up small steps. A camera stopped at the edge therefore
    // picks up the pointer again without drift, and a zoom change during the drag doesn't alter
    // the drag's ratio.
    drag_ = Drag{touchId, at, {cam->x(), cam->y()}, cam->scaleX()};
    rt::Stage& st = theStage();
    if (touchId >= 0) {
        touchMoveID = touchId;
        // Moves and releases are heard on the stage rather than on the camera, so a finger that
        // has left the camera is still noticed. Other fingers are sorted out by their id.
        dragOwner_.listen(st, rt::events::kTouchMove, "aimMove", [this](rt::Event& e) {
            if (!drag_ || e.touchId != drag_->touchId) return;
            // Moving off the camera is the touch-out: the drag ends there.
            if (!within(e.target, camera())) return end();
            follow({e.stageX, e.stageY});
        });
        dragOwner_.listen(st, rt::events::kTouchEnd, "aimEnd", [this](rt::Event& e) {
            if (!drag_ || e.touchId != drag_->touchId) return;
            // The release point counts as the last move, so the camera ends where the finger was
            // lifted even if no move event came for it.
            follow({e.stageX, e.stageY});
            end();
        });
    } else {
        dragOwner_.listen(st, rt::events::kMouseMove, "aimMove",
                          [this](rt::Event& e) { follow({e.stageX, e.stageY}); });
        dragOwner_.listen(st, rt::events::kMouseUp, "aimEnd", [this](rt::Event& e) {
            follow({e.stageX, e.stageY});
            end();
        });
    }
    dragOwner_.listenApp(rt::AppEvents::Kind::Deactivate, "aimDeactivate", [this](const rt::AppEvents::Event&) { end(); });
    // The marks follow the camera every frame of the drag.
    dragOwner_.listen(st, rt::events::kEnterFrame, "aimSync", [this](rt::Event&) {
        if (shell::GameRoot* root = gameRootOf(*this)) syncIndicatorsWhenMovingScope(*root);
    });
}

void SceneHolder::follow(rt::Point at) {
    rt::DisplayObject* cam = camera();
    if (!drag_ || !cam) return;
    // The scene shows at 1/scale, so the camera moves scale x the pointer to stay under the finger.
    const rt::Rect b = missionRectangle.normalized();
    cam->setX(std::clamp(drag_->grabCamera.x + drag_->scale * (at.x - drag_->grabPointer.x), b.x, b.right()));
    cam->setY(std::clamp(drag_->grabCamera.y + drag_->scale * (at.y - drag_->grabPointer.y), b.y, b.bottom()));
}

void SceneHolder::end() {
    // Read before the reset, because the last marker update is due only after a real drag. The
    // method is also called with none running, from the first frame and on removal, and then it
    // only clears.
    const bool wasDragging = drag_.has_value();
    touchMoveID = 0;
    drag_.reset();
    dragOwner_.clear();
    shell::GameRoot* root = wasDragging ? gameRootOf(*this) : nullptr;
    if (root && (root->windMarkersOn || root->distanceMarkersOn)) syncIndicatorsPosition(*root);
}

// ---- Zoom slider

ZoomGui::ZoomGui() {
    setFrameScript(1, [this] { firstFrame(); });
}

void ZoomGui::firstFrame() {
    owner_.clear();
    release();
    rt::DisplayObject* handle = getChildByName("zoomDrag_btn");
    shell::GameRoot* root = gameRootOf(*this);
    if (!handle || !root) return;
    if (isPhone(*root)) {
        owner_.listen(*handle, rt::events::kTouchBegin, "zoomTouch", [this](rt::Event& e) {
            // A second press while the handle is held is ignored, so touchId_ goes on naming the
            // finger whose release lets go.
            if (!held_) grab(e.touchId);
        });
    } else {
        owner_.listen(*handle, rt::events::kMouseDown, "zoomMouse", [this](rt::Event&) {
            if (!held_) grab(-1);
        });
    }
    owner_.listen(*this, rt::events::kRemovedFromStage, "zoomOff", [this](rt::Event&) {
        release();
        owner_.clear();
    });
}

void ZoomGui::grab(int touchId) {
    rt::DisplayObject* handle = getChildByName("zoomDrag_btn");
    if (!handle) return;
    held_ = true;
    touchId_ = touchId;
    rt::Stage& st = theStage();
    if (touchId >= 0) {
        // The rectangle has no width, so the handle slides only up and down, with y from -312 to
        // -152 by default.
        handle->startTouchDrag(touchId, false, zoomDragRectangle);
        holdOwner_.listen(st, rt::events::kTouchEnd, "zoomEnd", [this](rt::Event& e) {
            if (e.touchId == touchId_) release();
        });
    } else {
        handle->startDrag(false, zoomDragRectangle);
        holdOwner_.listen(st, rt::events::kMouseUp, "zoomEnd", [this](rt::Event&) { release(); });
    }
    // The zoom is read off the handle's place every frame while it is held, after which release
    // drops this listener with the others.
    holdOwner_.listen(*this, rt::events::kEnterFrame, "zoomBG", [this](rt::Event&) { zoomBG(); });
    holdOwner_.listenApp(rt::AppEvents::Kind::Deactivate, "zoomDeactivate", [this](const rt::AppEvents::Event&) { release(); });
}

void ZoomGui::release() {
    // The id decides which kind of drag to stop, so it is reset only afterwards. With nothing
    // held, no drag is stopped and only the state is cleared, which makes a repeated call
    // harmless.
    if (held_)
        if (rt::DisplayObject* handle = getChildByName("zoomDrag_btn")) {
            if (touchId_ >= 0) handle->stopTouchDrag(touchId_);
            else handle->stopDrag();
        }
    held_ = false;
    touchId_ = -1;
    holdOwner_.clear();
}

void ZoomGui::zoomBG() {
    shell::GameRoot* root = gameRootOf(*this);
    if (!root) return;
    // The mission's own steps add the marks' scale and fades to the camera's zoom.
    if (MissionSetup* setup = runningSetup(*root)) setup->zoomBGExecutor(*root);
    else zoomBGExecutor(*root);
    if (zoomTickOverMark(*root)) shell::hooks::zoomClick();
}

// ---- Reticle, layers and flash

ReticleMc::ReticleMc() {
    // One frame per rifle; each halts and captions itself.
    for (int frame = 1; frame <= 11; ++frame) setFrameScript(frame, [this] { caption(); });
}

// Runs on every rifle frame the reticle is sent to, so the text follows the language and the
// distance as they stand at that moment.
void ReticleMc::caption() {
    stop();
    auto* txt = child<rt::TextField>("distance_infotxt");
    shell::GameRoot* root = gameRootOf(*this);
    if (!txt || !root) return;
    // No distance, no caption: the HUD empties it, and a frame shown after the HUD must not refill it.
    txt->setText(root->distanceNumberForScope == 0 ? "" : root->getString("l211"));
    root->adjustTextField(*txt);
}

PointerlessLayer::PointerlessLayer() {
    // Both switches are needed: the first concerns the layer itself, the second the clips inside
    // it, which could otherwise still catch a press.
    setMouseEnabled(false);
    setMouseChildren(false);
}

AnimFlash::AnimFlash() {
    setFrameScript(1, [this] { stop(); });
}

void registerScopeClasses() {
    rt::ClassRegistry::add<Vcam>(Vcam::kClass);
    rt::ClassRegistry::add<Vcam>(Vcam::kInfiltrationClass);
    rt::ClassRegistry::add<SceneHolder>(SceneHolder::kClass);
    rt::ClassRegistry::add<ZoomGui>(ZoomGui::kClass);
    rt::ClassRegistry::add<ReticleMc>(ReticleMc::kClass);
    for (const char* layer : {PointerlessLayer::kReticleHolder, PointerlessLayer::kScopeSurround,
                              PointerlessLayer::kScopeHitArea})
        rt::ClassRegistry::add<PointerlessLayer>(layer);
    rt::ClassRegistry::add<AnimFlash>(AnimFlash::kClass);
    rt::ClassRegistry::add<PointerlessLayer>(PointerlessLayer::kPlayerHit);
    rt::ClassRegistry::add<MarkerClip>(MarkerClip::kWind);
    rt::ClassRegistry::add<MarkerClip>(MarkerClip::kDistance);
    rt::ClassRegistry::add<ObjectiveBoard>(ObjectiveBoard::kClass);
    rt::ClassRegistry::add<TitleCard>(TitleCard::kClass);
}

void unregisterScopeClasses() {
    // These are the same names that registerScopeClasses adds; a name added there belongs here
    // too, or it stays registered.
    for (const char* c : {Vcam::kClass, Vcam::kInfiltrationClass, SceneHolder::kClass, ZoomGui::kClass,
                          ReticleMc::kClass, PointerlessLayer::kReticleHolder, PointerlessLayer::kScopeSurround,
                          PointerlessLayer::kScopeHitArea, AnimFlash::kClass, PointerlessLayer::kPlayerHit,
                          MarkerClip::kWind, MarkerClip::kDistance, ObjectiveBoard::kClass, TitleCard::kClass})
        rt::ClassRegistry::remove(c);
}

// ---- The root's zoom steps

rt::DisplayObject* findVcam(shell::GameRoot& root) {
    auto* holder = root.child<rt::Container>("scene_holder");
    return holder ? holder->getChildByName("vcam") : nullptr;
}

rt::DisplayObject* findZoomHandle(shell::GameRoot& root) {
    auto* slider = root.child<rt::Container>("zoom_holder");
    return slider ? slider->getChildByName("zoomDrag_btn") : nullptr;
}

void setZoom(shell::GameRoot& root) {
    if (rt::DisplayObject* cam = findVcam(root)) {
        // Both scales are kept equal, since the zoom is one number. The scene itself changes when
        // the camera next updates its parent.
        cam->setScaleX(root.calcStartZoom);
        cam->setScaleY(root.calcStartZoom);
    }
}

void getVcamPos(shell::GameRoot& root) {
    rt::DisplayObject* cam = findVcam(root);
    root.vcamPos = rt::Record{{"X", cam ? cam->x() : 0.0}, {"Y", cam ? cam->y() : 0.0}};
}

void zoomBGExecutor(shell::GameRoot& root) {
    rt::DisplayObject* handle = findZoomHandle(root);
    rt::DisplayObject* cam = findVcam(root);
    if (!handle || !cam) return;
    // A handle at y -236 stands at (-236 + 316) / 160 = 0.5 of the way, so a start zoom of 0.85
    // and a range of 0.5 give 0.6. As the scene shows at 1/scale, a smaller value magnifies more.
    root.scaleValue = root.calcStartZoom - ((handle->y() + 316) / 160) * root.zoomValueRange;
    bool retargeted = false;
    if (root.isFiring && root.reticleTween) {
        // The recoil's recovery keeps its time and lands on the new zoom.
        retargeted = root.reticleTween->retarget("scaleX", root.scaleValue);
        // The call stands before the && so that scaleY is retargeted even when scaleX could not
        // be. Unless both succeed, the camera's scale is set directly below.
        retargeted = root.reticleTween->retarget("scaleY", root.scaleValue) && retargeted;
    }
    if (!retargeted) {
        cam->setScaleX(root.scaleValue);
        cam->setScaleY(root.scaleValue);
    }
}

bool zoomTickOverMark(shell::GameRoot& root) {
    auto* slider = root.child<rt::Container>("zoom_holder");
    auto* handle = slider ? slider->child<rt::Container>("zoomDrag_btn") : nullptr;
    rt::DisplayObject* mark = slider ? slider->getChildByName("zoomClicker") : nullptr;
    if (!handle || !mark) return false;
    // Looks for zoomLine4 to zoomLine9 in turn, skips those the handle lacks and stops at the
    // first one touching the mark.
    for (int n = 4; n <= 9; ++n)
        if (rt::DisplayObject* line = handle->getChildByName("zoomLine" + std::to_string(n)))
            if (line->hitTestObject(*mark)) return true;
    return false;
}

}  // namespace mission
