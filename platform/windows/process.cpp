// Starting and ending outside programs on Windows. CreateProcessW gets the program's path and a
// command line quoted by the Windows rules (command_line.h), so no shell reads it; the program
// runs without a window, standard input and output on NUL, standard error into a pipe for its
// message. Every started process goes into one job object that ends its processes when its
// last handle closes: the handle is never closed, so the system closes it when this program
// ends in any way, and the extractors die with it.
//
// The registry keeps each started process's handle until the process has been seen to end. A
// handle names its process for as long as it is open, so a kill can never reach a process that
// was given the ID of one of ours after it ended, nor one of the same name started elsewhere.
#include "platform/process.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <utility>

#include "base/text.h"
#include "platform/windows/command_line.h"
#include "platform/windows/wide_text.h"

namespace orv::platform {

namespace {

constexpr DWORD kPollMilliseconds = 50;
// What RunResult::signal says of a process that KillByExeName ended: SIGKILL, as on Linux.
constexpr int kKilledSignal = 9;

// --- The registry of the processes we started ------------------------------------------------

struct Entry {
    StartedProcess process;
    HANDLE handle = nullptr;  // open until the entry goes
    bool killed = false;      // ended by KillByExeName
};

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::vector<Entry>& Registry() {
    static std::vector<Entry> r;
    return r;
}

std::uint64_t CreationTime(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (std::uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

void Register(HANDLE handle, DWORD pid, const std::filesystem::path& program, bool waited) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back({{pid, program, CreationTime(handle), waited}, handle, false});
}

// Removes the entry and closes its handle; true when KillByExeName had ended the process.
bool Unregister(HANDLE handle) {
    std::lock_guard lock(RegistryMutex());
    auto& r = Registry();
    const auto it = std::find_if(r.begin(), r.end(), [handle](const Entry& e) { return e.handle == handle; });
    if (it == r.end()) return false;
    const bool killed = it->killed;
    CloseHandle(it->handle);
    r.erase(it);
    return killed;
}

bool HasEnded(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

void ForgetEndedDetached() {
    std::lock_guard lock(RegistryMutex());
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(),
                           [](const Entry& e) {
                               if (e.process.waited || !HasEnded(e.handle)) return false;
                               CloseHandle(e.handle);
                               return true;
                           }),
            r.end());
}

// The file the process runs, as the system names it; empty when it will not say.
std::string ExecutableOf(HANDLE process) {
    std::wstring name(32768, L'\0');
    DWORD size = static_cast<DWORD>(name.size());
    if (!QueryFullProcessImageNameW(process, 0, name.data(), &size)) return {};
    name.resize(size);
    return windows::Utf8FromWide(name);
}

bool ExecutableMatches(const std::string& executable, std::string_view name) {
    const size_t cut = executable.find_last_of("\\/");
    const std::string_view file =
        cut == std::string::npos ? std::string_view(executable) : std::string_view(executable).substr(cut + 1);
    return !executable.empty() && (EqualsIgnoreCase(file, name) || EqualsIgnoreCase(executable, name));
}

// --- Starting -------------------------------------------------------------------------------

// The job that takes every started process: killed processes of its own when its last handle
// closes. Null when the system refuses one.
HANDLE DiesWithUsJob() {
    static const HANDLE job = [] {
        const HANDLE j = CreateJobObjectW(nullptr, nullptr);
        if (!j) return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(j, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
            CloseHandle(j);
            return HANDLE(nullptr);
        }
        return j;  // never closed: the system closes it when this program ends
    }();
    return job;
}

class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    ~Handle() { Close(); }
    Handle(Handle&& other) noexcept : h_(other.Release()) {}
    Handle& operator=(Handle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    HANDLE Get() const { return h_; }
    HANDLE Release() { return std::exchange(h_, nullptr); }
    void Reset(HANDLE h) {
        if (h == h_) return;
        Close();
        h_ = h == INVALID_HANDLE_VALUE ? nullptr : h;
    }
    void Close() {
        if (h_) CloseHandle(h_);
        h_ = nullptr;
    }
    explicit operator bool() const { return h_ != nullptr; }

private:
    HANDLE h_ = nullptr;
};

Handle Inheritable(const wchar_t* device, DWORD access) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return Handle(CreateFileW(device, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0, nullptr));
}

// The child's three standard handles; only they are inherited.
struct StdHandles {
    Handle input = Inheritable(L"NUL", GENERIC_READ);
    Handle output = Inheritable(L"NUL", GENERIC_WRITE);
    Handle errorWrite;  // the pipe's writing end, or NUL
    Handle errorRead;   // ours

    explicit StdHandles(bool collectErrors) {
        if (!collectErrors) {
            errorWrite = Inheritable(L"NUL", GENERIC_WRITE);
            return;
        }
        SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
        HANDLE read = nullptr, write = nullptr;
        if (!CreatePipe(&read, &write, &sa, 0)) return;
        SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);  // our end stays ours
        errorRead.Reset(read);
        errorWrite.Reset(write);
    }
    bool Ready() const { return input && output && errorWrite; }
};

// A list of handles for PROC_THREAD_ATTRIBUTE_HANDLE_LIST, so that a process started at the same
// time from another thread does not inherit this one's pipe (it would hold it open).
class InheritList {
public:
    explicit InheritList(const StdHandles& std) : handles_{std.input.Get(), std.output.Get(), std.errorWrite.Get()} {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        ok_ = InitializeProcThreadAttributeList(list_, 1, 0, &size) &&
              UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_, sizeof handles_, nullptr,
                                        nullptr);
    }
    ~InheritList() {
        if (ok_) DeleteProcThreadAttributeList(list_);
    }
    InheritList(const InheritList&) = delete;
    InheritList& operator=(const InheritList&) = delete;
    LPPROC_THREAD_ATTRIBUTE_LIST Get() const { return ok_ ? list_ : nullptr; }

private:
    HANDLE handles_[3];
    std::vector<char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
    bool ok_ = false;
};

struct Started {
    DWORD error = 0;  // 0: started
    HANDLE process = nullptr;
    DWORD pid = 0;
};

// Starts the program suspended, puts it into the job and lets it run. A program that cannot be
// tied to this one is not let loose: it is ended and counts as not started.
Started Start(const std::filesystem::path& program, const std::vector<std::string>& args,
              const std::filesystem::path& workingDir, StdHandles& std) {
    if (!std.Ready()) return {GetLastError()};
    const HANDLE job = DiesWithUsJob();
    if (!job) return {GetLastError()};
    InheritList inherit(std);
    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    info.StartupInfo.wShowWindow = SW_HIDE;
    info.StartupInfo.hStdInput = std.input.Get();
    info.StartupInfo.hStdOutput = std.output.Get();
    info.StartupInfo.hStdError = std.errorWrite.Get();
    info.lpAttributeList = inherit.Get();
    std::wstring commandLine = windows::CommandLine(program, args);
    const std::wstring dir = workingDir.empty() ? std::wstring() : workingDir.wstring();
    DWORD flags = CREATE_NO_WINDOW | CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT;
    if (info.lpAttributeList) flags |= EXTENDED_STARTUPINFO_PRESENT;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                        dir.empty() ? nullptr : dir.c_str(), &info.StartupInfo, &pi))
        return {GetLastError()};
    Handle thread(pi.hThread);
    if (!AssignProcessToJobObject(job, pi.hProcess) || ResumeThread(pi.hThread) == DWORD(-1)) {
        const DWORD error = GetLastError();
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, INFINITE);
        CloseHandle(pi.hProcess);
        return {error ? error : ERROR_ACCESS_DENIED};
    }
    std.errorWrite.Close();  // the child has its copy; the pipe ends when the child's closes
    return {0, pi.hProcess, pi.dwProcessId};
}

// The program's standard error, read while it runs so that it never blocks on a full pipe;
// only the beginning is kept, the message is its first line.
class ErrorOutput {
public:
    explicit ErrorOutput(HANDLE pipe) : pipe_(pipe) {}

    // Reads what is there without waiting.
    void Drain() {
        char piece[4096];
        for (;;) {
            DWORD available = 0, n = 0;
            if (!PeekNamedPipe(pipe_, nullptr, 0, nullptr, &available, nullptr) || available == 0) return;
            if (!ReadFile(pipe_, piece, std::min<DWORD>(available, sizeof piece), &n, nullptr) || n == 0) return;
            if (text_.size() < kKept) text_.append(piece, std::min<size_t>(n, kKept - text_.size()));
        }
    }
    std::string FirstLine() const { return orv::FirstLine(text_); }

private:
    static constexpr size_t kKept = 64 * 1024;
    HANDLE pipe_;
    std::string text_;
};

void WaitForExit(HANDLE process, const std::function<void()>& pump, ErrorOutput& errors, RunResult& result) {
    for (;;) {
        errors.Drain();
        if (HasEnded(process)) break;
        if (pump) pump();
        WaitForSingleObject(process, kPollMilliseconds);
    }
    errors.Drain();
    DWORD code = 0;
    result.exitCode = GetExitCodeProcess(process, &code) ? static_cast<int>(code) : -1;
    result.message = errors.FirstLine();
}

}  // namespace

RunResult RunAndWait(const std::filesystem::path& program, const std::vector<std::string>& args,
                     const std::filesystem::path& workingDir, const std::function<void()>& pump) {
    RunResult result;
    StdHandles std(/*collectErrors=*/true);
    const Started started = Start(program, args, workingDir, std);
    if (started.error) {
        result.error = windows::SystemErrorText(started.error);
        return result;
    }
    result.started = true;
    Register(started.process, started.pid, program, /*waited=*/true);
    ErrorOutput errors(std.errorRead.Get());
    WaitForExit(started.process, pump, errors, result);
    if (Unregister(started.process)) {
        result.exitCode = -1;
        result.signal = kKilledSignal;
    }
    return result;
}

StartResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& workingDir) {
    StartResult result;
    StdHandles std(/*collectErrors=*/false);
    const Started started = Start(program, args, workingDir, std);
    if (started.error) {
        result.error = windows::SystemErrorText(started.error);
        return result;
    }
    Register(started.process, started.pid, program, /*waited=*/false);
    result.started = true;
    result.pid = started.pid;
    return result;
}

std::vector<StartedProcess> StartedProcesses() {
    ForgetEndedDetached();
    std::lock_guard lock(RegistryMutex());
    std::vector<StartedProcess> list;
    for (const Entry& e : Registry()) list.push_back(e.process);
    return list;
}

bool KillByExeName(std::string_view name) {
    ForgetEndedDetached();
    bool attempted = false, lastSucceeded = false;
    std::vector<HANDLE> detachedEnded;
    {
        std::lock_guard lock(RegistryMutex());
        for (Entry& e : Registry()) {
            if (HasEnded(e.handle) || !ExecutableMatches(ExecutableOf(e.handle), name)) continue;
            attempted = true;
            // Exit code 0, as the extractor's own end would give; our waiter knows better.
            lastSucceeded = TerminateProcess(e.handle, 0) != 0;
            e.killed = e.killed || lastSucceeded;
            if (lastSucceeded && !e.process.waited) detachedEnded.push_back(e.handle);
        }
    }
    // A detached process is gone from the registry only once it has really ended.
    for (HANDLE h : detachedEnded) {
        WaitForSingleObject(h, INFINITE);
        Unregister(h);
    }
    return attempted && lastSucceeded;
}

}  // namespace orv::platform
