// Program entry: the application, the main window (whose creation runs the start-up
// sequence), the message box window, then the event loop until the main window closes.
#include <QApplication>

#include <QLocale>

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/defaults_archive.h"
#include "app/game_folder_dialog.h"
#include "app/instance_call.h"
#include "app/main_form.h"
#include "app/message_form.h"
#include "app/screenshot.h"
#include "app/startup_dialogs.h"
#include "app/window_language.h"
#include "base/error.h"
#include "platform/program_record.h"
#include "platform/roots.h"
#include "platform/system.h"
#include "platform/version.h"
#include "translation/program_language.h"

int main(int argc, char** argv) {
    // What the program writes is UTF-8 with line feeds on every system, as orvelin-cli's is.
    orv::platform::UseUtf8Output();
    orv::app::ChooseOffscreenForScreenshot(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Orvelin");
    QApplication::setApplicationVersion(QString::fromStdString(orv::platform::FileVersionText()));
    // Names the desktop entry, so that a Wayland desktop shows the entry's icon for the window.
    QGuiApplication::setDesktopFileName("orvelin");
    // The start's questions already speak the player's language; the window settles it once it
    // knows which languages the data holds.
    const orv::platform::Roots roots = orv::platform::RootsOfThisProgram();
    const std::string systemLanguage = orv::app::LanguageOfLocale(QLocale::system());
    std::string recorded;
    try {
        recorded = orv::platform::ProgramRecord::ForUser(roots).Read(orv::platform::kLanguage);
    } catch (const orv::Error&) {
        // Unreadable: the system's language or German, as at a first start.
    }
    orv::app::LoadQtTranslations(
        orv::translation::UseProgramLanguage(orv::app::StartLanguage(recorded, systemLanguage)));

    const orv::app::CommandLine commandLine = orv::app::ParseCommandLine(QApplication::arguments());
    if (commandLine.exitNow) return 0;
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "orvelin: %s\n", commandLine.error.toUtf8().constData());
        return 2;
    }

    orv::app::MainFormOptions options;
    options.roots = roots;
    options.systemLanguage = systemLanguage;
    options.game = commandLine.game;
    options.developer = commandLine.developer;
    options.defaultsArchive = orv::app::EmbeddedDefaults();
    options.headless = commandLine.screenshot.has_value() || orv::app::IsHeadlessPlatform();
    // A screenshot shows the window as laid out, whatever size the player left it at.
    options.rememberPlace = !commandLine.screenshot.has_value();
    options.fitScreen = !commandLine.screenshot.has_value();
    // Without a player in front of it (a screenshot, no display) nothing may wait for a click.
    options.offerPreparation = !options.headless;

    orv::app::TMainForm mainForm(std::move(options));
    if (!mainForm.Started()) {
        // A copy that runs already comes to the front; without one, nothing happens.
        orv::app::InstanceCall::Call(mainForm.Options().roots.runtimeDir);
        return 1;
    }

    // The message box window, right after the main window; its closing activates the main window.
    orv::app::TMessageForm messageForm(&mainForm, mainForm.HelpImages());
    mainForm.SetMessageForm(&messageForm);

    if (commandLine.screenshot)
        return orv::app::SaveScreenshot(mainForm, *commandLine.screenshot, commandLine.item, commandLine.compare);
    mainForm.show();
    return QApplication::exec();
}
