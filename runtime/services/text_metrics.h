// Measuring text for autosize and wrapping. The headless measure is a fixed rule (0.6 x size per
// code point, 1.2 x size per line) so layouts are the same on every machine; the desktop measures
// with the shipped fonts.
#pragma once

#include <string_view>

namespace rt {

struct TextStyle;  // runtime/core/text_format.h

struct TextSize {
    double width = 0, height = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // One line of text (no line breaks) in the style.
    virtual TextSize measureLine(const TextStyle& style, std::string_view line) const = 0;
    virtual double lineHeight(const TextStyle& style) const = 0;
};

}  // namespace rt
