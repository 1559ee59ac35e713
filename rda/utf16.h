#pragma once
// Directory paths are stored as UTF-16LE; the rest of the program speaks UTF-8.
#include <string>
#include <string_view>

namespace orv::rda {

// Decodes UTF-16LE up to the first NUL code unit (or the end). Unpaired surrogates become
// U+FFFD so that a damaged name still yields valid UTF-8.
std::string Utf16LeToUtf8(std::string_view bytes);
// Encodes UTF-8 as UTF-16LE without a terminator. Invalid UTF-8 sequences become U+FFFD.
std::string Utf8ToUtf16Le(std::string_view text);

}  // namespace orv::rda
