// extract: writes the matching files of one game archive into a folder.
#include <iostream>

#include "base/path_text.h"
#include "tools/extract/extract.h"

#ifdef _WIN32
// The wide command line: paths with letters outside the ANSI code page arrive whole.
int wmain(int argc, wchar_t** argv);  // the C runtime's entry point under -municode
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(orv::PathToUtf8(argv[i]));
    return orv::extract::Run(args, std::cerr);
}
#else
int main(int argc, char** argv) {
    return orv::extract::Run(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
#endif
