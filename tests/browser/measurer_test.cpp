#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/measurer.h"

namespace orv::browser {
namespace {

TEST(BrowserMeasurer, WrapsGreedilyByWords) {
    struct Case {
        std::string text;
        int width, lines;
    };
    for (const Case& c :
         std::vector<Case>{{"", 275, 1},
                           {"kurz", 275, 1},
                           {"aaaa bbbb", 63, 1},             // 9 characters per line: fits exactly
                           {"aaaa bbbbb", 63, 2},            // one more does not
                           {"aaaaaaaaaaaaaaaaaaaa", 63, 3},  // a long word is cut into pieces of a line's length
                           {"a\nb", 275, 2},
                           {"a\r\nb\rc", 275, 3},
                           {"a\n\nb", 275, 3},
                           {"äöü äöü", 21, 2},  // characters, not bytes
                           {"x", 3, 1}})        // at least one character per line
        EXPECT_EQ(FixedMeasurer::WrappedLines(c.text, c.width), c.lines) << c.text;
    FixedMeasurer m;
    EXPECT_EQ(m.WrappedHeight("aaaa bbbbb", 63, FontRole::Italic), 34);
}

TEST(BrowserMeasurer, LabelSizedToItsText) {
    FixedMeasurer m;
    const TextSize one = m.LabelSize("liefert Elekrizität", FontRole::Plain);
    EXPECT_EQ(one.width, 7 * 19);
    EXPECT_EQ(one.height, 17);
    const TextSize two = m.LabelSize("ab\nabcd", FontRole::Plain);
    EXPECT_EQ(two.width, 28);
    EXPECT_EQ(two.height, 34);
}

}  // namespace
}  // namespace orv::browser
