// One copy of the program at a time, and the whole game lookup of a start in a process of its own.
#include <gtest/gtest.h>

#include "platform/data_set_lock.h"
#include "platform/detail/install_keys.h"
#include "platform/detail/instance_lock.h"
#include "platform/detail/messages.h"
#include "platform/process.h"
#include "platform/program_record.h"
#include "platform/version.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

int LockInAnotherProcess() {
    const platform::RunResult run = platform::RunAndWait(kProbe, {"lock"}, {}, {});
    EXPECT_TRUE(run.started) << run.error;
    return run.exitCode;
}

constexpr int kAcquired = static_cast<int>(platform::LockResult::Acquired);
constexpr int kHeldElsewhere = static_cast<int>(platform::LockResult::HeldElsewhere);

// A running copy holds the lock; a second copy is refused with the message and ends; once the
// first copy is gone (here ended from outside, without any clean-up) a new one starts.
TEST(InstanceLock, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    ASSERT_EQ(LockInAnotherProcess(), kAcquired);  // nobody holds it: taken and released with the probe
    test::ScratchFolder scratch;
    const fs::path signal = scratch / "held";
    const platform::StartResult first = platform::StartDetached(kProbe, {"hold", PathToUtf8(signal)}, {});
    ASSERT_TRUE(first.started) << first.error;
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(signal); }));

    EXPECT_EQ(LockInAnotherProcess(), kHeldElsewhere);
    const platform::RunResult second = platform::RunAndWait(kProbe, {"locate", PathToUtf8(scratch.Path())}, {}, {});
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_EQ(second.message, std::string(platform::kStartErrorCaption) + ": " + platform::kAlreadyRunningText);

    EXPECT_TRUE(platform::KillByExeName(kProbe.filename().string()));
    EXPECT_TRUE(ProcessEnds(static_cast<DWORD>(first.pid)));
    EXPECT_EQ(LockInAnotherProcess(), kAcquired);
}

// The data set of a working root is changed by one program at a time, and a killed holder
// blocks nobody.
TEST(DataSetLock, OneProgramAtATimeAndAKilledHolderLetsGo) {
    test::ScratchFolder scratch;
    const fs::path root = scratch / PathFromUtf8(kAwkwardName);
    const platform::Folders folders = platform::MakeFolders(root, {});
    fs::create_directories(folders.DataRoot);
    const fs::path signal = scratch / "held";
    const platform::StartResult holder =
        platform::StartDetached(kProbe, {"hold-data", PathToUtf8(root), PathToUtf8(signal)}, {});
    ASSERT_TRUE(holder.started) << holder.error;
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(signal); }));
    EXPECT_FALSE(platform::DataSetLock(folders.DataRoot).Held());
    EXPECT_FALSE(platform::RepairWorkingRoot(folders));

    EXPECT_TRUE(platform::KillByExeName(kProbe.filename().string()));
    ASSERT_TRUE(ProcessEnds(static_cast<DWORD>(holder.pid)));
    const platform::DataSetLock lock(folders.DataRoot);
    EXPECT_TRUE(lock.Held());
    EXPECT_FALSE(platform::DataSetLock(folders.DataRoot).Held());  // also against a second open of our own
}

// A start finds the game through the launcher's key, with umlauts, blanks and a letter outside
// the ANSI code page in both the game folder and the working root, and records both.
TEST(LocateGame, FindsTheGameThroughTheInstallKeyAndWritesTheRecord) {
    ScratchKey record{HKEY_CURRENT_USER, platform::kProgramKey};
    ScratchKey launcher{HKEY_LOCAL_MACHINE, std::string(platform::kInstallKeys[1].path)};
    test::ScratchFolder scratch;
    const fs::path awkward = scratch / PathFromUtf8(kAwkwardName);
    const fs::path game = awkward / "Spiele" / "Anno 1800";
    const fs::path root = awkward / "Orvelin Übung";
    scratch.Write(fs::relative(game / "Bin" / "Win64" / "Anno1800.exe", scratch.Path()), "MZ");
    fs::create_directories(root);
    launcher.Write(platform::kInstallDirValue, PathToUtf8(game) + "\\");

    const platform::RunResult run = platform::RunAndWait(kProbe, {"locate", PathToUtf8(root)}, {}, {});
    ASSERT_TRUE(run.started) << run.error;
    ASSERT_EQ(run.exitCode, 0) << run.message;

    const platform::ProgramRecord written = platform::ProgramRecord::ForUser(platform::RootsOfThisProgram());
    EXPECT_EQ(PathFromUtf8(written.Read(platform::kGameLocation)), game);
    EXPECT_EQ(written.Read(platform::kPrgPath), PathToUtf8(root) + "\\");
    EXPECT_EQ(written.Read(platform::kDPVer), platform::FileVersionText());
    EXPECT_EQ(written.Read(platform::kTimeStamp).size(), 10u);
    EXPECT_TRUE(fs::is_directory(game / "mods"));  // as the game's installer expects it

    // The next start trusts the record: the key may go.
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, PathFromUtf8(platform::kInstallKeys[1].path).c_str(), KEY_WOW64_64KEY, 0);
    fs::remove(game / "mods");
    const platform::RunResult again = platform::RunAndWait(kProbe, {"locate", PathToUtf8(root)}, {}, {});
    EXPECT_EQ(again.exitCode, 0) << again.message;
    EXPECT_FALSE(fs::exists(game / "mods"));
    EXPECT_EQ(PathFromUtf8(written.Read(platform::kGameLocation)), game);
}

}  // namespace
}  // namespace orv::windows_test
