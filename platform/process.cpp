#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace orv::platform {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::vector<StartedProcess>& Registry() {
    static std::vector<StartedProcess> r;
    return r;
}

void Register(pid_t pid, const std::filesystem::path& program) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back({pid, program});
}

void Unregister(pid_t pid) {
    std::lock_guard lock(RegistryMutex());
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [pid](const auto& p) { return p.pid == pid; }), r.end());
}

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

int WaitForExit(pid_t pid, const std::function<void()>& pump) {
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (r < 0 && errno != EINTR) return -1;  // reaped elsewhere (SIGCHLD ignored): it has ended
        if (pump) pump();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump) {
    RunResult result;
    SpawnSetup setup(program, args);
    int rc = setup.Hide();
    if (rc == 0) rc = setup.ChangeDir(workingDir);
    pid_t pid = 0;
    if (rc == 0) rc = setup.Spawn(&pid);
    if (rc != 0) {
        result.error = std::strerror(rc);
        return result;
    }
    result.started = true;
    Register(pid, program);
    result.exitCode = WaitForExit(pid, pump);
    Unregister(pid);
    return result;
}

std::vector<StartedProcess> StartedProcesses() {
    std::lock_guard lock(RegistryMutex());
    return Registry();
}

}  // namespace orv::platform
