#pragma once
// Writes the game folder: Bin/Win64/Anno1800.exe (a placeholder, so that the game lookup finds
// the folder) and maindata/ with the planned archives.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/samplegame/game_plan.h"

namespace orv::samplegame {

struct WrittenArchive {
    std::string name;
    uint64_t bytes = 0;
};

inline constexpr const char* kExePlaceholder =
    "Orvelin sample game: this file stands in for the game's program. It is not a program.\r\n";

// Archives are written in natural name order, each through a temporary file. Archives named
// "data*.rda" that an earlier run left in maindata/ and that the plan does not hold are removed,
// so that the folder always shows exactly one game. Throws Error(kFileError) or
// Error(kArchiveError).
std::vector<WrittenArchive> WriteGame(const std::filesystem::path& outDir, const GamePlan& plan);

}  // namespace orv::samplegame
