#pragma once
// How a stored value becomes the caption of a value line.
#include <string>
#include <string_view>

namespace orv::browser {

enum class ValueFormat {
    Percent,       // "%" appended, then the sign rule: 25 → "+25%"
    Sign,          // the sign rule alone: 7 → "+7"
    Incident,      // the incident rule: 5 → "+50%"
    Scrap,         // "+", value, "0%": 2 → "+20%"
    MinusPercent,  // "-", value, "%": 100 → "-100%"; a negative value is a rise: -20 → "+20%"
    Residents,     // last character dropped, then the sign rule: 25 → "+2"
    LineOfSight,   // "%" appended, no sign: 20 → "20%"
    TradePrice,    // 100 − value as a change: 90 → "-10%"
    DamageFactor,  // two decimals kept as a percentage: 0.5 → "+50%"
};

// `what` names the value in a conversion error.
std::string FormatValue(ValueFormat format, std::string_view text, std::string_view what);

// Attractiveness: "%" unless the value is marked `Percental`; a negative value reads as
// negative attractiveness.
struct AttractivenessCaption {
    std::string value;
    std::string caption;  // German, marked for the translation tools: shown through PanelCaption
};
AttractivenessCaption AttractivenessText(std::string_view value, bool percental);

}  // namespace orv::browser
