#include "browser/detail/text_rules.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/error.h"
#include "base/program_text.h"
#include "base/text.h"
#include "base/utf.h"
#include "browser/detail/tables.h"
#include "browser/documents.h"

namespace orv::browser {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [+-]? digits* ( "," digits* )? ( [eE] [+-]? digits+ )? with at least one mantissa digit.
bool IsDecimalComma(std::string_view s) {
    std::size_t i = 0, digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == ',') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exp = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exp;
        if (exp == 0) return false;
    }
    return i == s.size();
}

// Two decimals with "," as separator, halves rounded away from zero: 0.5 → "0,50".
std::string TwoDecimals(double x) {
    const long long cents = std::llround(x * 100.0);
    const unsigned long long magnitude = cents < 0 ? 0ULL - static_cast<unsigned long long>(cents) : cents;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%llu,%02llu", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
    return buf;
}

}  // namespace

void ThrowConversionError(std::string_view text, std::string_view what, bool decimal) {
    std::string message;
    if (what.empty()) {
        message = decimal ? FillIn(Tr("Messages", "\"%1\" ist keine gültige Dezimalzahl."), {text})
                          : FillIn(Tr("Messages", "\"%1\" ist keine gültige ganze Zahl."), {text});
    } else {
        message = decimal ? FillIn(Tr("Messages", "\"%1\" ist keine gültige Dezimalzahl (%2)."), {text, what})
                          : FillIn(Tr("Messages", "\"%1\" ist keine gültige ganze Zahl (%2)."), {text, what});
    }
    Fail(kConvertError, message);
}

std::int64_t ParseWholeNumber(std::string_view text, std::string_view what) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') ThrowConversionError(text, what, false);
    }
    std::int64_t value = 0;
    const char* last = digits.data() + digits.size();
    auto [end, ec] = std::from_chars(digits.data(), last, value);
    if (digits.empty() || ec != std::errc() || end != last) ThrowConversionError(text, what, false);
    return value;
}

double ParseDecimalComma(std::string_view text, std::string_view what) {
    if (!IsDecimalComma(text)) ThrowConversionError(text, what, true);
    std::string dotted = ReplaceAll(text, ",", ".");
    if (!dotted.empty() && dotted.front() == '+') dotted.erase(0, 1);
    double value = 0;
    auto [end, ec] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    if (ec != std::errc() || end != dotted.data() + dotted.size() || !std::isfinite(value))
        ThrowConversionError(text, what, true);
    return value;
}

std::string NameList(const Documents& docs, const std::vector<std::string>& guids) {
    std::string list;
    for (const std::string& guid : guids) list += docs.TextLookup(guid) + ", ";
    return list;
}

std::string UndJoin(std::string_view text, std::size_t limit) {
    const std::string head = DropLastCodePoints(text, 2);
    const std::size_t p = head.rfind(',');
    if (p == std::string::npos) return std::string(text);
    return FillIn(Tr("Panel", "%1 und %2"), {text.substr(0, p), Trim(CodePointSub(text.substr(p + 1), 0, limit))});
}

std::string SignRule(std::string_view text) {
    if (text.find('-') != std::string_view::npos) return std::string(text);
    return "+" + std::string(text);
}

std::string IncidentRule(std::string_view text, std::string_view what) {
    const std::int64_t n = ParseWholeNumber(text, what);
    return SignRule(std::string(text) + (n < 10 ? "0%" : "%"));
}

std::string SecondsToTime(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    const std::int64_t rest = seconds - 3600 * hours - 60 * minutes;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(rest));
    return buf;
}

std::string MillisecondsToTime(std::string_view millis, std::string_view what) {
    return SecondsToTime(ParseWholeNumber(millis, what) / 1000);
}

std::string ResidentsText(std::string_view text) { return SignRule(DropLastCodePoints(text, 1)); }

std::string ScrapAmountText(std::string_view text) { return "+" + std::string(text) + "0%"; }

std::string LineOfSightText(std::string_view text) { return std::string(text) + "%"; }

std::string MinusPercentText(std::string_view text) {
    // A lowered slowdown is a rise: -20 reads "+20%", not a double minus.
    if (!text.empty() && text.front() == '-') return "+" + std::string(text.substr(1)) + "%";
    return "-" + std::string(text) + "%";
}

std::string TradePriceText(std::string_view text, std::string_view what) {
    const std::int64_t p = ParseWholeNumber(text, what);
    // A price rise reads as one: 120 is "+20%", not a double minus.
    if (p > 100) return "+" + std::to_string(p - 100) + "%";
    return "-" + std::to_string(100 - p) + "%";
}

std::string DamageFactorText(std::string_view text, std::string_view what) {
    const std::string fixed = TwoDecimals(ParseDecimalComma(ReplaceAll(text, ".", ","), what));
    std::string digits = CodePointSub(fixed, 2, 3);
    if (digits == "00") digits = "100";
    return "+" + digits + "%";
}

std::string RarityText(std::string_view keyword) {
    const std::string lower = ToLowerAscii(keyword);
    for (const RarityWord& row : RarityWords())
        if (row.keyword == lower) return std::string(row.word);
    return {};
}

std::string RarityTierText(bool rare, bool epic, bool legendary) {
    for (const RarityTier& row : RarityTiers())
        if (row.rare == rare && row.epic == epic && row.legendary == legendary) return Tr("Panel", row.text);
    return {};
}

std::string RarityChanceSentence(bool rare, bool epic, bool legendary) {
    // Several tiers read "Stufen": their German words together are longer than the longest
    // single one. The count decides in every language.
    const std::string words =
        std::string(rare ? "Selten" : "") + (epic ? "Episch" : "") + (legendary ? "Legendär" : "");
    const std::string tiers = RarityTierText(rare, epic, legendary);
    if (CodePointCount(words) > 8)
        return FillIn(Tr("Panel", "Erhöhte Chance, Items der Stufen %1 zu finden."), {tiers});
    return FillIn(Tr("Panel", "Erhöhte Chance, Items der Stufe %1 zu finden."), {tiers});
}

}  // namespace orv::browser
