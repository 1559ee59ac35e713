#include "prep/detail/sort_unique.h"

// Why not ICU or std::locale: the lists must come out the same on every machine, whatever
// locale the user runs, and the order they always had is the one Windows gives with its
// linguistic comparison, ignoring case, in a German locale (a "word sort"). Its rules, as far
// as the lists' texts reach, are small enough to keep here:
//
// 1. Characters are compared by their primary weight over the whole text first. Classes in
//    ascending order: symbols, digits, letters, everything else. Within the symbols the ASCII
//    ones keep the word-sort order  (blank) ! " # $ % & ( ) * , . / : ; ? @ [ \ ] ^ _ ` { | } ~
//    + < = >  followed by the other punctuation by code point. So "_" sorts before every digit
//    and letter ("item_sonar_01" before "item_sonar01"), and the blank, "#" and "/" come
//    before digits and letters.
// 2. Digits compare one by one as characters, never as numbers: "100659 # …" before
//    "1010017 # …", "24320 # …" before "836 # …". A shorter text that is the start of a longer
//    one comes first.
// 3. Letter case never counts. German umlauts and other accented Latin letters sort as their
//    base letter (ä as a); "ß" counts as "ss" and "æ" as "ae". Only when the primary weights
//    of two texts are equal does the accent decide: "Bar" before "Bär" (not equal).
// 4. Hyphen and apostrophe are left out of the first comparison ("co-op" sorts beside
//    "coop") and decide last, by position: "coop" before "co-op".
// 5. Control characters carry no weight.
// Texts equal under all four levels are equal: "Nothing" and "NOTHING", "Straße" and "Strasse".

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/utf.h"

namespace orv::prep {

namespace {

enum Class : std::uint32_t { kSymbol = 1, kDigit = 2, kLetter = 3, kOther = 4 };

constexpr std::string_view kAsciiSymbolOrder = " !\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

struct Weights {
    std::vector<std::uint32_t> primary;
    std::vector<std::uint8_t> accent;                            // one per primary weight
    std::vector<std::pair<std::size_t, std::uint32_t>> special;  // (position, character)
};

std::uint32_t Make(Class c, std::uint32_t value) { return (std::uint32_t(c) << 24) | value; }

// Decodes one UTF-8 character at `i`; each byte of a broken sequence stands for itself.
char32_t Next(std::string_view s, std::size_t& i) {
    const Utf8Char c = DecodeUtf8(s, i);
    i += c.valid ? c.size : 1;
    return c.code;
}

// Base letter and accent of the Latin-1 letters from U+00C0 to U+00FF (lower and upper case
// alike); 0 where the code point is no such letter. Accents: 1 grave, 2 acute, 3 circumflex,
// 4 tilde, 5 diaeresis, 6 ring, 7 cedilla, 8 stroke.
struct Latin1 {
    char base;
    std::uint8_t accent;
};
constexpr Latin1 kLatin1[32] = {
    {'a', 1}, {'a', 2}, {'a', 3}, {'a', 4}, {'a', 5}, {'a', 6}, {0, 0},   {'c', 7},  // à..ç
    {'e', 1}, {'e', 2}, {'e', 3}, {'e', 5}, {'i', 1}, {'i', 2}, {'i', 3}, {'i', 5},  // è..ï
    {'d', 8}, {'n', 4}, {'o', 1}, {'o', 2}, {'o', 3}, {'o', 4}, {'o', 5}, {0, 0},    // ð..÷
    {'o', 8}, {'u', 1}, {'u', 2}, {'u', 3}, {'u', 5}, {'y', 2}, {'t', 9}, {'y', 5},  // ø..ÿ
};

void Push(Weights& w, std::uint32_t primary, std::uint8_t accent = 0) {
    w.primary.push_back(primary);
    w.accent.push_back(accent);
}

void PushLetter(Weights& w, char base, std::uint8_t accent = 0) {
    Push(w, Make(kLetter, std::uint32_t(base - 'a')), accent);
}

bool IsPunctuation(char32_t cp) {
    return (cp >= 0xA0 && cp <= 0xBF) || cp == 0xD7 || cp == 0xF7 || (cp >= 0x2000 && cp <= 0x206F);
}

void AddNonAscii(Weights& w, char32_t cp) {
    if (cp == 0xDF) {  // ß
        PushLetter(w, 's');
        PushLetter(w, 's');
    } else if (cp == 0xC6 || cp == 0xE6) {  // Æ æ
        PushLetter(w, 'a');
        PushLetter(w, 'e');
    } else if (cp >= 0xC0 && cp <= 0xFF && kLatin1[(cp - 0xC0) & 0x1F].base == 't') {  // Þ þ
        PushLetter(w, 't');
        PushLetter(w, 'h');
    } else if (cp >= 0xC0 && cp <= 0xFF && kLatin1[(cp - 0xC0) & 0x1F].base) {
        const Latin1 l = kLatin1[(cp - 0xC0) & 0x1F];
        PushLetter(w, l.base, l.accent);
    } else if (IsPunctuation(cp)) {
        Push(w, Make(kSymbol, 0x100 + std::uint32_t(cp & 0xFFFF)));
    } else {
        Push(w, Make(kOther, std::uint32_t(cp & 0xFFFFFF)));
    }
}

void Add(Weights& w, char32_t cp) {
    if (cp < 0x20 || cp == 0x7F) return;
    if (cp == '-' || cp == '\'') {
        w.special.emplace_back(w.primary.size(), std::uint32_t(cp));
    } else if (cp >= '0' && cp <= '9') {
        Push(w, Make(kDigit, cp - '0'));
    } else if (cp >= 'A' && cp <= 'Z') {
        PushLetter(w, char(cp - 'A' + 'a'));
    } else if (cp >= 'a' && cp <= 'z') {
        PushLetter(w, char(cp));
    } else if (cp < 0x80) {
        Push(w, Make(kSymbol, std::uint32_t(kAsciiSymbolOrder.find(char(cp)))));
    } else {
        AddNonAscii(w, cp);
    }
}

Weights WeightsOf(std::string_view s) {
    Weights w;
    for (std::size_t i = 0; i < s.size();) Add(w, Next(s, i));
    return w;
}

template <class V>
int CompareSeq(const V& a, const V& b) {
    if (a < b) return -1;
    return b < a ? 1 : 0;
}

}  // namespace

int LinguisticCompare(std::string_view a, std::string_view b) {
    const Weights wa = WeightsOf(a), wb = WeightsOf(b);
    if (int c = CompareSeq(wa.primary, wb.primary)) return c;
    if (int c = CompareSeq(wa.accent, wb.accent)) return c;
    return CompareSeq(wa.special, wb.special);
}

void SortUnique(std::vector<std::string>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& x, const std::string& y) { return LinguisticCompare(x, y) < 0; });
    auto last = std::unique(list.begin(), list.end(),
                            [](const std::string& x, const std::string& y) { return LinguisticCompare(x, y) == 0; });
    list.erase(last, list.end());
}

}  // namespace orv::prep
