#pragma once
// The default data that the program carries: a ZIP archive with "ICO/" (the icons) and
// "XML/" (the seven data files), unpacked below XMLN.
//
// The data set records where it came from in ORIGIN.txt (dataset/origin.h). The defaults are
// unpacked when a data file is missing or when the data came from the defaults of another
// build; data that a preparation run wrote is never overwritten.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/startup_ui.h"

namespace orv::platform {

namespace fs = std::filesystem;

// A short fingerprint of the archive's bytes (16 hex digits).
std::string ArchiveHash(std::string_view archive);

// The unpack rule (see above).
bool DefaultsNeeded(const fs::path& xmlFolder, std::string_view archiveHash);

// Writes the archive to XMLN/DATA.zip, extracts it into the staging set below `dataRoot`
// (XMLN), deletes DATA.zip, records the origin there and swaps the staged set in whole, so
// that a start killed on the way leaves the previous set, and the next start unpacks again.
// The set it replaces is dropped. Every failure is shown with the caption "Programmabbruch"
// (the error's kind followed by its message), the current set stays, and start-up goes on.
// The caller holds the DataSetLock. True when the default data is now in place and nothing
// had to be reported.
bool UnpackDefaults(std::string_view archive, const fs::path& dataRoot, const StartupUi& ui);

}  // namespace orv::platform
