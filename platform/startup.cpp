#include "platform/startup.h"

#include <system_error>

#include "platform/default_data.h"
#include "platform/locate_game.h"
#include "platform/tools_install.h"

namespace orv::platform {

namespace {

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // later steps fail on a missing folder in their own ways
}

}  // namespace

std::optional<Folders> StartUp(const Roots& roots, const StartOptions& options, const StartupUi& ui) {
    const auto game = LocateGame(roots, options.game, ui);
    if (!game) return std::nullopt;
    const Folders folders = MakeFolders(roots.workingRoot, *game);
    CreateFolder(folders.DataRoot);
    if (DefaultsNeeded(folders.XmlFolder, ArchiveHash(options.defaultsArchive)))
        UnpackDefaults(options.defaultsArchive, folders.DataRoot, ui);
    InstallTools(folders.BinFolder, roots.toolDirs);
    for (const auto& folder : {folders.XmlFolder, folders.OrgFolder, folders.IconFolder, folders.TempFolder})
        CreateFolder(folder);
    return folders;
}

}  // namespace orv::platform
