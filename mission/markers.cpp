// Markers are placed once per mission and then only moved and scaled: a zoom rescales them, a drag
// moves their sets, and the sets' opacity fades on the runtime's property tween.
#include "mission/markers.h"

#include "mission/scope.h"
#include "runtime/core/errors.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"

namespace mission {

namespace {

// Places numbered markers around the camera in three sets, then keeps the sets, the indicators and
// the bullseye with the scope as it moves and zooms. Placement records each marker's name in the
// root's list for its set, and the scale pass finds the markers again through those names, so it
// has nothing to scale until placement has run. The position pass moves whole sets instead. For
// fades, the zoom picks a set by writing root.containerNumber, which the alpha steps and the tween
// set-up read back.
rt::DisplayObject* holderChild(shell::GameRoot& root, std::string_view name) {
    auto* holder = root.child<rt::Container>("scene_holder");
    return holder ? holder->getChildByName(name) : nullptr;
}

// Makes the list on first use, so the pointer returned is never null. Any n other than 1 or 2
// gives the third set's list.
rt::List* nameList(shell::GameRoot& root, int n) {
    auto& list = n == 1 ? root.container1Array : n == 2 ? root.container2Array : root.container3Array;
    if (!list) list = rt::List{};
    return &*list;
}

// A table that is not set reads as the shared empty one, so its set simply gets no markers.
const rt::List& offsets(shell::GameRoot& root, int n, bool wind) {
    static const rt::List none;
    const auto& f = wind ? (n == 1 ? root.container1WindPlacementXArray
                                   : n == 2 ? root.container2WindPlacementXArray : root.container3WindPlacementXArray)
                         : (n == 1 ? root.container1DistPlacementXArray
                                   : n == 2 ? root.container2DistPlacementXArray : root.container3DistPlacementXArray);
    return f ? *f : none;
}

// The markers of one kind into the three sets; a wind marker reads half its offset, a drop marker ten
// times it, so each stands where a bullet lands with that scope number.
void placeMarkers(shell::GameRoot& root, bool wind) {
    rt::DisplayObject* cam = findVcam(root);
    const double camX = cam ? cam->x() : 0, camY = cam ? cam->y() : 0;
    for (int n = 1; n <= 3; ++n) {
        rt::Container* into = markerHolder(root, n);
        if (!into) {
            rt::DiagLog::write("setMarkers: no marker set " + std::to_string(n));
            continue;
        }
        const rt::List& table = offsets(root, n, wind);
        for (size_t i = 0; i < table.size(); ++i) {
            root.placementXValue = rt::toInt32(table[i].toNumber());
            auto marker = rt::Runtime::current().instantiate(wind ? MarkerClip::kWind : MarkerClip::kDistance);
            // A missing symbol ends the whole placement, since the later markers need the same
            // one; a missing set above skips only itself.
            if (!marker) return rt::DiagLog::write("setMarkers: no marker symbol");
            // The index starts again in each set, so "marker0" can exist three times: look a
            // marker up in its own holder, not across the scene.
            const std::string name = (wind ? "marker" : "marker_dist") + std::to_string(i);
            marker->setName(name);
            // An offset of 40 reads "20" on a wind marker and "400" on a drop marker. The wind
            // division drops the remainder, so 45 reads "22".
            const int32_t v = root.placementXValue;
            marker->setX(wind ? camX + v : 0);
            marker->setY(wind ? camY : camY + v);
            into->addChild(marker);
            if (auto* txt = marker->child<rt::TextField>("txt"))
                txt->setText(std::to_string(wind ? v / 2 : v * 10));
            // Wind and drop markers share this list. A marker left out of it would keep its old
            // size when the zoom changes.
            nameList(root, n)->emplace_back(name);
            (wind ? root.marker : root.marker_dist) = std::dynamic_pointer_cast<rt::Clip>(marker);
        }
    }
}

}  // namespace

MarkerClip::MarkerClip() {
    setFrameScript(1, [this] {
        if (auto* txt = getChildByName("txt")) txt->setMouseEnabled(false);
    });
}

rt::DisplayObject* markerSet(shell::GameRoot& root, int n) {
    return holderChild(root, "container" + std::to_string(n) + "_markers");
}

rt::Container* markerHolder(shell::GameRoot& root, int n) {
    auto* set = markerSet(root, n);
    auto* c = set ? set->asContainer() : nullptr;
    // The markers of set 1 sit one level deeper. Code that moves or fades the set takes the outer
    // object from markerSet; code that adds or scales single markers comes through here.
    if (c && n == 1) c = c->child<rt::Container>("holder_markers1");
    return c;
}

// The cut decides the row in fadeMarkers: a zoom of 0.359 gives 35 and still counts as below 36.
int fadePercent(double scaleValue) { return rt::toInt32(scaleValue * 100); }

void Markers::setMarkers(shell::GameRoot& root) {
    if (root.windMarkersOn) placeMarkers(root, true);
    if (root.distanceMarkersOn) placeMarkers(root, false);
}

void Markers::setAimIndicators(shell::GameRoot& root) {
    for (const char* name : {"wind_indicator", "distance_indicator"})
        if (auto* o = holderChild(root, name)) o->setVisible(false);
}

void Markers::setBullseyeAssist(shell::GameRoot& root) {
    auto* eye = holderChild(root, "indicator_bullseye");
    if (!eye) return rt::DiagLog::write("setBullseyeAssist: no indicator_bullseye");
    if (!root.aimBullseyeAssist) return eye->setVisible(false);
    rt::DisplayObject* cam = findVcam(root);
    // The start zoom, not the current one: the next zoom change brings it to the current one.
    eye->setScaleX(root.calcStartZoom);
    eye->setScaleY(root.calcStartZoom);
    // The same two offsets as in syncIndicatorsPosition, so the first drag does not make the
    // bullseye jump away from the landing point.
    eye->setX((cam ? cam->x() : 0) + root.windCompXValue);
    eye->setY((cam ? cam->y() : 0) + root.distanceCompYValue);
    eye->setVisible(true);
    if (auto* clip = eye->asClip()) clip->gotoAndPlay(1);
}

void syncIndicatorsWhenMovingScope(shell::GameRoot& root) {
    if (root.windMarkersOn || root.distanceMarkersOn) syncIndicatorsPosition(root);
}

void syncIndicatorsPosition(shell::GameRoot& root) {
    rt::DisplayObject* cam = findVcam(root);
    if (!cam) return;
    const double x = cam->x(), y = cam->y();
    auto place = [&](const char* name, double px, double py) {
        if (auto* o = holderChild(root, name)) {
            o->setX(px);
            o->setY(py);
        }
    };
    place("wind_indicator", x + root.windCompXValue, y);
    place("distance_indicator", x, y + root.distanceCompYValue);
    place("indicator_bullseye", x + root.windCompXValue, y + root.distanceCompYValue);
    place("scope_mc", x, y);
    // Set 4 gets no markers from placeMarkers, but it has to follow the camera like the other
    // three.
    for (int n = 1; n <= 4; ++n)
        if (auto* set = markerSet(root, n)) {
            set->setX(x);
            set->setY(y);
        }
    // Outside a reload the positions written above are final. During one, the click tweens still
    // drive x and would carry the sets to their earlier end point.
    if (!root.isReloading) return;
    // The click's slide ends where the camera now is, so the marks stay on the scope.
    for (auto* t : {&root.reloadTween_cont1, &root.reloadTween_cont2, &root.reloadTween_cont3, &root.reloadTween_cont4})
        if (*t) (*t)->retarget("x", x);
}

void syncIndicatorsScale(shell::GameRoot& root) {
    const double s = root.scaleValue;
    for (const char* name : {"wind_indicator", "distance_indicator", "indicator_bullseye", "scope_mc"})
        if (auto* o = holderChild(root, name)) {
            o->setScaleX(s);
            o->setScaleY(s);
        }
    windIndicatorsScaleAdjustment(root);
}

void windIndicatorsScaleAdjustment(shell::GameRoot& root) {
    // The view shows the scene at 1/scale, so markers at the scale keep their size on the screen.
    const double s = root.scaleValue;
    for (int n = 1; n <= 3; ++n) {
        rt::Container* in = markerHolder(root, n);
        if (!in) continue;
        // Each marker is scaled, not the set around it, so the spacing between markers stays in
        // scene pixels while the pictures change size.
        for (const rt::Value& name : *nameList(root, n))
            if (auto* m = in->getChildByName(name.toText())) {
                m->setScaleX(s);
                m->setScaleY(s);
            }
    }
}

void Markers::fadeMarkers(shell::GameRoot& root) {
    const int p = fadePercent(root.scaleValue);
    auto set = [&](int n, bool in) {
        // This is how the set number reaches alphaOn and alphaOff, so it must be written before
        // either is called.
        root.containerNumber = n;
        in ? alphaOn(root) : alphaOff(root);
    };
    auto showFirst = [&] {
        if (auto* first = markerSet(root, 1)) first->setVisible(true);
    };
    // Each row starts only the fades it needs. A zoom of 0.4 gives 40 and sends sets 2 and 3 out;
    // 0.25 gives 25, bringing set 2 in and set 3 out; 0.18 gives 18 and brings set 3 in, leaving
    // set 2 as it is.
    if (p < 15) {
        showFirst();
    } else if (p < 20) {
        set(3, true);
    } else if (p < 36) {
        showFirst();
        set(2, true);
        set(3, false);
    } else {
        showFirst();
        set(2, false);
        set(3, false);
    }
}

void Markers::alphaOn(shell::GameRoot& root) {
    auto* set = markerSet(root, root.containerNumber);
    // An alpha between 0 and 1 fails both this test and the one in alphaOff, so a zoom reversed in
    // mid-fade starts nothing until fadeMarkers runs again after the fade has ended.
    if (set && set->alpha() == 0) fade(root, 0.01, 1, root.containerTweenTime);
}

void Markers::alphaOff(shell::GameRoot& root) {
    auto* set = markerSet(root, root.containerNumber);
    // Out takes a fifth of the time of in: with a containerTweenTime of 5, a set needs 5 seconds
    // to appear and 1 to vanish.
    if (set && set->alpha() == 1) fade(root, 0.99, 0, root.containerTweenTime / 5);
}

void Markers::fade(shell::GameRoot& root, double from, double to, double seconds) {
    const int n = root.containerNumber;
    auto* set = markerSet(root, n);
    // fades_ has one slot for each of the sets 1 to 4, so any other number would index outside the
    // array.
    if (!set || n < 1 || n > 4) return;
    // No completion step: the set simply stays where its fade ends.
    auto t = std::make_shared<rt::PropertyTween>(rt::Runtime::current().propertyTweens(), set->shared_from_this(),
                                                 "alpha", rt::Ease::QuintInOut, from, to, seconds);
    fades_[n - 1] = scope_->track(t);
}

}  // namespace mission
