/*
 * Tests the platform process layer with real Linux programs. RunAndWait starts a program directly
 * with the given arguments and working folder, and calls the pump callback while it waits. It
 * returns whether the start worked, the system error text, the exit code, the signal and the first
 * line of standard error. StartDetached starts a program that ends when its starter ends.
 * StartedProcesses must hold the running program during the pump and be empty after each run.
 * ScratchDir gives a test its own folder, and ReadStat lets a killed child be told apart from a
 * zombie.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <thread>

namespace orv::platform {
namespace {

namespace fs = std::filesystem;

// Owns a folder under the system temp folder for one test; the random number in the name makes a
// clash with another run unlikely, and the destructor removes the whole tree.
class ScratchDir {
public:
    ScratchDir() : path_(fs::temp_directory_path() / ("orvelin-process-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload keeps remove_all from throwing inside a destructor; a failed
        // removal is ignored.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The process state letter of /proc/<pid>/stat; nothing when it cannot be read.
std::optional<char> ReadStat(std::int64_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may itself hold blanks or ')', so the last ')' is
    // searched; in "123 (sleep) S ..." close is 10 and the state 'S' sits at 12.
    const size_t close = text.rfind(')');
    // A missing or unreadable file gives an empty text, which fails here as npos; the size check
    // keeps close + 2 in range.
    if (close == std::string::npos || text.size() < close + 3) return std::nullopt;
    return text[close + 2];
}

TEST(RunAndWait, PassesArgumentsUnchangedAndRunsInTheWorkingFolder) {
    ScratchDir dir;
    // No shell in between: blanks, quotes and a "$" reach the program as one argument.
    const std::string name = "a \"quoted\" $name; with blanks";
    const RunResult r = RunAndWait("/usr/bin/touch", {name}, dir.path(), {});
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(fs::exists(dir.path() / name));
}

// A 0.3 s sleep must let the pump run at least twice, and the callback must see the program in
// StartedProcesses while it runs; after the wait the list is empty again.
TEST(RunAndWait, TurnsThePumpWhileWaitingAndKeepsTheProcessRegistered) {
    int pumps = 0;
    bool registered = false;
    const RunResult r = RunAndWait("/bin/sleep", {"0.3"}, {}, [&] {
        ++pumps;
        const auto started = StartedProcesses();
        registered = registered || std::any_of(started.begin(), started.end(),
                                               [](const StartedProcess& p) { return p.program == "/bin/sleep"; });
    });
    ASSERT_TRUE(r.started);
    EXPECT_GE(pumps, 2);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(StartedProcesses().empty());
}

TEST(RunAndWait, ReportsTheSystemTextWhenTheStartFails) {
    ScratchDir dir;
    const RunResult missing = RunAndWait(dir.path() / "no-such-program", {}, {}, {});
    EXPECT_FALSE(missing.started);
    // A missing program gives the system's text for the failed start.
    EXPECT_EQ(missing.error, "No such file or directory");

    // A missing working folder must fail the start itself and leave nothing registered.
    const RunResult noFolder = RunAndWait("/usr/bin/touch", {"x"}, dir.path() / "missing", {});
    EXPECT_FALSE(noFolder.started);
    EXPECT_FALSE(noFolder.error.empty());
    EXPECT_TRUE(StartedProcesses().empty());
}

// A signal death gives exitCode -1 and the signal number; message is the first non-empty line of
// standard error with its CR LF cut, and nullptr skips the message check.
TEST(RunAndWait, GivesTheExitCodeTheSignalAndTheFirstLineOfStandardError) {
    const struct {
        const char* script;
        int exitCode;
        int signal;
        const char* message;
    } cases[] = {
        {"exit 0", 0, 0, ""},
        {"exit 1", 1, 0, ""},
        {"printf '\\nextract: Das Archiv ist besch\303\244digt.\\r\\nzweite Zeile\\n' >&2; exit 3", 3, 0,
         "extract: Das Archiv ist besch\xC3\xA4"
         "digt."},
        {"echo ohne Zeilenende >&2; kill -9 $$", -1, 9, "ohne Zeilenende"},
        // Far more than a pipe holds: the program must not block on it.
        {"head -c 1000000 /dev/zero | tr '\\0' x >&2; exit 2", 2, 0, nullptr},
    };
    for (const auto& c : cases) {
        const RunResult r = RunAndWait("/bin/sh", {"-c", c.script}, {}, {});
        ASSERT_TRUE(r.started) << c.script;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.signal, c.signal) << c.script;
        EXPECT_EQ(r.Succeeded(), c.exitCode == 0) << c.script;
        if (c.message) {
            EXPECT_EQ(r.message, c.message) << c.script;
        }
    }
}

// The started program dies with the process that started it: here a child of the test that
// starts `sleep` and is then killed.
TEST(StartDetached, TheProgramDiesWithItsStarter) {
    // The pipe lets the forked starter send the sleeper's pid back, 0 when the start failed.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t starter = fork();
    ASSERT_GE(starter, 0);
    if (starter == 0) {
        close(fds[0]);
        const StartResult r = StartDetached("/bin/sleep", {"30"}, {});
        const std::int64_t pid = r.started ? r.pid : 0;
        (void)!write(fds[1], &pid, sizeof pid);
        // The starter waits here until it is killed; _exit skips the test framework's exit
        // handlers in the forked copy.
        pause();
        _exit(0);
    }
    close(fds[1]);
    std::int64_t sleeper = 0;
    ASSERT_EQ(read(fds[0], &sleeper, sizeof sleeper), static_cast<ssize_t>(sizeof sleeper));
    close(fds[0]);
    ASSERT_GT(sleeper, 0);
    // SIGKILL gives the starter no chance to clean up, so only the tie between the two processes
    // can end the sleeper.
    kill(starter, SIGKILL);
    waitpid(starter, nullptr, 0);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {  // the signal comes at once; allow a busy machine 10 s
        // The sleeper is not this test's child, so after death it may stay a zombie until reaped;
        // 'Z' counts as gone, while an unreadable stat gives ' ' and does not.
        gone = !fs::exists("/proc/" + std::to_string(sleeper)) || ReadStat(sleeper).value_or(' ') == 'Z';
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace orv::platform
