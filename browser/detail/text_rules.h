#pragma once
// The small text rules every effect line uses: name lists, "und" joining, signs, percents,
// the incident rule, whole numbers and the time format. Whole numbers and decimals are written
// the program's language's way by base/program_text.h (FormatThousands, LocalDecimal).
//
// A value that a rule must read as a number and cannot throws orv::Error(kConvertError) with
// a message in the program's language; the panel refresh stops there and shows that message.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv::browser {

class Documents;

// The German names of `guids`, each followed by ", "; no GUIDs give "".
std::string NameList(const Documents& docs, const std::vector<std::string>& guids);
// The comma list `text` (an optional prefix, then names separated by ", ") with its last
// separator turned into " und " (the program's language's word); the part after that comma is
// cut to `limit` characters and trimmed. A text without a comma comes back unchanged.
std::string UndJoin(std::string_view text, std::size_t limit);
// "+" in front unless the text contains "-" anywhere; no number is parsed.
std::string SignRule(std::string_view text);
// n < 10 gets "0%", n > 9 gets "%", then SignRule: 5 → "+50%", 15 → "+15%", -5 → "-50%".
std::string IncidentRule(std::string_view text, std::string_view what = {});

// The text as a whole number (optional sign, decimal digits); `what` names the value in the
// message of the conversion error.
std::int64_t ParseWholeNumber(std::string_view text, std::string_view what = {});
// A decimal number written with "," as decimal separator.
double ParseDecimalComma(std::string_view text, std::string_view what = {});
[[noreturn]] void ThrowConversionError(std::string_view text, std::string_view what, bool decimal);

// German long time "HH:MM:SS"; hours grow past 24 (and past 99) instead of wrapping.
std::string SecondsToTime(std::int64_t seconds);
// Milliseconds as stored in the item data → the shown time (seconds truncated toward zero).
std::string MillisecondsToTime(std::string_view millis, std::string_view what = {});

// Value formats of the buff lines.
std::string ResidentsText(std::string_view text);                                 // "25" → "+2"
std::string ScrapAmountText(std::string_view text);                               // "2" → "+20%"
std::string LineOfSightText(std::string_view text);                               // "20" → "20%"
std::string MinusPercentText(std::string_view text);                              // "100" → "-100%", "-20" → "+20%"
std::string TradePriceText(std::string_view text, std::string_view what = {});    // 90 → "-10%", 120 → "+20%"
std::string DamageFactorText(std::string_view text, std::string_view what = {});  // 0.5 → "+50%", 1 → "+100%"

// The German rarity word of a keyword ("legendary" in any letter case → "Legendär"); "" for others.
// The word is the rarity's key (the filters and the rarity order know it); the panel shows it
// through Tr("Panel", word).
std::string RarityText(std::string_view keyword);

// The diving-bell tier text of the present tiers ("Selten und Episch") in the program's
// language, "" when none is present.
std::string RarityTierText(bool rare, bool epic, bool legendary);
// "Erhöhte Chance, Items der Stufe(n) <tiers> zu finden."
std::string RarityChanceSentence(bool rare, bool epic, bool legendary);

}  // namespace orv::browser
