#pragma once
// The entry of the command-line programs (orvelin-cli, extract). The system's own entry point
// is the platform layer's (the target platform-main): main() on Linux; on Windows wmain(), as
// only the wide command line carries paths with letters outside the ANSI code page whole. It
// calls the program's ProgramMain with the arguments as UTF-8, the program's own name first.

namespace orv {

// Each program that links platform-main defines it; its result is the exit code.
int ProgramMain(int argc, char** argv);

}  // namespace orv
