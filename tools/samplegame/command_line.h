#pragma once
// orvelin-samplegame OUTDIR [--full-size] [--seed N] [--data DIR]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::samplegame {

inline constexpr uint64_t kDefaultSeed = 1800;

struct Options {
    std::filesystem::path outDir;
    std::filesystem::path dataDir;
    bool fullSize = false;
    uint64_t seed = kDefaultSeed;
};

struct CommandLine {
    Options options;
    // What to print instead of building: the help (--help) or the version (--version).
    std::optional<std::string> answer;
};

// Throws std::invalid_argument with the reason and the usage for a command line that does not
// fit.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultData);

}  // namespace orv::samplegame
