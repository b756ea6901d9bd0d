// Text fields: runs of formats, wrapping and autosize under the headless measure (0.6 x size per
// code point, 1.2 x size per line, a 2-pixel gutter).
#include "runtime/stage/text_field.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TextField field(double width, bool wrap, AutoSize autoSize = AutoSize::None) {
    TextDef d;
    d.style.size = 10;
    d.box = {0, 0, width, 40};
    d.wordWrap = wrap;
    d.autoSize = autoSize;
    return TextField(d);
}

TEST(TextField, SetTextResetsToTheDefaultFormatAndSetTextFormatMergesOverARange) {
    TextField t = field(200, false);
    t.setText("héllo");
    TextFormat bold;
    bold.bold = true;
    t.setTextFormat(bold, 1, 3);
    TextFormat red;
    red.color = 0xff0000;
    t.setTextFormat(red, 2, 5);
    EXPECT_FALSE(t.styleAt(0).bold);
    EXPECT_TRUE(t.styleAt(1).bold);
    EXPECT_EQ(t.styleAt(1).color, 0x000000u);
    EXPECT_TRUE(t.styleAt(2).bold);
    EXPECT_EQ(t.styleAt(2).color, 0xff0000u);
    EXPECT_EQ(t.styleAt(4).color, 0xff0000u);
    ASSERT_EQ(t.lines().size(), 1u);
    EXPECT_EQ(t.lines()[0].runs.size(), 4u);  // h | é | l | lo
    t.setText("again");
    EXPECT_FALSE(t.styleAt(1).bold);
    EXPECT_EQ(t.styleAt(3).color, 0x000000u);
}

TEST(TextField, MeasuresCodePointsAndLines) {
    TextField t = field(500, false);
    t.setText("日本語\nab");
    EXPECT_DOUBLE_EQ(t.textWidth(), 18);  // three code points at 6 px
    EXPECT_DOUBLE_EQ(t.textHeight(), 24);
    EXPECT_EQ(t.numLines(), 2);
}

TEST(TextField, WrapsAtBlanksAndAroundWideCharacters) {
    TextField t = field(4 + 6 * 11, true);  // room for 11 characters
    t.setText("aaaa bbbb cccc");
    ASSERT_EQ(t.numLines(), 2);
    EXPECT_EQ(t.lines()[0].runs[0].text, "aaaa bbbb");  // the trailing blank is not drawn
    EXPECT_DOUBLE_EQ(t.lines()[0].width, 54);
    EXPECT_EQ(t.lines()[1].runs[0].text, "cccc");
    t.setText("日本語日本語日本語日本語");
    EXPECT_EQ(t.numLines(), 2);
    t.setText("abcdefghijklmnopqrstuvwxyz");  // one word longer than the line stands alone
    EXPECT_EQ(t.numLines(), 1);
}

TEST(TextField, AutosizeFollowsTheTextAndKeepsItsAnchor) {
    TextField left = field(100, false, AutoSize::Left);
    left.setText("abcde");
    EXPECT_DOUBLE_EQ(left.box().width, 34);
    EXPECT_DOUBLE_EQ(left.box().height, 16);
    EXPECT_DOUBLE_EQ(left.box().x, 0);
    TextField center = field(100, false, AutoSize::Center);
    center.setText("abcde");
    EXPECT_DOUBLE_EQ(center.box().x, 33);
    TextField right = field(100, false, AutoSize::Right);
    right.setText("abcde");
    EXPECT_DOUBLE_EQ(right.box().x, 66);
    TextField wrapped = field(40, true, AutoSize::Left);
    wrapped.setText("aa bb cc");
    EXPECT_DOUBLE_EQ(wrapped.box().width, 40);  // wrapping keeps the width, grows the height
    EXPECT_DOUBLE_EQ(wrapped.box().height, 4 + 12 * 2);
}

TEST(TextField, BadUtf8BecomesReplacementCharacters) {
    TextField t = field(100, false);
    t.setText(std::string("a\xff") + "b");
    EXPECT_EQ(t.length(), 3);
    EXPECT_EQ(t.text(), "a\xEF\xBF\xBD" "b");
}

}  // namespace
}  // namespace rt
