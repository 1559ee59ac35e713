#pragma once
// Text values in the Windows registry. Key paths are written as in regedit, relative to a
// root (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE); names and values are UTF-8.
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

namespace orv::platform::windows {

class RegistryKey {
public:
    // Opens the key (for reading, unless `access` says more; KEY_WOW64_32KEY or
    // KEY_WOW64_64KEY choose a view); a key that cannot be opened gives a closed one.
    static RegistryKey Open(HKEY root, std::string_view path, REGSAM access = KEY_READ);
    // Opens the key for reading and writing, creating it with its missing parents; a closed
    // one when that fails.
    static RegistryKey Create(HKEY root, std::string_view path, REGSAM access = KEY_READ | KEY_WRITE);

    RegistryKey() = default;
    ~RegistryKey();
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool IsOpen() const { return key_ != nullptr; }
    // The text value (REG_SZ or REG_EXPAND_SZ, unexpanded); nothing when it is missing, of
    // another type, or the key is closed.
    std::optional<std::string> ReadString(std::string_view name) const;
    // Writes a REG_SZ value; false when it cannot.
    bool WriteString(std::string_view name, std::string_view value) const;

private:
    explicit RegistryKey(HKEY key) : key_(key) {}
    HKEY key_ = nullptr;
};

// Removes the key with all its values and subkeys. True when it is gone afterwards.
bool DeleteRegistryTree(HKEY root, std::string_view path);

}  // namespace orv::platform::windows
