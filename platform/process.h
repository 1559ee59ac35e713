#pragma once
// Starting an outside program hidden and waiting for it, the way the preparation run starts
// the archive extractor: no shell (the arguments reach the program exactly as given, blanks
// and quotation marks included), standard input and output on /dev/null, standard error
// collected for the program's message, and the caller's event pump turning every 50 ms so
// that a window stays responsive while it waits.
//
// A started program dies with the program that started it (on Linux the parent-death signal,
// SIGKILL): an extractor must not go on writing into the working root after its run was killed.
//
// Every process started here is kept in a registry until it has been seen to end, together
// with its start time, so that the program can later end extractors that it started itself,
// and never a process of the same name that the user started elsewhere, nor a stranger that
// was given the PID of one of ours after it ended.
//
// On Windows (platform/windows/process.cpp) the program starts with CreateProcessW and a
// command line quoted by the Windows rules, without a window; it dies with its starter through
// a job object, and the registry keeps each process's handle. A process that KillByExeName
// ended reports signal 9 there too.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

struct RunResult {
    bool started = false;  // false: the program could not be started at all
    std::string error;     // the system's text for the start failure (strerror), "" when started
    int exitCode = -1;     // the exit status, or -1 when it ended by a signal or never started
    int signal = 0;        // the signal that ended it, 0 when it exited
    std::string message;   // the first line it wrote to standard error, without its line end
    bool Succeeded() const { return started && exitCode == 0; }
};

// Starts `program` (a path, not looked up in PATH) with `args` (without the program name) in
// `workingDir` (empty: the current folder), then polls every 50 ms until it has ended, calling
// `pump` (may be empty) between the polls. Waits without a time limit.
RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump);

struct StartResult {
    bool started = false;
    std::string error;     // as in RunResult
    std::int64_t pid = 0;  // 0 when not started
};

// Starts `program` like RunAndWait but returns at once. The process stays registered until
// KillByExeName ends it or a look at the registry (StartedProcesses, KillByExeName) finds
// that it has ended; nobody else waits for it.
StartResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& workingDir);

struct StartedProcess {
    std::int64_t pid = 0;
    std::filesystem::path program;
    std::uint64_t startTime = 0;  // clock ticks after boot, as the system keeps it for the PID
    bool waited = false;          // a RunAndWait call waits for it (and collects its end)
};

// The registered processes that have not yet been seen to end, oldest first. Detached ones
// that have ended are collected and dropped on the way.
std::vector<StartedProcess> StartedProcesses();

// Ends (SIGKILL) every registered process that still runs and whose executable file name,
// or full executable path, equals `name` without regard to the letter case of ASCII letters;
// "extract.exe" also matches an executable named "extract". The executable is read from the
// system (the file the process runs, or its command name when that cannot be read), and a
// PID whose start time is no longer the one recorded at the start is left alone. Detached
// processes are collected after the kill; a waited one is collected by its waiter.
// Returns true when the last kill attempted succeeded, false when none was attempted or the
// last one failed.
bool KillByExeName(std::string_view name);

}  // namespace orv::platform
