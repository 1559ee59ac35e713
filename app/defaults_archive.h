#pragma once
#include <string>

namespace orv::app {

// The default data archive that the build embeds in the program; empty when the program
// was built without it.
std::string EmbeddedDefaults();

}  // namespace orv::app
