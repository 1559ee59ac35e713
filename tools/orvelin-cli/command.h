#pragma once
// Each sub-command of orvelin-cli lives in its own file and registers itself here. It declares
// its options on its own CLI11 sub-command and returns what runs once they are read; a command
// line that does not fit never reaches it (exit code 2, with the command's usage line).
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace orv::cli {

using CommandRun = std::function<int()>;
using CommandSetup = std::function<CommandRun(CLI::App& command)>;

struct Registrar {
    Registrar(std::string name, std::string description, CommandSetup setup);
};

// An option whose value must be one of `words`; the help and the usage line show them as its
// value ("Moderate|Arctic|all").
CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words);

}  // namespace orv::cli
