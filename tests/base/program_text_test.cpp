// The program's own texts: the fall-back to the German source, the placeholders, and the numbers
// in each language's style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/program_text.h"

namespace orv {
namespace {

// A translation that knows one text; the language of the tests is restored after each one.
class OneText final : public TextTranslation {
public:
    // An empty result means "no translation", and Tr then falls back to the German source.
    std::string Translate(const char* context, const char* german) const override {
        return std::string(context) == "Panel" && std::string(german) == "Produktivität" ? "Productivity" : "";
    }
};

class ProgramText : public ::testing::Test {
protected:
    // Translation and number style are process-wide, so resetting them keeps one test's settings
    // out of the next.
    void TearDown() override {
        SetTextTranslation(nullptr);
        SetNumberStyle({});
    }
};

TEST_F(ProgramText, ATextTheTranslationLacksStaysGerman) {
    // With no translation installed, Tr returns the German text unchanged.
    EXPECT_EQ(Tr("Panel", "Produktivität"), "Produktivität");
    const OneText english;
    SetTextTranslation(&english);
    EXPECT_EQ(Tr("Panel", "Produktivität"), "Productivity");
    // The context is part of the key: the same German text under "Window" finds no translation.
    EXPECT_EQ(Tr("Window", "Produktivität"), "Produktivität") << "another context is another text";
    // The string_view overload falls back the same way.
    EXPECT_EQ(Tr("Panel", std::string_view("Unterhaltskosten")), "Unterhaltskosten");
    SetTextTranslation(nullptr);
    EXPECT_EQ(Tr("Panel", "Produktivität"), "Produktivität");
}

// FillIn replaces %1 and %2 in a single pass, so a "%2" that arrives inside an argument is not
// expanded again. A placeholder without an argument, a lone % and a trailing % all stay as
// written.
TEST_F(ProgramText, PlaceholdersAreFilledInOnePass) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"Die Datei %1 fehlt in %2.", {"a.xml", "b"}, "Die Datei a.xml fehlt in b."},
        {"%2 before %1", {"x", "y"}, "y before x"},
        {"%1 holds %2", {"%2", "z"}, "%2 holds z"},  // an argument's own placeholder stays
        {"%3 has no argument, 100% neither", {"a"}, "%3 has no argument, 100% neither"},
        {"trailing %", {}, "trailing %"},
    };
    for (const auto& c : cases) {
        std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
        std::string got;
        // FillIn takes a braced list, so each argument count is spelled out.
        switch (views.size()) {
        case 0: got = FillIn(c.pattern, {}); break;
        case 1: got = FillIn(c.pattern, {views[0]}); break;
        default: got = FillIn(c.pattern, {views[0], views[1]}); break;
        }
        EXPECT_EQ(got, c.expected) << c.pattern;
    }
}

// A NumberStyle holds the group separator first and the decimal separator second: {".", ","} turns
// 20000 into "20.000" and 0.5 into "0,5".
TEST_F(ProgramText, NumbersFollowTheLanguagesStyle) {
    const struct {
        NumberStyle style;
        long long whole;
        const char* grouped;
        const char* decimal;
    } cases[] = {
        {{".", ","}, 20000, "20.000", "0,5"},
        {{",", "."}, 20000, "20,000", "0.5"},
        {{"\u00a0", ","}, 1234567, "1\u00a0234\u00a0567", "0,5"},
        {{",", "."}, -1500, "-1,500", "0.5"},
        {{",", "."}, 999, "999", "0.5"},
        {{".", ","}, 0, "0", "0,5"},
    };
    for (const auto& c : cases) {
        SetNumberStyle(c.style);
        // Digits are grouped in threes from the right after the sign: -1500 gives "-1,500", while
        // 999 and 0 get no separator.
        EXPECT_EQ(FormatThousands(c.whole), c.grouped);
        EXPECT_EQ(LocalDecimal("0.5"), c.decimal);
    }
    // The empty style falls back to German separators.
    SetNumberStyle({});
    EXPECT_EQ(FormatThousands(80000), "80.000") << "German until the program chooses";
    EXPECT_EQ(LocalDecimal("-12.25"), "-12,25");
}

}  // namespace
}  // namespace orv
