// The entry point of the command-line programs on Windows: the wide command line, handed on as
// UTF-8.
#include <string>
#include <vector>

#include "base/path_text.h"
#include "platform/program_main.h"

int wmain(int argc, wchar_t** wargv);  // the C runtime's entry point under -municode
int wmain(int argc, wchar_t** wargv) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(orv::PathToUtf8(wargv[i]));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return orv::ProgramMain(argc, argv.data());
}
