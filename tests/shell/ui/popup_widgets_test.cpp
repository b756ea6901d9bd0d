// Button labels: a text too wide for its button steps down in size until it fits (not below 60% of
// the field's own size), and the next text starts from the field's own size again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/shell/popup_test_support.h"
#include "shell/ui/popup_widgets.h"

namespace shell::testing {
namespace {

class ButtonLabelTest : public PopupTest {};

TEST_F(ButtonLabelTest, ALabelShrinksToItsButtonAndTheNextTextStartsAgain) {
    PopupRoot& root = atSafehouse();
    // The headless measure gives 0.6 of the size per character: 20 px text, 12 px a character.
    auto field = std::make_shared<rt::TextField>();
    field->setWidth(124);
    rt::TextFormat own;
    own.size = 20;
    field->setDefaultTextFormat(own);
    root.addChild(field);

    struct Case {
        const char* text;
        bool buttonLabel;
        double size;  // of the first character afterwards
    } cases[] = {
        {"CREDITS", true, 20},              // 84 px: fits as it is
        {"RESTORE ITEMS", true, 15},        // 13 characters: 156 px at 20, 117 px at 15
        {"SUPPORT", true, 20},              // starts again from the field's own size
        {"PRIVACY POLICY AND TERMS OF SERVICE", true, 12},   // stops at 60% of 20
        {"PRIVACY POLICY AND TERMS OF SERVICE", false, 20},  // not a label: left as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        widgets::setText(root, field.get(), c.text, c.buttonLabel);
        EXPECT_DOUBLE_EQ(field->styleAt(0).size, c.size);
        if (c.buttonLabel && c.size > 12) {
            EXPECT_LE(field->textWidth(), 120);
        }
    }
    root.removeChild(*field);
}

}  // namespace
}  // namespace shell::testing
