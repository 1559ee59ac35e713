#pragma once
// The default data that the program carries: a ZIP archive with "ICO/" (the icons) and
// "XML/" (the seven data files), unpacked below XMLN.
//
// The data in XMLN/XML records where it came from in ORIGIN.txt, one line:
// "default <hash of the archive>" after unpacking, "game" after a preparation run. The
// defaults are unpacked when a data file is missing or when the data came from the
// defaults of another build; data that a preparation run wrote is never overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/startup_ui.h"

namespace orv::platform {

namespace fs = std::filesystem;

inline constexpr const char* kDataFiles[] = {
    "NPCShortItemAssets.xml", "NPCFullItemAssets.xml", "NPCAssets.xml", "ProductPool.xml",
    "ProjectilePool.xml",     "TargetPool.xml",        "GermanPool.xml",
};
inline constexpr const char* kOriginFile = "ORIGIN.txt";

// A short fingerprint of the archive's bytes (16 hex digits).
std::string ArchiveHash(std::string_view archive);

enum class DataOrigin { Unknown, Defaults, Game };
DataOrigin ReadDataOrigin(const fs::path& xmlFolder);
// The origin line's hash for data from the defaults; empty otherwise.
std::string ReadDefaultsHash(const fs::path& xmlFolder);
// True when the current data came from the defaults the program carries.
bool DataFromDefaults(const fs::path& xmlFolder);
// When and from which game version a data set was made: a set read from the game carries the
// lines "made YYYY-MM-DDTHH:MM:SSZ" (UTC) and "version a.b.c.d" after its origin line. Either is
// nothing when the line is missing or not of that form (the defaults, an older set).
struct DataSetStamp {
    std::optional<std::string> made;
    std::optional<std::string> version;
};
DataSetStamp ReadDataSetStamp(const fs::path& xmlFolder);
// For the preparation run: the data in `xmlFolder` is now the game's own.
void MarkDataFromGame(const fs::path& xmlFolder);

// The unpack rule (see above).
bool DefaultsNeeded(const fs::path& xmlFolder, std::string_view archiveHash);

// Writes the archive to XMLN/DATA.zip, extracts it below `dataRoot` (XMLN), deletes
// DATA.zip and records the origin. Every failure is shown with the caption
// "Programmabbruch" (the error's kind followed by its message) and start-up goes on.
// True when writing and extracting succeeded.
bool UnpackDefaults(std::string_view archive, const fs::path& dataRoot, const StartupUi& ui);

}  // namespace orv::platform
