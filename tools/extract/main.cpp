// extract: writes the matching files of one game archive into a folder.
#include <iostream>
#include <string>
#include <vector>

#include "platform/program_main.h"
#include "tools/extract/extract.h"

int orv::ProgramMain(int argc, char** argv) {
    return orv::extract::Run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
