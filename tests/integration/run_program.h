#pragma once
// Starts a built program with an argument list (no shell) and collects what it writes.
#include <filesystem>
#include <string>
#include <vector>

namespace orv::integration {

struct ProgramOutput {
    int exitCode = -1;  // -1 when it could not be started or ended by a signal
    std::string out;    // standard output, byte for byte
    std::string err;    // standard error
};

// `env` holds "NAME=value" entries that replace or add to this process's environment.
ProgramOutput RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {});

#ifdef _WIN32
// The tests that start a program and kill it on the way are Linux's.
#else
// Starts a built program without waiting for it, its output thrown away; the caller waits for
// it (waitpid). The process ID, or -1 when it cannot be started.
int StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env = {});
#endif

// The built orvelin-cli.
ProgramOutput RunCli(const std::vector<std::string>& args, const std::vector<std::string>& env = {});

}  // namespace orv::integration
