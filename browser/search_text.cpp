#include "browser/search_text.h"

#include <algorithm>
#include <array>

#include "base/utf.h"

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
    char32_t upper, lower;
    char base, mark;
};
constexpr std::array<Umlaut, 3> kUmlauts{
    {{U'\u00C4', U'\u00E4', 'a', kMarkA}, {U'\u00D6', U'\u00F6', 'o', kMarkO}, {U'\u00DC', U'\u00FC', 'u', kMarkU}}};

void Append(SearchText& out, char plain, char marked) {
    out.plain += plain;
    out.marked += marked;
}

void Append(SearchText& out, std::string_view both) {
    out.plain += both;
    out.marked += both;
}

// Capital letters of Latin-1 (À to Þ, but not ×) have their small letter 0x20 further on.
bool IsLatin1Capital(char32_t code) { return code >= 0xC0 && code <= 0xDE && code != 0xD7; }

// One character, `bytes` its UTF-8 form.
void Fold(char32_t code, std::string_view bytes, SearchText& out) {
    if (code < 0x80) {  // ASCII, most of every text: only the capitals change
        const char c = static_cast<char>(code >= 'A' && code <= 'Z' ? code + 32 : code);
        Append(out, c, c);
        return;
    }
    for (const Umlaut& u : kUmlauts) {
        if (code != u.upper && code != u.lower) continue;
        Append(out, u.base, u.mark);
        return;
    }
    if (code == U'\u00DF' || code == U'\u1E9E') {  // ß and its capital
        Append(out, "ss");
    } else if (IsLatin1Capital(code)) {
        std::string lower;
        AppendUtf8(lower, code + 0x20);
        Append(out, lower);
    } else {
        Append(out, bytes);
    }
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
        const Utf8Char c = DecodeUtf8(text, i);
        const std::string_view bytes = text.substr(i, c.size);
        if (c.valid) {
            Fold(c.code, bytes, out);
        } else {
            Append(out, bytes);  // broken bytes are kept as they are
        }
        i += c.size;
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
