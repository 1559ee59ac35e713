#include "platform/folders.h"

namespace orv::platform {

Folders MakeFolders(const fs::path& programFolder, const fs::path& gameFolder) {
    Folders f;
    f.ProgramFolder = programFolder;
    f.DataRoot = programFolder / "XMLN";
    f.GameFolder = gameFolder;
    f.MainDataFolder = gameFolder / "maindata";
    f.BinFolder = f.DataRoot / "BIN";
    f.XmlFolder = f.DataRoot / "XML";
    f.OrgFolder = f.DataRoot / "ORG";
    f.IconFolder = f.DataRoot / "ICO";
    f.TempFolder = f.DataRoot / "TMP";
    f.IconStagingFolder = programFolder / "DATA" / "TMP" / "IMG";
    return f;
}

}  // namespace orv::platform
