#include "platform/detail/install_keys.h"

#include "platform/linux/wine_path.h"
#include "platform/linux/wine_registry.h"

namespace orv::platform {

std::filesystem::path ReadInstallDir(const InstallKey& key, const std::vector<std::filesystem::path>& prefixes) {
    for (const auto& prefix : prefixes) {
        auto value = ReadWineRegString(prefix / "system.reg", key.path, kInstallDirValue);
        if (!value || value->empty()) continue;
        if (key.dropLastCharacter) value->pop_back();
        if (auto mapped = MapWindowsPath(prefix, *value)) return *mapped;
    }
    return {};
}

}  // namespace orv::platform
