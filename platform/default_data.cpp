#include "platform/default_data.h"

#include <cstdint>
#include <cstdio>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "base/text.h"
#include "platform/messages.h"
#include "platform/zip_extract.h"

namespace orv::platform {

namespace {

constexpr std::string_view kDefaultsTag = "default";
constexpr std::string_view kGameTag = "game";

std::string OriginLine(const fs::path& xmlFolder) {
    std::error_code ec;
    const fs::path file = xmlFolder / kOriginFile;
    if (!fs::is_regular_file(file, ec)) return {};
    try {
        const auto lines = ReadLines(file);
        return lines.empty() ? std::string() : Trim(lines.front());
    } catch (const Error&) {
        return {};
    }
}

void WriteOrigin(const fs::path& xmlFolder, const std::string& line) {
    WriteFileAtomic(xmlFolder / kOriginFile, JoinCrLf({line}));
}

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

DataOrigin ReadDataOrigin(const fs::path& xmlFolder) {
    const std::string line = OriginLine(xmlFolder);
    if (line == kGameTag) return DataOrigin::Game;
    if (line.rfind(kDefaultsTag, 0) == 0) return DataOrigin::Defaults;
    return DataOrigin::Unknown;
}

std::string ReadDefaultsHash(const fs::path& xmlFolder) {
    if (ReadDataOrigin(xmlFolder) != DataOrigin::Defaults) return {};
    return Trim(std::string_view(OriginLine(xmlFolder)).substr(kDefaultsTag.size()));
}

bool DataFromDefaults(const fs::path& xmlFolder) { return ReadDataOrigin(xmlFolder) == DataOrigin::Defaults; }

void MarkDataFromGame(const fs::path& xmlFolder) { WriteOrigin(xmlFolder, std::string(kGameTag)); }

bool DefaultsNeeded(const fs::path& xmlFolder, std::string_view archiveHash) {
    const DataOrigin origin = ReadDataOrigin(xmlFolder);
    if (origin == DataOrigin::Game) return false;
    std::error_code ec;
    for (const char* name : kDataFiles)
        if (!fs::is_regular_file(xmlFolder / name, ec)) return true;
    return origin == DataOrigin::Defaults && ReadDefaultsHash(xmlFolder) != archiveHash;
}

bool UnpackDefaults(std::string_view archive, const fs::path& dataRoot, const StartupUi& ui) {
    const fs::path zip = dataRoot / "DATA.zip";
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
            WriteOrigin(dataRoot / "XML", std::string(kDefaultsTag) + " " + ArchiveHash(archive));
        } catch (const Error& e) {
            Report(ui, e);
            ok = false;
        }
    }
    return ok;
}

}  // namespace orv::platform
