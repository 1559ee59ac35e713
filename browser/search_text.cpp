#include "browser/search_text.h"

#include <algorithm>
#include <array>

namespace orv::browser {

namespace {

// The umlauts in SearchText::marked: bytes that never occur in UTF-8 text.
constexpr char kMarkA = static_cast<char>(0xF8);
constexpr char kMarkO = static_cast<char>(0xF9);
constexpr char kMarkU = static_cast<char>(0xFA);

// A typed word with more "ae", "oe", "ue" pairs than this reads the further ones as typed
// only: every pair doubles the readings, and no German word has that many.
constexpr std::size_t kMostUmlautPairs = 6;

struct Umlaut {
    unsigned char upper, lower;  // second byte of the two-byte UTF-8 forms (first byte 0xC3)
    char base, mark;
};
constexpr std::array<Umlaut, 3> kUmlauts{{{0x84, 0xA4, 'a', kMarkA}, {0x96, 0xB6, 'o', kMarkO}, {0x9C, 0xBC, 'u', kMarkU}}};

void Append(SearchText& out, char plain, char marked) {
    out.plain += plain;
    out.marked += marked;
}

// The character starting with 0xC3 (Latin-1 letters); returns the bytes it used.
std::size_t FoldLatin1(unsigned char second, SearchText& out) {
    for (const Umlaut& u : kUmlauts) {
        if (second != u.upper && second != u.lower) continue;
        Append(out, u.base, u.mark);
        return 2;
    }
    if (second == 0x9F) {  // ß
        out.plain += "ss";
        out.marked += "ss";
        return 2;
    }
    // À to Þ (but not ×) have their lower-case letter 0x20 further on.
    const bool upper = second >= 0x80 && second <= 0x9E && second != 0x97;
    const char lower = static_cast<char>(upper ? second + 0x20 : second);
    Append(out, '\xC3', '\xC3');
    Append(out, lower, lower);
    return 2;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsBaseOfUmlaut(char c) { return c == 'a' || c == 'o' || c == 'u'; }

char MarkOf(char base) { return base == 'a' ? kMarkA : base == 'o' ? kMarkO : kMarkU; }

// Every reading of a folded word: each chosen "ae" pair becomes its base letter, which
// SearchText::marked must show as an umlaut.
std::vector<SearchVariant> Variants(const SearchText& word) {
    std::vector<std::size_t> pairs;
    for (std::size_t i = 0; i + 1 < word.marked.size() && pairs.size() < kMostUmlautPairs; ++i)
        if (IsBaseOfUmlaut(word.marked[i]) && word.marked[i + 1] == 'e') pairs.push_back(i);
    std::vector<SearchVariant> variants;
    for (std::size_t chosen = 0; chosen < (std::size_t{1} << pairs.size()); ++chosen) {
        SearchVariant v;
        std::size_t next = 0;  // the next pair to look at
        for (std::size_t i = 0; i < word.plain.size(); ++i) {
            const bool pair = next < pairs.size() && pairs[next] == i;
            const bool asUmlaut = pair && (chosen >> next & 1) != 0;
            if (pair) ++next;
            if (asUmlaut) v.umlauts.push_back(v.plain.size());
            v.plain += word.plain[i];
            if (asUmlaut) ++i;  // the "e" is part of the umlaut
        }
        variants.push_back(std::move(v));
    }
    return variants;
}

bool UmlautsAt(const SearchVariant& v, const SearchText& text, std::size_t at) {
    return std::all_of(v.umlauts.begin(), v.umlauts.end(),
                       [&](std::size_t off) { return text.marked[at + off] == MarkOf(v.plain[off]); });
}

bool Occurs(const SearchVariant& v, const SearchText& text) {
    for (std::size_t at = text.plain.find(v.plain); at != std::string::npos; at = text.plain.find(v.plain, at + 1))
        if (UmlautsAt(v, text, at)) return true;
    return false;
}

}  // namespace

SearchText FoldForSearch(std::string_view text) {
    SearchText out;
    out.plain.reserve(text.size());
    out.marked.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            i += FoldLatin1(static_cast<unsigned char>(text[i + 1]), out);
        } else if (text.substr(i, 3) == "\xE1\xBA\x9E") {  // capital ẞ
            out.plain += "ss";
            out.marked += "ss";
            i += 3;
        } else {
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : text[i];
            Append(out, lower, lower);
            ++i;
        }
    }
    return out;
}

SearchWords::SearchWords(std::string_view search) {
    std::size_t i = 0;
    while (i < search.size()) {
        while (i < search.size() && IsBlank(search[i])) ++i;
        std::size_t end = i;
        while (end < search.size() && !IsBlank(search[end])) ++end;
        if (end > i) words_.push_back(Variants(FoldForSearch(search.substr(i, end - i))));
        i = end;
    }
}

bool SearchWords::MatchAll(const SearchText& text) const {
    return std::all_of(words_.begin(), words_.end(), [&](const std::vector<SearchVariant>& word) {
        return std::any_of(word.begin(), word.end(), [&](const SearchVariant& v) { return Occurs(v, text); });
    });
}

std::string SortKey(std::string_view name) { return FoldForSearch(name).plain; }
std::string SortTieKey(std::string_view name) { return FoldForSearch(name).marked; }

bool SameWord(std::string_view typed, std::string_view word) {
    const SearchText folded = FoldForSearch(word);
    for (const SearchVariant& v : Variants(FoldForSearch(typed)))
        if (v.plain == folded.plain && UmlautsAt(v, folded, 0)) return true;
    return false;
}

}  // namespace orv::browser
