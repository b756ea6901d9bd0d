// Text formats: a TextStyle is what one run of characters is drawn with; a TextFormat is a partial
// style (unset fields leave what is there), as setTextFormat merges it over a range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font = "Arial";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    bool operator==(const TextStyle&) const = default;
};

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<TextAlign> align;

    TextStyle over(TextStyle s) const {
        if (font) s.font = *font;
        if (size) s.size = *size;
        if (color) s.color = *color;
        if (bold) s.bold = *bold;
        if (italic) s.italic = *italic;
        if (align) s.align = *align;
        return s;
    }
    static TextFormat of(const TextStyle& s) { return {s.font, s.size, s.color, s.bold, s.italic, s.align}; }
};

}  // namespace rt
