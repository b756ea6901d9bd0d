// The city map (frame "worldMap" of scene "Game"): a button per dealer and kind of contract, shown
// as the total progress unlocks them (the first time with a bounce and a mark), the helicopter, the
// stadium lights and the antennas, the hostage tick, and the mission board it opens.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "hub/mission_board.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/owner.h"

namespace shell {
class GameRoot;
}

namespace hub {

namespace city {
// The helicopter's flight: from x -100 across the stage and 250 px past it, at a height from 160.
inline constexpr double kHeliStartX = -100, kHeliEndX = -100 + 1136 + 250, kHeliSeconds = 20;
inline constexpr double kHeliTopY = 160;
inline constexpr int32_t kHeliHeights = 540;
// Draws of 0-99 at or below these start the helicopter and the stadium lights.
inline constexpr int32_t kHeliChance = 50, kLightsChance = 30;
// The unlock bounce.
inline constexpr double kBounceFrom = 0.5, kBounceSeconds = 0.5;
inline constexpr double kTickMs = 1000;
}  // namespace city

// Dealer id of a map button's name (-1 for none), and the button of a dealer id (null for none).
int32_t dealerOfButton(std::string_view name);
const char* buttonOfDealer(int32_t dealerID);

class CityMap {
public:
    CityMap();
    // What the wanted button's click runs.
    void setWantedHandler(std::function<void(shell::GameRoot&)> onWanted) { onWanted_ = std::move(onWanted); }
    bool hasWantedHandler() const { return static_cast<bool>(onWanted_); }

    // The frame's entry, at every arrival.
    void enter(shell::GameRoot& root);
    // Before the map is left: every handler, tween, bob, flight and the tick end.
    void cleanUpCityView(shell::GameRoot& root);
    // The back button: the clean-up, then the safehouse.
    void goSafehouse(shell::GameRoot& root);
    void cityMapButtonTrigger(shell::GameRoot& root);
    // A dealer button's press (the special-operations button's click).
    void goDealer(shell::GameRoot& root, int32_t dealerID);
    // The hostage tick: an open event's countdown on its button, else the events' button update.
    static void map_ticker(shell::GameRoot& root);

    MissionBoard& board() { return board_; }
    // What the map owns now, for tests of its clean-up.
    size_t ownedCount() const { return screen_.ownedCount() + heli_.ownedCount(); }

private:
    void setBtn(shell::GameRoot& root, std::string_view btnName, std::string_view id, std::string_view txt);
    void stadiumFlashes(shell::GameRoot& root);
    void goHeli(shell::GameRoot& root);
    void heliDone(shell::GameRoot& root);
    // Shows a button; the first time also its bounce, mark and analytics event, and sets its flag.
    bool unlock(shell::GameRoot& root, const char* button, bool& flag, const char* label);
    void wireHandlers(shell::GameRoot& root);
    void presentDealer2(shell::GameRoot& root);

    std::function<void(shell::GameRoot&)> onWanted_;
    rt::Owner screen_;  // handlers, bobs, bounces, the tick
    rt::Owner heli_;    // the one flight
    MissionBoard board_;
};

// The antennas' blink (`citymap_antennablink`): each time its timeline passes its first frame it
// plays on from a random one of its frames, so the antennas blink out of step.
class AntennaBlink : public rt::Clip {
public:
    static constexpr const char* kSymbol = "citymap_antennablink";
    static constexpr int32_t kFrames = 30;
    AntennaBlink();
};

}  // namespace hub
