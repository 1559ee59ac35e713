/*
 * Tests the string helpers in base/text: trimming, comparison and replacement without regard to
 * case, taking the first line, splitting lines and escaping for XML.
 */
#include <gtest/gtest.h>

#include "base/text.h"

namespace orv {
namespace {

TEST(TextTest, TrimDropsBlanksTabsAndLineBreaksOnly) {
    EXPECT_EQ(Trim(" \t\r\n25\r\n "), "25");
    // Only space, tab, CR and LF are trimmed, so the two bytes of a no-break space stay.
    EXPECT_EQ(Trim("\xC2\xA0x"), "\xC2\xA0x");  // a no-break space is text, not white space
    EXPECT_EQ(Trim("   "), "");
}

TEST(TextTest, CaseFoldingTouchesAsciiLettersOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("Icon_Fire_Brigade_2d.PNG", "icon_fire_brigade_2d.png"));
    // Comparison folds ASCII letters only, so Ä and ä differ here.
    EXPECT_FALSE(EqualsIgnoreCase("Ärger", "ärger"));
    EXPECT_TRUE(ContainsIgnoreCase("data\\UI\\2kImages", "ui\\2kimages"));
}

TEST(TextTest, ReplaceAllIgnoreCaseKeepsTheRestAsItIs) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"HarborOfficeItem", "HarbourOfficeItem"},
        {"HARBOROFFICE harborOffice", "HarbourOffice HarbourOffice"},
        {"HarbourOffice", "HarbourOffice"},
        {"Größe HarborOffice", "Größe HarbourOffice"},
    };
    // Only the matched span changes; "HarbourOffice" does not contain "HarborOffice" and comes
    // back unchanged.
    for (const auto& c : cases) EXPECT_EQ(ReplaceAllIgnoreCase(c.in, "HarborOffice", "HarbourOffice"), c.out) << c.in;
    EXPECT_EQ(ReplaceAll("a„b„", "„", ""), "ab");
    // German names: the umlauts fold too, and only the matched part changes.
    EXPECT_EQ(ReplaceAllIgnoreCase("HEBEHÜNE V1 Hebehüne", "Hebehüne", "Hebebühne"), "Hebebühne V1 Hebebühne");
}

TEST(TextTest, FirstLineSkipsEmptyLinesAndDropsTheLineEnd) {
    // Leading empty lines of any line-end kind are skipped, and a lone CR also ends a line, so
    // "first\rsecond" gives "first".
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"\r\n\n", ""}, {"one", "one"}, {"one\r\ntwo", "one"}, {"\n\r\nfirst\rsecond", "first"}})
        EXPECT_EQ(FirstLine(in), out) << in;
}

TEST(TextTest, SplitLinesKnowsEveryLineEnd) {
    // A final line end adds no empty line, an empty line in between is kept, and empty input gives
    // no lines.
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(TextTest, EscapesForAttributesAndText) {
    // XmlEscape also escapes double quotes for attribute values; XmlEscapeText leaves them and
    // escapes & and <.
    EXPECT_EQ(XmlEscape("A & B <b>\"x\"</b>"), "A &amp; B &lt;b&gt;&quot;x&quot;&lt;/b&gt;");
    EXPECT_EQ(XmlEscapeText("A & \"B\" <"), "A &amp; \"B\" &lt;");
}

}  // namespace
}  // namespace orv
