#include "platform/startup.h"

#include <system_error>

#include "base/error.h"
#include "base/log.h"
#include "base/path_text.h"
#include "base/player_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "platform/data_set_lock.h"
#include "platform/detail/default_data.h"
#include "platform/detail/messages.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "platform/roots.h"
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
        LogLine(TechnicalText(e.Kind(), e.what()));
        ui.ShowError(Tr("Messages", kAbortCaption), PlayerText(e.Kind(), e.what()));
    }
    if (DefaultsNeeded(folders.XmlFolder, ArchiveHash(options.defaultsArchive)))
        UnpackDefaults(options.defaultsArchive, folders.DataRoot, ui);
}

bool UsableFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && IsWritableFolder(folder);
}

}  // namespace

std::optional<Folders> StartUp(const Roots& roots, const StartOptions& options, const StartupUi& ui) {
    const auto game = LocateGame(roots, options.game, ui);
    if (!game) return std::nullopt;
    Folders folders = MakeFolders(roots.workingRoot, *game);
    CreateFolder(folders.DataRoot);
    // A working root whose XMLN cannot hold the data (a file of that name, no right to write)
    // would fail every step; the user's own data folder serves instead.
    const fs::path fallback = roots.dataHome / "Orvelin";
    if (!UsableFolder(folders.DataRoot) && NormalFolder(fallback) != folders.ProgramFolder) {
        Folders instead = MakeFolders(fallback, *game);
        CreateFolder(instead.DataRoot);
        const bool usable = UsableFolder(instead.DataRoot);
        // One whole text for each outcome, so that a language words both sentences together.
        const char* text = usable ? TrNoop("Messages",
                                           "Orvelin kann seinen Datenordner \"%1\" nicht benutzen (dort liegt eine "
                                           "Datei dieses Namens, oder er ist nicht beschreibbar). Es nimmt "
                                           "stattdessen \"%2\".")
                                  : TrNoop("Messages",
                                           "Orvelin kann seinen Datenordner \"%1\" nicht benutzen (dort liegt eine "
                                           "Datei dieses Namens, oder er ist nicht beschreibbar). Auch \"%2\" ist "
                                           "nicht benutzbar; Orvelin zeigt keine Daten.");
        ui.ShowError(Tr("Messages", kAbortCaption),
                     FillIn(Tr("Messages", text), {PathToUtf8(folders.DataRoot), PathToUtf8(instead.DataRoot)}));
        if (usable) folders = instead;
    }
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
