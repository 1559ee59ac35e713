#pragma once
// File helpers shared by every layer. Files are written through the save-file
// (base/save_file.h), never here.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

namespace fs = std::filesystem;

// Reads a whole file; throws Error(kFileError) naming the file when it cannot be read.
std::string ReadFile(const fs::path& path);
// Lines joined with CR LF after every line, the last one too; optionally after a UTF-8 BOM.
std::string JoinCrLf(const std::vector<std::string>& lines, bool withBom = false);
// The file's lines, a leading UTF-8 byte-order mark dropped.
std::vector<std::string> ReadLines(const fs::path& path);
// The entry of `dir` whose name equals `name` ignoring ASCII letter case; an exact match is
// preferred. Returns dir / name when nothing matches (so callers get a sensible path to report).
fs::path FindIgnoringCase(const fs::path& dir, std::string_view name);
// Follows every segment of `relative` through FindIgnoringCase, starting at `base`.
fs::path ResolveIgnoringCase(const fs::path& base, const fs::path& relative);
// True when `path`, made absolute and normal, lies inside `folder` (or is the folder itself).
bool IsInside(const fs::path& folder, const fs::path& path);

}  // namespace orv
