// orvelin-cli: the program's core without a window.
#include <cstdio>
#include <map>
#include <string>

#include "base/error.h"
#include "base/player_text.h"
#include "command.h"
#include "platform/roots.h"
#include "platform/version.h"

namespace orv::cli {

namespace {

struct Entry {
    std::string description;
    CommandSetup setup;
};
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}

// "list [--root DIR] [--json]": the command's arguments in the order it declares them.
std::string Usage(const CLI::App& command) {
    std::string usage = command.get_name();
    for (const CLI::Option* option : command.get_options()) {
        if (option == command.get_help_ptr()) continue;
        std::string word = option->get_name();
        const std::string value = option->get_type_name();  // none for a flag
        if (!option->get_positional() && !value.empty()) word += " " + value;
        usage += " " + (option->get_required() ? word : "[" + word + "]");
    }
    return usage;
}

// The usage of the command the line named, or of every command; then what did not fit.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    std::string text = "usage: orvelin-cli ";
    if (app.get_subcommands().empty()) {
        text += "COMMAND [ARGS]\n";
        for (const CLI::App* command : app.get_subcommands({})) text += "  " + Usage(*command) + "\n";
    } else {
        text += Usage(*app.get_subcommands().front()) + "\n";
    }
    std::fprintf(stderr, "%s%s\n", text.c_str(), error.what());
    return 2;
}

}  // namespace

namespace {
bool& VerboseFlag() {
    static bool verbose = false;
    return verbose;
}
}  // namespace

bool Verbose() { return VerboseFlag(); }

std::string ErrorReport(const std::string& kind, const std::string& message) {
    std::string report = PlayerText(kind, message);
    if (Verbose()) report += "\n  (" + TechnicalText(kind, message) + ")";
    return report;
}

Registrar::Registrar(std::string name, std::string description, CommandSetup setup) {
    Commands()[std::move(name)] = Entry{std::move(description), std::move(setup)};
}

CLI::Option* OneOf(CLI::Option* option, const std::vector<std::string>& words) {
    std::string shown;
    for (const std::string& word : words) shown += (shown.empty() ? "" : "|") + word;
    return option->type_name(shown)->check(CLI::IsMember(words).description(""));
}

void AddRoot(CLI::App& command, std::optional<std::filesystem::path>& root) {
    const auto set = [&root](const std::string& dir) { root = std::filesystem::path(dir); };
    command
        .add_option_function<std::string>("--root", set,
                                          "The working root whose XMLN folder holds the data "
                                          "(default: the window's)")
        ->type_name("DIR");
}

std::filesystem::path ProgramRoot(const std::optional<std::filesystem::path>& root) {
    return root ? *root : platform::RootsOfThisProgram().workingRoot;
}

}  // namespace orv::cli

int main(int argc, char** argv) {
    using namespace orv::cli;
    CLI::App app("The item browser and the preparation run of Orvelin without a window.", "orvelin-cli");
    app.set_version_flag("--version", orv::platform::FileVersionText(), "Print the program's version and exit");
    app.add_flag("--verbose", VerboseFlag(), "Reports name the error's kind and its technical detail too");
    app.require_subcommand(1);
    // A repeated option counts with its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::map<const CLI::App*, CommandRun> runs;
    for (const auto& [name, entry] : Commands()) {
        CLI::App* command = app.add_subcommand(name, entry.description);
        runs[command] = entry.setup(*command);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return e.get_exit_code() == 0 ? app.exit(e) : UsageError(app, e);  // --help and --version end well
    }
    try {
        return runs.at(app.get_subcommands().front())();
    } catch (const orv::Error& e) {
        std::fprintf(stderr, "%s\n", ErrorReport(e.Kind(), e.what()).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
