#pragma once
// Writes the game folder: Bin/Win64/Anno1800.exe (see game_program.h) and maindata/ with the
// planned archives.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/samplegame/game_plan.h"
#include "tools/samplegame/game_program.h"

namespace orv::samplegame {

struct WrittenArchive {
    std::string name;
    uint64_t bytes = 0;
};

// Archives are written in natural name order, each through a temporary file. Archives named
// "data*.rda" that an earlier run left in maindata/ and that the plan does not hold are removed,
// so that the folder always shows exactly one game. Throws Error(kFileError) or
// Error(kArchiveError).
std::vector<WrittenArchive> WriteGame(const std::filesystem::path& outDir, const GamePlan& plan,
                                      const FileVersion& version = kGameVersion);

}  // namespace orv::samplegame
