// The headless text measure: a fixed advance per character, so wrapping and autosize come out the
// same on every machine, whatever fonts it has.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/core/utf8.h"
#include "runtime/services/text_metrics.h"

namespace rt {

class FixedTextMetrics : public TextMetrics {
public:
    static constexpr double kAdvancePerSize = 0.6;
    static constexpr double kLineHeightPerSize = 1.2;

    TextSize measureLine(const TextStyle& style, std::string_view line) const override;
    double lineHeight(const TextStyle& style) const override;
};


}  // namespace rt
