#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::extract {

struct Options {
    std::string filter = "*";
    std::filesystem::path script;
    std::filesystem::path archive;
    std::filesystem::path outdir;
};

inline constexpr const char* kUsage = "usage: extract [-f FILTER] [-o] [-Q] [-R] SCRIPT ARCHIVE OUTDIR";

// The options of a command line; nothing when it does not fit kUsage.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args);

}  // namespace orv::extract
