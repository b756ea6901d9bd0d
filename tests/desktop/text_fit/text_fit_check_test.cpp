// The text-fit check itself, on the runtime's fixed measure (0.6 x size per character, 1.2 x size
// per line): what it takes for a cut, and what it passes over.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/stage/clip.h"
#include "runtime/stage/text_field.h"
#include "tests/desktop/text_fit/text_fit.h"

namespace rt::desktop {
namespace {

// Builds small text fields whose line sizes are easy to work out by hand and compares the faults
// textFaults returns with the expected ones. One test runs a table of texts and box sizes, the
// other gathers fields that must yield nothing under one parent. Both go through a Clip, so the
// walk down to the children is exercised too.
std::shared_ptr<TextField> field(const char* text, double w, double h, bool wrap = false) {
    auto f = std::make_shared<TextField>();
    TextFormat size;
    size.size = 10;  // 6 px a character, 12 px a line
    f->setDefaultTextFormat(size);
    f->setWordWrap(wrap);
    f->setWidth(w);
    f->setHeight(h);
    f->setText(text);
    f->setName("txt");
    return f;
}

TEST(TextFitCheck, ACutOrLostLineAndATooWideLineAreFaultsAndAFittingTextIsNot) {
    struct Case {
        const char* what;
        std::shared_ptr<TextField> f;
        const char* fault;  // "" for none
    };
    for (const Case& c : {
             // The distances show that 2 px of each box is not free for text: six characters take
             // 36 px, yet pass a 30 px width by 8, and two lines take 24 px, yet pass a height of
             // 20 by 6. In the wrapped case the third line starts at 24 + 2 = 26, exactly the
             // box's height, which already counts as wholly below.
             Case{"fits", field("ABCD", 30, 20), ""},
             Case{"too wide", field("ABCDEF", 30, 20), "line 1 of 1 runs 8.0 px past the right"},
             Case{"second line cut", field("AB\nCD", 30, 20), "line 2 of 2 is cut 6.0 px at the bottom"},
             Case{"third line lost", field("AB CD EF", 20, 26, true), "line 3 of 3 lies wholly below the box"},
             Case{"half a pixel over is drawn", field("ABCD", 26.5, 16), ""},
         }) {
        Clip parent;
        parent.addChild(c.f);
        auto faults = textFaults(parent);
        if (*c.fault == 0) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            // Must be an ASSERT, as faults[0] is read next.
            ASSERT_EQ(faults.size(), 1u) << c.what;
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
        }
    }
}

TEST(TextFitCheck, HiddenAndEmptyFieldsArePassedOver) {
    Clip parent;
    auto hidden = field("ABCDEFGH", 10, 10);
    hidden->setVisible(false);
    auto under = std::make_shared<Clip>();
    under->setAlpha(0);
    // This field is itself visible and far too wide; only its parent's alpha keeps it out.
    under->addChild(field("ABCDEFGH", 10, 10));
    parent.addChild(hidden);
    parent.addChild(under);
    parent.addChild(field("", 1, 1));
    EXPECT_TRUE(textFaults(parent).empty());
}

}  // namespace
}  // namespace rt::desktop
