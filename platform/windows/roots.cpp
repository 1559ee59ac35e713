// The roots on Windows: the user's folders come from the environment the system sets for every
// program (%USERPROFILE%, %APPDATA%, %LOCALAPPDATA%, %TEMP%). The working root is the program's
// folder when it may be written (a portable copy), else %LOCALAPPDATA%\Orvelin (a copy below
// C:\Program Files).
#include "platform/roots.h"

#include <windows.h>

#include <cstdlib>
#include <random>
#include <system_error>

#include "base/path_text.h"
#include "platform/detail/installed_layout.h"
#include "platform/tools_install.h"
#include "platform/windows/wide_text.h"

namespace orv::platform {

namespace {

// Only an absolute value counts: a relative one would mean something else in every folder.
fs::path EnvPath(const EnvLookup& env, const char* name, const fs::path& fallback) {
    const fs::path value = PathFromUtf8(env(name));
    return value.is_absolute() ? value : fallback;
}

}  // namespace

std::string ProcessEnv(const char* name) {
    const wchar_t* value = _wgetenv(windows::WideFromUtf8(name).c_str());
    return value ? windows::Utf8FromWide(value) : "";
}

// Access rights on Windows are lists that no flag test reads reliably: the folder is writable
// when a file can be made in it. The probe file is gone when its handle closes.
bool IsWritableFolder(const fs::path& folder) {
    std::random_device random;
    const fs::path probe = folder / ("orvelin-probe-" + std::to_string(random()) + ".tmp");
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

fs::path ChooseWorkingRoot(const fs::path& executableDir, const fs::path& dataHome, bool executableDirWritable) {
    return executableDirWritable ? executableDir : dataHome / "Orvelin";
}

Roots RootsFromEnvironment(const fs::path& executable, const EnvLookup& env) {
    Roots roots;
    roots.executableDir = executable.parent_path();
    roots.home = EnvPath(env, "USERPROFILE", "C:\\");
    roots.configHome = EnvPath(env, "APPDATA", roots.home / "AppData" / "Roaming");
    roots.dataHome = EnvPath(env, "LOCALAPPDATA", roots.home / "AppData" / "Local");
    roots.runtimeDir = EnvPath(env, "TEMP", roots.dataHome / "Temp");
    // ORVELIN_ROOT names the working root directly, for the tests (as on Linux).
    const fs::path forced = EnvPath(env, "ORVELIN_ROOT", {});
    roots.workingRoot =
        !forced.empty() ? forced
                        : ChooseWorkingRoot(roots.executableDir, roots.dataHome, IsWritableFolder(roots.executableDir));
    roots.toolDirs = ToolDirs(roots.executableDir);
    ApplyInstalledLayout(roots);
    return roots;
}

fs::path RunningExecutable() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        if (n < name.size()) {
            name.resize(n);
            return fs::path(name);
        }
        name.resize(name.size() * 2);  // cut off: try with more room
    }
}

Roots RootsOfThisProgram() { return RootsFromEnvironment(RunningExecutable(), ProcessEnv); }

}  // namespace orv::platform
