#pragma once
// orvelin-samplegame OUTDIR [--full-size] [--seed N] [--data DIR]
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orv::samplegame {

inline constexpr uint64_t kDefaultSeed = 1800;
inline constexpr const char* kUsage =
    "usage: orvelin-samplegame OUTDIR [--full-size] [--seed N] [--data DIR]\n"
    "  Writes a game folder of the real shape (Bin/Win64/Anno1800.exe, maindata/data*.rda)\n"
    "  from the sample game's sources.\n"
    "  --full-size  grow it with filler to the real game's sizes\n"
    "  --seed N     seed of the filler (default 1800); a seed always gives the same bytes\n"
    "  --data DIR   the sources (default: data/samplegame of the source tree)\n";

struct Options {
    std::filesystem::path outDir;
    std::filesystem::path dataDir;
    bool fullSize = false;
    uint64_t seed = kDefaultSeed;
};

// Throws std::invalid_argument with a one-line reason for a command line that does not fit.
Options ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultData);

}  // namespace orv::samplegame
