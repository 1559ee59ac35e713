#include "platform/default_data.h"

#include <cstdint>
#include <cstdio>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/messages.h"
#include "platform/zip_extract.h"

namespace orv::platform {

namespace {

constexpr std::string_view kDefaultsTag = "default";
constexpr std::string_view kGameTag = "game";

std::vector<std::string> OriginLines(const fs::path& xmlFolder) {
    std::error_code ec;
    const fs::path file = xmlFolder / kOriginFile;
    if (!fs::is_regular_file(file, ec)) return {};
    try {
        return ReadLines(file);
    } catch (const Error&) {
        return {};
    }
}

std::string OriginLine(const fs::path& xmlFolder) {
    const auto lines = OriginLines(xmlFolder);
    return lines.empty() ? std::string() : Trim(lines.front());
}

// `text` has the form of `pattern`, where '9' stands for a digit and every other character for itself.
bool Fits(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

// "a.b.c.d": four numbers of one to five digits (a file version holds four 16-bit words).
bool IsVersion(std::string_view text) {
    int numbers = 0, digits = 0;
    for (char c : text) {
        if (c == '.') {
            if (digits == 0) return false;
            ++numbers;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 5) {
            ++digits;
        } else {
            return false;
        }
    }
    return digits > 0 && numbers == 3;
}

// The rest of `line` after `tag` and a blank, when it is there.
std::optional<std::string> Tagged(std::string_view line, std::string_view tag) {
    if (line.size() <= tag.size() || line.substr(0, tag.size()) != tag || line[tag.size()] != ' ') return std::nullopt;
    return Trim(line.substr(tag.size() + 1));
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

DataSetStamp ReadDataSetStamp(const fs::path& xmlFolder) {
    DataSetStamp stamp;
    const auto lines = OriginLines(xmlFolder);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (auto made = Tagged(line, "made"); made && Fits(*made, "9999-99-99T99:99:99Z")) stamp.made = made;
        if (auto version = Tagged(line, "version"); version && IsVersion(*version)) stamp.version = version;
    }
    return stamp;
}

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
