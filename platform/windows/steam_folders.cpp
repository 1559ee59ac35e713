// Where Steam keeps itself on Windows: the folder its client names for the user, then the one
// its installer names for the machine (in the registry's 32-bit view, as the installer is).
#include <windows.h>

#include "base/path_text.h"
#include "base/text.h"
#include "platform/detail/game_places.h"
#include "platform/windows/registry.h"

namespace orv::platform {

std::vector<fs::path> SteamFolders(const Roots&) {
    std::vector<fs::path> out;
    const auto add = [&out](const std::optional<std::string>& value) {
        // Steam writes "c:/program files (x86)/steam" with forward slashes.
        if (value && !value->empty()) out.push_back(PathFromUtf8(ReplaceAll(*value, "/", "\\")));
    };
    add(windows::RegistryKey::Open(HKEY_CURRENT_USER, "Software\\Valve\\Steam").ReadString("SteamPath"));
    add(windows::RegistryKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Valve\\Steam", KEY_READ | KEY_WOW64_32KEY)
            .ReadString("InstallPath"));
    return out;
}

}  // namespace orv::platform
