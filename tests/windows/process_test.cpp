// Starting outside programs hidden, waiting for them, and ending only those the program started.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>

#include "platform/process.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

using platform::RunAndWait;
using platform::StartedProcesses;

bool Registered(std::int64_t pid) {
    const auto started = StartedProcesses();
    return std::any_of(started.begin(), started.end(), [pid](const auto& p) { return p.pid == pid; });
}

TEST(RunAndWait, GivesTheExitCodeAndTheFirstLineOfStandardError) {
    struct Row {
        const char* code;
        std::string text;
        int exitCode;
        std::string message;
    };
    const Row rows[] = {
        {"0", "", 0, ""},
        {"1", "extract: Das Archiv \"Jürgen Ähm Łódź\\data.rda\" ist beschädigt.", 1,
         "extract: Das Archiv \"Jürgen Ähm Łódź\\data.rda\" ist beschädigt."},
        {"2", "first line\nsecond line", 2, "first line"},
        {"7", "\n\nafter blank lines", 7, "after blank lines"},
    };
    for (const Row& row : rows) {
        const platform::RunResult r = RunAndWait(kProbe, {"exit", row.code, row.text}, {}, {});
        ASSERT_TRUE(r.started) << r.error;
        EXPECT_EQ(r.exitCode, row.exitCode) << row.text;
        EXPECT_EQ(r.signal, 0);
        EXPECT_EQ(r.message, row.message);
        EXPECT_EQ(r.Succeeded(), row.exitCode == 0);
    }
}

TEST(RunAndWait, RunsInTheWorkingFolderTurnsThePumpAndKeepsTheProcessRegistered) {
    test::ScratchFolder scratch;
    const fs::path folder = scratch / PathFromUtf8(kAwkwardName);
    fs::create_directories(folder);
    const platform::RunResult cwd = RunAndWait(kProbe, {"cwd", PathToUtf8(folder / "cwd.txt")}, folder, {});
    ASSERT_EQ(cwd.exitCode, 0) << cwd.message;
    EXPECT_EQ(PathFromUtf8(scratch.Read(folder / "cwd.txt")), folder);

    // A probe that runs until the pump ends it: the pump turns while it waits, and meanwhile the
    // process is listed as ours.
    int turns = 0;
    bool listed = false;
    const platform::RunResult r = RunAndWait(kProbe, {"sleep"}, {}, [&] {
        ++turns;
        const auto started = StartedProcesses();
        listed = listed || (started.size() == 1 && started[0].waited && started[0].program == kProbe);
        if (turns == 5) platform::KillByExeName(kProbe.filename().string());
    });
    EXPECT_GE(turns, 5);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(StartedProcesses().empty());
    // An ended extractor is no success, whatever exit code it was ended with.
    EXPECT_FALSE(r.Succeeded());
    EXPECT_EQ(r.exitCode, -1);
    EXPECT_EQ(r.signal, 9);
}

TEST(RunAndWait, ReportsTheSystemTextWhenTheStartFails) {
    test::ScratchFolder scratch;
    const platform::RunResult missing = RunAndWait(scratch / "extract.exe", {}, {}, {});
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.error.empty());
    const platform::RunResult noFolder = RunAndWait(kProbe, {"exit", "0", ""}, scratch / "missing", {});
    EXPECT_FALSE(noFolder.started);
    EXPECT_FALSE(noFolder.error.empty());
    EXPECT_TRUE(StartedProcesses().empty());
}

// Two programs of the same name run, one started by us, one by someone else: only ours ends.
TEST(KillByExeName, EndsOnlyTheExtractorsThisProgramStarted) {
    test::ScratchFolder scratch;
    const fs::path ours = scratch / "ours" / "extract.exe";
    const fs::path theirs = scratch / PathFromUtf8(kAwkwardName) / "EXTRACT.EXE";
    for (const fs::path& copy : {ours, theirs}) {
        fs::create_directories(copy.parent_path());
        fs::copy_file(kProbe, copy);
    }
    STARTUPINFOW info{};
    info.cb = sizeof info;
    PROCESS_INFORMATION stranger{};
    std::wstring line = L"\"" + theirs.wstring() + L"\" sleep";
    ASSERT_TRUE(CreateProcessW(theirs.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                               &info, &stranger));
    CloseHandle(stranger.hThread);

    EXPECT_FALSE(platform::KillByExeName("extract.exe"));  // none of ours runs yet
    const platform::StartResult started = platform::StartDetached(ours, {"sleep"}, {});
    ASSERT_TRUE(started.started) << started.error;
    EXPECT_TRUE(Registered(started.pid));
    EXPECT_FALSE(platform::KillByExeName("texconv.exe"));
    EXPECT_TRUE(Registered(started.pid));

    EXPECT_TRUE(platform::KillByExeName("Extract.EXE"));  // letter case does not matter
    EXPECT_TRUE(ProcessEnds(static_cast<DWORD>(started.pid)));
    EXPECT_FALSE(Registered(started.pid));
    EXPECT_EQ(WaitForSingleObject(stranger.hProcess, 200), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the program of the same name that we did not start was ended";

    TerminateProcess(stranger.hProcess, 0);
    WaitForSingleObject(stranger.hProcess, INFINITE);
    CloseHandle(stranger.hProcess);
}

// A program that ends without any clean-up (a crash, a kill from the task manager) takes the
// extractors it started with it.
TEST(StartDetached, TheProgramDiesWithItsStarter) {
    test::ScratchFolder scratch;
    const fs::path pidFile = scratch / "child.txt";
    const platform::RunResult starter = RunAndWait(kProbe, {"start-child", PathToUtf8(pidFile)}, {}, {});
    ASSERT_EQ(starter.exitCode, 0) << starter.message;
    const DWORD child = static_cast<DWORD>(std::stoul(scratch.Read("child.txt")));
    EXPECT_TRUE(ProcessEnds(child));
}

}  // namespace
}  // namespace orv::windows_test
