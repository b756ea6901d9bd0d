// The em box a face's designer drew its glyphs in (the OpenType OS/2 typographic ascender and
// descender over the units per em), read from the font file's bytes; the CJK faces are set by it,
// since their line ascent leaves room far above their glyphs.
#pragma once

#include <optional>
#include <span>

namespace rt::desktop {

struct EmBox {
    double ascender = 0, descender = 0;  // in ems, descender below the baseline as a positive number
};

// Nothing for bytes that are no sfnt font, lack either table or hold a zero em.
std::optional<EmBox> readEmBox(std::span<const unsigned char> font);

}  // namespace rt::desktop
