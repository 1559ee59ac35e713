#include "platform/detail/installed_layout.h"

#include "platform/tools_install.h"

namespace orv::platform {

void ApplyInstalledLayout(Roots& roots) {
    if (!HoldsTools(InstalledToolDir(roots.executableDir))) return;
    if (roots.workingRoot == roots.executableDir)
        roots.workingRoot = ChooseWorkingRoot(roots.executableDir, roots.dataHome, false);
}

}  // namespace orv::platform
