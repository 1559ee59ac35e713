/*
 * Keeps the translation and the number style as process-wide atomics that Tr, FormatThousands and
 * LocalDecimal read on every call, so whatever is built after SetTextTranslation or SetNumberStyle
 * follows the new setting. FillIn and the number helpers only build strings.
 */
#include "base/program_text.h"

#include <atomic>

namespace orv {

namespace {

// Read by every thread that builds texts (the preparation runs in one of its own); a change
// of language swaps the pointer, and a translation once installed stays alive.
std::atomic<const TextTranslation*> g_translation{nullptr};

struct StyleSlot {
    std::atomic<const char*> thousands{"."};
    std::atomic<const char*> decimal{","};
};
StyleSlot g_style;

}  // namespace

void SetTextTranslation(const TextTranslation* translation) { g_translation.store(translation); }

std::string Tr(const char* context, const char* german) {
    const TextTranslation* translation = g_translation.load();
    if (translation == nullptr) return german;
    std::string text = translation->Translate(context, german);
    // An empty result means the translation lacks the text, so the German source is shown rather
    // than nothing.
    return text.empty() ? std::string(german) : text;
}

// Copied because a string_view need not end in NUL, and Translate takes a C string.
std::string Tr(const char* context, std::string_view german) { return Tr(context, std::string(german).c_str()); }

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only %1 to %9 with a matching argument are replaced; "%0", a final "%" or %3 with two
        // arguments stay as written. "%2 von %1" with {"3", "5"} gives "5 von 3".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                out += *(arguments.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void SetNumberStyle(NumberStyle style) {
    g_style.thousands.store(style.thousands);
    g_style.decimal.store(style.decimal);
}

NumberStyle CurrentNumberStyle() { return {g_style.thousands.load(), g_style.decimal.load()}; }

std::string FormatThousands(long long value) {
    const char* separator = CurrentNumberStyle().thousands;
    const bool negative = value < 0;
    // Negated in unsigned arithmetic so that the most negative long long still has a magnitude.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : value;
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator precedes each digit that has a multiple of three digits after it: 1234567
        // has seven digits, so one goes before i = 1 and i = 4, giving "1.234.567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string LocalDecimal(std::string_view pointed) {
    const char* decimal = CurrentNumberStyle().decimal;
    std::string out;
    for (char c : pointed) {
        if (c == '.') out += decimal;
        else out += c;
    }
    return out;
}

}  // namespace orv
