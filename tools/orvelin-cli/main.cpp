// orvelin-cli: the program's core without a window.
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/path_text.h"
#include "base/player_text.h"
#include "base/program_text.h"
#include "command.h"
#include "dataset/languages.h"
#include "platform/program_main.h"
#include "platform/roots.h"
#include "platform/system.h"
#include "platform/version.h"
#include "translation/program_language.h"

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

// What did not fit, in the program's language: the parser's own texts are English (and read
// here by their wording), and the command line speaks one language.
std::string Reason(const CLI::ParseError& error) {
    std::string what = error.what();
    const auto after = [&what](const std::string& lead) { return what.substr(lead.size()); };
    for (const char* lead :
         {"The following arguments were not expected: ", "The following argument was not expected: "})
        if (what.rfind(lead, 0) == 0) return FillIn(Tr("CommandLine", "Nicht erwartet: %1"), {after(lead)});
    if (what == "A subcommand is required") return Tr("CommandLine", "Es fehlt ein Befehl.");
    if (const std::size_t at = what.find(" is required"); at != std::string::npos)
        return FillIn(Tr("CommandLine", "Es fehlt: %1"), {what.substr(0, at)});
    if (const std::size_t at = what.find(": "); at != std::string::npos && what.find(" missing") != std::string::npos)
        return FillIn(Tr("CommandLine", "Es fehlt der Wert zu %1"), {what.substr(0, at)});
    if (const std::size_t at = what.find(" not in {"); at != std::string::npos) {
        const std::size_t colon = what.find(": ");
        const std::string allowed = what.substr(at + 9, what.size() - at - 10);
        if (colon != std::string::npos && colon < at)
            return FillIn(Tr("CommandLine", "Ungültiger Wert für %1: %2 (erlaubt: %3)"),
                          {what.substr(0, colon), what.substr(colon + 2, at - colon - 2), allowed});
    }
    if (error.get_name() == "ValidationError" || error.get_name() == "ConversionError")
        return FillIn(Tr("CommandLine", "Ungültiger Wert: %1"), {what});
    return FillIn(Tr("CommandLine", "Der Aufruf passt nicht: %1"), {what});
}

// The parser's labels and the help option in the program's language.
void SpeakProgramLanguage(CLI::App& app) {
    auto formatter = app.get_formatter();
    formatter->label("Usage", Tr("CommandLine", "Aufruf"));
    formatter->label("OPTIONS", Tr("CommandLine", "OPTIONEN"));
    formatter->label("SUBCOMMAND", Tr("CommandLine", "BEFEHL"));
    formatter->label("REQUIRED", Tr("CommandLine", "nötig"));
    formatter->label("Positionals", Tr("CommandLine", "Argumente"));
    app.option_defaults()->group(Tr("CommandLine", "Optionen"));
    app.set_help_flag("-h,--help", Tr("CommandLine", "Diese Hilfe zeigen und beenden"));
}

// The usage of the command the line named, or of every command; then what did not fit.
int UsageError(const CLI::App& app, const CLI::ParseError& error) {
    std::string text;
    if (app.get_subcommands().empty()) {
        text = Tr("CommandLine", "Aufruf: orvelin-cli BEFEHL [ARGUMENTE]") + "\n";
        for (const CLI::App* command : app.get_subcommands({})) text += "  " + Usage(*command) + "\n";
    } else {
        text = FillIn(Tr("CommandLine", "Aufruf: orvelin-cli %1"), {Usage(*app.get_subcommands().front())}) + "\n";
    }
    std::fprintf(stderr, "%s%s\n", text.c_str(), Reason(error).c_str());
    return 2;
}

// The code --language names (its last value, as the parser counts it), else German. The program's
// own texts follow the language a command shows the game's texts in; the parser's descriptions
// are built before it reads the line, so the option is looked up ahead of it. An unknown code
// leaves the texts German; the command itself then refuses it.
std::string LanguageOnCommandLine(int argc, char** argv) {
    constexpr std::string_view kOption = "--language";
    std::string code{dataset::kGerman};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;  // what follows are arguments, not options
        if (arg == kOption) {
            if (i + 1 < argc) code = argv[++i];
        } else if (arg.size() > kOption.size() && arg.starts_with(kOption) && arg[kOption.size()] == '=') {
            code = arg.substr(kOption.size() + 1);
        }
    }
    return code;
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
        Tr("CommandLine", "Der Arbeitsordner, dessen Ordner XMLN die Daten hält (sonst der des Fensters)"))
        ->type_name(Tr("CommandLine", "ORDNER"));
}

void AddLanguage(CLI::App& command, std::string& code) {
    command
        .add_option("--language", code,
                    Tr("CommandLine", "Die Sprache der Texte des Spiels, als Kürzel (de, en, fr, …; sonst de)"))
        ->type_name(Tr("CommandLine", "SPRACHE"));
}

std::vector<const dataset::Language*> RequireOffered(const std::filesystem::path& xmlFolder, const std::string& code) {
    const dataset::Language* wanted = dataset::FindLanguage(code);
    std::vector<const dataset::Language*> held = dataset::HeldLanguages(xmlFolder);
    std::string offered;
    for (const dataset::Language* language : held) {
        if (language == wanted) return held;
        offered += (offered.empty() ? "" : ", ") + std::string(language->code);
    }
    throw LanguageNotOffered(
        FillIn(Tr("CommandLine", "Die Sprache \"%1\" bieten die Daten nicht an; sie bieten: %2."), {code, offered}));
}

std::filesystem::path ProgramRoot(const std::optional<std::filesystem::path>& root) {
    return root ? *root : platform::RootsOfThisProgram().workingRoot;
}

}  // namespace orv::cli

namespace {

int Main(int argc, char** argv) {
    using namespace orv::cli;
    using orv::Tr;
    orv::translation::UseProgramLanguage(LanguageOnCommandLine(argc, argv));
    CLI::App app(Tr("CommandLine", "Die Item-Ansicht und die Datenvorbereitung von Orvelin ohne Fenster."),
                 "orvelin-cli");
    SpeakProgramLanguage(app);
    app.set_version_flag("--version", orv::platform::FileVersionText(),
                         Tr("CommandLine", "Die Version des Programms zeigen und beenden"));
    app.add_flag("--verbose", VerboseFlag(),
                 Tr("CommandLine", "Meldungen nennen auch die Art des Fehlers und seine technischen Einzelheiten"));
    app.require_subcommand(1);
    // A repeated option counts with its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::map<const CLI::App*, CommandRun> runs;
    for (const auto& [name, entry] : Commands()) {
        CLI::App* command = app.add_subcommand(name, Tr("CommandLine", std::string_view(entry.description)));
        command->group(Tr("CommandLine", "Befehle"));
        SpeakProgramLanguage(*command);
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

// The arguments arrive as UTF-8 on every system; the output is UTF-8 with line feeds, as on
// Linux: byte for byte the same when redirected, and readable in a Windows console.
int orv::ProgramMain(int argc, char** argv) {
    orv::platform::UseUtf8Output();
    return Main(argc, argv);
}
