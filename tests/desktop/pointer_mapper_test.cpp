// Mouse and finger events onto the stage: presses on the bars, drags that leave the stage, touch
// ids, and the mouse events SDL makes from touches.
#include "backends/desktop/pointer_mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::desktop {
namespace {

// Feeds hand-made SDL events through a PointerMapper and compares the resulting actions as text.
// The mapper remembers presses and touches between events, so each test starts with a new one and
// the order of its events matters. The square window scales the stage by 800 / 1136 = 0.7042 and
// starts it at y 174.65, so stage y is (window y - 174.65) / 0.7042. Points above the stage
// therefore come out negative.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events are different members of SDL's event union, so the one that belongs
    // to the type must be filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

// The actions as text: "press 568,320", "touchBegin#3 568,320", rounded to whole stage pixels.
std::vector<std::string> mapAll(PointerMapper& mapper, const Letterbox& box, const std::vector<SDL_Event>& events) {
    // Indexed by the action's kind, so the names must stay in the order of PointerAction::Kind.
    static const char* names[] = {"press", "move", "release", "touchBegin", "touchMove", "touchEnd"};
    std::vector<std::string> out;
    for (const SDL_Event& e : events) {
        auto a = mapper.map(e, box);
        // Ignored events leave no text, so an empty result means that every event was dropped.
        if (!a) continue;
        std::string s = names[static_cast<int>(a->kind)];
        // Relies on the touch kinds following the mouse kinds in the enum.
        if (a->kind >= PointerAction::Kind::TouchBegin) s += "#" + std::to_string(a->touchId);
        s += " " + std::to_string(std::lround(a->x)) + "," + std::to_string(std::lround(a->y));
        out.push_back(s);
    }
    return out;
}

using V = std::vector<std::string>;
const Letterbox kSquare(800, 800, 800, 800);  // bars above y 174.6 and below 625.4

TEST(PointerMapper, MouseMapsThroughTheLetterbox) {
    PointerMapper m;
    // The release at y 176 is 1.35 pixels into the stage: 1.35 / 0.7042 = 1.9, rounded to 2.
    EXPECT_EQ(mapAll(m, kSquare, {mouse(SDL_MOUSEMOTION, 400, 400), mouse(SDL_MOUSEBUTTONDOWN, 400, 400),
                                  mouse(SDL_MOUSEBUTTONUP, 0, 176)}),
              (V{"move 568,320", "press 568,320", "release 0,2"}));
}

TEST(PointerMapper, PressesOnTheBarsAreDroppedWithTheirRelease) {
    PointerMapper m;
    // The release lies on the stage but is dropped too, because its press on the top bar was never
    // accepted.
    EXPECT_EQ(mapAll(m, kSquare, {mouse(SDL_MOUSEBUTTONDOWN, 400, 100), mouse(SDL_MOUSEMOTION, 400, 50),
                                  mouse(SDL_MOUSEBUTTONUP, 400, 400)}),
              V{});
    EXPECT_FALSE(m.mouseDown());
}

TEST(PointerMapper, ADragThatLeavesTheStageStillMovesAndEnds) {
    PointerMapper m;
    // While the button is held, points on the bar still map: y 10 gives -164.65 / 0.7042 = -234.
    // The same motion after the release gives nothing.
    V got = mapAll(m, kSquare, {mouse(SDL_MOUSEBUTTONDOWN, 400, 400), mouse(SDL_MOUSEMOTION, 400, 10),
                                mouse(SDL_MOUSEBUTTONUP, 400, 5), mouse(SDL_MOUSEMOTION, 400, 10)});
    EXPECT_EQ(got, (V{"press 568,320", "move 568,-234", "release 568,-241"}));
}

TEST(PointerMapper, OnlyTheLeftButtonAndRealMiceCount) {
    PointerMapper m;
    EXPECT_EQ(mapAll(m, kSquare, {mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_RIGHT),
                                  mouse(SDL_MOUSEBUTTONDOWN, 400, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                  mouse(SDL_MOUSEMOTION, 400, 400, 0, SDL_TOUCH_MOUSEID)}),
              V{});
}

TEST(PointerMapper, FingersKeepTheirIdsAndBarTouchesAreDropped) {
    PointerMapper m;
    // Finger 7 goes down at window y 40, on the bar, so its later events are dropped even at the
    // centre. Finger 3 began on the stage and may end above it, at -174.65 / 0.7042 = -248; its
    // motion after that is ignored.
    V got = mapAll(m, kSquare,
                   {finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 7, 0.5f, 0.05f),  // 7 on a bar
                    finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 3, 0.0f, 0.5f),
                    finger(SDL_FINGERUP, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 3, 0.5f, 0.0f),
                    finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f)});
    EXPECT_EQ(got, (V{"touchBegin#3 568,320", "touchMove#3 0,320", "touchEnd#3 568,-248"}));
    EXPECT_EQ(m.activeTouches(), 0u);
}

TEST(PointerMapper, AFingerIdTooLargeForTheStageGetsOneIdForItsWholeTouch) {
    PointerMapper m;
    // Too large for 32 bits. The test asks only that the substitute id stays the same from begin
    // to end, not for a particular value.
    const SDL_FingerID big = SDL_FingerID(1) << 40;
    std::vector<PointerAction> got;
    for (const SDL_Event& e : {finger(SDL_FINGERDOWN, big, 0.5f, 0.5f), finger(SDL_FINGERMOTION, big, 0.5f, 0.5f),
                               finger(SDL_FINGERUP, big, 0.5f, 0.5f)}) {
        // Each event must yield an action, since the result is dereferenced unchecked; all three
        // are at the centre of the stage.
        got.push_back(*m.map(e, kSquare));
    }
    EXPECT_EQ(got[0].touchId, got[1].touchId);
    EXPECT_EQ(got[1].touchId, got[2].touchId);
}

}  // namespace
}  // namespace rt::desktop
