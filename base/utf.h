#pragma once
// The program's one UTF-8 and UTF-16 coder. Texts are UTF-8 in std::string everywhere; the RDA
// directory stores names as UTF-16LE and the Wine registry files write UTF-16 code units as
// escapes.
//
// Invalid input never throws. DecodeUtf8 reports an invalid sequence together with the bytes it
// spans, so that each caller keeps its own rule: the converters and the character counts stand
// one U+FFFD for it (what a label shows), the sort order takes each of its bytes for itself.
#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char {
    char32_t code = 0;     // the code point; for an invalid sequence the value of its first byte
    std::size_t size = 0;  // the bytes it spans, at least one
    bool valid = false;
};

namespace detail {
Utf8Char DecodeUtf8Sequence(std::string_view text, std::size_t at);
}

// The character that starts at byte `at` of `text` (at < text.size()). Overlong forms,
// surrogates, values above U+10FFFF, stray continuation bytes and cut sequences are invalid;
// an invalid sequence spans the longest start of a valid one, at least its first byte (the
// Unicode rule for where to put one U+FFFD).
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return {first, 1, true};  // most of every text: decided here, without a call
    return detail::DecodeUtf8Sequence(text, at);
}
// Appends the UTF-8 form of `code`; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t code);
bool IsValidUtf8(std::string_view text);

// Counting and cutting by characters, so that a German text is never cut inside a letter. An
// invalid sequence counts as one character, as it is shown as one U+FFFD.
std::size_t CodePointCount(std::string_view text);
// At most `count` characters of `text`, starting at character `first` (0-based).
std::string CodePointSub(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);
// `text` without its last `count` characters (empty when it has fewer).
std::string DropLastCodePoints(std::string_view text, std::size_t count);

// UTF-16 code units.
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr char32_t CombineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// UTF-16LE up to the first NUL code unit (or the end; an odd last byte is ignored) as UTF-8.
// An unpaired surrogate becomes U+FFFD, so that a damaged name still gives valid UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes);
// UTF-8 as UTF-16LE without a terminator; an invalid sequence becomes U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);

}  // namespace orv
