/*
 * Turns the text an effect line shows into a number and orients it so that a larger number means
 * better for the player. ShownNumber parses times and signed decimal numbers written with the
 * current language's separators, with an optional trailing percent sign. DecreaseIsGain looks the
 * effect key up in a fixed list. EffectGain negates the number for any key on that list.
 */
#include "browser/effect_values.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/program_text.h"
#include "base/text.h"

namespace orv::browser {

namespace {

// The effects whose smaller value serves the player: costs, risks, times and slow-downs.
constexpr std::array<std::string_view, 16> kDecreaseIsGain{
    "Arbeitskräfte erforderlich",
    "Arktische Krankheitsgefahr",
    "Aufladung",
    "Aufstandsgefahr",
    "Benötigte Fläche",
    "Brandgefahr",
    "Einheitenbewegungsrate",
    "Explosionswahrscheinlichkeit",
    "Frachtverlangsamung",
    "Handelspreise",
    "Krankheitsgefahr",
    "Nachladedauer",
    "Schadens-Verlangsamung",
    "Unterhaltskosten",
    "Vollzugsgeschwindigkeit",
    "Werft: Bauzeit",
};

// Only a non-empty run of ASCII digits counts, so a sign, a space or a separator gives none. The
// value is built from left to right: "305" gives (3·10+0)·10+5 = 305.
std::optional<double> Digits(std::string_view s) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    double value = 0;
    for (const char c : s) value = value * 10 + (c - '0');
    return value;
}

// "hh:mm:ss" (or "mm:ss") in seconds.
std::optional<double> Time(std::string_view s) {
    // Each colon-separated part must be bare digits and multiplies the running total by 60:
    // "01:30:00" gives (1·60+30)·60+0 = 5400. An empty part, as in ":30" or "5:", makes the whole
    // time none.
    double seconds = 0;
    int parts = 0;
    while (true) {
        const std::size_t colon = s.find(':');
        const std::optional<double> part = Digits(s.substr(0, colon));
        if (!part) return std::nullopt;
        seconds = seconds * 60 + *part;
        ++parts;
        if (colon == std::string_view::npos) break;
        s.remove_prefix(colon + 1);
    }
    return parts >= 2 ? std::optional<double>(seconds) : std::nullopt;
}

}  // namespace

bool DecreaseIsGain(std::string_view effectKey) {
    return std::find(kDecreaseIsGain.begin(), kDecreaseIsGain.end(), effectKey) != kDecreaseIsGain.end();
}

// A colon sends the text to Time before any sign is taken off, so "-00:30" gives none. With "," as
// decimal and "." as thousands separator, "+1.234,5%" splits into whole part "1234" and fraction
// "5", giving 1234 + 5/10 = 1234.5. A decimal separator with no digits after it gives none.
std::optional<double> ShownNumber(std::string_view shown) {
    std::string text = Trim(shown);
    if (text.find(':') != std::string::npos) return Time(text);
    double sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == '%') text.pop_back();
    const NumberStyle style = CurrentNumberStyle();
    const std::size_t decimal = text.find(style.decimal);
    const std::string whole = ReplaceAll(text.substr(0, decimal), style.thousands, "");
    const std::optional<double> number = Digits(whole);
    if (!number) return std::nullopt;
    if (decimal == std::string::npos) return sign * *number;
    const std::string_view fraction = std::string_view(text).substr(decimal + std::string_view(style.decimal).size());
    const std::optional<double> digits = Digits(fraction);
    if (!digits) return std::nullopt;
    double scale = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    return sign * (*number + *digits / scale);
}

// Example: "Unterhaltskosten" with "-25%" parses to -25 and is negated to 25.
std::optional<double> EffectGain(std::string_view effectKey, std::string_view shown) {
    const std::optional<double> number = ShownNumber(shown);
    if (!number) return std::nullopt;
    return DecreaseIsGain(effectKey) ? -*number : *number;
}

}  // namespace orv::browser
