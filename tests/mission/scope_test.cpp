// The scope view: the camera's inverse on its parent, the aiming drag (bounds, scale, still pointer,
// second finger, every way a drag ends) and the zoom slider's scale and its retarget of the recoil.
#include <gtest/gtest.h>

#include "mission/scope.h"
#include "tests/mission/mission_fixture.h"

namespace mission::testing {
namespace {

TEST(CameraView, PutsTheCameraCentreOnTheStageCentreForAnyTransform) {
    struct T { double x, y, s; } cases[] = {{0, 0, 0.85}, {100, -50, 0.5}, {-568, 320, 0.1}};
    for (const T& t : cases) {
        rt::Clip cam;
        cam.setX(t.x);
        cam.setY(t.y);
        cam.setScaleX(t.s);
        cam.setScaleY(t.s);
        rt::Clip parent;
        applyMatrix(parent, cameraView(cam, 1136, 640));
        const rt::Point centre = parent.localMatrix().apply({t.x, t.y});
        EXPECT_NEAR(centre.x, 568, 1e-9);
        EXPECT_NEAR(centre.y, 320, 1e-9);
        EXPECT_NEAR(parent.scaleX(), 1 / t.s, 1e-9);
    }
}

class ScopeTest : public MissionTest {
protected:
    void begin(const std::string& platform) {
        start();
        root().platform = platform;
        root().missionDistance = 0;
        enter("test_mission");
        ms(40);
    }
    rt::DisplayObject& cam() { return *findVcam(root()); }
    SceneHolder& sceneHolder() { return *root().child<SceneHolder>("scene_holder"); }
    void post(rt::PointerInput::Kind k, double x, double y, int id = 0) {
        host->pointer({k, x, y, id});
        host->tick(1);
    }
};

TEST_F(ScopeTest, TheMouseDragsTheCameraByScaleTimesThePointerWithinItsBoundsAndAnyReleaseEndsIt) {
    using K = rt::PointerInput::Kind;
    begin("Desktop");
    cam().setScaleX(0.5);
    cam().setScaleY(0.5);
    post(K::Press, 568, 320);
    post(K::Move, 668, 320);
    EXPECT_NEAR(cam().x(), 50, 1e-9);
    host->tick(10);  // a still pointer moves nothing
    EXPECT_NEAR(cam().x(), 50, 1e-9);
    post(K::Move, 568 + 5000, 320 - 5000);
    EXPECT_EQ(cam().x(), 568);
    EXPECT_EQ(cam().y(), -320);
    post(K::Release, 20, 620);  // over a HUD box, not the camera: the drag follows it there and ends
    EXPECT_FALSE(sceneHolder().dragging());
    EXPECT_NEAR(cam().x(), 0.5 * (20 - 568), 1e-9);
    post(K::Move, 100, 100);
    EXPECT_NEAR(cam().x(), 0.5 * (20 - 568), 1e-9);
    // A deactivation ends a drag too.
    post(K::Press, 568, 320);
    EXPECT_TRUE(sceneHolder().dragging());
    rt::Runtime::current().appEvents().deactivate();
    EXPECT_FALSE(sceneHolder().dragging());
    // A touch-begin event alone does not drag on the desktop.
    rt::Event touch;
    touch.type = rt::events::kTouchBegin;
    touch.bubbles = true;
    touch.touchId = 3;
    cam().dispatchEvent(touch);
    EXPECT_FALSE(sceneHolder().dragging());
}

TEST_F(ScopeTest, OnPhonesOneTouchDragsASecondIsIgnoredAndItsEndOrTouchOutEndsIt) {
    using K = rt::PointerInput::Kind;
    begin("iOS");
    const double s = cam().scaleX();
    post(K::TouchBegin, 568, 320, 1);
    EXPECT_EQ(sceneHolder().touchMoveID, 1);
    post(K::TouchBegin, 600, 300, 2);
    EXPECT_EQ(sceneHolder().touchMoveID, 1);
    post(K::TouchMove, 700, 400, 2);  // the second finger moves nothing
    EXPECT_NEAR(cam().x(), 0, 1e-9);
    post(K::TouchEnd, 700, 400, 2);
    EXPECT_TRUE(sceneHolder().dragging());
    post(K::TouchMove, 608, 320, 1);
    EXPECT_NEAR(cam().x(), 40 * s, 1e-9);
    post(K::TouchEnd, 20, 620, 1);  // anywhere
    EXPECT_EQ(sceneHolder().touchMoveID, 0);
    post(K::TouchBegin, 568, 320, 4);
    post(K::TouchMove, 1050, 540, 4);  // onto the fire button: the touch-out
    EXPECT_EQ(sceneHolder().touchMoveID, 0);
}

TEST_F(ScopeTest, TheSliderRunsFromJustInsideTheStartZoomToJustPastTheLimitAndRetargetsTheRecovery) {
    begin("Desktop");
    auto& r = root();
    auto* handle = findZoomHandle(r);
    ASSERT_TRUE(handle);
    EXPECT_NEAR(r.zoomValueRange, 0.75, 1e-9);
    for (auto [y, want] : {std::pair{-312.0, 0.83125}, std::pair{-152.0, 0.08125}}) {
        handle->setY(y);
        zoomBGExecutor(r);
        EXPECT_NEAR(r.scaleValue, want, 1e-9);
        EXPECT_NEAR(cam().scaleX(), want, 1e-9);
    }
    // A zoom in the fire delay lands the recoil's recovery on the new zoom, in its own time.
    handle->setY(-312);
    zoomBGExecutor(r);
    r.currentAmmo = 5;
    setup->firing().fire_func(r);
    ms(r.fireRateValue * 500);
    handle->setY(-232);
    zoomBGExecutor(r);
    EXPECT_GT(cam().scaleX(), r.scaleValue + 0.01);  // still recovering
    ms(r.fireRateValue * 500 + 40);
    EXPECT_NEAR(cam().scaleX(), 0.85 - (84.0 / 160) * 0.75, 1e-9);
    // Dragged by the mouse, the handle stays on its line.
    using K = rt::PointerInput::Kind;
    const rt::Rect b = handle->bounds();
    post(K::Press, b.x + b.width / 2, b.y + b.height / 2);
    post(K::Move, b.x + 300, b.y + 1000);
    EXPECT_EQ(handle->x(), -95);
    EXPECT_EQ(handle->y(), -152);
    EXPECT_NEAR(cam().scaleX(), 0.08125, 1e-9);
    post(K::Release, 0, 0);
    EXPECT_FALSE(r.child<ZoomGui>("zoom_holder")->held());
}

}  // namespace
}  // namespace mission::testing
