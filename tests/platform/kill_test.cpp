// Ending the extractors the program started, and nothing else.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <thread>

#include "platform/process.h"
#include "test_support.h"

extern char** environ;

namespace orv::platform::test {
namespace {

// Looks up whether a pid is still in the program's list of processes it started, taking a snapshot
// of that list first.
bool Registered(std::int64_t pid) {
    const auto started = StartedProcesses();
    return std::any_of(started.begin(), started.end(), [pid](const StartedProcess& p) { return p.pid == pid; });
}

// Upper-cases every byte of the path, to check that a full path matches in any letter case.
std::string ToUpperPath(const fs::path& path) {
    std::string s = path.string();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Still there and not yet ended (a zombie has ended).
bool Running(pid_t pid) {
    // The state letter follows the last ')' and a space. The name in parentheses may itself hold
    // ')' or spaces, so the search is made from the end. A missing or short file counts as not
    // running.
    const std::string stat = ReadText(fs::path("/proc") / std::to_string(pid) / "stat");
    const size_t close = stat.rfind(')');
    return close != std::string::npos && stat.size() > close + 2 && stat[close + 2] != 'Z';
}

class Kill : public ::testing::Test {
protected:
    // A program that keeps running, under the extractor's name with odd letter case.
    void SetUp() override {
        // A copy of sleep under a capitalised name, so a kill by the lower-case name proves that
        // the match ignores case.
        program_ = dir_ / "Extract";
        fs::copy_file("/bin/sleep", program_);
        // Without owner execute permission the copy could not be started.
        fs::permissions(program_, fs::perms::owner_all);
    }

    pid_t StartOurs() {
        // StartDetached puts the process in the registry that KillByExeName consults.
        const StartResult r = StartDetached(program_, {"30"}, {});
        EXPECT_TRUE(r.started) << r.error;
        return static_cast<pid_t>(r.pid);
    }

    // The same program started past the registry, as the user would start one elsewhere.
    pid_t StartForeign() {
        std::string path = program_.string(), arg = "30";
        // posix_spawn needs mutable argv strings that end in a null pointer, so the strings are
        // copied into locals first.
        char* argv[] = {path.data(), arg.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
        foreign_.push_back(pid);
        return pid;
    }

    void TearDown() override {
        // Foreign processes are not registered, so KillByExeName would never end them. They are
        // killed here and reaped, so that no zombie stays behind.
        for (pid_t pid : foreign_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        // Ends any registered copy a failed assertion left running.
        KillByExeName(program_.filename().string());  // anything a failed case left behind
    }

    TempDir dir_;
    fs::path program_;
    std::vector<pid_t> foreign_;
};

TEST_F(Kill, EndsTheRunningProcessWeStartedAndForgetsIt) {
    const pid_t pid = StartOurs();
    ASSERT_TRUE(Running(pid));
    EXPECT_TRUE(KillByExeName("extract"));
    // Running also checks that the process was reaped: a zombie would count as ended.
    EXPECT_FALSE(Running(pid));
    EXPECT_FALSE(Registered(pid));
    // A false result means no registered process matched, so nothing was attempted.
    EXPECT_FALSE(KillByExeName("extract"));  // nothing left to kill
}

TEST_F(Kill, LeavesAProcessOfTheSameNameThatSomeoneElseStarted) {
    const pid_t foreign = StartForeign();
    const pid_t ours = StartOurs();
    EXPECT_TRUE(KillByExeName("extract"));
    EXPECT_FALSE(Running(ours));
    EXPECT_TRUE(Running(foreign));
    // Only registered processes are candidates, so a foreign process with the same name makes the
    // result false.
    EXPECT_FALSE(KillByExeName("Extract"));  // only the foreign one remains: no kill attempted
    EXPECT_TRUE(Running(foreign));
}

TEST_F(Kill, MatchesTheNameIgnoringLetterCaseOnly) {
    struct Case {
        std::string name;
        bool matches;
    };
    // A name matches only as the whole file name, ignoring case, with or without a trailing .exe.
    // The empty name and a bare .exe match nothing, and neither do a longer or shorter name.
    const Case cases[] = {
        {"extract", true},     {"EXTRACT", true}, {"Extract", true},   {"extract.exe", true},
        {"EXTRACT.EXE", true}, {"extrac", false}, {"extract2", false}, {"extract.ex", false},
        {"xextract", false},   {"sleep", false},  {"", false},         {".exe", false},
    };
    for (const Case& c : cases) {
        const pid_t pid = StartOurs();
        EXPECT_EQ(KillByExeName(c.name), c.matches) << c.name;
        EXPECT_EQ(Running(pid), !c.matches) << c.name;
        // Clears the process that a non-matching case left running before the next case starts.
        KillByExeName("extract");
    }
    // The full path of the executable names it as well, in any letter case.
    const pid_t pid = StartOurs();
    // The full path of the executable is accepted as a name as well.
    EXPECT_TRUE(KillByExeName(ToUpperPath(program_)));
    EXPECT_FALSE(Running(pid));
}

TEST_F(Kill, ForgetsADetachedProcessThatEndedOnItsOwn) {
    const StartResult r = StartDetached("/bin/true", {}, {});
    ASSERT_TRUE(r.started);
    // Polls for up to 200 × 10 ms = 2 s, until the registry has dropped the process that exited by
    // itself.
    for (int i = 0; i < 200 && Registered(r.pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Registered(r.pid));
    EXPECT_FALSE(KillByExeName("true"));
}

TEST_F(Kill, EndsAProcessThatRunAndWaitIsWaitingFor) {
    // RunAndWait blocks until the child ends, so it runs on another thread while this thread kills
    // the child.
    auto waiting = std::async(std::launch::async, [this] { return RunAndWait(program_, {"30"}, {}, {}); });
    bool seen = false;
    // Polls for up to 500 × 10 ms = 5 s, until the waiting run has registered its child.
    for (int i = 0; i < 500 && !seen; ++i) {
        const auto started = StartedProcesses();
        seen = std::any_of(started.begin(), started.end(), [this](const auto& p) { return p.program == program_; });
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(seen);
    EXPECT_TRUE(KillByExeName("extract.exe"));
    const RunResult r = waiting.get();  // the waiter collects it
    EXPECT_TRUE(r.started);
    // A child ended by the kill reports an exit code of -1, yet still counts as started.
    EXPECT_EQ(r.exitCode, -1);
}

TEST(StartDetached, ReportsTheSystemTextWhenTheStartFails) {
    TempDir dir;
    const StartResult r = StartDetached(dir / "no-such-program", {}, {});
    EXPECT_FALSE(r.started);
    // The error is the system's text for a missing file, and pid stays 0 when nothing started.
    EXPECT_EQ(r.error, "No such file or directory");
    EXPECT_EQ(r.pid, 0);
}

}  // namespace
}  // namespace orv::platform::test
