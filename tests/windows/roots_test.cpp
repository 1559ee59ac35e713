// Where the program keeps its data on Windows.
#include <gtest/gtest.h>

#include <map>

#include "platform/folders.h"
#include "platform/game_version.h"
#include "platform/locate_game.h"
#include "platform/roots.h"
#include "platform/tools_install.h"
#include "platform/version.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

// Returns empty text for any name not in the map, as an unset variable would; the map is captured
// by value, so the lookup outlives the argument.
platform::EnvLookup FakeEnv(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        const auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

TEST(Roots, UserFoldersComeFromTheEnvironment) {
    test::ScratchFolder scratch;
    const fs::path exe = scratch / "Orvelin" / "orvelin.exe";
    fs::create_directories(exe.parent_path());
    // Builds the roots from the executable path and this fake environment, so the test reads
    // nothing from the real user's profile.
    const platform::Roots r =
        platform::RootsFromEnvironment(exe, FakeEnv({{"USERPROFILE", "C:\\Users\\Jürgen Ähm"},
                                                     {"APPDATA", "C:\\Users\\Jürgen Ähm\\AppData\\Roaming"},
                                                     {"LOCALAPPDATA", "relative\\does not count"},
                                                     {"TEMP", "C:\\Temp"}}));
    EXPECT_EQ(r.executableDir, exe.parent_path());
    EXPECT_EQ(r.home, PathFromUtf8("C:\\Users\\Jürgen Ähm"));
    EXPECT_EQ(r.configHome, PathFromUtf8("C:\\Users\\Jürgen Ähm\\AppData\\Roaming"));
    // LOCALAPPDATA is relative here and is rejected, so the local data folder is derived from
    // USERPROFILE: "C:\Users\Jürgen Ähm" becomes "C:\Users\Jürgen Ähm\AppData\Local".
    EXPECT_EQ(r.dataHome, PathFromUtf8("C:\\Users\\Jürgen Ähm") / "AppData" / "Local");
    EXPECT_EQ(r.runtimeDir, fs::path(L"C:\\Temp"));
    EXPECT_EQ(r.workingRoot, exe.parent_path());  // a portable copy keeps its data beside itself
    ASSERT_FALSE(r.toolDirs.empty());
    // The first tool folder is the BIN folder under the executable's folder, which is XMLN\BIN by
    // the folder model below.
    EXPECT_EQ(r.toolDirs.front(), platform::MakeFolders(exe.parent_path(), {}).BinFolder);
}

// The executable's folder does not exist, so it cannot be written, and the working root falls back
// to LOCALAPPDATA plus "Orvelin".
TEST(Roots, AProgramFolderThatCannotBeWrittenSendsTheDataToLocalAppData) {
    test::ScratchFolder scratch;
    const fs::path local = scratch / PathFromUtf8(kAwkwardName) / "AppData" / "Local";
    const platform::Roots r = platform::RootsFromEnvironment(scratch / "missing" / "orvelin.exe",
                                                             FakeEnv({{"LOCALAPPDATA", PathToUtf8(local)}}));
    EXPECT_EQ(r.workingRoot, local / "Orvelin");
    // ORVELIN_ROOT takes precedence over every other choice of working root, even when the program
    // folder is not writable.
    const platform::Roots forced = platform::RootsFromEnvironment(
        scratch / "missing" / "orvelin.exe", FakeEnv({{"ORVELIN_ROOT", PathToUtf8(scratch / "root")}}));
    EXPECT_EQ(forced.workingRoot, scratch / "root");
    // The writability check may create a probe inside the folder, but it must remove it again, as
    // the emptiness check below requires.
    EXPECT_TRUE(platform::IsWritableFolder(scratch.Path()));
    EXPECT_FALSE(platform::IsWritableFolder(scratch / "missing"));
    EXPECT_TRUE(fs::is_empty(scratch.Path()));  // the test leaves no file behind
}

TEST(Roots, TheRunningProgramAndItsEnvironment) {
    const fs::path self = platform::RunningExecutable();
    EXPECT_EQ(self.filename(), fs::path(L"windows_tests.exe"));
    EXPECT_TRUE(self.is_absolute());
    // Set through the wide API so the non-ANSI letters survive; ProcessEnv must give them back as
    // UTF-8.
    ASSERT_EQ(_wputenv_s(L"ORVELIN_TEST_VALUE", PathFromUtf8(kAwkwardName).c_str()), 0);
    EXPECT_EQ(platform::ProcessEnv("ORVELIN_TEST_VALUE"), kAwkwardName);
    // A variable that is not set reads as empty text.
    EXPECT_EQ(platform::ProcessEnv("ORVELIN_NOT_SET"), "");
}

// The folder model with the awkward names: every folder stays below its root, spelled as given.
TEST(Folders, NamesWithUmlautsBlanksAndOtherScriptsSurvive) {
    test::ScratchFolder scratch;
    const fs::path root = scratch / PathFromUtf8(kAwkwardName) / "Orvelin Übung";
    const fs::path game = scratch / PathFromUtf8(kAwkwardName) / "Spiele" / "Anno 1800";
    // scratch.Write takes a path relative to the scratch folder, hence fs::relative.
    scratch.Write(fs::relative(game / "Bin" / "Win64" / "Anno1800.exe", scratch.Path()), "MZ");
    // Appending "" gives the game path a trailing separator; the expectation below shows that
    // MakeFolders drops it.
    const platform::Folders f = platform::MakeFolders(root, game / "");
    EXPECT_EQ(f.ProgramFolder, root);
    EXPECT_EQ(f.GameFolder, game);
    EXPECT_EQ(f.BinFolder, root / "XMLN" / "BIN");
    EXPECT_TRUE(platform::IsGameFolder(game));
    // A trailing backslash must not stop the game folder from being recognised.
    EXPECT_TRUE(platform::IsGameFolder(PathFromUtf8(PathToUtf8(game) + "\\")));
}

TEST(Tools, TheWindowsExtractorIsOneOfTheToolFiles) {
    test::ScratchFolder scratch;
    const fs::path installed = scratch / "libexec" / "orvelin";
    fs::create_directories(installed);
    // An empty folder holds no tools; both extract.exe and cb7.bms are written before the check
    // passes.
    EXPECT_FALSE(platform::HoldsTools(installed));
    scratch.Write("libexec/orvelin/extract.exe", "MZ");
    scratch.Write("libexec/orvelin/cb7.bms", "format rda 2.2\n");
    EXPECT_TRUE(platform::HoldsTools(installed));
    const fs::path bin = scratch / PathFromUtf8(kAwkwardName) / "XMLN" / "BIN";
    fs::create_directories(bin.parent_path());
    // Only BIN's parent exists, so InstallTools has to create BIN itself before copying.
    EXPECT_TRUE(platform::InstallTools(bin, {installed}));
    EXPECT_EQ(scratch.Read(bin / "extract.exe"), "MZ");
}

// The extractor carries the build's version in its version block, as every program of the
// project built for Windows does; the reader of the game's version reads it back.
TEST(Version, TheProgramsVersionBlockHoldsTheBuildsVersion) {
    // ORVELIN_EXTRACT is the built extractor's path, passed in by the build.
    EXPECT_EQ(platform::ReadFileVersion(PathFromUtf8(ORVELIN_EXTRACT)), platform::FileVersionText());
}

}  // namespace
}  // namespace orv::windows_test
