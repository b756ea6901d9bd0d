// A text field: UTF-8 text in runs of formats, laid out into lines by the runtime's text measure,
// with optional word wrap and autosize. setText resets every character to the default format;
// setTextFormat merges a partial format over a range of characters (code points).
#pragma once

#include <string>
#include <vector>

#include "runtime/core/text_format.h"
#include "runtime/library/symbol.h"
#include "runtime/stage/display_object.h"

namespace rt {

class TextMetrics;

class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;

    TextField();
    explicit TextField(const TextDef& def);

    const std::string& text() const { return text_; }
    void setText(std::string_view utf8);
    void appendText(std::string_view utf8);
    int length() const { return static_cast<int>(chars_.size()); }

    const TextStyle& defaultTextFormat() const { return defaultStyle_; }
    void setDefaultTextFormat(const TextFormat& f) { defaultStyle_ = f.over(defaultStyle_); }
    // Merges over [begin, end) of the characters; begin -1 means all of them.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    // The style of the character at index (the default style when there is none).
    TextStyle styleAt(int index) const;

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a) { autoSize_ = a; dirty_ = true; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w) { wordWrap_ = w; dirty_ = true; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool m) { multiline_ = m; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // The field's box (in its own space, before its transform).
    Rect box() const;
    double width() const override { return box().width * scaleX(); }
    double height() const override { return box().height * scaleY(); }
    void setWidth(double w) override { boxWidth_ = w; dirty_ = true; }
    void setHeight(double h) override { boxHeight_ = h; dirty_ = true; }

    Rect localBounds() const override { return box(); }
    bool hitsOwnContent(Point local) const override { return box().contains(local); }
    // A field that takes no pointer events lets them through to what lies beneath (a caption over
    // a button must not swallow the button's press); one that takes them is their target.
    PointerHit pointerTarget(Point stagePoint, const Matrix& m) override {
        return mouseEnabled() ? DisplayObject::pointerTarget(stagePoint, m) : PointerHit{};
    }
    void collectDraw(DrawList& out, const Matrix& m, const ColorTransform& c) const override;

    struct Line {
        std::vector<DrawTextRun> runs;
        double width = 0, height = 0;
    };
    const std::vector<Line>& lines() const;

private:
    void layout() const;
    const TextMetrics& metrics() const;

    std::string text_;
    std::vector<char32_t> chars_;
    std::vector<TextStyle> styles_;  // one per character
    TextStyle defaultStyle_;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = false;
    double boxX_ = 0, boxY_ = 0, boxWidth_ = 100, boxHeight_ = 100;

    mutable bool dirty_ = true;
    mutable std::vector<Line> lines_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable double autoX_ = 0, autoWidth_ = 0, autoHeight_ = 0;
};

}  // namespace rt
