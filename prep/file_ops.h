#pragma once
// File operations of the preparation steps with the masks the game's files are named by
// ("data*.rda", "*.dds"): "*" any text, letter case ignored (the archives' own filter rule).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::prep {

namespace fs = std::filesystem;

// Names (not paths) of the entries of `folder` that match `mask`, in a stable order: letter
// case ignored and numbers by value, so "data2.rda" comes before "data10.rda", as the game
// lets a higher-numbered archive override a lower one. A missing folder lists nothing.
enum class Entries { Files, Folders, Both };
std::vector<std::string> ListByMask(const fs::path& folder, std::string_view mask, Entries which);

// Copies every file matching the mask (a path whose last part is the mask, e.g.
// ".../3dicons/*.dds") into `destFolder`, replacing files of the same name. True when every
// copy succeeded (a missing source folder copies nothing and succeeds).
bool CopyByMask(const fs::path& sourceMask, const fs::path& destFolder);

// Deletes every file of `folder` that matches `mask`; a file that cannot be deleted is skipped.
void DeleteByMask(const fs::path& folder, std::string_view mask);

}  // namespace orv::prep
