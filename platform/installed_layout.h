#pragma once
// A copy of the program installed by `cmake --install` lies in <prefix>/bin beside
// <prefix>/libexec/orvelin, where the install puts the extractor and its script. Such a copy
// keeps its data in the user's data folder (also when run by someone who may write into the
// program's folder, as root may into /usr/bin), and takes its tools from its own install,
// wherever the prefix is. A portable copy or the build tree has no such neighbour and keeps
// its data beside the program.
#include <filesystem>

#include "platform/roots.h"

namespace orv::platform {

// The install's tool folder as seen from the program's folder.
std::filesystem::path InstalledToolDir(const std::filesystem::path& executableDir);

// Adjusts roots made by platform::RootsFromEnvironment for an installed copy; leaves them as
// they are otherwise, and leaves a working root that was named explicitly (ORVELIN_ROOT).
void ApplyInstalledLayout(Roots& roots);

}  // namespace orv::platform
