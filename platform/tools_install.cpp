#include "platform/tools_install.h"

#include <system_error>

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

bool HoldsTools(const fs::path& dir) {
    std::error_code ec;
    for (const char* name : kToolFiles)
        if (!fs::is_regular_file(dir / name, ec)) return false;
    return true;
}

// Copies into a sibling folder first and renames it, so that a failed copy never leaves a
// BIN that looks complete.
bool CopyTools(const fs::path& from, const fs::path& binFolder) {
    std::error_code ec;
    const fs::path staging = binFolder.parent_path() / "BIN.new";
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    for (const char* name : kToolFiles) {
        fs::copy_file(from / name, staging / name, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::permissions(staging / name, fs::status(from / name, ec).permissions(), ec);
        if (ec) break;
    }
    if (!ec) fs::rename(staging, binFolder, ec);
    if (ec) fs::remove_all(staging, ec);
    return HoldsTools(binFolder);
}

}  // namespace

bool InstallTools(const fs::path& binFolder, const std::vector<fs::path>& toolDirs) {
    std::error_code ec;
    if (fs::exists(binFolder, ec)) return HoldsTools(binFolder);
    for (const fs::path& dir : toolDirs)
        if (HoldsTools(dir)) return CopyTools(dir, binFolder);
    return false;
}

}  // namespace orv::platform
