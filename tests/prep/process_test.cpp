#include "platform/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace orv::platform {
namespace {

namespace fs = std::filesystem;

class ScratchDir {
public:
    ScratchDir() : path_(fs::temp_directory_path() / ("orvelin-process-" + std::to_string(std::random_device()()))) {
        fs::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(RunAndWait, PassesArgumentsUnchangedAndRunsInTheWorkingFolder) {
    ScratchDir dir;
    // No shell in between: blanks, quotes and a "$" reach the program as one argument.
    const std::string name = "a \"quoted\" $name; with blanks";
    const RunResult r = RunAndWait("/usr/bin/touch", {name}, dir.path(), {});
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(fs::exists(dir.path() / name));
}

TEST(RunAndWait, TurnsThePumpWhileWaitingAndKeepsTheProcessRegistered) {
    int pumps = 0;
    bool registered = false;
    const RunResult r = RunAndWait("/bin/sleep", {"0.3"}, {}, [&] {
        ++pumps;
        const auto started = StartedProcesses();
        registered = registered || std::any_of(started.begin(), started.end(), [](const StartedProcess& p) {
                                       return p.program == "/bin/sleep";
                                   });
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
    EXPECT_EQ(missing.error, "No such file or directory");

    const RunResult noFolder = RunAndWait("/usr/bin/touch", {"x"}, dir.path() / "missing", {});
    EXPECT_FALSE(noFolder.started);
    EXPECT_FALSE(noFolder.error.empty());
    EXPECT_TRUE(StartedProcesses().empty());
}

TEST(RunAndWait, GivesTheExitCode) {
    EXPECT_EQ(RunAndWait("/bin/false", {}, {}, {}).exitCode, 1);
}

}  // namespace
}  // namespace orv::platform
