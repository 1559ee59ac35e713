#pragma once
// The program's folder variables. They are set once at start-up and read by every later
// step. Folders carry no trailing separator (std::filesystem joins them cleanly), with one
// exception: GameFolder keeps the form in which it was found, so that a location taken
// from the first machine key keeps its final separator, as it is recorded.
#include <filesystem>

namespace orv::platform {

namespace fs = std::filesystem;

struct Folders {
    fs::path ProgramFolder;      // the working root
    fs::path DataRoot;           // ProgramFolder/XMLN
    fs::path GameFolder;         // the game's installation folder
    fs::path MainDataFolder;     // GameFolder/maindata
    fs::path BinFolder;          // XMLN/BIN: the outside tools
    fs::path XmlFolder;          // XMLN/XML: the seven data files
    fs::path OrgFolder;          // XMLN/ORG: the game's files during a preparation run
    fs::path IconFolder;         // XMLN/ICO: the icons
    fs::path TempFolder;         // XMLN/TMP: the extractor's output and the work lists
    fs::path IconStagingFolder;  // ProgramFolder/DATA/TMP/IMG: collected icon textures
};

// All folder variables below `programFolder`, for the game in `gameFolder`. Creates nothing.
Folders MakeFolders(const fs::path& programFolder, const fs::path& gameFolder);

}  // namespace orv::platform
