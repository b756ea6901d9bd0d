// The rifle shop's stats panel and rifle view: the equipped rifle's six stats with five bars, each
// measured against its level-3 value, a preview of a candidate against it (gain overlays, red
// remainders, signed differences), and the rifle drawn with its fitted parts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"
#include "shell/records/weapon_handler.h"

namespace shell {
class GameRoot;
struct RootState;
}  // namespace shell

namespace hub {

// A stat as the panel prints it: whole numbers without a fraction ("5", "0.5").
std::string statNumber(double value);
// The difference text: empty for 0, "+4" for a gain, "-4" for a loss.
std::string statDifference(double difference);
// A bar's length as a fraction of the full bar: value / maximum, at most 1; a maximum of 0 (or
// anything not a number) gives an empty bar, never NaN.
double barFraction(double value, double maximum);

// The equipped rifle's record, or none when there are no rifles (the id is clamped into the list).
shell::Weapon* equippedRifle(shell::RootState& root);
shell::Weapon* rifleAt(shell::RootState& root, int32_t id);

// The rifle view at the rifle's frame, each part child at the frame of the given level.
void showRifle(rt::Clip& view, const shell::Weapon& rifle, int32_t stock, int32_t frame, int32_t scope, int32_t mag);
void showRifle(rt::Clip& view, const shell::Weapon& rifle);

class StatsPanel {
public:
    // The bar stats in the order a preview runs them.
    enum Bar { Power, Firerate, Recoil, Stability, MaxZoom, kBars };
    static constexpr std::array<const char*, kBars> kNames = {"power", "firerate", "recoil", "stability", "maxZoom"};

    int32_t ui_bar_maxCapIndex = 3;
    double barAnimationTime = 0.5;
    // The equipped rifle's bar fractions as of the last ui_bar_calculation.
    std::array<double, kBars> current{};

    // The captions, in the language's font.
    void setCaptions(shell::GameRoot& root, rt::Container& panel);
    void calcWeaponStats(shell::RootState& root);
    void ui_bar_calculation(shell::RootState& root);
    // The equipped rifle without a preview; the difference texts are left as they are.
    void updateUIwithStats(shell::RootState& root, rt::Container& panel);
    // The preview fields against the equipped rifle, with the bars' tweens and the rifle view's nudge
    // (to `viewX`, where the view rests).
    void simulateUIwithStats(shell::RootState& root, rt::Container& panel, rt::DisplayObject* view, double viewX);
    // Empties the six difference texts.
    void clearDifferences(rt::Container& panel);
    // Stops the bars' and the nudge's tweens.
    void cleanUp() { own_.clear(); }
    size_t ownedCount() const { return own_.ownedCount(); }

private:
    rt::Owner own_;
};

}  // namespace hub
