#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "base/text.h"

extern char** environ;

namespace orv::platform {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

// --- What the system knows about a PID -------------------------------------------------------

std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ProcStat {
    char state = '?';          // 'Z': ended, waiting to be collected
    std::uint64_t startTime = 0;
};

// /proc/<pid>/stat. The command name in parentheses may hold blanks and ")", so the fields
// are counted from the last ")": state is the first after it, the start time the 20th.
std::optional<ProcStat> ReadStat(pid_t pid) {
    const std::string text = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 1));
    std::vector<std::string> f{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    if (f.size() < 20 || f[0].size() != 1) return std::nullopt;
    ProcStat stat;
    stat.state = f[0][0];
    try {
        stat.startTime = std::stoull(f[19]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return stat;
}

// The file the process runs; its command name when the link cannot be read (another user's
// process, or one that has ended).
std::string ExecutableOf(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink(dir + "/exe", ec).string();
    if (!ec && !exe.empty()) {
        constexpr std::string_view kDeleted = " (deleted)";  // the file was removed while it runs
        if (exe.size() > kDeleted.size() && exe.ends_with(kDeleted)) exe.resize(exe.size() - kDeleted.size());
        return exe;
    }
    std::string comm = ReadSmallFile(dir + "/comm");
    while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\r')) comm.pop_back();
    return comm;
}

bool ExecutableMatches(const std::string& executable, std::string_view name) {
    const size_t slash = executable.rfind('/');
    const std::string_view file =
        slash == std::string::npos ? std::string_view(executable) : std::string_view(executable).substr(slash + 1);
    if (EqualsIgnoreCase(file, name) || EqualsIgnoreCase(executable, name)) return true;
    // The Windows name of a program names the same program here without its ".exe".
    constexpr std::string_view kExe = ".exe";
    return name.size() > kExe.size() && EqualsIgnoreCase(name.substr(name.size() - kExe.size()), kExe) &&
           EqualsIgnoreCase(file, name.substr(0, name.size() - kExe.size()));
}

// --- The registry of the processes we started ------------------------------------------------

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::vector<StartedProcess>& Registry() {
    static std::vector<StartedProcess> r;
    return r;
}

void Register(pid_t pid, const std::filesystem::path& program, bool waited) {
    // Read while the child cannot have been collected yet, so the time is surely its own.
    const auto stat = ReadStat(pid);
    std::lock_guard lock(RegistryMutex());
    Registry().push_back({pid, program, stat ? stat->startTime : 0, waited});
}

void Unregister(pid_t pid) {
    std::lock_guard lock(RegistryMutex());
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [pid](const auto& p) { return p.pid == pid; }), r.end());
}

std::vector<StartedProcess> Snapshot() {
    std::lock_guard lock(RegistryMutex());
    return Registry();
}

// A detached process has ended when it can be collected, or when it is no longer our child
// (collected elsewhere, e.g. with SIGCHLD ignored).
bool CollectIfEnded(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    return r == pid || (r < 0 && errno == ECHILD);
}

void ForgetEndedDetached() {
    for (const StartedProcess& p : Snapshot())
        if (!p.waited && CollectIfEnded(static_cast<pid_t>(p.pid))) Unregister(static_cast<pid_t>(p.pid));
}

// Still the process we started, still running, and running the named program.
bool IsOursToKill(const StartedProcess& p, std::string_view name) {
    const auto stat = ReadStat(static_cast<pid_t>(p.pid));
    if (!stat || stat->startTime != p.startTime || stat->state == 'Z') return false;
    return ExecutableMatches(ExecutableOf(static_cast<pid_t>(p.pid)), name);
}

// --- Starting -------------------------------------------------------------------------------

// posix_spawn's file actions and argv, released whatever happens.
class SpawnSetup {
public:
    SpawnSetup(const std::filesystem::path& program, const std::vector<std::string>& args) {
        posix_spawn_file_actions_init(&actions_);
        argv_.push_back(program.string());
        argv_.insert(argv_.end(), args.begin(), args.end());
    }
    ~SpawnSetup() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // Hidden: nothing to read, and nothing it prints reaches our terminal.
    int Hide() {
        int rc = posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
        for (int fd = 1; rc == 0 && fd <= 2; ++fd)
            rc = posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", O_WRONLY, 0);
        return rc;
    }
    int ChangeDir(const std::filesystem::path& dir) {
        if (dir.empty()) return 0;
        return posix_spawn_file_actions_addchdir_np(&actions_, dir.c_str());
    }
    int Spawn(pid_t* pid) {
        std::vector<char*> argv;
        for (auto& a : argv_) argv.push_back(a.data());
        argv.push_back(nullptr);
        return posix_spawn(pid, argv_[0].c_str(), &actions_, nullptr, argv.data(), environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    std::vector<std::string> argv_;
};

// 0 and the PID, or the error number of the failed start.
int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
          const std::filesystem::path& workingDir, pid_t* pid) {
    SpawnSetup setup(program, args);
    int rc = setup.Hide();
    if (rc == 0) rc = setup.ChangeDir(workingDir);
    if (rc == 0) rc = setup.Spawn(pid);
    return rc;
}

// A descriptor that becomes readable when the process ends (Linux 5.3 and later), so that the
// wait between two turns of the pump ends as soon as the process does; -1 where there is none.
class ExitSignal {
public:
    explicit ExitSignal(pid_t pid) : fd_(static_cast<int>(syscall(SYS_pidfd_open, pid, 0))) {}
    ~ExitSignal() {
        if (fd_ >= 0) close(fd_);
    }
    ExitSignal(const ExitSignal&) = delete;
    ExitSignal& operator=(const ExitSignal&) = delete;

    // Waits up to `interval` for the end of the process.
    void Wait(std::chrono::milliseconds interval) const {
        pollfd p{fd_, POLLIN, 0};
        if (fd_ < 0 || poll(&p, 1, static_cast<int>(interval.count())) < 0) std::this_thread::sleep_for(interval);
    }

private:
    int fd_;
};

int WaitForExit(pid_t pid, const std::function<void()>& pump) {
    const ExitSignal ended(pid);
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0 && errno != EINTR) return -1;  // reaped elsewhere (SIGCHLD ignored): it has ended
        if (pump) pump();
        ended.Wait(kPollInterval);
    }
}

}  // namespace

RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump) {
    RunResult result;
    pid_t pid = 0;
    if (const int rc = Start(program, args, workingDir, &pid); rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    result.started = true;
    Register(pid, program, /*waited=*/true);
    result.exitCode = WaitForExit(pid, pump);
    Unregister(pid);
    return result;
}

StartResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& workingDir) {
    StartResult result;
    pid_t pid = 0;
    if (const int rc = Start(program, args, workingDir, &pid); rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    Register(pid, program, /*waited=*/false);
    result.started = true;
    result.pid = pid;
    return result;
}

std::vector<StartedProcess> StartedProcesses() {
    ForgetEndedDetached();
    return Snapshot();
}

bool KillByExeName(std::string_view name) {
    ForgetEndedDetached();
    bool attempted = false, lastSucceeded = false;
    for (const StartedProcess& p : Snapshot()) {
        if (!IsOursToKill(p, name)) continue;
        const pid_t pid = static_cast<pid_t>(p.pid);
        attempted = true;
        lastSucceeded = kill(pid, SIGKILL) == 0;
        if (!lastSucceeded || p.waited) continue;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        Unregister(pid);
    }
    return attempted && lastSucceeded;
}

}  // namespace orv::platform
