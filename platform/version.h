#pragma once
#include <string>

namespace orv::platform {

// The version that the build stamps into the program, "major.minor.release.build".
std::string FileVersionText();

}  // namespace orv::platform
