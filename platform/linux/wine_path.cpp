#include "platform/linux/wine_path.h"

#include <cctype>
#include <string>
#include <system_error>

#include "base/files.h"
#include "base/text.h"

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> DosDevice(const fs::path& prefix, char letter) {
    const fs::path link = prefix / "dosdevices" / (std::string(1, letter) + ":");
    std::error_code ec;
    if (fs::is_symlink(link, ec)) {
        const fs::path target = fs::read_symlink(link, ec);
        if (ec) return std::nullopt;
        return target.is_absolute() ? target : (link.parent_path() / target).lexically_normal();
    }
    if (fs::is_directory(link, ec)) return link;
    return std::nullopt;
}

std::optional<fs::path> DriveRoot(const fs::path& prefix, char letter) {
    if (letter == 'c') return prefix / "drive_c";
    if (auto device = DosDevice(prefix, letter)) return device;
    if (letter == 'z') return fs::path("/");
    return std::nullopt;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::optional<fs::path> MapWindowsPath(const fs::path& prefix, std::string_view windowsPath) {
    if (windowsPath.size() < 2 || windowsPath[1] != ':' || !std::isalpha(static_cast<unsigned char>(windowsPath[0])))
        return std::nullopt;
    const auto root = DriveRoot(prefix, char(std::tolower(static_cast<unsigned char>(windowsPath[0]))));
    if (!root) return std::nullopt;
    const std::string rest = ReplaceAll(windowsPath.substr(2), "\\", "/");
    fs::path mapped = ResolveIgnoringCase(*root, fs::path(rest).relative_path());
    if (!rest.empty() && IsSeparator(rest.back()) && mapped != *root) mapped += "/";
    return mapped;
}

}  // namespace orv::platform
