// The colour a shape's vertices are drawn in: its own colour and alpha through the colour transform
// its draw item carries from the stage down.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "runtime/core/color_transform.h"

namespace rt::desktop {

SDL_Color vertexColor(uint32_t rgb, double alpha, const ColorTransform& transform);

}  // namespace rt::desktop
