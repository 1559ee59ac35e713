#pragma once
// The item list's search and filters as the player left them, kept in the program's record
// file under a group of their own, so that the next start shows the same list. Every value is
// text as the window shows it; which words the data still offers is the window's question.
#include <filesystem>
#include <string>

namespace orv::platform {

inline constexpr const char* kFilterGroup = "ItemFilter";

struct FilterRecord {
    std::string search{};
    std::string rarity{};  // "" for every rarity, likewise place, effect and target
    std::string place{};
    std::string effect{};
    std::string target{};
    std::string sort{};  // "list", "name", "rarity", "price", "effect"; "" for the list's order
    bool favouritesOnly = false;
    bool changesOnly = false;
    bool showNames = false;  // the tiles' names under their icons

    bool operator==(const FilterRecord&) const = default;
};

// A missing file, group or value reads as empty (no filter set). Throws Error(kFileError) when
// the file exists but cannot be read.
FilterRecord ReadFilterRecord(const std::filesystem::path& recordFile);
// Replaces the group's values in one atomic write of the file; everything else in it stays.
// Throws Error(kFileError) when the file cannot be read or written.
void WriteFilterRecord(const std::filesystem::path& recordFile, const FilterRecord& record);

}  // namespace orv::platform
