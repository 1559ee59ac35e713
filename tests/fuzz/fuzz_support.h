#pragma once
// What the fuzz targets share: a scratch folder of the process's own, and the checks.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orv::fuzz {

namespace fs = std::filesystem;

// An empty folder below the system's temporary folder, one per process and target, made on
// first use and removed when the process ends; its content is removed on every call, so that
// each input starts from nothing.
fs::path FreshScratch(std::string_view target);

// Throws FuzzFault with `what` unless `promise` holds.
void Check(bool promise, const std::string& what);

// Every file and folder below `root` lies inside `folder`, is `folder` or one of the folders
// on the way to it, or is one of the `inputs` (checked through FuzzFault).
void CheckNothingOutside(const fs::path& root, const fs::path& folder, std::initializer_list<fs::path> inputs);

}  // namespace orv::fuzz
