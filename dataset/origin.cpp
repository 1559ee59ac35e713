#include "dataset/origin.h"

#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"

namespace orv::dataset {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultsTag = "default";
constexpr std::string_view kGameTag = "game";
constexpr std::string_view kMadeWord = "made ";
constexpr std::string_view kVersionWord = "version ";

// The file's lines, trimmed; none when there is no readable file.
std::vector<std::string> OriginLines(const fs::path& xmlFolder) {
    std::error_code ec;
    const fs::path file = xmlFolder / kOriginFile;
    if (!fs::is_regular_file(file, ec)) return {};
    try {
        std::vector<std::string> lines = ReadLines(file);
        for (std::string& line : lines) line = Trim(line);
        return lines;
    } catch (const Error&) {
        return {};
    }
}

std::string FirstLine(const fs::path& xmlFolder) {
    const auto lines = OriginLines(xmlFolder);
    return lines.empty() ? std::string() : lines.front();
}

// The rest of the first line after line 1 that starts with `word`.
std::optional<std::string> ValueOf(const std::vector<std::string>& lines, std::string_view word) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind(word, 0) == 0 && lines[i].size() > word.size()) return lines[i].substr(word.size());
    return std::nullopt;
}

void Write(const fs::path& xmlFolder, const std::vector<std::string>& lines) {
    WriteFileAtomic(xmlFolder / kOriginFile, JoinCrLf(lines));
}

}  // namespace

DataOrigin ReadDataOrigin(const fs::path& xmlFolder) {
    const std::string line = FirstLine(xmlFolder);
    if (line == kGameTag) return DataOrigin::Game;
    if (line.rfind(kDefaultsTag, 0) == 0) return DataOrigin::Defaults;
    return DataOrigin::Unknown;
}

std::string ReadDefaultsHash(const fs::path& xmlFolder) {
    const std::string line = FirstLine(xmlFolder);
    if (line.rfind(kDefaultsTag, 0) != 0) return {};
    return Trim(std::string_view(line).substr(kDefaultsTag.size()));
}

bool DataFromDefaults(const fs::path& xmlFolder) { return ReadDataOrigin(xmlFolder) == DataOrigin::Defaults; }

DataSetStamp ReadDataSetStamp(const fs::path& xmlFolder) {
    const auto lines = OriginLines(xmlFolder);
    if (lines.empty() || lines.front() != kGameTag) return {};
    return {ValueOf(lines, kMadeWord), ValueOf(lines, kVersionWord)};
}

std::string StampTime(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void WriteGameOrigin(const fs::path& xmlFolder, const DataSetStamp& stamp) {
    std::vector<std::string> lines{std::string(kGameTag)};
    if (stamp.made) lines.push_back(std::string(kMadeWord) + *stamp.made);
    if (stamp.version) lines.push_back(std::string(kVersionWord) + *stamp.version);
    Write(xmlFolder, lines);
}

void WriteDefaultsOrigin(const fs::path& xmlFolder, std::string_view archiveHash) {
    Write(xmlFolder, {std::string(kDefaultsTag) + " " + std::string(archiveHash)});
}

}  // namespace orv::dataset
