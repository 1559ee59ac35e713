#pragma once
// The game's machine-wide install keys. On Windows they are read from HKEY_LOCAL_MACHINE;
// here from the registry files of the Wine prefixes where the game may live, with the
// Windows path of the value mapped into the prefix.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

struct InstallKey {
    std::string_view path;
    bool dropLastCharacter;  // the launcher's value ends with a separator that must go
};

inline constexpr std::string_view kInstallDirValue = "InstallDir";
inline constexpr InstallKey kInstallKeys[] = {
    {"SOFTWARE\\WOW6432Node\\UbiSoft\\Anno 1800", false},
    {"SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553", true},
};

// The first non-empty "InstallDir" of `key` over the prefixes, in their order, treated as
// the key says and mapped into its prefix. Empty when no prefix yields a usable value.
// On Windows the value comes from HKEY_LOCAL_MACHINE (the key as named, then the same key
// through the 32-bit view), "/" turned into "\"; `prefixes` are not looked at there.
std::filesystem::path ReadInstallDir(const InstallKey& key, const std::vector<std::filesystem::path>& prefixes);

}  // namespace orv::platform
