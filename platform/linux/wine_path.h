#pragma once
// Mapping a Windows path found in a Wine prefix's registry to the Linux path it names.
#include <filesystem>
#include <optional>
#include <string_view>

namespace orv::platform {

// "C:" is the prefix's drive_c; another letter follows the prefix's dosdevices/<x>: link
// when present; "Z:" without a link is "/". "\" and "/" both separate folders; the result
// uses "/" and keeps a final separator when the value has one (the game folder of the first
// install key keeps it). Existing folders are matched ignoring letter case, as Windows
// does. Nothing for a value without a drive letter or with a drive the prefix lacks.
std::optional<std::filesystem::path> MapWindowsPath(const std::filesystem::path& prefix, std::string_view windowsPath);

}  // namespace orv::platform
