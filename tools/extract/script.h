#pragma once
// The script file names the archive format the extractor is meant to read. Checking it keeps
// a wrong or missing installation from producing output that merely looks right.
#include <filesystem>

namespace orv::extract {

// Throws Error(kFileError) when the script is missing or has no line "format rda 2.2"
// (blanks between the words, letter case ignored, "#" starting a comment).
void CheckScript(const std::filesystem::path& script);

}  // namespace orv::extract
