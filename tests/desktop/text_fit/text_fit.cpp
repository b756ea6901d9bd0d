// Walks the display tree and compares each laid-out line of a shown text field with its box.
#include "tests/desktop/text_fit/text_fit.h"

#include <cstdio>

#include "backends/script/script_runner.h"
#include "runtime/stage/container.h"
#include "runtime/stage/text_field.h"

namespace rt::desktop {
namespace {

// Measures laid-out lines against the box of their text field and turns what sticks out into
// readable messages. textFaults starts an empty list and hands it to check, which calls itself
// down the display tree and appends to that same list, so faults come out parent first, in child
// order. The geometry is compared unrounded; px only shortens the numbers for the message.
std::string px(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

void check(const DisplayObject& o, std::vector<std::string>& faults) {
    if (!o.visible() || o.alpha() <= 0) return;
    if (const auto* field = dynamic_cast<const TextField*>(&o); field && !field->text().empty()) {
        const Rect box = field->box();
        const auto& lines = field->lines();
        std::vector<std::string> wrong;
        for (size_t i = 0; i < lines.size(); ++i) {
            const TextField::Line& l = lines[i];
            // A line without runs has no origin to measure from, and front() needs at least one
            // run.
            if (l.runs.empty()) continue;
            const double left = l.runs.front().origin.x, right = left + l.width;
            const double top = l.runs.front().origin.y, bottom = top + l.height;
            std::string where = "line " + std::to_string(i + 1) + " of " + std::to_string(lines.size());
            // The sides are tested independently, so one line can add several entries.
            if (right > box.right() + kFitTolerance) wrong.push_back(where + " runs " + px(right - box.right()) + " px past the right");
            if (left < box.left() - kFitTolerance) wrong.push_back(where + " starts " + px(box.left() - left) + " px before the left");
            if (bottom > box.bottom() + kFitTolerance)
                wrong.push_back(where + (top >= box.bottom() ? " lies wholly below the box" : " is cut " + px(bottom - box.bottom()) + " px at the bottom"));
        }
        // All bad lines of a field are joined into one fault, so the list's size counts fields,
        // not lines. styleAt(0) has a character to describe because empty texts were skipped
        // above.
        if (!wrong.empty()) {
            std::string fault = ScriptRunner::pathOf(o) + " \"" + field->text() + "\" (box " + px(box.width) + " x " +
                                px(box.height) + ", " + field->styleAt(0).font + " " +
                                px(field->styleAt(0).size) + "):";
            for (const std::string& w : wrong) fault += " " + w + ";";
            faults.push_back(fault);
        }
    }
    if (const Container* c = o.asContainer())
        for (const auto& child : c->children()) check(*child, faults);
}

}  // namespace

std::vector<std::string> textFaults(const DisplayObject& top) {
    std::vector<std::string> faults;
    check(top, faults);
    return faults;
}

}  // namespace rt::desktop
