#pragma once
// Where an archive file goes below the output folder. Inner paths come from the archive, that
// is from outside: one that would leave the folder is refused, never followed.
#include <filesystem>
#include <optional>
#include <string_view>

namespace orv::extract {

// The path below `outdir` for the inner path, with "\" and "/" both taken as separators.
// Nothing for an empty path, an absolute one (leading "/" or "\"), a drive ("C:"), any ":"
// (a drive or a stream on Windows), a ".." segment, or a path that ends up outside `outdir`
// through a symbolic link already there.
std::optional<std::filesystem::path> TargetPath(const std::filesystem::path& outdir, std::string_view inner);

}  // namespace orv::extract
