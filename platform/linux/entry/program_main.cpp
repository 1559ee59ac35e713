// The entry point of the command-line programs on Linux: the arguments as the system gives them.
#include "platform/program_main.h"

int main(int argc, char** argv) { return orv::ProgramMain(argc, argv); }
