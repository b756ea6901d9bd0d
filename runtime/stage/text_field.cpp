// Text layout: paragraphs at line breaks, greedy wrapping at spaces and around CJK characters,
// one draw run per stretch of equal style, a 2-pixel gutter inside the box as editors draw it.
#include "runtime/stage/text_field.h"

#include <algorithm>

#include "runtime/core/utf8.h"
#include "runtime/services/text_metrics.h"
#include "runtime/stage/runtime.h"

namespace rt {

namespace {

// Used when no runtime is up (unit tests of the layout): the headless rule.
class FallbackMetrics : public TextMetrics {
public:
    // A fixed-pitch estimate that needs no font: each code point is 0.6 of the size wide, so "abc"
    // at size 20 measures 36 by 24.
    TextSize measureLine(const TextStyle& s, std::string_view line) const override {
        return {0.6 * s.size * static_cast<double>(countCodePoints(line)), 1.2 * s.size};
    }
    double lineHeight(const TextStyle& s) const override { return 1.2 * s.size; }
};

// Covers the CJK blocks, Hangul syllables and fullwidth forms. layout() allows a line break on
// either side of such a character, with no space needed.
bool isWide(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

}  // namespace

TextField::TextField() { setMouseEnabled(false); }

TextField::TextField(const TextDef& def) : TextField() {
    defaultStyle_ = def.style;
    boxX_ = def.box.x;
    boxY_ = def.box.y;
    boxWidth_ = def.box.width;
    boxHeight_ = def.box.height;
    autoSize_ = def.autoSize;
    wordWrap_ = def.wordWrap;
    multiline_ = def.multiline;
    // Comes after defaultStyle_ is set, because setText stamps that style on every character.
    setText(def.text);
}

void TextField::setText(std::string_view utf8) {
    chars_ = decodeUtf8(utf8);
    // Encoded back from chars_, so text() matches the characters that are laid out, whatever the
    // decoder made of the input.
    text_ = encodeUtf8(std::u32string_view(chars_.data(), chars_.size()));
    // styles_ must stay as long as chars_: layout() walks both with the same index.
    styles_.assign(chars_.size(), defaultStyle_);
    dirty_ = true;
}

void TextField::appendText(std::string_view utf8) {
    auto more = decodeUtf8(utf8);
    // Appended text continues the style of the last character, not the default one, unless the
    // field is empty.
    TextStyle last = styles_.empty() ? defaultStyle_ : styles_.back();
    chars_.insert(chars_.end(), more.begin(), more.end());
    styles_.insert(styles_.end(), more.size(), last);
    text_ = encodeUtf8(std::u32string_view(chars_.data(), chars_.size()));
    dirty_ = true;
}

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
    int n = length();
    // With 5 characters, (3, -1) restyles only character 3, (3, 9) is cut to 3 and 4, and (7, -1)
    // clamps to an empty range. A negative begin ignores end.
    if (begin < 0) {
        begin = 0;
        end = n;
    } else if (end < 0) {
        end = begin + 1;
    }
    begin = std::clamp(begin, 0, n);
    end = std::clamp(end, begin, n);
    for (int i = begin; i < end; ++i) styles_[i] = f.over(styles_[i]);
    dirty_ = true;
}

TextStyle TextField::styleAt(int index) const {
    if (index < 0 || index >= length()) return defaultStyle_;
    return styles_[index];
}

const TextMetrics& TextField::metrics() const {
    static FallbackMetrics fallback;
    if (Runtime::exists() && Runtime::current().services().textMetrics) return *Runtime::current().services().textMetrics;
    return fallback;
}

// Setters only mark the field dirty; the getters of laid-out values call this first, so several
// changes cost one pass. The order matters: lines are broken first, their sizes give the autosized
// box, and only then can alignment place the runs in that box.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    lines_.clear();
    const TextMetrics& tm = metrics();
    // Never negative, so an empty stretch always fits and the wrap loop can end. Without wrapping
    // the limit is so large that a paragraph stays on one line.
    double maxWidth = wordWrap_ ? std::max(0.0, boxWidth_ - 2 * kGutter) : 1e300;

    // Sums the width of [b, e) over stretches of equal style, since one measuring call takes a
    // single style. Trailing blanks count here, so callers trim them when they should not.
    auto measure = [&](size_t b, size_t e) {
        double w = 0;
        size_t i = b;
        while (i < e) {
            size_t j = i;
            while (j < e && styles_[j] == styles_[i]) ++j;
            w += tm.measureLine(styles_[i], encodeUtf8(std::u32string_view(chars_.data() + i, j - i))).width;
            i = j;
        }
        return w;
    };
    auto emit = [&](size_t b, size_t e) {
        // Trailing blanks of a wrapped line do not count towards its width.
        size_t te = e;
        while (te > b && chars_[te - 1] == U' ') --te;
        Line line;
        double x = 0;
        // Gives a line without runs a height too. b equals the character count for empty text or
        // after a final line break, where there is no style to read.
        double h = tm.lineHeight(b < styles_.size() ? styles_[b] : defaultStyle_);
        size_t i = b;
        while (i < te) {
            size_t j = i;
            while (j < te && styles_[j] == styles_[i]) ++j;
            DrawTextRun run;
            run.style = styles_[i];
            run.text = encodeUtf8(std::u32string_view(chars_.data() + i, j - i));
            // Relative to the start of the line for now; the last loop of layout() moves it into
            // the field's space.
            run.origin = {x, 0};
            run.width = tm.measureLine(run.style, run.text).width;
            x += run.width;
            h = std::max(h, tm.lineHeight(run.style));
            line.runs.push_back(std::move(run));
            i = j;
        }
        line.width = x;
        line.height = h;
        lines_.push_back(std::move(line));
    };

    size_t n = chars_.size();
    size_t p = 0;
    // p may equal n, so empty text still yields one empty line and numLines() is 1.
    while (p <= n) {
        size_t pe = p;
        while (pe < n && chars_[pe] != U'\n' && chars_[pe] != U'\r') ++pe;
        // Greedy fill of one paragraph [p, pe).
        size_t lineStart = p;
        while (true) {
            if (measure(lineStart, pe) <= maxWidth) {
                emit(lineStart, pe);
                break;
            }
            size_t best = lineStart;  // last break opportunity that still fits
            for (size_t k = lineStart + 1; k <= pe; ++k) {
                // k is where the next line would start. k == pe is tested first because chars_[pe]
                // is the line break or lies past the end.
                bool opportunity = k == pe || chars_[k - 1] == U' ' || isWide(chars_[k - 1]) || isWide(chars_[k]);
                if (!opportunity) continue;
                size_t end = k;
                while (end > lineStart && chars_[end - 1] == U' ') --end;
                // Measured without trailing blanks. At 6 pixels a character and a limit of 30, "ab
                // cd ef" breaks after "ab cd ": the blank would make 36, but "ab cd" is exactly
                // 30. The first candidate that fails ends the search.
                if (measure(lineStart, end) <= maxWidth) best = k;
                else break;
            }
            if (best == lineStart) {  // a word longer than the line stands alone
                // Starting one past lineStart takes at least one character, so the loop moves on
                // even when the limit is 0.
                size_t k = lineStart + 1;
                while (k < pe && chars_[k - 1] != U' ' && !isWide(chars_[k - 1]) && !isWide(chars_[k])) ++k;
                best = k;
            }
            emit(lineStart, best);
            lineStart = best;
            if (lineStart >= pe) break;
        }
        if (pe >= n) break;
        // "\r\n" counts as one break.
        p = (chars_[pe] == U'\r' && pe + 1 < n && chars_[pe + 1] == U'\n') ? pe + 2 : pe + 1;
        // A break at the very end leaves an empty last line: "a\n" has two lines.
        if (p == n) {
            emit(n, n);
            break;
        }
    }

    textWidth_ = 0;
    textHeight_ = 0;
    for (auto& l : lines_) {
        textWidth_ = std::max(textWidth_, l.width);
        textHeight_ += l.height;
    }
    autoX_ = boxX_;
    autoWidth_ = boxWidth_;
    autoHeight_ = boxHeight_;
    // Autosize always fits the height, but the width only without wrapping, as wrapped lines
    // depend on it. For a box at x 10, 100 wide, and text 56 wide, the new width is 60 and x
    // becomes 30 for Center or 50 for Right. The box fields stay unchanged, so the next layout
    // starts from them again.
    if (autoSize_ != AutoSize::None) {
        autoHeight_ = textHeight_ + 2 * kGutter;
        if (!wordWrap_) {
            autoWidth_ = textWidth_ + 2 * kGutter;
            if (autoSize_ == AutoSize::Center) autoX_ = boxX_ + (boxWidth_ - autoWidth_) / 2;
            if (autoSize_ == AutoSize::Right) autoX_ = boxX_ + boxWidth_ - autoWidth_;
        }
    }
    // Place each line: alignment by the line's first style, lines stacked below the gutter.
    double y = kGutter;
    for (auto& l : lines_) {
        TextAlign a = l.runs.empty() ? defaultStyle_.align : l.runs.front().style.align;
        double inner = autoWidth_ - 2 * kGutter;
        // With an inner width of 96 and a line of 40, Center starts at 30 and Right at 58. A line
        // wider than the inner width gets a start left of the gutter in both cases.
        double x0 = kGutter + (a == TextAlign::Center ? (inner - l.width) / 2 : a == TextAlign::Right ? inner - l.width : 0);
        for (auto& r : l.runs) r.origin = {autoX_ + x0 + r.origin.x, boxY_ + y};
        y += l.height;
    }
}

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return lines_;
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}
double TextField::textHeight() const {
    layout();
    return textHeight_;
}
int TextField::numLines() const {
    layout();
    return static_cast<int>(lines_.size());
}

Rect TextField::box() const {
    layout();
    return {autoX_, boxY_, autoWidth_, autoHeight_};
}

void TextField::collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const {
    layout();
    // Skips the item when there is no text or when the colour transform cannot yield a positive
    // alpha.
    if (chars_.empty() || (c.alphaMultiplier <= 0 && c.alphaOffset <= 0)) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.clip = box();
    item.matrix = m;
    item.color = c;
    for (auto& l : lines_)
        for (auto& r : l.runs) item.runs.push_back(r);
    out.items.push_back(std::move(item));
}

}  // namespace rt
