#pragma once
// Each sub-command of orvelin-cli lives in its own file and registers itself here. It declares
// its options on its own CLI11 sub-command and returns what runs once they are read; a command
// line that does not fit never reaches it (exit code 2, with the command's usage line).
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "dataset/languages.h"

namespace orv::cli {

using CommandRun = std::function<int()>;
using CommandSetup = std::function<CommandRun(CLI::App& command)>;

// The description is the German text marked with TrNoop("CommandLine", …): commands register
// before the program's language is chosen, so it is translated when the help is built.
struct Registrar {
    Registrar(std::string name, std::string description, CommandSetup setup);
};

// An option whose value must be one of `words`; the help and the usage line show them as its
// value ("Moderate|Arctic|all").
CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words);

// --verbose: reports carry the error's kind and technical detail on a line of their own, after
// the sentence a player reads.
bool Verbose();
// An error as a command reports it: the player's sentence, and with --verbose the detail.
std::string ErrorReport(const std::string& kind, const std::string& message);

// An option that names a file or folder. Its text is UTF-8 on every system (on Windows the
// program reads its wide command line), and becomes a path as UTF-8, whatever the code page.
CLI::Option* AddPath(CLI::App& command, const std::string& name, std::function<void(std::filesystem::path)> set,
                     const std::string& description);

// --root DIR: the working root whose data a command reads.
void AddRoot(CLI::App& command, std::optional<std::filesystem::path>& root);
// --language CODE: the language of the game's texts a command shows (German when not named).
void AddLanguage(CLI::App& command, std::string& code);
// A language the data set does not hold: the command ends with exit code 2 and this message,
// which names the languages it offers.
class LanguageNotOffered : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The languages the data set in `xmlFolder` holds; throws LanguageNotOffered unless `code` is
// one of them.
std::vector<const dataset::Language*> RequireOffered(const std::filesystem::path& xmlFolder, const std::string& code);

// --root, else the working root the window uses: ORVELIN_ROOT, the folder of this program for
// a portable copy or the build tree, the user's data folder for an installed copy.
std::filesystem::path ProgramRoot(const std::optional<std::filesystem::path>& root);

}  // namespace orv::cli
