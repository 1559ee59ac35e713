/*
 * Tests reading string values from Wine's system.reg text and mapping Windows paths to host paths
 * through a prefix. The registry tests run FindWineRegString over an in-memory file whose sections
 * differ in letter case and escaping, and which also hold a non-string value and a subkey. The
 * path tests build a prefix in a temporary folder whose dosdevices folder holds one absolute drive
 * link and one relative drive link. They then check both the mapped results and the inputs that
 * must be rejected.
 */
#include <gtest/gtest.h>

#include "platform/linux/wine_path.h"
#include "platform/linux/wine_registry.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The second section spells key and value name in other letter case and holds escaped quotes and
// \x units; the third is a subkey whose "wrong" value must not answer a lookup of its parent.
constexpr const char* kReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Ubisoft\\\\Launcher\\\\Installs\\\\4553] 1600000000\n"
    "#time=1d5e7c3b8a0f2e0\n"
    "\"InstallDir\"=\"C:\\\\Program Files (x86)\\\\Ubisoft\\\\games\\\\Anno 1800\\\\\"\n"
    "\"Size\"=dword:00000010\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\UbiSoft\\\\Anno 1800] 1600000001\n"
    "\"Other\"=\"x\"\n"
    "\"installdir\"=\"D:\\\\Spiele \\\"Anno\\\"\\\\Gr\\x00fc\\x00dfe\"\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\UbiSoft\\\\Anno 1800\\\\Sub] 1600000002\n"
    "\"InstallDir\"=\"wrong\"\n";

TEST(WineRegistry, ReadsStringValuesIgnoringLetterCase) {
    // In these C++ literals "\\" is one backslash: the query uses single separators, while the
    // file text holds doubled ones.
    EXPECT_EQ(FindWineRegString(kReg, "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553", "InstallDir"),
              "C:\\Program Files (x86)\\Ubisoft\\games\\Anno 1800\\");
    // Escaped quotes, backslashes and \x code units; the value name in other letter case.
    EXPECT_EQ(FindWineRegString(kReg, "SOFTWARE\\WOW6432Node\\UbiSoft\\Anno 1800", "InstallDir"),
              "D:\\Spiele \"Anno\"\\Gr\xC3\xBC\xC3\x9F"
              "e");
}

TEST(WineRegistry, MissingKeyValueOrNonStringGivesNothing) {
    // Existing keys lie below this path, but it has no section of its own, so the lookup finds
    // nothing.
    EXPECT_FALSE(FindWineRegString(kReg, "SOFTWARE\\WOW6432Node\\UbiSoft", "InstallDir"));
    EXPECT_FALSE(FindWineRegString(kReg, "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553", "Missing"));
    // Size is a dword value, not a quoted string, so it gives nothing.
    EXPECT_FALSE(FindWineRegString(kReg, "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553", "Size"));
    // An unreadable file gives an empty result instead of throwing.
    EXPECT_FALSE(ReadWineRegString("/nonexistent/system.reg", "A", "B"));
}

class MapWindowsPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix_ = dir_ / "pfx";
        fs::create_directories(prefix_ / "drive_c" / "Program Files (x86)" / "Ubisoft");
        fs::create_directories(prefix_ / "dosdevices");
        fs::create_directories(dir_ / "ddrive" / "Games");
        // Drive d: links by absolute path to a folder outside the prefix.
        fs::create_directory_symlink(dir_ / "ddrive", prefix_ / "dosdevices" / "d:");
        // Drive c: links by a relative target, which is resolved against the dosdevices folder
        // itself.
        fs::create_directory_symlink("../drive_c", prefix_ / "dosdevices" / "c:");
    }
    TempDir dir_;
    fs::path prefix_;
};

TEST_F(MapWindowsPathTest, MapsEveryDriveKind) {
    struct Case {
        std::string value;
        std::string expected;  // relative to the temporary folder unless it starts with "/"
    };
    // The existing part of a path takes the folders' own letter case, a missing tail is kept as
    // given, a trailing separator survives, and Z: maps onto the host root.
    const Case cases[] = {
        {"C:\\Program Files (x86)\\Ubisoft\\Anno 1800", "pfx/drive_c/Program Files (x86)/Ubisoft/Anno 1800"},
        {"c:/program files (x86)/ubisoft/", "pfx/drive_c/Program Files (x86)/Ubisoft/"},  // existing folders' own case
        {"D:/Games/Anno 1800/", "ddrive/Games/Anno 1800/"},
        {"D:\\Games\\Anno 1800", "ddrive/Games/Anno 1800"},
        {"Z:\\usr\\share", "/usr/share"},
    };
    for (const Case& c : cases) {
        const auto mapped = MapWindowsPath(prefix_, c.value);
        ASSERT_TRUE(mapped) << c.value;
        // Relative expectations are joined onto the temporary folder, whose name is only known at
        // run time.
        const std::string expected = c.expected.front() == '/' ? c.expected : (dir_.Path() / c.expected).string();
        EXPECT_EQ(mapped->string(), expected) << c.value;
    }
}

TEST_F(MapWindowsPathTest, UnknownDrivesAndRelativePathsGiveNothing) {
    // These are, in order, a drive without a link, a relative path, an empty string and a UNC
    // share.
    for (const char* value : {"E:\\Games", "Games\\Anno 1800", "", "\\\\server\\share"})
        EXPECT_FALSE(MapWindowsPath(prefix_, value)) << value;
}

}  // namespace
}  // namespace orv::platform
