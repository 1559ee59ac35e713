#include "browser/utf8.h"

namespace orv::browser {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index`, or s.size() when the text is shorter.
std::size_t ByteOffset(std::string_view s, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < index && pos < s.size(); ++n) {
        ++pos;
        while (pos < s.size() && IsContinuation(s[pos])) ++pos;
    }
    return pos;
}
}  // namespace

std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string CodePointSub(std::string_view s, std::size_t first, std::size_t count) {
    const std::size_t begin = ByteOffset(s, first);
    const std::string_view rest = s.substr(begin);
    if (count == std::string_view::npos) return std::string(rest);
    return std::string(rest.substr(0, ByteOffset(rest, count)));
}

std::string DropLastCodePoints(std::string_view s, std::size_t count) {
    const std::size_t total = CodePointCount(s);
    if (count >= total) return {};
    return CodePointSub(s, 0, total - count);
}

}  // namespace orv::browser
