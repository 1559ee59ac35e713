// orvelin-cli prepare: the preparation run without a window.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "command.h"
#include "dataset/names.h"
#include "platform/folders.h"
#include "platform/locate_game.h"
#include "platform/roots.h"
#include "platform/tools_install.h"
#include "prep/context.h"
#include "prep/run.h"

namespace orv::cli {

namespace {

namespace fs = std::filesystem;

// A folder given as "" would put the data into the current folder. (The message is built when
// a value is checked, in the language chosen by then.)
const CLI::Validator kNotEmpty(
    [](const std::string& value) { return value.empty() ? Tr("CommandLine", "darf nicht leer sein") : std::string(); },
    "");

struct PrepareOptions {
    fs::path game;
    fs::path root;
    bool keepWork = false;
    bool quiet = false;
};

// A progress bar on standard error: redrawn in place on a terminal, one line per step text
// otherwise (a log keeps the steps readable). Reports always get lines of their own.
class TerminalObserver : public prep::Observer {
public:
    explicit TerminalObserver(bool quiet) : quiet_(quiet), terminal_(isatty(STDERR_FILENO) == 1) {}
    ~TerminalObserver() override { EndBar(); }

    void GaugeChanged(int value) override {
        gauge_ = value;
        if (terminal_) Draw();
    }
    void ProgressText(const std::string& text) override {
        text_ = text;
        Draw();
    }
    void StepFailure(const std::string& kind, const std::string& message) override { Line(ErrorReport(kind, message)); }
    void MissingTextures(const std::vector<std::string>& names) override {
        if (quiet_) return;
        for (const auto& name : names) Line(name);
    }
    void RunBroken(const std::string& kind, const std::string& message) override { Line(ErrorReport(kind, message)); }

    void Line(const std::string& text) {
        EndBar();
        std::fprintf(stderr, "%s\n", text.c_str());
    }

private:
    void Draw() {
        if (quiet_) return;
        constexpr int kWidth = 30;
        const int filled = gauge_ * kWidth / 100;
        const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '-');
        std::fprintf(stderr, terminal_ ? "\r[%s] %3d%% %s\x1b[K" : "[%s] %3d%% %s\n", bar.c_str(), gauge_,
                     text_.c_str());
        barShown_ = terminal_;
    }
    void EndBar() {
        if (barShown_) std::fprintf(stderr, "\n");
        barShown_ = false;
    }

    bool quiet_;
    bool terminal_;
    bool barShown_ = false;
    int gauge_ = 0;
    std::string text_;
};

int Prepare(const PrepareOptions& options) {
    // The same folders and the same tool search as the window's, whatever form the two
    // folders were given in.
    const platform::Folders places = platform::MakeFolders(options.root, options.game);
    const prep::Folders folders = prep::Folders::Of(places);
    // The window's check: a run over any other folder would only fail step after step.
    if (!platform::IsGameFolder(folders.game)) {
        const std::string message =
            FillIn(Tr("CommandLine", "%1 ist nicht der Ordner von Anno 1800: darin fehlt Bin/Win64/Anno1800.exe."),
                   {PathToUtf8(options.game)});
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    if (!platform::InstallTools(folders.bin, platform::RootsOfThisProgram().toolDirs)) {
        const std::string message = FillIn(
            Tr("CommandLine", "Im Ordner %1 fehlt das Programm, das die Archive liest; der Lauf wird scheitern."),
            {PathToUtf8(folders.bin)});
        std::fprintf(stderr, "%s\n", message.c_str());
    }

    SetLogFile(places.ProgramFolder / dataset::kLogFile);
    TerminalObserver observer(options.quiet);
    prep::PrepContext ctx(folders, &observer);
    const prep::RunResult result = prep::PreparationRun(ctx, {options.keepWork});
    // What failed, and the pictures that could not be made, once more at the end, also when
    // quiet: the reports during the run may have scrolled by.
    for (const std::string& line : prep::RunSummary(result)) observer.Line(line);
    return result.Succeeded() ? 0 : 1;
}

CommandRun PrepareCommand(CLI::App& command) {
    auto o = std::make_shared<PrepareOptions>();
    AddPath(
        command, "--game", [o](fs::path dir) { o->game = std::move(dir); },
        Tr("CommandLine", "Der Ordner des Spiels (der mit Bin und maindata)"))
        ->type_name(Tr("CommandLine", "ORDNER"))
        ->required()
        ->check(kNotEmpty);
    AddPath(
        command, "--root", [o](fs::path dir) { o->root = std::move(dir); },
        Tr("CommandLine", "Der Arbeitsordner; die Daten kommen in seinen Ordner XMLN"))
        ->type_name(Tr("CommandLine", "ORDNER"))
        ->required()
        ->check(kNotEmpty);
    command.add_flag("--keep-work", o->keepWork,
                     Tr("CommandLine", "Die Arbeitsordner behalten (XMLN/ORG, XMLN/TMP, DATA/TMP/IMG)"));
    command.add_flag("--quiet", o->quiet,
                     Tr("CommandLine", "Kein Fortschrittsbalken und keine Liste nicht umgewandelter Texturen"));
    return [o] { return Prepare(*o); };
}

const Registrar kPrepare("prepare",
                         TrNoop("CommandLine", "Liest die Archive des Spiels und schreibt die Daten des Programms"),
                         PrepareCommand);

}  // namespace

}  // namespace orv::cli
