#include "platform/installed_layout.h"

#include <algorithm>
#include <system_error>

#include "platform/tools_install.h"

#ifndef ORVELIN_TOOLS_FROM_BINDIR
#define ORVELIN_TOOLS_FROM_BINDIR "../libexec/orvelin"
#endif

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

bool HoldsTools(const fs::path& dir) {
    std::error_code ec;
    return std::all_of(std::begin(kToolFiles), std::end(kToolFiles),
                       [&](const char* name) { return fs::is_regular_file(dir / name, ec); });
}

}  // namespace

fs::path InstalledToolDir(const fs::path& executableDir) {
    return (executableDir / ORVELIN_TOOLS_FROM_BINDIR).lexically_normal();
}

void ApplyInstalledLayout(platform::Roots& roots) {
    const fs::path tools = InstalledToolDir(roots.executableDir);
    if (!HoldsTools(tools)) return;
    if (roots.workingRoot == roots.executableDir)
        roots.workingRoot = ChooseWorkingRoot(roots.executableDir, roots.dataHome, false);
    auto& dirs = roots.toolDirs;
    dirs.erase(std::remove(dirs.begin(), dirs.end(), tools), dirs.end());
    dirs.insert(dirs.begin(), tools);  // the install's own tools before those of another prefix
}

}  // namespace orv::platform
