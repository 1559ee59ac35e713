/*
 * Byte-level string helpers that fold case through LowerAscii. LowerAscii changes only A to Z, so
 * every other byte, including UTF-8, passes through unchanged. Only ReplaceAllIgnoreCase decodes
 * UTF-8, so that it can fold Ä, Ö and Ü as well.
 */
#include "base/text.h"

#include "base/utf.h"

namespace orv {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string ToLowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = LowerAscii(c);
    return r;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle) {
    return ToLowerAscii(haystack).find(ToLowerAscii(needle)) != std::string::npos;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving pos, so the text is returned
    // unchanged.
    if (from.empty()) return std::string(s);
    std::string r;
    size_t pos = 0;
    // Matches never overlap, and the search resumes after each replacement, so the replacement is
    // never searched. "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t hit; (hit = s.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        r.append(s.substr(pos, hit - pos));
        r.append(to);
    }
    r.append(s.substr(pos));
    return r;
}

namespace {
// ASCII letters and the German umlauts in lower case; every fold keeps the byte length, so
// positions in the folded text are positions in the original.
std::string FoldForSearch(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Utf8Char c = DecodeUtf8(s, i);
        const bool umlaut = c.code == U'\u00C4' || c.code == U'\u00D6' || c.code == U'\u00DC';
        // Each of these capitals takes two bytes in UTF-8, as its lower case does; ß and other
        // letters stay as they are.
        if (c.valid && umlaut) {
            AppendUtf8(r, c.code + 0x20);  // Ä Ö Ü → ä ö ü
        } else {
            // Every other sequence, valid or not, is copied byte by byte, and LowerAscii leaves
            // bytes above 0x7F alone.
            for (char b : s.substr(i, c.size)) r += LowerAscii(b);
        }
        i += c.size;
    }
    return r;
}
}  // namespace

std::string ReplaceAllIgnoreCase(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    const std::string folded = FoldForSearch(s);
    const std::string foldedFrom = FoldForSearch(from);
    std::string r;
    size_t pos = 0;
    // Hits are found in the folded copy but used as positions in the original. The text between
    // matches keeps its case, and from.size() equals the length of the folded pattern.
    for (size_t hit; (hit = folded.find(foldedFrom, pos)) != std::string::npos; pos = hit + from.size()) {
        r.append(s.substr(pos, hit - pos));
        r.append(to);
    }
    r.append(s.substr(pos));
    return r;
}

std::vector<std::string> SplitLines(std::string_view s) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\r' && s[i] != '\n') continue;
        lines.emplace_back(s.substr(start, i - start));
        // CR followed by LF is one line end. "a\n\nb" gives "a", "" and "b"; "a\n" gives only "a".
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < s.size()) lines.emplace_back(s.substr(start));
    return lines;
}

std::string FirstLine(std::string_view s) {
    const size_t start = s.find_first_not_of("\r\n");
    if (start == std::string_view::npos) return {};
    // When no line end follows, find_first_of gives npos, and substr takes the rest of the text.
    return std::string(s.substr(start, s.find_first_of("\r\n", start) - start));
}

namespace {
std::string Escape(std::string_view s, bool quote) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"':
            if (quote) {
                r += "&quot;";
                break;
            }
            // Without quote, a quotation mark falls through and is copied as it is.
            [[fallthrough]];
        default: r += c;
        }
    }
    return r;
}
}  // namespace

std::string XmlEscape(std::string_view s) { return Escape(s, true); }
std::string XmlEscapeText(std::string_view s) { return Escape(s, false); }

}  // namespace orv
