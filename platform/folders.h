#pragma once
// The program's folder model: the working root and the game folder, and every folder that
// the program derives from them. The window, orvelin-cli, the benchmarks and the tests all
// take their folders from MakeFolders, so that they cannot disagree on where a file lies.
//
// Every folder is absolute and normal, without a trailing separator. The outside extractor
// runs with BinFolder as its current folder and gets the script, archive and output paths
// from us: a path relative to the folder the program was started in would point elsewhere
// there.
#include <filesystem>

namespace orv::platform {

namespace fs = std::filesystem;

struct Folders {
    fs::path ProgramFolder;      // the working root
    fs::path DataRoot;           // ProgramFolder/XMLN
    fs::path GameFolder;         // the game's installation folder
    fs::path MainDataFolder;     // GameFolder/maindata: the game's archives
    fs::path BinFolder;          // XMLN/BIN: the outside tools
    fs::path XmlFolder;          // XMLN/XML: the seven data files
    fs::path OrgFolder;          // XMLN/ORG: the game's files during a preparation run
    fs::path IconFolder;         // XMLN/ICO: the icons
    fs::path TempFolder;         // XMLN/TMP: the extractor's output and the work lists
    fs::path IconStagingFolder;  // ProgramFolder/DATA/TMP/IMG: collected icon textures
};

// `folder` as the one absolute path the file system means by it: taken from the current
// folder when relative, with "." and "..", symbolic links and a trailing separator resolved
// (the part that does not exist yet is only tidied). Empty stays empty.
fs::path NormalFolder(const fs::path& folder);

// All folder variables for the working root `programFolder` and the game in `gameFolder`,
// both normalised first; an empty one leaves its folders empty. Creates nothing. A folder
// that exists in another letter case is taken as it is spelled on disk, as Windows would:
// the game and a copied working root may come from there.
Folders MakeFolders(const fs::path& programFolder, const fs::path& gameFolder);

}  // namespace orv::platform
