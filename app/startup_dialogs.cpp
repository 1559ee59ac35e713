#include "app/startup_dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

#include "app/game_folder_dialog.h"
#include "app/qt_text.h"

namespace orv::app {

namespace {

std::optional<std::filesystem::path> ChooseFolder(const std::string& instruction,
                                                  const std::filesystem::path& current) {
    return AskForGameFolder(nullptr, QtText(instruction), current);
}

std::optional<std::filesystem::path> NoFolderBrowser(const std::string& instruction, const std::filesystem::path&) {
    std::fprintf(stderr, "%s: %s\n", kProgramTitle, instruction.c_str());
    std::fflush(stderr);
    return std::nullopt;
}

}  // namespace

bool IsHeadlessPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == "offscreen" || platform == "minimal";
}

platform::StartupUi MakeStartupUi(bool headless, const MessageSink& showMessage, bool& ended) {
    platform::StartupUi ui;
    ui.showError = [showMessage](const std::string& caption, const std::string& text) {
        showMessage(StartupMessage(caption, text));
    };
    ui.chooseFolder = headless ? NoFolderBrowser : ChooseFolder;
    ui.endProgram = [&ended] { ended = true; };
    ui.processEvents = [] { QCoreApplication::processEvents(); };
    return ui;
}

}  // namespace orv::app
