#pragma once
// Where players keep the game on Linux: Steam libraries and the Wine prefixes of Steam
// Proton, plain Wine, Lutris, Heroic and Bottles. All lists are in the order they are
// searched, without duplicates, and hold only folders that exist.
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/roots.h"

namespace orv::platform {

namespace fs = std::filesystem;

// Steam's app id of the game; its Proton prefix is steamapps/compatdata/<id>/pfx.
inline constexpr std::string_view kSteamAppId = "916440";

// Where Steam may be installed, existing or not: on Linux ~/.steam/steam, ~/.local/share/Steam
// and the Flatpak one; on Windows the folder Steam names in the registry.
std::vector<fs::path> SteamFolders(const Roots& roots);
// Every Steam library: the Steam folders themselves and those named in their libraryfolders.vdf.
std::vector<fs::path> SteamLibraries(const Roots& roots);
// Every Wine prefix (a folder holding system.reg) where the game may be installed.
std::vector<fs::path> WinePrefixes(const Roots& roots);

// The library paths named in the text of a libraryfolders.vdf (old and new layout).
std::vector<fs::path> ParseLibraryFolders(std::string_view vdfText);
// The prefixes named by "prefix:" lines of a Lutris game file ("~/" is the home folder).
std::vector<fs::path> ParseLutrisPrefixes(std::string_view ymlText, const fs::path& home);
// The prefixes named by "winePrefix" in a Heroic game configuration file.
std::vector<fs::path> ParseHeroicPrefixes(std::string_view jsonText, const fs::path& home);

}  // namespace orv::platform
