#include "platform/tools_install.h"

#include <algorithm>
#include <system_error>

#include "base/save_file.h"
#include "platform/folders.h"

#ifndef ORVELIN_TOOLS_FROM_BINDIR
#define ORVELIN_TOOLS_FROM_BINDIR "../libexec/orvelin"
#endif

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

// Copies into a sibling folder first and renames it, so that a failed copy never leaves a
// BIN that looks complete.
bool CopyTools(const fs::path& from, const fs::path& binFolder) {
    std::error_code ec;
    const fs::path staging = binFolder.parent_path() / "BIN.new";
    fs::remove_all(staging, ec);
    try {
        fs::create_directories(staging);
        for (const char* name : kToolFiles) CopyFileAtomic(from / name, staging / name);  // with their permissions
        fs::rename(staging, binFolder);
        SyncFolder(binFolder.parent_path());
    } catch (const std::exception&) {
        fs::remove_all(staging, ec);
    }
    return HoldsTools(binFolder);
}

}  // namespace

bool HoldsTools(const fs::path& dir) {
    std::error_code ec;
    return std::all_of(std::begin(kToolFiles), std::end(kToolFiles),
                       [&](const char* name) { return fs::is_regular_file(dir / name, ec); });
}

fs::path InstalledToolDir(const fs::path& executableDir) {
    return (executableDir / ORVELIN_TOOLS_FROM_BINDIR).lexically_normal();
}

std::vector<fs::path> ToolDirs(const fs::path& executableDir) {
    std::vector<fs::path> dirs;
    if (!executableDir.empty()) dirs = {MakeFolders(executableDir, {}).BinFolder, InstalledToolDir(executableDir)};
#ifdef ORVELIN_TOOLS_DIR
    dirs.push_back(ORVELIN_TOOLS_DIR);
#endif
    return dirs;
}

bool InstallTools(const fs::path& binFolder, const std::vector<fs::path>& toolDirs) {
    std::error_code ec;
    if (fs::exists(binFolder, ec)) return HoldsTools(binFolder);
    for (const fs::path& dir : toolDirs)
        if (HoldsTools(dir)) return CopyTools(dir, binFolder);
    return false;
}

}  // namespace orv::platform
