#pragma once
// The small ways in which the systems differ that the programs above this layer must heed. Each
// half of the layer answers for its own system.

namespace orv::platform {

// Makes standard output and standard error carry the program's UTF-8 bytes as written, line
// feeds included, as they do on Linux: Windows would turn them into its ANSI code page and add
// carriage returns. A Windows console then shows them as UTF-8.
void UseUtf8Output();

// Whether a window can be shown without choosing Qt's platform: on Linux when a display server
// is named (DISPLAY or WAYLAND_DISPLAY); Windows always has a desktop.
bool HasDesktop();

// Whether the system has the Windows fonts the window's layout names (Segoe UI, Calibri). Where
// it has not, free fonts with the closest metrics stand in.
bool HasWindowsFonts();

}  // namespace orv::platform
