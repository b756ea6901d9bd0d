// The device's screen shape and turns: which screens count as tall phones (the "iPhoneX" layout),
// and the mission board's slide when such a phone is turned over.
#pragma once

#include <string_view>

namespace shell {

// How the stage reports a turn of the device.
inline constexpr std::string_view kRotatedLeft = "rotatedLeft";
inline constexpr std::string_view kRotatedRight = "rotatedRight";

// A screen of about 19.5:9 either way up; a side of 0 or less is no screen and not tall.
bool isTallAspect(int x, int y);
// The widths of the phones whose notch moves with a turn: only these get the orientation handler.
bool turnsWithNotch(int x);

// Where the open mission board stands on a tall phone, by the way it was last turned.
inline constexpr double kBoardXDefault = 1252;
inline constexpr double kBoardXFlipped = 1208;

}  // namespace shell
