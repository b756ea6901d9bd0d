// What a tween can animate: named real properties of an object ("x", "y", "alpha", "scaleX", ...).
// Display objects implement it; tweens hold their targets weakly, so a gone target ends its tweens.
#pragma once

#include <string_view>

namespace rt {

class Tweenable {
public:
    virtual ~Tweenable() = default;
    // An unknown property throws ScriptError.
    virtual double tweenGet(std::string_view prop) const = 0;
    virtual void tweenSet(std::string_view prop, double value) = 0;
};

}  // namespace rt
