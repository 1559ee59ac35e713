#include "dataset/origin.h"

#include <chrono>
#include <cstdio>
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

// The rest of the first line after line 1 that starts with `word`, when it is of the expected
// form: a record edited by hand or cut short shows nothing rather than anything.
std::optional<std::string> ValueOf(const std::vector<std::string>& lines, std::string_view word,
                                   bool (*wellFormed)(std::string_view)) {
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind(word, 0) == 0 && lines[i].size() > word.size()) {
            std::string value = lines[i].substr(word.size());
            return wellFormed(value) ? std::optional(value) : std::nullopt;
        }
    return std::nullopt;
}

bool IsStampTime(std::string_view text) { return Fits(text, "9999-99-99T99:99:99Z"); }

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
    return {ValueOf(lines, kMadeWord, IsStampTime), ValueOf(lines, kVersionWord, IsVersion)};
}

// Through the calendar of <chrono>: the C library's thread-safe gmtime has another name on
// every system.
std::string StampTime(std::time_t time) {
    using namespace std::chrono;
    const sys_seconds at{seconds(time)};
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(at - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                  int(clock.seconds().count()));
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
