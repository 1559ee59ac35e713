#pragma once
// File names travel through the program as UTF-8 text (messages, command lines, the record).
// std::filesystem::path keeps them in the system's own form: the same bytes on Linux, UTF-16
// on Windows, where a path made from a plain std::string, or its string(), would go through
// the ANSI code page and lose every letter outside it ("C:\Users\Jürgen Ähm" with a Greek or
// Polish code page, any CJK letter). Every conversion between the two goes through here.
#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

// The path that the UTF-8 text names.
std::filesystem::path PathFromUtf8(std::string_view utf8);
// The path as UTF-8 text (for messages, command lines and records).
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace orv
