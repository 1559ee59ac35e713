#include "dataset/sets.h"

#include <string>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/pause_point.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "dataset/origin.h"

namespace orv::dataset {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJournalHead = "swap";
constexpr std::string_view kKeepLine = "previous keep";
constexpr std::string_view kDropLine = "previous drop";

// The two folders of a set, in the order the swap moves them.
constexpr const char* kSetParts[] = {kXmlFolder, kIconFolder};

SetFolders SetBelow(const fs::path& root) { return {root / kXmlFolder, root / kIconFolder}; }

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// `sentence` (marked with TrNoop) takes the path as %1 and the system's reason as %2.
[[noreturn]] void FailOn(const char* sentence, const fs::path& path, const std::error_code& ec) {
    Fail(kFileError, FillIn(Tr("Messages", sentence), {PathToUtf8(path), ec.message()}));
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) FailOn(TrNoop("Messages", "Der Ordner kann nicht umbenannt werden: \"%1\": %2"), from, ec);
}

void RemoveAll(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) FailOn(TrNoop("Messages", "Der Ordner kann nicht entfernt werden: \"%1\": %2"), path, ec);
}

void CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) FailOn(TrNoop("Messages", "Der Ordner kann nicht angelegt werden: \"%1\": %2"), folder, ec);
}

fs::path Journal(const fs::path& dataRoot) { return dataRoot / kJournalFile; }

void WriteJournal(const fs::path& dataRoot, bool keepReplaced) {
    WriteFileAtomic(Journal(dataRoot),
                    JoinCrLf({std::string(kJournalHead), std::string(keepReplaced ? kKeepLine : kDropLine)}));
    SyncFileSystem(dataRoot);  // also when the save itself was told not to flush
}

// Whether the journal's swap keeps the replaced set. A journal that cannot be read keeps it:
// no set is lost for it.
bool JournalKeeps(const fs::path& dataRoot) {
    try {
        const std::vector<std::string> lines = ReadLines(Journal(dataRoot));
        return !(lines.size() >= 2 && Trim(lines[1]) == kDropLine);
    } catch (const Error&) {
        return true;
    }
}

// Step 3 for one part of the set; each rename is done only when it has not been yet.
void SwapPart(const fs::path& dataRoot, const char* part) {
    const fs::path staged = dataRoot / kStagingFolder / part;
    if (!Exists(staged)) return;  // placed already
    const fs::path current = FindIgnoringCase(dataRoot, part);
    if (Exists(current)) {
        const fs::path replaced = dataRoot / kReplacedFolder / part;
        CreateFolder(replaced.parent_path());
        RemoveAll(replaced);  // only a set that was never in use can stand there
        Rename(current, replaced);
        PausePoint(std::string("swap:moved-") + part);
    }
    Rename(staged, dataRoot / part);
    PausePoint(std::string("swap:placed-") + part);
}

// Steps 3 to 5, from wherever a kill interrupted them.
void FinishSwap(const fs::path& dataRoot) {
    for (const char* part : kSetParts) SwapPart(dataRoot, part);
    const fs::path replaced = dataRoot / kReplacedFolder;
    if (Exists(replaced) && JournalKeeps(dataRoot)) {
        const fs::path previous = dataRoot / kPreviousFolder;
        RemoveAll(previous);
        PausePoint("swap:previous-removed");
        Rename(replaced, previous);
        PausePoint("swap:previous-placed");
    } else {
        RemoveAll(replaced);
    }
    RemoveAll(dataRoot / kStagingFolder);
    PausePoint("swap:staging-removed");
    // Should a power cut undo some of the renames, the journal must still be there to redo them.
    SyncFileSystem(dataRoot);
    std::error_code ec;
    fs::remove(Journal(dataRoot), ec);
    if (ec) FailOn(TrNoop("Messages", "Die Datei kann nicht entfernt werden: \"%1\": %2"), Journal(dataRoot), ec);
    SyncFolder(dataRoot);
}

void RequireFolder(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        Fail(kFileError, FillIn(Tr("Messages", "Der neue Datensatz ist unvollständig: der Ordner \"%1\" fehlt."),
                                {PathToUtf8(folder)}));
}

}  // namespace

SetFolders CurrentSet(const fs::path& dataRoot) {
    return {FindIgnoringCase(dataRoot, kXmlFolder), FindIgnoringCase(dataRoot, kIconFolder)};
}
SetFolders StagingSet(const fs::path& dataRoot) { return SetBelow(dataRoot / kStagingFolder); }
SetFolders PreviousSet(const fs::path& dataRoot) { return SetBelow(dataRoot / kPreviousFolder); }

bool HoldsDataSet(const fs::path& xmlFolder) {
    for (const char* name : kDataFiles)
        if (Exists(xmlFolder / name)) return true;
    return false;
}

SetFolders BeginStaging(const fs::path& dataRoot) {
    DiscardStaging(dataRoot);
    if (Exists(Journal(dataRoot)))
        Fail(kFileError,
             FillIn(Tr("Messages", "Ein unterbrochener Austausch der Daten in \"%1\" ist nicht abgeschlossen."),
                    {PathToUtf8(dataRoot)}));
    const SetFolders staged = StagingSet(dataRoot);
    for (const fs::path& folder : {staged.xml, staged.icon}) CreateFolder(folder);
    return staged;
}

void DiscardStaging(const fs::path& dataRoot) {
    if (Exists(Journal(dataRoot))) return;
    std::error_code ec;
    fs::remove_all(dataRoot / kStagingFolder, ec);
}

void SwapIn(const fs::path& dataRoot, Replaced replaced) {
    const SetFolders staged = StagingSet(dataRoot);
    RequireFolder(staged.xml);
    RequireFolder(staged.icon);
    PausePoint("swap:begin");
    SyncFileSystem(dataRoot);  // step 1: what is published must be on the disk first
    RemoveAll(dataRoot / kReplacedFolder);
    const bool keep =
        replaced == Replaced::KeptIfFromGame && ReadDataOrigin(CurrentSet(dataRoot).xml) == DataOrigin::Game;
    WriteJournal(dataRoot, keep);
    PausePoint("swap:journal");
    FinishSwap(dataRoot);
}

RepairReport RepairDataSet(const fs::path& dataRoot) {
    RepairReport report;
    if (Exists(Journal(dataRoot))) {
        FinishSwap(dataRoot);
        report.finishedSwap = true;
    } else {
        report.removedStaging = Exists(dataRoot / kStagingFolder);
        std::error_code ec;
        fs::remove_all(dataRoot / kStagingFolder, ec);
        fs::remove_all(dataRoot / kReplacedFolder, ec);
    }
    std::error_code ec;
    fs::remove(dataRoot / kDefaultsArchiveFile, ec);
    report.temporaries = RemoveTemporaries(dataRoot, /*recursive=*/true);
    return report;
}

}  // namespace orv::dataset
