/*
 * Tests the UTF-8 and UTF-16 helpers. DecodeUtf8 reads one sequence and reports its validity and
 * byte length. AppendUtf8 encodes a code point, and other helpers count and cut strings by code
 * point. Conversion between UTF-8 and little-endian UTF-16 must turn damaged input into U+FFFD
 * rather than into broken text.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utf.h"

namespace orv {
namespace {

TEST(Utf8Decode, ValidCharactersOfEveryLength) {
    struct Case {
        std::string text;
        char32_t code;
    };
    const Case cases[] = {
        {"A", U'A'},
        {"\xC3\xA4", U'\u00E4'},      // ä
        {"\xE2\x80\x9E", U'\u201E'},  // „
        {"\xE1\xBA\x9E", U'\u1E9E'},  // ẞ
        {"\xEF\xBF\xBD", U'\uFFFD'},
        {"\xF0\x9F\x98\x80", U'\U0001F600'},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF'},  // the last code point
    };
    for (const Case& c : cases) {
        // The appended "x" checks that decoding stops at the sequence's own length, not at the end
        // of the string.
        const Utf8Char decoded = DecodeUtf8(c.text + "x", 0);
        EXPECT_TRUE(decoded.valid) << c.text;
        EXPECT_EQ(decoded.code, c.code) << c.text;
        EXPECT_EQ(decoded.size, c.text.size()) << c.text;
        std::string encoded;
        AppendUtf8(encoded, c.code);
        // Encoding the decoded code point must give back the original bytes.
        EXPECT_EQ(encoded, c.text);
    }
}

// An invalid sequence spans the longest start of a valid one, at least one byte.
TEST(Utf8Decode, InvalidSequencesAndTheBytesTheySpan) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t size;
    };
    // For each invalid sequence, code holds its first byte. E0 must be followed by A0 to BF, ED by
    // 80 to 9F and F4 by 80 to 8F, so those sequences span just the lead byte. E2 80 followed by
    // "A" is a valid start cut short, so it spans 2 bytes and leaves the A for the next call.
    const Case cases[] = {
        {"stray continuation byte", "\x80", 1},
        {"lead byte never used", "\xC0\x80", 1},  // an overlong NUL: C0 starts nothing
        {"overlong three bytes", "\xE0\x80\x80", 1},
        {"surrogate", "\xED\xA0\x80", 1},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"no lead byte above F4", "\xF5\x80\x80\x80", 1},
        {"cut after the lead byte", "\xC3", 1},
        {"cut in a three-byte form", "\xE2\x80", 2},
        {"cut in a four-byte form", "\xF0\x9F\x98", 3},
        {"broken by an ASCII letter",
         "\xE2\x80"
         "A",
         2},
    };
    for (const Case& c : cases) {
        const Utf8Char decoded = DecodeUtf8(c.text, 0);
        EXPECT_FALSE(decoded.valid) << c.what;
        EXPECT_EQ(decoded.size, c.size) << c.what;
        EXPECT_EQ(decoded.code, static_cast<unsigned char>(c.text[0])) << c.what;
        EXPECT_FALSE(IsValidUtf8(c.text)) << c.what;
    }
    EXPECT_TRUE(
        IsValidUtf8("Gr\xC3\xB6\xC3\x9F"
                    "e \xE2\x80\x9E\xF0\x9F\x98\x80"));
    EXPECT_TRUE(IsValidUtf8(""));
}

TEST(Utf8Encode, WhatIsNoCharacterBecomesTheReplacement) {
    // Surrogates and values above U+10FFFF have no encoding and become the three bytes of U+FFFD.
    for (const char32_t code : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string out;
        AppendUtf8(out, code);
        EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << unsigned(code);
    }
}

// What the panel's rules count and cut: German letters are one character each, and a broken
// sequence counts as the one replacement character a label shows for it.
TEST(Utf8Characters, CountAndCutByCharacters) {
    // "Bedürfnisse" is 12 bytes but 11 code points, because ü takes two bytes.
    EXPECT_EQ(CodePointCount("Bed\xC3\xBC"
                             "rfnisse"),
              11u);
    EXPECT_EQ(CodePointCount(""), 0u);
    // a, the broken E2 80 counted once, b and a stray 80: 4 in all.
    EXPECT_EQ(CodePointCount("a\xE2\x80"
                             "b\x80"),
              4u);
    // Start and count are in code points: from index 2 of "Größe", two code points give "öß".
    EXPECT_EQ(CodePointSub("Gr\xC3\xB6\xC3\x9F"
                           "e",
                           2, 2),
              "\xC3\xB6\xC3\x9F");
    EXPECT_EQ(CodePointSub("\xC3\xA4"
                           "bc",
                           1),
              "bc");
    // Without a count the rest is taken; a start past the end gives an empty string.
    EXPECT_EQ(CodePointSub("abc", 5), "");
    // Drops the trailing comma and space; a two-byte ü counts as one; dropping as many as there
    // are, or more, gives an empty string.
    EXPECT_EQ(DropLastCodePoints("Holz, Stahltr\xC3\xA4ger, ", 2), "Holz, Stahltr\xC3\xA4ger");
    EXPECT_EQ(DropLastCodePoints("x\xC3\xBC", 1), "x");
    EXPECT_EQ(DropLastCodePoints("ab", 2), "");
    EXPECT_EQ(DropLastCodePoints("ab", 3), "");
}

// Writes each UTF-16 unit with its low byte first.
std::string Le(std::u16string_view units) {
    std::string bytes;
    for (const char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

TEST(Utf16, BothWaysWithSurrogatePairs) {
    const std::string text =
        "data/Gr\xC3\xB6\xC3\x9F"
        "e/\xF0\x9F\x98\x80.xml";
    // The emoji becomes a surrogate pair, two units in the byte string.
    const std::string units = Le(u"data/Gr\u00F6\u00DFe/\U0001F600.xml");
    EXPECT_EQ(Utf8ToUtf16Le(text), units);
    EXPECT_EQ(Utf16LeToUtf8(units), text);
}

TEST(Utf16, DamagedInputGivesReplacementsNeverBrokenText) {
    struct Case {
        const char* what;
        std::string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"stops at the first NUL", Le(u"ab") + std::string(2, '\0') + Le(u"c"), "ab"},
        {"odd last byte ignored", Le(u"a") + "b", "a"},
        {"lone high surrogate", Le(u"a") + "\x3D\xD8" + Le(u"b"),
         "a\xEF\xBF\xBD"
         "b"},
        {"lone low surrogate", std::string("\x00\xDE", 2) + Le(u"b"),
         "\xEF\xBF\xBD"
         "b"},
        {"high surrogate at the end", Le(u"a") + "\x3D\xD8", "a\xEF\xBF\xBD"},
    };
    // A NUL unit ends the text, an odd last byte is dropped, and each lone surrogate becomes
    // U+FFFD, so the result is always valid UTF-8.
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16LeToUtf8(c.utf16), c.utf8) << c.what;
        EXPECT_TRUE(IsValidUtf8(Utf16LeToUtf8(c.utf16))) << c.what;
    }
    // Invalid UTF-8 is written as one U+FFFD per broken sequence.
    EXPECT_EQ(Utf8ToUtf16Le("a\xE2\x80"
                            "b\xFF"),
              Le(u"a\uFFFDb\uFFFD"));
}

}  // namespace
}  // namespace orv
