/*
 * Tests the lookup of places where the game may be installed. One part parses the formats: Steam's
 * library list in both layouts, Lutris YAML and Heroic JSON for Wine prefixes. Another part scans
 * a made-up home for Steam libraries and for the prefixes of each launcher in a fixed order. The
 * scans use a home built under a TempDir through RootsIn.
 */
#include <gtest/gtest.h>

#include "platform/detail/game_places.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::MakePrefix;
using test::RootsIn;
using test::TempDir;
using test::WriteText;

TEST(GamePlaces, ParsesBothLayoutsOfLibraryFolders) {
    // In the newer layout each numbered block carries a "path" key, and its other keys are
    // ignored. The escaped backslash in the file comes back as a single one.
    const char* newLayout = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/u/.local/share/Steam"
		"label"		""
		"apps"
		{
			"916440"		"123456"
		}
	}
	"1"
	{
		"path"		"/mnt/Spiele \\ SSD"
	}
})";
    EXPECT_EQ(ParseLibraryFolders(newLayout),
              (std::vector<fs::path>{"/home/u/.local/share/Steam", "/mnt/Spiele \\ SSD"}));
    // In the older layout a numbered key maps straight to a folder; only that entry becomes a
    // path.
    const char* oldLayout =
        "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1600000000\"\n\t\"1\"\t\"/mnt/games\"\n}\n";
    EXPECT_EQ(ParseLibraryFolders(oldLayout), (std::vector<fs::path>{"/mnt/games"}));
    // Steam on Windows escapes its backslashes.
    const char* windowsLayout = "\"libraryfolders\" { \"1\" \"D:\\\\Spiele\\\\Steam\" \"2\" { \"path\" \"E:\\\\S\" } }";
    EXPECT_EQ(ParseLibraryFolders(windowsLayout), (std::vector<fs::path>{"D:\\Spiele\\Steam", "E:\\S"}));
}

TEST(GamePlaces, ParsesLutrisAndHeroicPrefixes) {
    // A "~" at the start takes the given home, quotes around a value are dropped, and the exe line
    // yields nothing.
    const char* yml =
        "game:\n  exe: /x/Anno1800.exe\n  prefix: ~/Games/anno-1800\nwine:\n  prefix: '/data/wine prefix'\n";
    EXPECT_EQ(ParseLutrisPrefixes(yml, "/home/u"),
              (std::vector<fs::path>{"/home/u/Games/anno-1800", "/data/wine prefix"}));
    // Only winePrefix values are taken, and the escaped quotes inside come back as plain quotes.
    const char* json =
        R"({"Anno 1800": {"wineVersion": {}, "winePrefix": "/home/u/Games/Heroic/Prefixes/Anno \"1800\"", "x": 1}})";
    EXPECT_EQ(ParseHeroicPrefixes(json, "/home/u"),
              (std::vector<fs::path>{"/home/u/Games/Heroic/Prefixes/Anno \"1800\""}));
}

TEST(GamePlaces, FindsPrefixesOfEveryLauncherInOrder) {
    TempDir dir;
    const Roots roots = RootsIn(dir.Path());
    const fs::path steam = roots.home / ".local" / "share" / "Steam";
    const fs::path library = dir / "lib2";
    WriteText(steam / "steamapps" / "libraryfolders.vdf",
              "\"libraryfolders\" { \"1\" { \"path\" \"" + library.string() + "\" } }");
    fs::create_directories(roots.home / ".steam");
    // The link and the folder it points to are one Steam, so it appears once, under the link's
    // name.
    fs::create_directory_symlink(steam, roots.home / ".steam" / "steam");  // the same Steam, listed once
    const fs::path proton = MakePrefix(library / "steamapps" / "compatdata" / "916440" / "pfx");
    // Only the prefix under compatdata/916440 is expected below; this other number's prefix must
    // not appear.
    MakePrefix(library / "steamapps" / "compatdata" / "12345" / "pfx");  // another game's prefix
    const fs::path wine = MakePrefix(roots.home / ".wine");
    const fs::path lutris = MakePrefix(roots.home / "Games" / "anno");
    const fs::path lutrisNamed = MakePrefix(dir / "elsewhere" / "lutris-anno");
    WriteText(roots.configHome / "lutris" / "games" / "anno-1800.yml",
              "game:\n  prefix: " + lutrisNamed.string() + "\n");
    const fs::path heroic = MakePrefix(roots.home / "Games" / "Heroic" / "Prefixes" / "Anno 1800");
    const fs::path heroicNamed = MakePrefix(dir / "elsewhere" / "heroic-anno");
    WriteText(roots.configHome / "heroic" / "GamesConfig" / "abc.json",
              "{\"abc\": {\"winePrefix\": \"" + heroicNamed.string() + "\"}}");
    const fs::path bottle = MakePrefix(roots.dataHome / "bottles" / "bottles" / "Anno");
    // A folder without a prefix inside it is not listed.
    fs::create_directories(roots.home / "Games" / "not-a-prefix");

    EXPECT_EQ(SteamLibraries(roots), (std::vector<fs::path>{roots.home / ".steam" / "steam", library}));
    // The order is the Proton prefix, ~/.wine, Lutris's default folder and its named prefix, then
    // Heroic's default and named ones, and finally Bottles.
    EXPECT_EQ(WinePrefixes(roots),
              (std::vector<fs::path>{proton, wine, lutris, lutrisNamed, heroic, heroicNamed, bottle}));
}

TEST(GamePlaces, NothingInstalledGivesNothing) {
    TempDir dir;
    // An empty home gives empty lists rather than an error.
    EXPECT_TRUE(WinePrefixes(RootsIn(dir.Path())).empty());
    EXPECT_TRUE(SteamLibraries(RootsIn(dir.Path())).empty());
}

}  // namespace
}  // namespace orv::platform
