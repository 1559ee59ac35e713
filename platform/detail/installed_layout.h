#pragma once
// A copy of the program installed by `cmake --install` lies in <prefix>/bin beside
// <prefix>/libexec/orvelin, where the install puts the extractor and its script. Such a copy
// keeps its data in the user's data folder (also when run by someone who may write into the
// program's folder, as root may into /usr/bin). A portable copy or the build tree has no
// such neighbour and keeps its data beside the program.
#include "platform/roots.h"

namespace orv::platform {

// Moves the working root of an installed copy into the user's data folder; leaves other
// copies as they are, and leaves a working root that was named explicitly (ORVELIN_ROOT).
void ApplyInstalledLayout(Roots& roots);

}  // namespace orv::platform
