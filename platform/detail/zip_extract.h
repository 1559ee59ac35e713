#pragma once
// Extracting a ZIP archive below a folder (libzip with deflate through zlib).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv::platform {

struct ZipExtractResult {
    std::vector<std::string> refused;  // entries whose path would leave the folder
};

// Writes every entry of the archive below `folder`, recreating the entries' folders and
// replacing files of the same names. An entry whose path is absolute or climbs out with
// ".." is refused (listed, not written) and the others go on. Each entry is streamed to its
// file in pieces through a temporary file, whatever size it claims. Throws
// Error(kArchiveError) when the archive cannot be opened, an entry cannot be read or its
// data do not match its stated size (the entry's file is then left as it was), and
// Error(kFileError) when a file cannot be written. `afterEntries` runs once after the last
// entry.
ZipExtractResult ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                            const std::function<void()>& afterEntries = {});

// The entry's path below the folder, or nothing when it would leave the folder.
std::optional<std::filesystem::path> SafeEntryPath(const std::string& entryName);

}  // namespace orv::platform
