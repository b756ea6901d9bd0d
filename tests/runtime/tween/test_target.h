// A stand-in for a display object in tween tests: named real properties in a map; an unknown
// name throws, as a real object does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/errors.h"
#include "runtime/tween/tweenable.h"

namespace rt::testing {

struct TestTarget : Tweenable {
    using Values = std::map<std::string, double, std::less<>>;
    Values values;

    explicit TestTarget(Values v) : values(std::move(v)) {}

    double tweenGet(std::string_view prop) const override { return find(prop)->second; }
    void tweenSet(std::string_view prop, double value) override { values.at(find(prop)->first) = value; }
    double operator[](std::string_view prop) const { return tweenGet(prop); }

private:
    Values::const_iterator find(std::string_view prop) const {
        auto it = values.find(prop);
        if (it == values.end()) throw ScriptError("no property " + std::string(prop));
        return it;
    }
};

inline std::shared_ptr<TestTarget> makeTarget(TestTarget::Values v = {{"x", 0}, {"y", 0}}) {
    return std::make_shared<TestTarget>(std::move(v));
}

}  // namespace rt::testing
