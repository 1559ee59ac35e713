#pragma once
// Counting and cutting UTF-8 text by characters (code points). The German texts carry
// umlauts, so a byte count would cut a name in the middle of a letter or misjudge a length.
#include <cstddef>
#include <string>
#include <string_view>

namespace orv::browser {

std::size_t CodePointCount(std::string_view s);
// At most `count` characters of `s`, starting at character `first` (0-based).
std::string CodePointSub(std::string_view s, std::size_t first, std::size_t count = std::string_view::npos);
// `s` without its last `count` characters (empty when it has fewer).
std::string DropLastCodePoints(std::string_view s, std::size_t count);

}  // namespace orv::browser
