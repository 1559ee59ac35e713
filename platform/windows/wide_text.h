#pragma once
// The Windows API speaks UTF-16; the program's texts are UTF-8.
#include <string>
#include <string_view>

namespace orv::platform::windows {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// The system's text for an error code of GetLastError(), without its line end.
std::string SystemErrorText(unsigned long code);

}  // namespace orv::platform::windows
