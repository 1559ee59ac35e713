/*
 * Converts between UTF-8 and UTF-16 with the Windows two-pass pattern: one call asks for the
 * length, a second fills a buffer of exactly that size. It also turns a system error code into its
 * message text.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

#include "base/program_text.h"

namespace orv::platform::windows {

std::wstring WideFromUtf8(std::string_view utf8) {
    // The conversion calls treat a zero length as an error, so empty input returns before reaching
    // them.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // The length is passed explicitly, so no terminator is counted and the result has exactly n
    // characters.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), n);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::string SystemErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // When FormatMessageW fails, text is null and n is 0, which gives an empty message. LocalFree
    // then receives null.
    std::wstring message(text ? text : L"", n);
    LocalFree(text);
    // System messages end with CR LF and sometimes a space, and these are trimmed here.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    // A code with no system text becomes the translated "Fehler <code>".
    if (message.empty()) return FillIn(Tr("Messages", "Fehler %1"), {std::to_string(code)});
    return Utf8FromWide(message);
}

}  // namespace orv::platform::windows
