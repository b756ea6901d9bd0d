// Colour transforms: each channel is multiplied, then offset (offsets in 0-255 units). Concatenated
// down the display tree, so a tint on a parent reaches everything drawn beneath it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The transform that applies `inner` first, then this one (parent = this, child = inner).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = redMultiplier * inner.redOffset + redOffset;
        r.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
        r.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
        r.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
        return r;
    }

    // Applies to one 0-255 channel value, clamped.
    static uint8_t channel(double value, double mul, double add) {
        return static_cast<uint8_t>(std::lround(std::clamp(value * mul + add, 0.0, 255.0)));
    }
    // A 0xRRGGBB colour with alpha 0-1 through this transform, as RGBA bytes.
    void apply(uint32_t rgb, double alpha, uint8_t out[4]) const {
        out[0] = channel((rgb >> 16) & 0xff, redMultiplier, redOffset);
        out[1] = channel((rgb >> 8) & 0xff, greenMultiplier, greenOffset);
        out[2] = channel(rgb & 0xff, blueMultiplier, blueOffset);
        out[3] = channel(alpha * 255.0, alphaMultiplier, alphaOffset);
    }
    bool isIdentity() const { return *this == ColorTransform{}; }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
