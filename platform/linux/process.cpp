#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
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

#include "base/path_text.h"
#include "base/text.h"

namespace orv::platform {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

// --- What the system knows about a PID -------------------------------------------------------

std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ProcStat {
    char state = '?';  // 'Z': ended, waiting to be collected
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
    std::string exe = PathToUtf8(std::filesystem::read_symlink(dir + "/exe", ec));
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

// A pipe whose ends are closed with it; -1 for an end already handed on or closed.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool Open() const { return read >= 0; }
    void CloseRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void CloseWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

// What the child needs, prepared before the fork: after it the child may only make system
// calls (the parent may have other threads whose locks the child would inherit held).
struct ChildPlan {
    std::vector<std::string> args;
    std::vector<char*> argv;
    std::string workingDir;
    pid_t parent = 0;
    int stderrFd = -1;  // -1: /dev/null
    int reportFd = -1;  // gets the errno of a failed start

    ChildPlan(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const std::filesystem::path& dir)
        : workingDir(PathToUtf8(dir)), parent(getpid()) {
        args.push_back(PathToUtf8(program));
        args.insert(args.end(), arguments.begin(), arguments.end());
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
    }
};

[[noreturn]] void ChildFails(const ChildPlan& plan) {
    const int error = errno;
    (void)!write(plan.reportFd, &error, sizeof error);
    _exit(127);
}

// In the child, between fork and exec.
[[noreturn]] void RunChild(const ChildPlan& plan) {
    // Killed with its parent. A parent that died before this line is no longer ours to wait for.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != plan.parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
        dup2(plan.stderrFd >= 0 ? plan.stderrFd : out, 2) < 0)
        ChildFails(plan);
    if (!plan.workingDir.empty() && chdir(plan.workingDir.c_str()) != 0) ChildFails(plan);
    execv(plan.argv[0], plan.argv.data());
    ChildFails(plan);
}

// 0 and the PID, or the error number of the failed start. With `stderrRead`, the child's
// standard error goes to a pipe whose reading end (non-blocking) is handed back there.
int Start(const std::filesystem::path& program, const std::vector<std::string>& args,
          const std::filesystem::path& workingDir, pid_t* pid, int* stderrRead = nullptr) {
    ChildPlan plan(program, args, workingDir);
    Pipe report, errors;
    if (!report.Open() || (stderrRead && !errors.Open())) return errno;
    plan.reportFd = report.write;
    plan.stderrFd = stderrRead ? errors.write : -1;
    const pid_t child = fork();
    if (child < 0) return errno;
    if (child == 0) RunChild(plan);
    report.CloseWrite();
    errors.CloseWrite();
    int error = 0;
    ssize_t n;
    while ((n = read(report.read, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (n == static_cast<ssize_t>(sizeof error)) {  // exec did not happen: collect the child
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        return error ? error : ECHILD;
    }
    *pid = child;
    if (stderrRead) {
        fcntl(errors.read, F_SETFL, fcntl(errors.read, F_GETFL) | O_NONBLOCK);
        *stderrRead = errors.read;
        errors.read = -1;
    }
    return 0;
}

// The program's standard error, read while it runs so that it never blocks on a full pipe;
// only the beginning is kept, the message is its first line.
class ErrorOutput {
public:
    explicit ErrorOutput(int fd) : fd_(fd) {}
    ~ErrorOutput() {
        if (fd_ >= 0) close(fd_);
    }
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    int Fd() const { return fd_; }
    // Reads what is there without waiting.
    void Drain() {
        char piece[4096];
        ssize_t n;
        while ((n = read(fd_, piece, sizeof piece)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0 && text_.size() < kKept)
                text_.append(piece, std::min(static_cast<size_t>(n), kKept - text_.size()));
    }
    std::string FirstLine() const { return orv::FirstLine(text_); }

private:
    static constexpr size_t kKept = 64 * 1024;
    int fd_;
    std::string text_;
};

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

    // Waits up to `interval` for the end of the process, or for output on `output`.
    void Wait(std::chrono::milliseconds interval, int output) const {
        pollfd p[2] = {{fd_, POLLIN, 0}, {output, POLLIN, 0}};
        if (fd_ < 0 || poll(p, 2, static_cast<int>(interval.count())) < 0) std::this_thread::sleep_for(interval);
    }

private:
    int fd_;
};

void WaitForExit(pid_t pid, const std::function<void()>& pump, ErrorOutput& errors, RunResult& result) {
    const ExitSignal ended(pid);
    for (;;) {
        errors.Drain();
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        if (r < 0 && errno != EINTR) break;  // reaped elsewhere (SIGCHLD ignored): it has ended, how is unknown
        if (pump) pump();
        ended.Wait(kPollInterval, errors.Fd());
    }
    errors.Drain();
    result.message = errors.FirstLine();
}

}  // namespace

RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump) {
    RunResult result;
    pid_t pid = 0;
    int errorFd = -1;
    if (const int rc = Start(program, args, workingDir, &pid, &errorFd); rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    result.started = true;
    ErrorOutput errors(errorFd);
    Register(pid, program, /*waited=*/true);
    WaitForExit(pid, pump, errors, result);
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
