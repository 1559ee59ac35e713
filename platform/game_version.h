#pragma once
// The game's version as its program file states it: the file version in the version resource
// of Bin/Win64/Anno1800.exe, read by parsing the Windows executable's headers (no Windows call,
// so it works the same on every system).
//
// Contract: the file is outside input. Every offset and size taken from it is checked against
// the file (and against the part of the file it must lie in) before it is used; a missing,
// empty, truncated or damaged file, or one without a version resource, gives no version. The
// readers never throw and never read more than a few pieces of the file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orv::platform {

// "a.b.c.d" from dwFileVersionMS and dwFileVersionLS of the executable's VS_FIXEDFILEINFO.
std::optional<std::string> ReadFileVersion(const std::filesystem::path& executable);
// The same for the bytes of an executable in memory.
std::optional<std::string> FileVersionOfImage(std::string_view image);
// The file version of the game folder's Bin/Win64/Anno1800.exe (letter case ignored).
std::optional<std::string> ReadGameVersion(const std::filesystem::path& gameFolder);

}  // namespace orv::platform
