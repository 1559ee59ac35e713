// Where an installed copy keeps its data and finds its tools.
#include <gtest/gtest.h>

#include "app_support.h"
#include "platform/detail/installed_layout.h"
#include "platform/folders.h"
#include "platform/tools_install.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;

// Each test gets its own sandbox, and RootsAt always points the data home at its "data" folder, so
// a relocated working root can be compared against sandbox/data/Orvelin.
class InstalledLayoutTest : public ::testing::Test {
protected:
    platform::Roots RootsAt(const fs::path& executableDir, const fs::path& workingRoot) const {
        platform::Roots r;
        r.executableDir = executableDir;
        r.workingRoot = workingRoot;
        r.dataHome = sandbox_ / "data";
        return r;
    }
    // Writes each file of kToolFiles under libexec/orvelin with the content "x", beside an empty
    // bin folder, so a later read of "x" proves the file came from this install.
    void Install(const fs::path& prefix) const {
        fs::create_directories(prefix / "bin");
        for (const char* file : platform::kToolFiles) test::WriteBytes(prefix / "libexec" / "orvelin" / file, "x");
    }

    test::Sandbox sandbox_;
};

TEST_F(InstalledLayoutTest, AnInstalledCopyKeepsItsDataInTheUsersFolder) {
    const fs::path prefix = sandbox_ / "prefix";
    Install(prefix);
    const fs::path tools = prefix / "libexec" / "orvelin";
    EXPECT_EQ(platform::InstalledToolDir(prefix / "bin"), tools);

    // The program and its working root both sit in the prefix's bin folder, which is the shape of
    // an installed copy, so the root moves to the user's data folder.
    platform::Roots r = RootsAt(prefix / "bin", prefix / "bin");
    platform::ApplyInstalledLayout(r);
    EXPECT_EQ(r.workingRoot, sandbox_ / "data" / "Orvelin");

    // Its tools come from its own install (an install has no XMLN/BIN beside the program),
    // before those of the prefix named at build time.
    const std::vector<fs::path> dirs = platform::ToolDirs(prefix / "bin");
    // The program's own BIN folder comes first and the install's tool folder second.
    ASSERT_GE(dirs.size(), 2u);
    EXPECT_EQ(dirs[0], platform::MakeFolders(prefix / "bin", {}).BinFolder);
    EXPECT_EQ(dirs[1], tools);
    const fs::path bin = platform::MakeFolders(r.workingRoot, {}).BinFolder;
    // The working root has no tools of its own yet, so InstallTools copies them from the listed
    // folders, and cb7.bms must read "x" from the install.
    EXPECT_TRUE(platform::InstallTools(bin, dirs));
    EXPECT_EQ(test::ReadBytes(bin / "cb7.bms"), "x");
}

TEST_F(InstalledLayoutTest, OtherCopiesAreLeftAsTheyAre) {
    const fs::path prefix = sandbox_ / "prefix";
    Install(prefix);
    // A portable copy and a working root named apart from the program both keep the root they were
    // given.
    const struct {
        const char* what;
        fs::path executableDir;
        fs::path workingRoot;
        fs::path expectedRoot;
    } cases[] = {
        {"a portable copy", sandbox_ / "portable", sandbox_ / "portable", sandbox_ / "portable"},
        {"a working root named for the copy", prefix / "bin", sandbox_ / "named", sandbox_ / "named"},
    };
    for (const auto& c : cases) {
        platform::Roots r = RootsAt(c.executableDir, c.workingRoot);
        platform::ApplyInstalledLayout(r);
        EXPECT_EQ(r.workingRoot, c.expectedRoot) << c.what;
    }
    // Without its tools a folder named bin is no install either.
    fs::remove(prefix / "libexec" / "orvelin" / "cb7.bms");
    // With cb7.bms gone the same bin folder no longer counts as an install, so the root stays
    // where it was.
    platform::Roots r = RootsAt(prefix / "bin", prefix / "bin");
    platform::ApplyInstalledLayout(r);
    EXPECT_EQ(r.workingRoot, prefix / "bin");
}

}  // namespace
}  // namespace orv::app
