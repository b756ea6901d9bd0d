// Colour transform to SDL vertex colour.
#include "backends/desktop/vertex_color.h"

namespace rt::desktop {

SDL_Color vertexColor(uint32_t rgb, double alpha, const ColorTransform& transform) {
    uint8_t c[4];
    transform.apply(rgb, alpha, c);
    return {c[0], c[1], c[2], c[3]};
}

}  // namespace rt::desktop
