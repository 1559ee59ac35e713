// orvelin-cli: the program's core without a window.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "base/error.h"
#include "base/path_text.h"
#include "base/player_text.h"
#include "command.h"
#include "dataset/languages.h"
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

// What did not fit, in German: the parser's own texts are English, and the command line speaks
// one language.
std::string GermanReason(const CLI::ParseError& error) {
    std::string what = error.what();
    const auto after = [&what](const std::string& lead) { return what.substr(lead.size()); };
    for (const char* lead :
         {"The following arguments were not expected: ", "The following argument was not expected: "})
        if (what.rfind(lead, 0) == 0) return "Nicht erwartet: " + after(lead);
    if (what == "A subcommand is required") return "Es fehlt ein Befehl.";
    if (const std::size_t at = what.find(" is required"); at != std::string::npos)
        return "Es fehlt: " + what.substr(0, at);
    if (const std::size_t at = what.find(": "); at != std::string::npos && what.find(" missing") != std::string::npos)
        return "Es fehlt der Wert zu " + what.substr(0, at);
    if (const std::size_t at = what.find(" not in {"); at != std::string::npos) {
        const std::size_t colon = what.find(": ");
        const std::string allowed = what.substr(at + 9, what.size() - at - 10);
        if (colon != std::string::npos && colon < at)
            return "Ungültiger Wert für " + what.substr(0, colon) + ": " + what.substr(colon + 2, at - colon - 2) +
                   " (erlaubt: " + allowed + ")";
    }
    if (error.get_name() == "ValidationError" || error.get_name() == "ConversionError")
        return "Ungültiger Wert: " + what;
    return "Der Aufruf passt nicht: " + what;
}

// The parser's labels and the help option in German.
void SpeakGerman(CLI::App& app) {
    auto formatter = app.get_formatter();
    formatter->label("Usage", "Aufruf");
    formatter->label("OPTIONS", "OPTIONEN");
    formatter->label("SUBCOMMAND", "BEFEHL");
    formatter->label("REQUIRED", "nötig");
    formatter->label("Positionals", "Argumente");
    app.option_defaults()->group("Optionen");
    app.set_help_flag("-h,--help", "Diese Hilfe zeigen und beenden");
}

// The usage of the command the line named, or of every command; then what did not fit.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    std::string text = "Aufruf: orvelin-cli ";
    if (app.get_subcommands().empty()) {
        text += "BEFEHL [ARGUMENTE]\n";
        for (const CLI::App* command : app.get_subcommands({})) text += "  " + Usage(*command) + "\n";
    } else {
        text += Usage(*app.get_subcommands().front()) + "\n";
    }
    std::fprintf(stderr, "%s%s\n", text.c_str(), GermanReason(error).c_str());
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

CLI::Option* AddPath(CLI::App& command, const std::string& name, std::function<void(std::filesystem::path)> set,
                     const std::string& description) {
    return command.add_option_function<std::string>(
        name, [set = std::move(set)](const std::string& text) { set(PathFromUtf8(text)); }, description);
}

void AddRoot(CLI::App& command, std::optional<std::filesystem::path>& root) {
    AddPath(
        command, "--root", [&root](std::filesystem::path dir) { root = std::move(dir); },
        "Der Arbeitsordner, dessen Ordner XMLN die Daten hält (sonst der des Fensters)")
        ->type_name("ORDNER");
}

void AddLanguage(CLI::App& command, std::string& code) {
    command.add_option("--language", code, "Die Sprache der Texte des Spiels, als Kürzel (de, en, fr, …; sonst de)")
        ->type_name("SPRACHE");
}

std::vector<const dataset::Language*> RequireOffered(const std::filesystem::path& xmlFolder, const std::string& code) {
    const dataset::Language* wanted = dataset::FindLanguage(code);
    std::vector<const dataset::Language*> held = dataset::HeldLanguages(xmlFolder);
    std::string offered;
    for (const dataset::Language* language : held) {
        if (language == wanted) return held;
        offered += (offered.empty() ? "" : ", ") + std::string(language->code);
    }
    throw LanguageNotOffered("Die Sprache \"" + code + "\" bieten die Daten nicht an; sie bieten: " + offered + ".");
}

std::filesystem::path ProgramRoot(const std::optional<std::filesystem::path>& root) {
    return root ? *root : platform::RootsOfThisProgram().workingRoot;
}

}  // namespace orv::cli

namespace {

int Main(int argc, char** argv) {
    using namespace orv::cli;
    CLI::App app("Die Item-Ansicht und die Datenvorbereitung von Orvelin ohne Fenster.", "orvelin-cli");
    SpeakGerman(app);
    app.set_version_flag("--version", orv::platform::FileVersionText(), "Die Version des Programms zeigen und beenden");
    app.add_flag("--verbose", VerboseFlag(),
                 "Meldungen nennen auch die Art des Fehlers und seine technischen Einzelheiten");
    app.require_subcommand(1);
    // A repeated option counts with its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::map<const CLI::App*, CommandRun> runs;
    for (const auto& [name, entry] : Commands()) {
        CLI::App* command = app.add_subcommand(name, entry.description);
        command->group("Befehle");
        SpeakGerman(*command);
        runs[command] = entry.setup(*command);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return e.get_exit_code() == 0 ? app.exit(e) : UsageError(app, e);  // --help and --version end well
    }
    try {
        return runs.at(app.get_subcommands().front())();
    } catch (const LanguageNotOffered& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const orv::Error& e) {
        std::fprintf(stderr, "%s\n", ErrorReport(e.Kind(), e.what()).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

}  // namespace

#ifdef _WIN32
// The wide command line, so that paths with letters outside the ANSI code page arrive whole;
// the output is UTF-8 with line feeds, as on Linux: byte for byte the same when redirected, and
// readable in a console switched to UTF-8.
int wmain(int argc, wchar_t** wargv);  // the C runtime's entry point under -municode
int wmain(int argc, wchar_t** wargv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(orv::PathToUtf8(wargv[i]));
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return Main(argc, argv.data());
}
#else
int main(int argc, char** argv) { return Main(argc, argv); }
#endif
