#include "platform/system.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace orv::platform {

void UseUtf8Output() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

// Qt's offscreen platform, the one a machine without a display needs, would have no fonts here.
bool HasDesktop() { return true; }

bool HasWindowsFonts() { return true; }

}  // namespace orv::platform
