#pragma once
// Every inconsistency found in an archive ends in one error of kind kArchiveError whose
// message names the archive and what is wrong with it.
#include <filesystem>
#include <string>

namespace orv::rda {

[[noreturn]] void Damaged(const std::filesystem::path& archive, const std::string& what);

}  // namespace orv::rda
