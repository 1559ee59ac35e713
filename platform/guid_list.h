#pragma once
// Lists of GUIDs kept in the program's record file, one list per value ("112548,112550"):
// the favourites the window marks, read by the command line as well.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

inline constexpr const char* kFavouritesGroup = "Favourites";
inline constexpr const char* kFavouritesValue = "GUIDs";

// The GUIDs of the value, in the order written, each once; pieces that are not a GUID (decimal
// digits) are skipped. A missing file, group or value gives an empty list. Throws
// Error(kFileError) when the file exists but cannot be read.
std::vector<std::string> ReadGuidList(const std::filesystem::path& recordFile, std::string_view group,
                                      std::string_view value);
// Replaces the value in one atomic write of the file (texts that are no GUID are left out, so
// that the list always reads back); everything else in the file stays.
// Throws Error(kFileError) when the file cannot be read or written.
void WriteGuidList(const std::filesystem::path& recordFile, std::string_view group, std::string_view value,
                   const std::vector<std::string>& guids);

inline std::vector<std::string> ReadFavourites(const std::filesystem::path& recordFile) {
    return ReadGuidList(recordFile, kFavouritesGroup, kFavouritesValue);
}
inline void WriteFavourites(const std::filesystem::path& recordFile, const std::vector<std::string>& guids) {
    WriteGuidList(recordFile, kFavouritesGroup, kFavouritesValue, guids);
}

}  // namespace orv::platform
