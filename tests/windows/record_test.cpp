// The program's record in HKEY_CURRENT_USER and the game's install keys in HKEY_LOCAL_MACHINE.
#include <gtest/gtest.h>

#include "base/save_file.h"
#include "base/text.h"
#include "platform/detail/install_keys.h"
#include "platform/process.h"
#include "platform/program_record.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

using platform::windows::RegistryKey;

const std::string kRecordKey = platform::kProgramKey;

class Record : public ::testing::Test {
protected:
    ScratchKey key_{HKEY_CURRENT_USER, kRecordKey};
    platform::ProgramRecord record_{platform::ProgramRecord::ForUser(platform::RootsOfThisProgram())};
};

TEST_F(Record, IsWrittenToTheRegistryAndReadBack) {
    EXPECT_FALSE(record_.Exists());
    EXPECT_EQ(record_.Read(platform::kGameLocation), "");
    const platform::RecordValues values{"C:\\Spiele\\Jürgen Ähm Łódź\\Anno 1800\\", "D:\\Orvelin\\", "1.0.0.0",
                                        "14.12.2022"};
    record_.Write(values);
    ASSERT_TRUE(record_.Exists());
    EXPECT_EQ(record_.Read(platform::kGameLocation), values.gameLocation);
    EXPECT_EQ(record_.Read("gamelocation"), values.gameLocation);  // value names ignore letter case
    EXPECT_EQ(record_.Read(platform::kPrgPath), values.prgPath);
    EXPECT_EQ(record_.Read(platform::kDPVer), values.dpVer);
    EXPECT_EQ(record_.Read(platform::kTimeStamp), values.timeStamp);

    // Where another program (or regedit) finds them: text values under the program's key.
    HKEY raw = nullptr;
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin", 0, KEY_READ, &raw),
        ERROR_SUCCESS);
    for (const wchar_t* name : {L"GameLocation", L"PrgPath", L"DPVer", L"TimeStamp"}) {
        DWORD type = 0;
        EXPECT_EQ(RegQueryValueExW(raw, name, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    }
    RegCloseKey(raw);
}

TEST_F(Record, OneValueChangesAloneAndDeleteRemovesTheWholeKey) {
    record_.Write({"C:\\Game", "C:\\Prg\\", "1.0.0.0", "01.01.2024"});
    record_.WriteValue(platform::kDataOfferDeclined, "02.01.2024");
    EXPECT_EQ(record_.Read(platform::kDataOfferDeclined), "02.01.2024");
    EXPECT_EQ(record_.Read(platform::kGameLocation), "C:\\Game");
    record_.Delete();
    EXPECT_FALSE(record_.Exists());
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, kRecordKey).IsOpen());
    EXPECT_NO_THROW(record_.Delete());  // nothing left to delete is no failure
}

TEST(RecordDate, HasTheShortGermanForm) {
    std::tm day{};
    day.tm_year = 2022 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 14;
    day.tm_hour = 12;
    EXPECT_EQ(platform::ShortDateText(std::mktime(&day)), "14.12.2022");
}

// Both install keys, each found where the game's 32-bit installers put it, whichever view it
// was written through.
class InstallKeys : public ::testing::Test {
protected:
    const platform::InstallKey& game_ = platform::kInstallKeys[0];
    const platform::InstallKey& launcher_ = platform::kInstallKeys[1];
    ScratchKey gameKey_{HKEY_LOCAL_MACHINE, std::string(game_.path)};
    ScratchKey launcherKey_{HKEY_LOCAL_MACHINE, std::string(launcher_.path)};
};

TEST_F(InstallKeys, MissingKeysGiveNothing) {
    EXPECT_TRUE(platform::ReadInstallDir(game_, {}).empty());
    EXPECT_TRUE(platform::ReadInstallDir(launcher_, {}).empty());
}

TEST_F(InstallKeys, TheGameKeyIsTakenWholeWithItsSlashesTurned) {
    gameKey_.Write(platform::kInstallDirValue, "D:/Games/Anno 1800/");
    EXPECT_EQ(platform::ReadInstallDir(game_, {}), fs::path(L"D:\\Games\\Anno 1800\\"));
}

TEST_F(InstallKeys, TheLauncherKeyLosesItsLastCharacter) {
    launcherKey_.Write(platform::kInstallDirValue, "D:/Games/Jürgen Ähm Łódź/Anno 1800/");
    EXPECT_EQ(platform::ReadInstallDir(launcher_, {}), PathFromUtf8("D:\\Games\\Jürgen Ähm Łódź\\Anno 1800"));
}

// A key written through the 32-bit view without "WOW6432Node" in its path lands in the same
// place, and is found there.
TEST_F(InstallKeys, AKeyWrittenThroughThe32BitViewIsFound) {
    ScratchKey shortPath{HKEY_LOCAL_MACHINE, "SOFTWARE\\Ubisoft\\Launcher\\Installs\\4553"};
    shortPath.Write(platform::kInstallDirValue, "C:\\Program Files (x86)\\Ubisoft\\Anno 1800\\", KEY_WOW64_32KEY);
    EXPECT_EQ(platform::ReadInstallDir(launcher_, {}), fs::path(L"C:\\Program Files (x86)\\Ubisoft\\Anno 1800"));
}

// What the system's own tool writes into the prefix's registry is what the lookup reads.
TEST_F(InstallKeys, AValueAddedWithRegIsFound) {
    wchar_t system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    const platform::RunResult reg = platform::RunAndWait(
        fs::path(system) / "reg.exe",
        {"add", "HKLM\\" + std::string(game_.path), "/v", "InstallDir", "/d", "E:/Spiele/Anno 1800", "/f"}, {}, {});
    ASSERT_TRUE(reg.started) << reg.error;
    ASSERT_EQ(reg.exitCode, 0) << reg.message;
    EXPECT_EQ(platform::ReadInstallDir(game_, {}), fs::path(L"E:\\Spiele\\Anno 1800"));
}

// No record and no install key: the game is found in a Steam library that the Steam folder
// named in the user's registry lists in its libraryfolders.vdf, and is recorded.
TEST(SteamLibraries, TheGameIsFoundThroughSteamsRegistryFolder) {
    test::ScratchFolder scratch;
    ScratchKey recordKey{HKEY_CURRENT_USER, kRecordKey};
    ScratchKey steamKey{HKEY_CURRENT_USER, "Software\\Valve\\Steam"};
    ScratchKey gameKey{HKEY_LOCAL_MACHINE, std::string(platform::kInstallKeys[0].path)};
    ScratchKey launcherKey{HKEY_LOCAL_MACHINE, std::string(platform::kInstallKeys[1].path)};
    const fs::path steam = scratch / "Steam";
    const fs::path library = scratch / PathFromUtf8(kAwkwardName) / "SteamLibrary";
    const fs::path game = library / "steamapps" / "common" / "Anno 1800";
    fs::create_directories(game / "Bin" / "Win64");
    WriteFileAtomic(game / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    fs::create_directories(steam / "steamapps");
    // Steam writes its own folder with forward slashes and the libraries with escaped backslashes.
    steamKey.Write("SteamPath", ReplaceAll(PathToUtf8(steam), "\\", "/"));
    WriteFileAtomic(steam / "steamapps" / "libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                  ReplaceAll(PathToUtf8(library), "\\", "\\\\") + "\"\n\t}\n}\n");

    // The lookup runs in a process of its own, as at a start: it takes the single-instance lock,
    // which this test process must not hold for the tests after it.
    const fs::path root = scratch / "root";
    fs::create_directories(root);
    const platform::RunResult run = platform::RunAndWait(kProbe, {"locate", PathToUtf8(root)}, {}, {});
    ASSERT_TRUE(run.started) << run.error;
    ASSERT_EQ(run.exitCode, 0) << run.message;
    EXPECT_EQ(PathFromUtf8(platform::ProgramRecord::ForUser(platform::RootsOfThisProgram()).Read(platform::kGameLocation)),
              game);
}

}  // namespace
}  // namespace orv::windows_test
