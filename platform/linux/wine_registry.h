#pragma once
// Reading string values from a Wine registry file (system.reg, user.reg). The file holds
// sections "[Key\\Path] <time>" followed by "name"="value" lines; names and values use
// backslash escapes ("\\", "\"", "\n", "\xNNNN" for characters beyond ASCII).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv::platform {

// The REG_SZ value `name` of the key `keyPath` (written with single backslashes, as in
// regedit, relative to the file's root). Key and value names are compared ignoring letter
// case. Nothing when the file, the key or the value is missing or not a string.
std::optional<std::string> ReadWineRegString(const std::filesystem::path& regFile, std::string_view keyPath,
                                             std::string_view name);
// The same over the file's text.
std::optional<std::string> FindWineRegString(std::string_view regText, std::string_view keyPath, std::string_view name);

}  // namespace orv::platform
