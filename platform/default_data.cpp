#include "platform/detail/default_data.h"

#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/path_text.h"
#include "base/pause_point.h"
#include "base/player_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "dataset/sets.h"
#include "platform/detail/messages.h"
#include "platform/detail/zip_extract.h"

namespace orv::platform {

namespace {

// The default data is the program's own: what is wrong with it, a new copy of the program mends.
constexpr const char* kReinstallAdvice =
    TrNoop("Messages",
           "Die mitgelieferten Daten sind beschädigt; installieren Sie Orvelin neu. Das Programm startet trotzdem.");

// Shows every failure with the caption "Programmabbruch" and remembers that there was one.
struct Reporter {
    const StartupUi& ui;
    bool reported = false;
    void operator()(const Error& e) {
        LogLine(TechnicalText(e.Kind(), e.what()));
        // A file the disk refuses is the disk's matter; anything else is the archive's.
        const std::string text = e.Kind() == kFileError
                                     ? PlayerText(e.Kind(), e.what())
                                     : PlayerTextWithAdvice(e.what(), Tr("Messages", kReinstallAdvice));
        ui.ShowError(Tr("Messages", kAbortCaption), text);
        reported = true;
    }
};

std::string RefusedMessage(const std::vector<std::string>& refused) {
    std::string names;
    for (const auto& name : refused) names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
    return FillIn(Tr("Messages", "Einträge außerhalb von XMLN werden nicht entpackt: %1"), {names});
}

// True when every entry that may be unpacked was; entries that would leave the folder are
// reported and left out, which leaves the set itself whole.
bool ExtractDefaults(const fs::path& zip, const fs::path& folder, Reporter& report) {
    try {
        const ZipExtractResult result = ExtractZip(zip, folder, [&] { report.ui.ProcessEvents(); });
        if (!result.refused.empty()) report(Error(kArchiveError, RefusedMessage(result.refused)));
        return true;
    } catch (const Error& e) {
        report(e);
    }
    return false;
}

}  // namespace

std::string ArchiveHash(std::string_view archive) {
    std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a, 64 bits: enough to tell builds apart
    for (unsigned char c : archive) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

bool DefaultsNeeded(const fs::path& xmlFolder, std::string_view archiveHash) {
    const dataset::DataOrigin origin = dataset::ReadDataOrigin(xmlFolder);
    if (origin == dataset::DataOrigin::Game) return false;
    std::error_code ec;
    for (const char* name : dataset::kDataFiles)
        if (!fs::is_regular_file(xmlFolder / name, ec)) return true;
    return origin == dataset::DataOrigin::Defaults && dataset::ReadDefaultsHash(xmlFolder) != archiveHash;
}

bool UnpackDefaults(std::string_view archive, const fs::path& dataRoot, const StartupUi& ui) {
    Reporter report{ui};
    const fs::path zip = dataRoot / dataset::kDefaultsArchiveFile;
    bool ok = true;
    try {
        WriteFileAtomic(zip, archive);
    } catch (const Error& e) {
        report(e);
        ok = false;
    }
    ui.ProcessEvents();
    try {
        const DeferredFlush together;  // flushed once, before the swap publishes the set
        dataset::BeginStaging(dataRoot);
        ok = ExtractDefaults(zip, dataRoot / dataset::kStagingFolder, report) && ok;
    } catch (const Error& e) {
        report(e);
        ok = false;
    }
    ui.ProcessEvents();
    std::error_code ec;
    fs::remove(zip, ec);
    if (ec)
        report(Error(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelöscht werden: %2"),
                                        {PathToUtf8(zip), ec.message()})));
    try {
        if (ok) {
            dataset::WriteDefaultsOrigin(dataset::StagingSet(dataRoot).xml, ArchiveHash(archive));
            PausePoint("unpack:swap");
            dataset::SwapIn(dataRoot, dataset::Replaced::Dropped);
        }
    } catch (const Error& e) {
        report(e);
    }
    dataset::DiscardStaging(dataRoot);
    return !report.reported;
}

}  // namespace orv::platform
