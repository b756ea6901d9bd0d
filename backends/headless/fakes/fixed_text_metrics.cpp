// The fixed headless measure. It counts characters, not bytes: counting bytes would make every
// accented or CJK caption too wide and wrap it early.
#include "backends/headless/fakes/fixed_text_metrics.h"

#include "runtime/core/text_format.h"
#include "runtime/core/utf8.h"

namespace rt {

TextSize FixedTextMetrics::measureLine(const TextStyle& style, std::string_view line) const {
    return {kAdvancePerSize * style.size * static_cast<double>(countCodePoints(line)), lineHeight(style)};
}

double FixedTextMetrics::lineHeight(const TextStyle& style) const {
    return kLineHeightPerSize * style.size;
}

}  // namespace rt
