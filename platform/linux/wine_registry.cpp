#include "platform/linux/wine_registry.h"

#include <system_error>

#include "base/files.h"
#include "base/text.h"
#include "base/utf.h"

namespace orv::platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "\x" is followed by up to four hex digits: one UTF-16 code unit.
unsigned ReadHexUnit(std::string_view text, size_t& pos) {
    unsigned unit = 0;
    for (int n = 0; n < 4 && pos < text.size() && HexDigit(text[pos]) >= 0; ++n, ++pos)
        unit = unit * 16 + unsigned(HexDigit(text[pos]));
    return unit;
}

char SimpleEscape(char c) {
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'e': return '\x1b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '0': return '\0';
    default: return c;  // "\\", "\"", "\[" and "\]" stand for themselves
    }
}

// Decodes escapes up to the unescaped `close`; `pos` starts after the opening delimiter.
std::optional<std::string> DecodeUntil(std::string_view text, size_t& pos, char close) {
    std::string out;
    unsigned pendingHigh = 0;  // first half of a surrogate pair
    while (pos < text.size()) {
        const char c = text[pos++];
        if (c == close) return out;
        if (c != '\\' || pos == text.size()) {
            out += c;
            continue;
        }
        const char e = text[pos++];
        if (e != 'x') {
            out += SimpleEscape(e);
            continue;
        }
        const unsigned unit = ReadHexUnit(text, pos);
        if (IsHighSurrogate(unit)) {
            pendingHigh = unit;
        } else if (IsLowSurrogate(unit) && pendingHigh) {
            AppendUtf8(out, CombineSurrogates(pendingHigh, unit));
            pendingHigh = 0;
        } else {
            AppendUtf8(out, unit);  // a lone low surrogate gives U+FFFD
        }
    }
    return std::nullopt;
}

// The key path of a section line "[A\\B] 123", decoded; nothing for other lines.
std::optional<std::string> SectionKey(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    size_t pos = 1;
    return DecodeUntil(line, pos, ']');
}

// The value of `"name"="text"` when the line holds the wanted name and a plain string.
std::optional<std::string> StringValue(std::string_view line, std::string_view name) {
    if (line.empty() || line.front() != '"') return std::nullopt;
    size_t pos = 1;
    const auto lineName = DecodeUntil(line, pos, '"');
    if (!lineName || !EqualsIgnoreCase(*lineName, name)) return std::nullopt;
    if (line.substr(pos, 2) != "=\"") return std::nullopt;
    pos += 2;
    return DecodeUntil(line, pos, '"');
}

}  // namespace

std::optional<std::string> FindWineRegString(std::string_view regText, std::string_view keyPath,
                                             std::string_view name) {
    bool inKey = false;
    for (const std::string& raw : SplitLines(regText)) {
        const std::string_view line(raw);
        if (auto key = SectionKey(line)) {
            inKey = EqualsIgnoreCase(*key, keyPath);
            continue;
        }
        if (!inKey) continue;
        if (auto value = StringValue(line, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::string> ReadWineRegString(const std::filesystem::path& regFile, std::string_view keyPath,
                                             std::string_view name) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(regFile, ec)) return std::nullopt;
    try {
        return FindWineRegString(ReadFile(regFile), keyPath, name);
    } catch (const std::exception&) {
        return std::nullopt;  // an unreadable prefix counts as one without the key
    }
}

}  // namespace orv::platform
