#pragma once
// ORIGIN.txt: where the data set in an XML folder came from, and when it was made.
//
//   line 1   "game" after a preparation run, "default <hash of the archive>" after the
//            default data was unpacked
//   "made <UTC time, YYYY-MM-DDTHH:MM:SSZ>"   a game set: when the run made it
//   "version <a.b.c.d>"                         a game set: the game's file version, when known
//
// Lines end with CR LF. Readers take the first line for the origin and look for the others by
// their word, so that a file of an older build (one line) reads as a set without a stamp.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv::dataset {

enum class DataOrigin { Unknown, Defaults, Game };

// When a game set was made and from which game version; both empty for other sets.
struct DataSetStamp {
    std::optional<std::string> made;     // "2026-12-16T21:05:00Z"
    std::optional<std::string> version;  // "1.0.0.0"
};

DataOrigin ReadDataOrigin(const std::filesystem::path& xmlFolder);
// The archive hash of a set from the defaults; "" for any other set.
std::string ReadDefaultsHash(const std::filesystem::path& xmlFolder);
// True when the set came from the defaults the program carries.
bool DataFromDefaults(const std::filesystem::path& xmlFolder);
// The stamp of a game set; empty members where the file says nothing (or there is no file).
DataSetStamp ReadDataSetStamp(const std::filesystem::path& xmlFolder);

// The UTC time in the stamp's form.
std::string StampTime(std::time_t time);

// Write ORIGIN.txt into `xmlFolder` (through the save-file); throw Error(kFileError).
void WriteGameOrigin(const std::filesystem::path& xmlFolder, const DataSetStamp& stamp);
void WriteDefaultsOrigin(const std::filesystem::path& xmlFolder, std::string_view archiveHash);

}  // namespace orv::dataset
