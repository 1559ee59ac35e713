#include "platform/default_data.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/messages.h"
#include "platform/zip_extract.h"

namespace orv::platform {

namespace {

void Report(const StartupUi& ui, const Error& e) { ui.ShowError(kAbortCaption, e.Report()); }

std::string RefusedMessage(const std::vector<std::string>& refused) {
    std::string names;
    for (const auto& name : refused) names += (names.empty() ? "" : ", ") + ("\"" + name + "\"");
    return "Einträge außerhalb von XMLN werden nicht entpackt: " + names;
}

bool ExtractDefaults(const fs::path& zip, const fs::path& dataRoot, const StartupUi& ui) {
    try {
        const ZipExtractResult result = ExtractZip(zip, dataRoot, [&] { ui.ProcessEvents(); });
        if (result.refused.empty()) return true;
        Report(ui, Error(kArchiveError, RefusedMessage(result.refused)));
    } catch (const Error& e) {
        Report(ui, e);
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
    const fs::path zip = dataRoot / dataset::kDefaultsArchiveFile;
    bool ok = true;
    try {
        WriteFileAtomic(zip, archive);
    } catch (const Error& e) {
        Report(ui, e);
        ok = false;
    }
    ui.ProcessEvents();
    const bool extracted = ExtractDefaults(zip, dataRoot, ui);
    ok = ok && extracted;
    ui.ProcessEvents();
    std::error_code ec;
    fs::remove(zip, ec);
    if (ec) Report(ui, Error(kFileError, "Die Datei \"" + zip.string() + "\" kann nicht gelöscht werden: " + ec.message()));
    if (ok) {
        try {
            dataset::WriteDefaultsOrigin(dataRoot / dataset::kXmlFolder, ArchiveHash(archive));
        } catch (const Error& e) {
            Report(ui, e);
            ok = false;
        }
    }
    return ok;
}

}  // namespace orv::platform
