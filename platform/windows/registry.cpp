/*
 * A thin owner of one registry handle, with UTF-8 names converted to UTF-16 on the way in and back
 * on the way out. Open and Create return a default, closed key on any failure, and ReadString and
 * WriteString then simply report failure. Moves hand the handle over and null the source, so
 * exactly one destructor closes it. DeleteRegistryTree works on a path and needs no open key.
 */
#include "platform/windows/registry.h"

#include <utility>

#include "platform/windows/wide_text.h"

namespace orv::platform::windows {

RegistryKey RegistryKey::Open(HKEY root, std::string_view path, REGSAM access) {
    HKEY key = nullptr;
    // The error code is dropped. A failed open gives the default key, whose IsOpen is false.
    if (RegOpenKeyExW(root, WideFromUtf8(path).c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
    return RegistryKey(key);
}

RegistryKey RegistryKey::Create(HKEY root, std::string_view path, REGSAM access) {
    HKEY key = nullptr;
    // With REG_OPTION_NON_VOLATILE the key survives a restart. The disposition pointer is null, so
    // an existing key and a newly created one are handled alike.
    if (RegCreateKeyExW(root, WideFromUtf8(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return {};
    return RegistryKey(key);
}

// A moved-from key holds null and closes nothing.
RegistryKey::~RegistryKey() {
    if (key_) RegCloseKey(key_);
}

RegistryKey::RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    // Without this guard a self-move would close the handle and then keep it.
    if (this != &other) {
        if (key_) RegCloseKey(key_);
        key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
}

std::optional<std::string> RegistryKey::ReadString(std::string_view name) const {
    if (!key_) return std::nullopt;
    const std::wstring wideName = WideFromUtf8(name);
    // RRF_NOEXPAND: the value as stored; the flags also make sure the text ends with a NUL.
    constexpr DWORD kFlags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    // The first call asks for the size and the second fills the buffer. If the value grew in
    // between, ERROR_MORE_DATA makes the loop measure again. After four tries it gives up with
    // nullopt.
    for (int attempt = 0; attempt < 4; ++attempt) {  // the value may grow between the two calls
        DWORD bytes = 0;
        if (RegGetValueW(key_, nullptr, wideName.c_str(), kFlags, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        // The size is in bytes, plus one spare wchar. For example, 10 bytes gives 5 + 1 = 6 wide
        // characters.
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LSTATUS rc = RegGetValueW(key_, nullptr, wideName.c_str(), kFlags, nullptr, text.data(), &bytes);
        if (rc == ERROR_MORE_DATA) continue;
        if (rc != ERROR_SUCCESS) return std::nullopt;
        // The buffer can be longer than the text, so it is cut at the first NUL.
        text.resize(wcsnlen(text.c_str(), text.size()));
        return Utf8FromWide(text);
    }
    return std::nullopt;
}

bool RegistryKey::WriteString(std::string_view name, std::string_view value) const {
    if (!key_) return false;
    const std::wstring text = WideFromUtf8(value);
    // The count includes the terminating NUL. For example, "ab" takes 3 wide characters, which is
    // 6 bytes.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key_, WideFromUtf8(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes) == ERROR_SUCCESS;
}

bool DeleteRegistryTree(HKEY root, std::string_view path) {
    const LSTATUS rc = RegDeleteTreeW(root, WideFromUtf8(path).c_str());
    // A key that was already absent counts as success.
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace orv::platform::windows
