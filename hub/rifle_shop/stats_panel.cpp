// The stats panel's five operations and the rifle view's drawing.
#include "hub/rifle_shop/stats_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/stage/runtime.h"
#include "runtime/stage/text_field.h"
#include "shell/game_root.h"
#include "shell/records/root_weapons.h"
#include "shell/ui/popup_widgets.h"
#include "hub/rifle_shop/rifle_parts.h"

namespace hub {

namespace {

// Draws the equipped rifle's stats on the panel and animates them towards a simulated choice.
// Values pass through the root: ui_bar_calculation turns its wpn_ values into maxima and bar
// fractions, and updateUIwithStats shows them. simulateUIwithStats starts from the fractions kept
// in `current`, so it relies on an earlier updateUIwithStats, and it compares the wpn_ values with
// the val_ ones already on the root. Panel children are found by names built from kNames, and
// missing ones are skipped. Both drawing methods first clear own_, which holds the running tweens.
constexpr uint32_t kWhite = 0xffffff, kGreen = 0x7ee07f, kRed = 0xe2574a;

rt::TextField* field(rt::Container& panel, const std::string& name) { return shell::widgets::textIn(&panel, name); }

void setNumberText(rt::Container& panel, const std::string& name, const std::string& text) {
    if (rt::TextField* f = field(panel, name)) f->setText(text);
}

// Sets the default format as well as the present text's, so the colour also holds for text set
// afterwards; both callers colour the field before they fill it.
void setColour(rt::TextField* f, uint32_t colour) {
    if (!f) return;
    rt::TextFormat c;
    c.color = colour;
    f->setDefaultTextFormat(c);
    f->setTextFormat(c);
}

}  // namespace

std::string statNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // Whole numbers print without decimals: 80.0 gives "80". The limit keeps the cast within
    // int64_t; larger values go to the four-digit form below, as 0.123456 does, giving "0.1235".
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<int64_t>(value));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", value);
    return buf;
}

// No difference gives an empty text, which blanks the field. A loss brings its own minus sign, so
// a plus is added for gains alone: 5 gives "+5", -2.5 gives "-2.5".
std::string statDifference(double d) {
    if (!std::isfinite(d) || d == 0) return "";
    return d > 0 ? "+" + statNumber(d) : statNumber(d);
}

double barFraction(double value, double maximum) {
    if (!std::isfinite(value) || !std::isfinite(maximum) || maximum == 0) return 0;
    // 30 of 40 gives 0.75. A value of 50 is held at 1, so a bar can't outgrow its frame, and a
    // negative one is held at 0.
    return std::clamp(value / maximum, 0.0, 1.0);
}

// The sign is tested before the cast, which would turn a negative id into a huge index. The weapon
// stays owned by the root's array; callers borrow the pointer.
shell::Weapon* rifleAt(shell::RootState& root, int32_t id) {
    if (!root.wpnObjectArray || id < 0 || static_cast<size_t>(id) >= root.wpnObjectArray->size()) return nullptr;
    return (*root.wpnObjectArray)[static_cast<size_t>(id)].get();
}

shell::Weapon* equippedRifle(shell::RootState& root) {
    // An empty array must leave here, because the clamp below would otherwise get an upper bound
    // of -1, under its lower bound. With five rifles, a stored id of 12 gives rifle 4 and -1 gives
    // rifle 0.
    if (!root.wpnObjectArray || root.wpnObjectArray->empty()) return nullptr;
    const int32_t last = static_cast<int32_t>(root.wpnObjectArray->size()) - 1;
    return rifleAt(root, std::clamp<int32_t>(root.wpnInArrayEquippedID, 0, last));
}

void showRifle(rt::Clip& view, const shell::Weapon& rifle, int32_t stock, int32_t frame, int32_t scope, int32_t mag) {
    // The jump to the rifle's look comes first, because the part clips are then looked up among
    // the children of that look. Each part's level serves as its frame number, held to 1-4.
    view.gotoAndStop(rifle.name);
    const std::pair<const char*, int32_t> parts[] = {{"stock", stock}, {"frame", frame}, {"scope", scope}, {"mag", mag}};
    for (const auto& [child, level] : parts)
        if (rt::Clip* c = shell::widgets::clipIn(&view, child)) c->gotoAndStop(std::clamp<int32_t>(level, 1, 4));
}

void showRifle(rt::Clip& view, const shell::Weapon& rifle) {
    showRifle(view, rifle, rifle.stock_lvl, rifle.frame_lvl, rifle.scope_lvl, rifle.mag_lvl);
}

void StatsPanel::setCaptions(shell::GameRoot& root, rt::Container& panel) {
    const char* keys[] = {"l168", "l169", "l170", "l171", "l172", "l173"};
    // The keys go by position to txt1 to txt6, so their order is the panel's order of captions.
    for (int n = 0; n < 6; ++n) shell::widgets::setKey(root, &panel, "txt" + std::to_string(n + 1), keys[n], true);
}

void StatsPanel::calcWeaponStats(shell::RootState& root) { shell::calcWeaponStats(root); }

void StatsPanel::ui_bar_calculation(shell::RootState& root) {
    shell::Weapon* r = equippedRifle(root);
    // Without a rifle the maxima and `current` keep their last values.
    if (!r) return;
    const int32_t c = ui_bar_maxCapIndex;
    // Four maxima come from the equipped rifle's own lists; the fire rate's maximum is not set
    // here and is used as the root holds it.
    root.wpn_powerMax = statAt(r->wpn_powerArray, c);
    root.wpn_recoilMax = statAt(r->wpn_recoilArray, c);
    root.wpn_stabilityMax = statAt(r->wpn_stabilityArray, c);
    root.wpn_maxZoomMax = statAt(r->wpn_maxZoomArray, c);
    current[Power] = barFraction(root.wpn_power, root.wpn_powerMax);
    // The fire rate is a delay: the bar shows what is left of its top.
    current[Firerate] = root.wpn_firerateMax == 0 ? 0 : std::clamp(1 - root.wpn_firerate / root.wpn_firerateMax, 0.0, 1.0);
    // std::clamp lets a NaN through, so it is caught here and the bar is drawn empty. In the
    // normal case a delay of 30 with a maximum of 100 gives 0.7.
    if (!std::isfinite(current[Firerate])) current[Firerate] = 0;
    current[Recoil] = barFraction(root.wpn_recoil, root.wpn_recoilMax);
    current[Stability] = barFraction(root.wpn_stability, root.wpn_stabilityMax);
    current[MaxZoom] = barFraction(root.wpn_maxZoom, root.wpn_maxZoomMax);
}

void StatsPanel::updateUIwithStats(shell::RootState& root, rt::Container& panel) {
    // Ends a simulation still running, whose tweens would otherwise go on scaling the bars set
    // below.
    own_.clear();
    for (const char* s : kNames) {
        for (const std::string& overlay : {std::string(s) + "_barsim", "red" + std::string(s) + "_barsim"})
            if (rt::DisplayObject* o = panel.getChildByName(overlay)) o->setVisible(false);
    }
    // Must run before the arrays below, which copy the maxima it writes; it also fills `current`
    // for the bars.
    ui_bar_calculation(root);
    // The fire rate is turned round so that higher reads as better: a delay of 30 is shown as 70.
    // The entries must follow the order of kNames.
    const double value[kBars] = {static_cast<double>(root.wpn_power), 100 - root.wpn_firerate,
                                 static_cast<double>(root.wpn_recoil), static_cast<double>(root.wpn_stability),
                                 root.wpn_maxZoom};
    const double top[kBars] = {static_cast<double>(root.wpn_powerMax), root.wpn_firerateMax,
                               static_cast<double>(root.wpn_recoilMax), static_cast<double>(root.wpn_stabilityMax),
                               static_cast<double>(root.wpn_maxZoomMax)};
    for (int b = 0; b < kBars; ++b) {
        const std::string s = kNames[b];
        setNumberText(panel, s + "_txt", statNumber(value[b]) + "/" + statNumber(top[b]));
        if (rt::DisplayObject* bar = panel.getChildByName(s + "_bar")) bar->setScaleX(current[b]);
    }
    rt::TextField* mag = field(panel, "magSize_txt");
    setColour(mag, kWhite);
    if (mag) mag->setText(statNumber(root.wpn_magSize));
}

void StatsPanel::clearDifferences(rt::Container& panel) {
    for (const char* s : kNames) setNumberText(panel, "statdiff_" + std::string(s) + "_txt", "");
    // The magazine has a difference text but no bar, so it is not in the kNames loop.
    setNumberText(panel, "statdiff_magSize_txt", "");
}

void StatsPanel::simulateUIwithStats(shell::RootState& root, rt::Container& panel, rt::DisplayObject* view, double viewX) {
    own_.clear();
    // Puts the bars back to the equipped rifle's fractions. A simulation cut off halfway would
    // otherwise leave its width as the starting point of the next one.
    for (int b = 0; b < kBars; ++b)
        if (rt::DisplayObject* bar = panel.getChildByName(kNames[b] + std::string("_bar"))) bar->setScaleX(current[b]);
    rt::TextField* mag = field(panel, "magSize_txt");
    setColour(mag, kWhite);
    if (mag) mag->setText(statNumber(root.wpn_magSize));

    auto& tweens = rt::Runtime::current().tweens();
    if (view) {
        rt::TweenOptions nudge;
        nudge.ease = rt::Ease::QuintOut;
        // Both ends are fixed by viewX, so quick repeated choices nudge the rifle without moving
        // it from its rest.
        own_.track(tweens.fromTo(view->shared_from_this(), 0.5, {{"x", viewX - 10}}, {{"x", viewX}}, nudge));
    }

    // v is the simulated value, m the maximum that scales the bar, t the maximum printed after the
    // slash, and k the equipped rifle's value that v is compared with.
    struct Row {
        double v, m, t, k;
    };
    const Row rows[kBars] = {
        {double(root.val_power_sim), double(root.val_power_Max), double(root.val_power_MaxText), double(root.wpn_power)},
        {double(root.val_firerate_sim), double(root.val_firerate_Max), double(root.val_firerate_MaxText), 100 - root.wpn_firerate},
        {double(root.val_recoil_sim), double(root.val_recoil_Max), double(root.val_recoil_MaxText), double(root.wpn_recoil)},
        {double(root.val_stability_sim), double(root.val_stability_Max), double(root.val_stability_MaxText),
         double(root.wpn_stability)},
        {double(root.val_maxZoom_sim), double(root.val_maxZoom_Max), double(root.val_maxZoom_MaxText), root.wpn_maxZoom},
    };
    rt::TweenOptions ease;
    ease.ease = rt::Ease::QuadInOut;
    for (int b = 0; b < kBars; ++b) {
        const std::string s = kNames[b];
        const Row& r = rows[b];
        // For the fire rate, k is 100 minus the delay, the figure updateUIwithStats prints, so a
        // positive difference means faster fire.
        setNumberText(panel, "statdiff_" + s + "_txt", statDifference(r.v - r.k));
        setNumberText(panel, s + "_txt", statNumber(r.v) + "/" + statNumber(r.t));
        rt::DisplayObject* bar = panel.getChildByName(s + "_bar");
        rt::DisplayObject* gain = panel.getChildByName(s + "_barsim");
        rt::DisplayObject* loss = panel.getChildByName("red" + s + "_barsim");
        const double from = bar ? bar->scaleX() : 0;
        const double end = barFraction(r.v, r.m);
        // With v 60, k 50, m 100 and a bar at 0.5, the gain overlay grows from 0.5 to 0.6 while
        // the bar itself stays, so the part beyond it shows the improvement.
        if (gain) {
            gain->setVisible(true);
            own_.track(tweens.fromTo(gain->shared_from_this(), barAnimationTime, {{"scaleX", from}}, {{"scaleX", end}}, ease));
        }
        // With v 40 in the same case, the red overlay stays at 0.5 while the bar shrinks to 0.4,
        // so the loss shows in red between them. The gain overlay, made visible above, is hidden
        // again.
        if (r.v < r.k) {
            if (loss) {
                loss->setScaleX(from);
                loss->setVisible(true);
            }
            if (bar) own_.track(tweens.fromTo(bar->shared_from_this(), barAnimationTime, {{"scaleX", from}}, {{"scaleX", end}}, ease));
            if (gain) gain->setVisible(false);
        } else if (loss) {
            loss->setVisible(false);
        }
    }

    const double d = static_cast<double>(root.val_magSize_sim) - root.wpn_magSize;
    setNumberText(panel, "statdiff_magSize_txt", statDifference(d));
    // The colour is set before the text, which takes it from the default format. Going from 10 to
    // 12 shows 12 in green with "+2" beside it; an equal size stays white.
    setColour(mag, d == 0 ? kWhite : d > 0 ? kGreen : kRed);
    if (mag) mag->setText(statNumber(root.val_magSize_sim));
}

}  // namespace hub
