#include "app/command_line.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orv::app {

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Orvelin: die Gegenstände des Handwerkers aus Anno 1800");
    const QCommandLineOption game("game", "Hauptverzeichnis des Spiels Anno 1800.", "DIR");
    const QCommandLineOption screenshot("screenshot", "Fenster als PNG speichern und beenden.", "FILE");
    parser.addOption(game);
    parser.addOption(screenshot);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = "Unbekanntes Argument: " + parser.positionalArguments().first();
        return result;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const QString text = parser.isSet(help) ? parser.helpText() : QCoreApplication::applicationVersion() + "\n";
        std::fputs(text.toLocal8Bit().constData(), stdout);
        result.exitNow = true;
        return result;
    }
    if (parser.isSet(game)) result.game = std::filesystem::path(parser.value(game).toStdString());
    if (parser.isSet(screenshot)) result.screenshot = parser.value(screenshot);
    return result;
}

void ChooseOffscreenForScreenshot(int argc, char** argv) {
    bool screenshot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        screenshot = screenshot || arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0;
    }
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (screenshot && !display && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace orv::app
