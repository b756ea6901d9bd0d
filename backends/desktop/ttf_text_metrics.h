// Text measured with the faces the renderer draws with, so a field laid out by the runtime holds
// what is drawn in it.
#pragma once

#include <vector>

#include "backends/desktop/font_set.h"
#include "runtime/services/text_metrics.h"

namespace rt::desktop {

class TtfTextMetrics : public TextMetrics {
public:
    explicit TtfTextMetrics(FontSet& fonts) : fonts_(&fonts) {}

    TextSize measureLine(const TextStyle& style, std::string_view line) const override;
    double lineHeight(const TextStyle& style) const override;

private:
    FontSet* fonts_;
    mutable std::vector<FaceSegment> segments_;
    mutable std::string stretch_;
};

// The whole pixel size a style is drawn at for a given number of output pixels per unit.
int pixelSizeFor(double size, double scale);

}  // namespace rt::desktop
