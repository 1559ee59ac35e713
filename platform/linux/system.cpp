#include "platform/system.h"

#include <cstdlib>

namespace orv::platform {

void UseUtf8Output() {}  // the bytes go out as written

bool HasDesktop() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

bool HasWindowsFonts() { return false; }

}  // namespace orv::platform
