#pragma once
// The program's own texts: captions, panel words, messages, command line output. The sources
// write them in German; Tr gives them in the program's language. German needs no translation;
// for another language the program's start installs one (Qt's translation files, embedded in
// the programs), and a text it lacks stays German. Numbers follow the chosen language too.
//
// Every text goes through Tr at the moment it is shown, never into a static copy, so that a
// change of language reaches every text. Tables of texts mark their entries with TrNoop, so
// that the translation tools find them, and pass the entry to Tr where it is shown.
#include <initializer_list>
#include <string>
#include <string_view>

namespace orv {

class TextTranslation {
public:
    virtual ~TextTranslation() = default;
    // The text in the translation's language, or empty when the translation lacks it.
    virtual std::string Translate(const char* context, const char* german) const = 0;
};

// The translation Tr uses from now on; nullptr for German. The translation must outlive its
// use (the program keeps the ones it loaded for its whole run).
void SetTextTranslation(const TextTranslation* translation);

// `german` (a text of `context`) in the program's language.
std::string Tr(const char* context, const char* german);
// The same for a text held in a table (marked there with TrNoop).
std::string Tr(const char* context, std::string_view german);

// Marks a text in a table for the translation tools; the table's user passes it to Tr.
constexpr const char* TrNoop(const char* /*context*/, const char* german) { return german; }

// `pattern` with %1 … %9 replaced by the arguments in their order, in one pass (an argument's
// own "%1" stays). Translations keep the placeholders, so a language may order them otherwise.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// How the chosen language writes numbers: the group separator of whole numbers ("20.000",
// "20,000") and the decimal separator ("0,5", "0.5"). German until the program chooses.
// The separators are literals (the table of languages holds them).
struct NumberStyle {
    const char* thousands = ".";
    const char* decimal = ",";
};
void SetNumberStyle(NumberStyle style);
NumberStyle CurrentNumberStyle();
// 80000 → "80.000" in German, "80,000" in English; no decimals.
std::string FormatThousands(long long value);
// A decimal written with a point (the game's way) with the language's decimal separator.
std::string LocalDecimal(std::string_view pointed);

}  // namespace orv
