#include "platform/startup.h"

#include <system_error>

#include "base/save_file.h"
#include "platform/default_data.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "platform/tools_install.h"

namespace orv::platform {

namespace {

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // later steps fail on a missing folder in their own ways
}

// Temporary files of saves that a killed run never finished. Only one copy of the program
// runs at a time (the game lookup holds the lock), so none of them is still being written.
void RemoveLeftovers(const Roots& roots, const Folders& folders) {
    RemoveTemporaries(folders.DataRoot, /*recursive=*/true);
    RemoveTemporaries(folders.IconStagingFolder, /*recursive=*/false);
    RemoveTemporaries(ProgramRecord::ForUser(roots).File().parent_path(), /*recursive=*/false);
}

}  // namespace

std::optional<Folders> StartUp(const Roots& roots, const StartOptions& options, const StartupUi& ui) {
    const auto game = LocateGame(roots, options.game, ui);
    if (!game) return std::nullopt;
    const Folders folders = MakeFolders(roots.workingRoot, *game);
    CreateFolder(folders.DataRoot);
    RemoveLeftovers(roots, folders);
    if (DefaultsNeeded(folders.XmlFolder, ArchiveHash(options.defaultsArchive)))
        UnpackDefaults(options.defaultsArchive, folders.DataRoot, ui);
    InstallTools(folders.BinFolder, roots.toolDirs);
    for (const auto& folder : {folders.XmlFolder, folders.OrgFolder, folders.IconFolder, folders.TempFolder})
        CreateFolder(folder);
    return folders;
}

}  // namespace orv::platform
