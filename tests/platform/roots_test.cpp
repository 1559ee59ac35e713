/*
 * Tests how Roots is derived from the executable path and an environment lookup. XDG variables
 * count only when they are absolute, and the folders fall back below HOME otherwise. The working
 * root is the program folder only when that folder is writable.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/roots.h"
#include "platform/version.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;

// The lambda captures the map by value, so it stays valid after the argument is gone. A missing
// name gives an empty string.
EnvLookup FakeEnv(std::map<std::string, std::string> values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

TEST(Roots, XdgFoldersDefaultBelowHome) {
    const Roots r = RootsFromEnvironment("/opt/orvelin/bin/orvelin",
                                         FakeEnv({{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "relative"}}));
    EXPECT_EQ(r.executableDir, "/opt/orvelin/bin");
    // XDG_CONFIG_HOME is ignored because it is relative, so the folder below HOME is used.
    EXPECT_EQ(r.configHome, "/home/u/.config");  // a relative XDG value does not count
    EXPECT_EQ(r.dataHome, "/home/u/.local/share");
    // Without XDG_RUNTIME_DIR, the runtime folder is a name beginning "orvelin-" directly under
    // /tmp. rfind at position 0 checks that prefix.
    EXPECT_EQ(r.runtimeDir.parent_path(), "/tmp");
    EXPECT_EQ(r.runtimeDir.filename().string().rfind("orvelin-", 0), 0u);
}

TEST(Roots, EnvironmentOverridesAndTheTestRoot) {
    const Roots r = RootsFromEnvironment("/usr/bin/orvelin", FakeEnv({{"HOME", "/home/u"},
                                                                      {"XDG_CONFIG_HOME", "/c"},
                                                                      {"XDG_DATA_HOME", "/d"},
                                                                      {"XDG_RUNTIME_DIR", "/run/user/1000"},
                                                                      {"ORVELIN_ROOT", "/w"}}));
    EXPECT_EQ(r.configHome, "/c");
    EXPECT_EQ(r.dataHome, "/d");
    EXPECT_EQ(r.runtimeDir, "/run/user/1000");
    // ORVELIN_ROOT sets the working root directly.
    EXPECT_EQ(r.workingRoot, "/w");
    ASSERT_FALSE(r.toolDirs.empty());
    // The tools folder of the program is XMLN/BIN beside the executable's folder.
    EXPECT_EQ(r.toolDirs.front(), "/usr/bin/XMLN/BIN");  // the built tools beside the program come first
}

TEST(Roots, WorkingRootIsTheProgramFolderOnlyWhenWritable) {
    EXPECT_EQ(ChooseWorkingRoot("/opt/o", "/home/u/.local/share", true), "/opt/o");
    // When the program folder is not writable, the working root is a folder of the program's name
    // below dataHome.
    EXPECT_EQ(ChooseWorkingRoot("/usr/bin", "/home/u/.local/share", false), "/home/u/.local/share/Orvelin");
    test::TempDir dir;
    EXPECT_TRUE(IsWritableFolder(dir.Path()));
    EXPECT_FALSE(IsWritableFolder(dir / "missing"));
}

TEST(Version, IsTheBuildsStamp) { EXPECT_EQ(FileVersionText(), "1.0.0.0"); }

}  // namespace
}  // namespace orv::platform
