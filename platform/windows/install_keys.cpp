// The game's machine-wide install keys on Windows, read from HKEY_LOCAL_MACHINE. The keys name
// the 32-bit part of the registry ("WOW6432Node"), where the game's 32-bit installers write;
// the same key is read through the 32-bit view as well, which finds it on a 32-bit Windows too.
#include "platform/detail/install_keys.h"

#include <windows.h>

#include "base/path_text.h"
#include "base/text.h"
#include "base/utf.h"
#include "platform/windows/registry.h"

namespace orv::platform {

namespace {

constexpr std::string_view kWow64Node = "WOW6432Node\\";

std::string ReadMachineValue(std::string_view keyPath) {
    const auto value = windows::RegistryKey::Open(HKEY_LOCAL_MACHINE, keyPath, KEY_READ | KEY_WOW64_64KEY)
                           .ReadString(kInstallDirValue);
    if (value && !value->empty()) return *value;
    // The same key as the 32-bit view names it, without the node.
    return windows::RegistryKey::Open(HKEY_LOCAL_MACHINE, ReplaceAll(keyPath, kWow64Node, ""),
                                      KEY_READ | KEY_WOW64_32KEY)
        .ReadString(kInstallDirValue)
        .value_or("");
}

}  // namespace

std::filesystem::path ReadInstallDir(const InstallKey& key, const std::vector<std::filesystem::path>&) {
    std::string value = ReadMachineValue(key.path);
    if (value.empty()) return {};
    if (key.dropLastCharacter) value = DropLastCodePoints(value, 1);
    return PathFromUtf8(ReplaceAll(value, "/", "\\"));
}

}  // namespace orv::platform
