#pragma once
// Starting an outside program hidden and waiting for it, the way the preparation run starts
// the archive extractor: no shell (the arguments reach the program exactly as given, blanks
// and quotation marks included), standard input and output on /dev/null, and the caller's
// event pump turning every 50 ms so that a window stays responsive while it waits.
//
// Every process started here is kept in a registry until it has ended, so that the program
// can later end extractors that it started itself, and never a process of the same name that
// the user started elsewhere.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orv::platform {

struct RunResult {
    bool started = false;   // false: the program could not be started at all
    std::string error;      // the system's text for the start failure (strerror), "" when started
    int exitCode = -1;      // the exit status, or -1 when it ended by a signal or never started
};

// Starts `program` (a path, not looked up in PATH) with `args` (without the program name) in
// `workingDir` (empty: the current folder), then polls every 50 ms until it has ended, calling
// `pump` (may be empty) between the polls. Waits without a time limit.
RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump);

struct StartedProcess {
    std::int64_t pid = 0;
    std::filesystem::path program;
};

// The processes started by RunAndWait that have not yet been seen to end, oldest first.
std::vector<StartedProcess> StartedProcesses();

}  // namespace orv::platform
