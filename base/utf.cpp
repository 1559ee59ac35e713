/*
 * Decodes UTF-8 with a table of lead bytes that gives each lead the number of continuation bytes
 * and the allowed range of the first one, so one range test per byte settles validity. Counting,
 * cutting and both UTF-16LE converters step through text with DecodeUtf8. An invalid sequence
 * therefore moves them by the bytes it spans and counts as one character.
 */
#include "base/utf.h"

namespace orv {

namespace {

// What a lead byte promises: the continuation bytes it needs and the range of the first of
// them, which shuts out overlong forms, surrogates and values above U+10FFFF.
struct Lead {
    int extra;  // -1: the byte starts no sequence
    unsigned char low, high;
};

Lead LeadOf(unsigned char b) {
    if (b < 0x80) return {0, 0, 0};
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only start overlong two-byte
    // forms.
    if (b < 0xC2) return {-1, 0, 0};
    if (b < 0xE0) return {1, 0x80, 0xBF};
    // Narrowed first ranges: 0xE0 with 0x80–0x9F would be overlong, 0xED with 0xA0–0xBF a
    // surrogate, 0xF0 with 0x80–0x8F overlong, and 0xF4 with 0x90 or above beyond U+10FFFF.
    if (b == 0xE0) return {2, 0xA0, 0xBF};
    if (b == 0xED) return {2, 0x80, 0x9F};
    if (b < 0xF0) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF};
    if (b < 0xF4) return {3, 0x80, 0xBF};
    if (b == 0xF4) return {3, 0x80, 0x8F};
    // 0xF5 and above would start values beyond U+10FFFF.
    return {-1, 0, 0};
}

void AppendUnit(std::string& out, char32_t unit) {
    // Low byte first, for UTF-16LE; callers pass values below 0x10000.
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

// The byte offset of character `index`, or text.size() when the text is shorter.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < index && at < text.size(); ++n) at += DecodeUtf8(text, at).size;
    return at;
}

}  // namespace

Utf8Char detail::DecodeUtf8Sequence(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const Lead lead = LeadOf(first);
    if (lead.extra <= 0) return {first, 1, lead.extra == 0};
    // The lead keeps 5, 4 or 3 payload bits for one, two or three continuation bytes. C3 A9 gives
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is é.
    char32_t code = first & (0x3F >> lead.extra);
    for (int k = 1; k <= lead.extra; ++k) {
        const std::size_t i = at + static_cast<std::size_t>(k);
        // A byte past the end reads as 0, which fits no range, so a cut sequence ends as invalid
        // without reading outside text.
        const auto b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        const bool fits = k == 1 ? b >= lead.low && b <= lead.high : b >= 0x80 && b <= 0xBF;
        // The invalid sequence spans the lead and the k - 1 continuation bytes that fitted. E2 82
        // 41 gives size 2, so 41 is read next as "A".
        if (!fits) return {first, static_cast<std::size_t>(k), false};
        code = (code << 6) | (b & 0x3F);
    }
    return {code, static_cast<std::size_t>(lead.extra) + 1, true};
}

void AppendUtf8(std::string& out, char32_t code) {
    // Replaced first, so the branches below only see values they can encode.
    if (code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code)) code = kReplacementCharacter;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        if (!c.valid) return false;
        at += c.size;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).size) ++n;
    return n;
}

std::string CodePointSub(std::string_view text, std::size_t first, std::size_t count) {
    // An index past the end clamps to text.size(), giving an empty result rather than an error.
    const std::string_view rest = text.substr(ByteOffset(text, first));
    if (count == std::string_view::npos) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string DropLastCodePoints(std::string_view text, std::size_t count) {
    const std::size_t total = CodePointCount(text);
    if (count >= total) return {};
    return CodePointSub(text, 0, total - count);
}

std::string Utf16LeToUtf8(std::string_view bytes) {
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t k) {
        return char32_t(static_cast<unsigned char>(bytes[2 * k])) |
               (char32_t(static_cast<unsigned char>(bytes[2 * k + 1])) << 8);
    };
    std::string out;
    for (std::size_t k = 0; k < units && unit(k) != 0; ++k) {
        const char32_t u = unit(k);
        // D83D followed by DE00 combines to U+1F600. A high surrogate at the end, or one before
        // anything but a low surrogate, stands alone.
        if (IsHighSurrogate(u) && k + 1 < units && IsLowSurrogate(unit(k + 1))) {
            AppendUtf8(out, CombineSurrogates(u, unit(k + 1)));
            ++k;
        } else {
            AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD there
        }
    }
    return out;
}

std::string Utf8ToUtf16Le(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = DecodeUtf8(text, at);
        at += c.size;
        const char32_t code = c.valid ? c.code : kReplacementCharacter;
        if (code < 0x10000) {
            AppendUnit(out, code);
        } else {
            // U+1F600 minus 0x10000 is 0xF600. Its top ten bits, 0x3D, give D83D; its low ten
            // bits, 0x200, give DE00.
            AppendUnit(out, 0xD800 + ((code - 0x10000) >> 10));
            AppendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

}  // namespace orv
