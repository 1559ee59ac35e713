#include "platform/startup.h"

#include <system_error>

#include "base/error.h"
#include "base/save_file.h"
#include "platform/data_set_lock.h"
#include "platform/detail/default_data.h"
#include "platform/detail/messages.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "platform/tools_install.h"

namespace orv::platform {

namespace {

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // later steps fail on a missing folder in their own ways
}

// The data set as a killed run or start left it is repaired first; then the default data
// replaces it when the unpack rule says so. Both only while no orvelin-cli run works on it.
void PrepareDataSet(const Folders& folders, const StartOptions& options, const StartupUi& ui) {
    const DataSetLock lock(folders.DataRoot);
    if (!lock.Held()) return;
    try {
        RepairLocked(folders);
    } catch (const Error& e) {
        ui.ShowError(kAbortCaption, e.Report());
    }
    if (DefaultsNeeded(folders.XmlFolder, ArchiveHash(options.defaultsArchive)))
        UnpackDefaults(options.defaultsArchive, folders.DataRoot, ui);
}

}  // namespace

std::optional<Folders> StartUp(const Roots& roots, const StartOptions& options, const StartupUi& ui) {
    const auto game = LocateGame(roots, options.game, ui);
    if (!game) return std::nullopt;
    const Folders folders = MakeFolders(roots.workingRoot, *game);
    CreateFolder(folders.DataRoot);
    // The record is this copy's alone (the game lookup holds the single-instance lock): no save
    // of another copy is under way there.
    RemoveTemporaries(ProgramRecord::ForUser(roots).File().parent_path(), /*recursive=*/false);
    PrepareDataSet(folders, options, ui);
    InstallTools(folders.BinFolder, roots.toolDirs);
    for (const auto& folder : {folders.XmlFolder, folders.OrgFolder, folders.IconFolder, folders.TempFolder})
        CreateFolder(folder);
    return folders;
}

}  // namespace orv::platform
