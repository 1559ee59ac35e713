#include "platform/roots.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/detail/installed_layout.h"
#include "platform/tools_install.h"

namespace orv::platform {

namespace {

fs::path EnvPath(const EnvLookup& env, const char* name, const fs::path& fallback) {
    const std::string value = env(name);
    // The XDG rules say a relative value is invalid and must be ignored.
    if (value.empty() || value.front() != '/') return fallback;
    return value;
}

}  // namespace

std::string ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

fs::path ChooseWorkingRoot(const fs::path& executableDir, const fs::path& dataHome, bool executableDirWritable) {
    return executableDirWritable ? executableDir : dataHome / "Orvelin";
}

Roots RootsFromEnvironment(const fs::path& executable, const EnvLookup& env) {
    Roots roots;
    roots.executableDir = executable.parent_path();
    roots.home = EnvPath(env, "HOME", "/");
    roots.configHome = EnvPath(env, "XDG_CONFIG_HOME", roots.home / ".config");
    roots.dataHome = EnvPath(env, "XDG_DATA_HOME", roots.home / ".local" / "share");
    roots.runtimeDir = EnvPath(env, "XDG_RUNTIME_DIR", fs::path("/tmp") / ("orvelin-" + std::to_string(::getuid())));
    // ORVELIN_ROOT names the working root directly. It exists for the tests, which run the
    // built program against temporary folders instead of the build tree.
    const fs::path forced = EnvPath(env, "ORVELIN_ROOT", {});
    roots.workingRoot =
        !forced.empty() ? forced
                        : ChooseWorkingRoot(roots.executableDir, roots.dataHome, IsWritableFolder(roots.executableDir));
    roots.toolDirs = ToolDirs(roots.executableDir);
    ApplyInstalledLayout(roots);
    return roots;
}

fs::path RunningExecutable() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

Roots RootsOfThisProgram() { return RootsFromEnvironment(RunningExecutable(), ProcessEnv); }

}  // namespace orv::platform
