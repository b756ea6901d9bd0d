// Measuring at the nearest whole pixel size and scaling back to the style's size, which is what the
// renderer does at one output pixel per stage pixel.
#include "backends/desktop/ttf_text_metrics.h"

#include <algorithm>
#include <cmath>

namespace rt::desktop {

int pixelSizeFor(double size, double scale) {
    double px = size * scale;
    if (!(px > 0)) return 0;
    return static_cast<int>(std::clamp(std::lround(px), 1L, 1024L));
}

TextSize TtfTextMetrics::measureLine(const TextStyle& style, std::string_view line) const {
    int px = pixelSizeFor(style.size, 1);
    if (px == 0) return {};
    const double back = style.size / px;
    double width = 0;
    fonts_->segment(line, faceChain(style), segments_);
    for (const FaceSegment& s : segments_) {
        TTF_Font* font = fonts_->font(s.face, px, style.italic);
        stretch_.assign(line.substr(s.begin, s.end - s.begin));
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, stretch_.c_str(), &w, &h) == 0) width += w;
    }
    return {width * back, lineHeight(style)};
}

double TtfTextMetrics::lineHeight(const TextStyle& style) const {
    int px = pixelSizeFor(style.size, 1);
    if (px == 0) return 0;
    const int skip = fonts_->line(faceChain(style)[0], px).skip;
    return skip > 0 ? skip * (style.size / px) : style.size * 1.2;
}

}  // namespace rt::desktop
