#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/program_text.h"
#include "browser/effect_values.h"

namespace orv::browser {
namespace {

struct GainCase {
    const char* effect;
    const char* shown;
    std::optional<double> gain;
};

TEST(EffectValues, TheShownValueAsAGainLargerIsBetter) {
    const GainCase cases[] = {
        {"Produktivität", "+25%", 25},               // a percentage
        {"Produktivität", "-10%", -10},              // a loss stays a loss
        {"Zufriedenheit", "+3", 3},                  // an absolute number
        {"Navigation", "10", 10},                    // an expedition row's number
        {"Unterhaltskosten", "-25%", 25},            // a lower upkeep is a gain
        {"Unterhaltskosten", "+10%", -10},           // and a higher one a loss
        {"Brandgefahr", "+50%", -50},                // so is a higher risk
        {"Dauer", "01:00:00", 3600},                 // a time in seconds
        {"Aufladung", "00:30:00", -1800},            // a shorter cool-down is better
        {"Schaden pro Schuss", "+0,5%", 0.5},        // German decimals
        {"Verkaufspreis", "20.000", 20000},          // German thousands
        {"Produktivität", "", std::nullopt},         // no value
        {"Ersetzt Rohstoff", "Holz", std::nullopt},  // a word, no number
        {"Produktivität", "+%", std::nullopt},
        {"Dauer", "01::00", std::nullopt},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " " + c.shown);
        EXPECT_EQ(EffectGain(c.effect, c.shown), c.gain);
    }
}

TEST(EffectValues, NumbersFollowTheProgramsLanguage) {
    SetNumberStyle({",", "."});
    EXPECT_EQ(ShownNumber("20,000"), 20000);
    EXPECT_EQ(ShownNumber("+0.5%"), 0.5);
    SetNumberStyle({});
    EXPECT_EQ(ShownNumber("20.000"), 20000);
}

}  // namespace
}  // namespace orv::browser
