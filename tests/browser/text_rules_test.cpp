/*
 * Checks the rules that turn raw data values into the German strings the panel shows. These cover
 * signs and percents, parsing whole numbers with their error, joining with "und", name lists,
 * thousands and time formats, the ValueFormat dispatcher, attractiveness, and rarity words and
 * sentences. Most tests are tables of input and expected output run through one function each.
 * Input that is not a number is expected to throw Error.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/error.h"
#include "base/program_text.h"
#include "browser/detail/text_rules.h"
#include "browser/detail/value_formats.h"
#include "browser/documents.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {
namespace {

// The input and expected output shared by the tests that map one string to one string.
struct Case {
    std::string in, out;
};

TEST(BrowserTextRules, SignRule) {
    // A text that already holds a minus, at its start or inside as in "1-2", comes back unchanged.
    // Any other text, the empty one included, gets a leading "+".
    for (const Case& c : std::vector<Case>{
             {"", "+"}, {"0", "+0"}, {"12", "+12"}, {"-7", "-7"}, {"25", "+25"}, {"-50%", "-50%"}, {"1-2", "1-2"}})
        EXPECT_EQ(SignRule(c.in), c.out) << c.in;
}

TEST(BrowserTextRules, IncidentRule) {
    // A zero is appended to one digit values and to both negative cases (5 gives +50%, -15 gives
    // -150%), while positive two digit values keep their digits (15 gives +15%); 0 becomes +00%.
    for (const Case& c : std::vector<Case>{{"5", "+50%"},
                                           {"15", "+15%"},
                                           {"9", "+90%"},
                                           {"-5", "-50%"},
                                           {"10", "+10%"},
                                           {"-15", "-150%"},
                                           {"0", "+00%"}})
        EXPECT_EQ(IncidentRule(c.in), c.out) << c.in;
}

// Only an optional sign followed by digits is accepted. Empty text, a fraction, trailing letters,
// a leading space, a double sign and a 20 digit value too large for the result are all refused.
TEST(BrowserTextRules, WholeNumbersRefuseEverythingElse) {
    EXPECT_EQ(ParseWholeNumber("80000"), 80000);
    EXPECT_EQ(ParseWholeNumber("-30"), -30);
    EXPECT_EQ(ParseWholeNumber("+5"), 5);
    for (const char* bad : {"", "abc", "1.5", "12x", "-", "+-3", " 5", "99999999999999999999"}) {
        try {
            // The second argument is the data path; it appears in parentheses at the end of the
            // error message.
            ParseWholeNumber(bad, "Values/Item/TradePrice");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const Error& e) {
            // A refusal is reported as an Error of kind kConvertError rather than as a standard
            // library exception.
            EXPECT_EQ(e.Kind(), kConvertError);
            EXPECT_NE(std::string(e.what()).find("keine gültige ganze Zahl (Values/Item/TradePrice)"),
                      std::string::npos);
        }
    }
    // IncidentRule also throws on text that is not a number instead of passing it through.
    EXPECT_THROW(IncidentRule("fünf"), Error);
}

TEST(BrowserTextRules, UndJoin) {
    // The last ", " becomes " und " and earlier commas stay. With a limit of 20, the long last
    // name is cut short, as the expected text shows. A single name is left unchanged.
    for (const auto& [in, limit, out] : std::vector<std::tuple<std::string, std::size_t, std::string>>{
             {"Getreide, Hopfen, Malz", 80, "Getreide, Hopfen und Malz"},
             {"Getreide, Hopfen", 80, "Getreide und Hopfen"},
             {"Einwohner erbringen zusätzliches Einkommen aus A, B, C", 80,
              "Einwohner erbringen zusätzliches Einkommen aus A, B und C"},
             {"Fisch, Außergewöhnlich langer Warenname", 20, "Fisch und Außergewöhnlich lan"},
             {"Getreide", 80, "Getreide"}})
        EXPECT_EQ(UndJoin(in, limit), out) << in;
}

// Only the GUIDs' texts from the German pool matter here, so the other two documents are empty.
TEST(BrowserTextRules, NameListJoinsGermanNames) {
    Documents docs;
    docs.Adopt(xml::Document(), xml::Document(), xml::Document::Parse(test::GermanPool(test::DefaultTexts())));
    EXPECT_EQ(NameList(docs, {}), "");
    // Each name is followed by ", ", including the last, so callers get a trailing separator. An
    // unknown GUID adds an empty name but still its separator, and an empty list gives "".
    EXPECT_EQ(NameList(docs, {"1010", "1011"}), "Getreide, Hopfen, ");
    EXPECT_EQ(NameList(docs, {"999"}), ", ");
}

TEST(BrowserTextRules, GermanNumberAndTimeFormats) {
    // Digits are grouped in threes from the right with ".", and a minus stays in front of the
    // first group.
    EXPECT_EQ(FormatThousands(20000), "20.000");
    EXPECT_EQ(FormatThousands(250), "250");
    EXPECT_EQ(FormatThousands(1234567), "1.234.567");
    EXPECT_EQ(FormatThousands(-1500), "-1.500");
    // Each part has at least two digits, and hours do not wrap at 24. For example, 65535 = 18·3600
    // + 12·60 + 15 gives 18:12:15, and 360000 gives 100:00:00.
    for (const auto& [seconds, text] : std::vector<std::pair<long long, std::string>>{{0, "00:00:00"},
                                                                                      {1, "00:00:01"},
                                                                                      {3600, "01:00:00"},
                                                                                      {14400, "04:00:00"},
                                                                                      {65535, "18:12:15"},
                                                                                      {65536, "18:12:16"},
                                                                                      {90000, "25:00:00"},
                                                                                      {360000, "100:00:00"}})
        EXPECT_EQ(SecondsToTime(seconds), text) << seconds;
    // The text is parsed as milliseconds and anything below a whole second is dropped, so 999
    // gives 00:00:00.
    EXPECT_EQ(MillisecondsToTime("3600000"), "01:00:00");
    EXPECT_EQ(MillisecondsToTime("999"), "00:00:00");
    EXPECT_EQ(MillisecondsToTime("65536000"), "18:12:16");
    EXPECT_THROW(MillisecondsToTime("eine Stunde"), Error);
}

TEST(BrowserTextRules, ValueFormats) {
    struct F {
        ValueFormat format;
        std::string in, out;
    };
    // TradePrice shows the difference from 100 (90 gives -10%, 120 gives +20%). LineOfSight adds
    // no "+", MinusPercent adds a "-", and DamageFactor turns fractions into two digit percents
    // (0.05 gives +05%) and 1.25 into +25%.
    for (const F& f : std::vector<F>{{ValueFormat::Percent, "25", "+25%"},
                                     {ValueFormat::Percent, "-15", "-15%"},
                                     {ValueFormat::Sign, "7", "+7"},
                                     {ValueFormat::Residents, "25", "+2"},
                                     {ValueFormat::Scrap, "2", "+20%"},
                                     {ValueFormat::Scrap, "3", "+30%"},
                                     {ValueFormat::MinusPercent, "100", "-100%"},
                                     {ValueFormat::LineOfSight, "20", "20%"},
                                     {ValueFormat::LineOfSight, "-10", "-10%"},
                                     {ValueFormat::TradePrice, "90", "-10%"},
                                     {ValueFormat::TradePrice, "75", "-25%"},
                                     {ValueFormat::TradePrice, "120", "+20%"},
                                     {ValueFormat::DamageFactor, "0.5", "+50%"},
                                     {ValueFormat::DamageFactor, "0.05", "+05%"},
                                     {ValueFormat::DamageFactor, "1", "+100%"},
                                     {ValueFormat::DamageFactor, "2", "+100%"},
                                     {ValueFormat::DamageFactor, "1.0", "+100%"},
                                     {ValueFormat::DamageFactor, "1.25", "+25%"},
                                     {ValueFormat::Incident, "5", "+50%"}})
        EXPECT_EQ(FormatValue(f.format, f.in, "x"), f.out) << f.in;
    EXPECT_THROW(FormatValue(ValueFormat::DamageFactor, "halb", "x"), Error);
    // A decimal comma is read like a point, but a second separator, a word or a trailing "%" makes
    // FormatValue throw.
    EXPECT_EQ(FormatValue(ValueFormat::DamageFactor, "0,5", "x"), "+50%");
    EXPECT_THROW(FormatValue(ValueFormat::DamageFactor, "0.5.1", "x"), Error);
    EXPECT_THROW(FormatValue(ValueFormat::TradePrice, "90%", "x"), Error);
}

TEST(BrowserTextRules, Attractiveness) {
    // With false the value carries a "%". With true it is a bare number, and a negative value also
    // changes the caption to "Negative Attraktivität".
    EXPECT_EQ(AttractivenessText("5", false).value, "+5%");
    EXPECT_EQ(AttractivenessText("5", false).caption, "Attraktivität");
    EXPECT_EQ(AttractivenessText("5", true).value, "+5");
    EXPECT_EQ(AttractivenessText("-10", false).value, "-10%");
    EXPECT_EQ(AttractivenessText("-10", true).value, "-10");
    EXPECT_EQ(AttractivenessText("-10", true).caption, "Negative Attraktivität");
}

TEST(BrowserTextRules, RarityWords) {
    // The rarity word is matched without regard to case, and a rarity outside the five known ones
    // gives an empty string.
    for (const Case& c : std::vector<Case>{{"Common", "Gewöhnlich"},
                                           {"uncommon", "Ungewöhnlich"},
                                           {"Rare", "Selten"},
                                           {"EPIC", "Episch"},
                                           {"Legendary", "Legendär"},
                                           {"LEGENDARY", "Legendär"},
                                           {"Narrative", ""}})
        EXPECT_EQ(RarityText(c.in), c.out) << c.in;
}

TEST(BrowserTextRules, RarityTiers) {
    struct T {
        bool rare, epic, legendary;
        std::string sentence;
    };
    // All seven combinations of the three flags are covered. Tiers appear in Rare, Epic, Legendary
    // order, joined by ", " and a final " und ", with "Stufe" for one tier and "Stufen" for more.
    for (const T& t :
         std::vector<T>{{true, false, false, "Erhöhte Chance, Items der Stufe Selten zu finden."},
                        {false, true, false, "Erhöhte Chance, Items der Stufe Episch zu finden."},
                        {false, false, true, "Erhöhte Chance, Items der Stufe Legendär zu finden."},
                        {true, true, false, "Erhöhte Chance, Items der Stufen Selten und Episch zu finden."},
                        {false, true, true, "Erhöhte Chance, Items der Stufen Episch und Legendär zu finden."},
                        {true, false, true, "Erhöhte Chance, Items der Stufen Selten und Legendär zu finden."},
                        {true, true, true, "Erhöhte Chance, Items der Stufen Selten, Episch und Legendär zu finden."}})
        EXPECT_EQ(RarityChanceSentence(t.rare, t.epic, t.legendary), t.sentence);
    // With no tier set, the text is empty rather than a sentence naming no tier.
    EXPECT_EQ(RarityTierText(false, false, false), "");
}

}  // namespace
}  // namespace orv::browser
