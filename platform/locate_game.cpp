#include "platform/locate_game.h"

#include <ctime>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "platform/detail/game_places.h"
#include "platform/detail/install_keys.h"
#include "platform/detail/instance_lock.h"
#include "platform/detail/messages.h"
#include "platform/folders.h"
#include "platform/program_record.h"
#include "platform/version.h"

namespace orv::platform {

namespace {

// `text` is one of the start-up messages (marked there for the translation tools).
std::optional<fs::path> EndWith(const StartupUi& ui, const char* text) {
    ui.ShowError(Tr("Messages", kStartErrorCaption), Tr("Messages", text));
    ui.EndProgram();
    return std::nullopt;
}

// A record that cannot be read counts as an empty one.
fs::path RecordedLocation(const ProgramRecord& record) {
    try {
        return NormalFolder(PathFromUtf8(record.Read(kGameLocation)));
    } catch (const Error&) {
        return {};
    }
}

// The game's values go; the language the player chose stays, game or not.
void ForgetRecord(const ProgramRecord& record) {
    try {
        if (!record.Exists()) return;
        const std::string language = record.Read(kLanguage);
        record.Delete();
        if (!language.empty()) record.WriteValue(kLanguage, language);
    } catch (const Error&) {
        // A record we cannot remove is overwritten at the end of a successful start.
    }
}

// The machine-wide keys are trusted as soon as they give a folder; only then does the
// game's "mods" folder get created, as the game's own installer would expect it.
bool FromInstallKeys(const Roots& roots, fs::path& game) {
    const std::vector<fs::path> prefixes = WinePrefixes(roots);
    for (const InstallKey& key : kInstallKeys) {
        game = NormalFolder(ReadInstallDir(key, prefixes));
        if (game.empty()) continue;
        std::error_code ec;
        fs::create_directories(game / "mods", ec);  // a failure here is of no consequence
        return true;
    }
    return false;
}

bool FromSteamLibraries(const Roots& roots, fs::path& game) {
    for (const fs::path& library : SteamLibraries(roots)) {
        const fs::path candidate = NormalFolder(ResolveIgnoringCase(library, "steamapps/common/Anno 1800"));
        if (!IsGameFolder(candidate)) continue;
        game = candidate;
        return true;
    }
    return false;
}

std::string WithTrailingSeparator(const fs::path& folder) {
    constexpr char kSeparator = fs::path::preferred_separator;  // "\" on Windows, as the record has it there
    std::string text = PathToUtf8(folder);
    if (text.empty() || text.back() != kSeparator) text += kSeparator;
    return text;
}

void WriteRecord(const Roots& roots, const fs::path& game) {
    try {
        ProgramRecord::ForUser(roots).Write({PathToUtf8(game), WithTrailingSeparator(NormalFolder(roots.workingRoot)),
                                             FileVersionText(), ShortDateText(std::time(nullptr))});
    } catch (const Error&) {
        // Without a record the next start looks for the game again; this one goes on.
    }
}

}  // namespace

bool IsGameFolder(const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(ResolveIgnoringCase(folder, kValidationFile), ec);
}

std::optional<fs::path> LocateGame(const Roots& roots, const std::optional<fs::path>& chosen, const StartupUi& ui) {
    if (AcquireInstanceLock(roots.runtimeDir) == LockResult::HeldElsewhere) return EndWith(ui, kAlreadyRunningText);
    const ProgramRecord record = ProgramRecord::ForUser(roots);
    fs::path game;
    bool found = false;
    if (chosen) {
        game = NormalFolder(*chosen);
        if (!IsGameFolder(game)) return EndWith(ui, kNotGameFolderText);
        const fs::path recorded = RecordedLocation(record);
        if (IsGameFolder(recorded) && recorded != game) {
            WriteRecord(roots, recorded);
            return game;
        }
        found = true;
    } else {
        game = RecordedLocation(record);
        found = IsGameFolder(game);
        if (!found) ForgetRecord(record);
    }
    if (!found) found = FromInstallKeys(roots, game);
    if (!found) found = FromSteamLibraries(roots, game);
    if (!found) {
        // Without a game the window shows the data it carries; no start ends for want of one.
        const std::optional<fs::path> answer = ui.ChooseFolder(Tr("Window", kChooseGameFolderText), game);
        if (!answer) return fs::path();
        game = NormalFolder(*answer);
        if (!IsGameFolder(game)) {
            ui.ShowError(kNoGameCaption, Tr("Messages", kChosenNotGameText));
            return fs::path();
        }
    }
    WriteRecord(roots, game);
    return game;
}

void RecordGame(const Roots& roots, const fs::path& game) { WriteRecord(roots, NormalFolder(game)); }

}  // namespace orv::platform
