// Where Steam keeps itself on Linux: the native package's folders and the Flatpak's.
#include "platform/detail/game_places.h"

namespace orv::platform {

std::vector<fs::path> SteamFolders(const Roots& roots) {
    const fs::path flatpak = roots.home / ".var" / "app" / "com.valvesoftware.Steam";
    return {roots.home / ".steam" / "steam", roots.home / ".local" / "share" / "Steam", roots.dataHome / "Steam",
            flatpak / ".local" / "share" / "Steam", flatpak / "data" / "Steam"};
}

}  // namespace orv::platform
