#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/qt_text.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "browser/item_comparison.h"
#include "platform/system.h"

namespace orv::app {

namespace {

bool IsGuid(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QtText(Tr("CommandLine", "Orvelin: die Gegenstände des Handwerkers aus Anno 1800")));
    const QCommandLineOption game("game", QtText(Tr("CommandLine", "Hauptverzeichnis des Spiels Anno 1800.")), "DIR");
    const QCommandLineOption screenshot("screenshot",
                                        QtText(Tr("CommandLine", "Fenster als PNG speichern und beenden.")), "FILE");
    const QCommandLineOption item(
        "item", QtText(Tr("CommandLine", "Mit --screenshot: diesen Gegenstand im Detailfeld zeigen.")), "GUID");
    const QCommandLineOption compare(
        "compare", QtText(Tr("CommandLine", "Mit --screenshot: den Vergleich dieser Gegenstände zeigen.")),
        "GUID,GUID[,GUID]");
    const QCommandLineOption developer(
        "developer", QtText(Tr("CommandLine", "Die Schaltflächen der einzelnen Vorbereitungsschritte zeigen.")));
    parser.addOption(game);
    parser.addOption(screenshot);
    parser.addOption(developer);
    parser.addOption(item);
    parser.addOption(compare);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QtText(FillIn(Tr("CommandLine", "Unbekanntes Argument: %1"),
                                     {parser.positionalArguments().first().toStdString()}));
        return result;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        const QString text = parser.isSet(help) ? parser.helpText() : QCoreApplication::applicationVersion() + "\n";
        std::fputs(text.toUtf8().constData(), stdout);
        result.exitNow = true;
        return result;
    }
    if (parser.isSet(game)) result.game = PathFromUtf8(parser.value(game).toStdString());
    if (parser.isSet(screenshot)) result.screenshot = parser.value(screenshot);
    result.developer = parser.isSet(developer) || qEnvironmentVariableIsSet("ORVELIN_DEVELOPER");
    if (parser.isSet(item)) {
        const QString guid = parser.value(item);
        if (!IsGuid(guid)) {
            result.error =
                QtText(FillIn(Tr("CommandLine", "--item erwartet eine GUID aus Ziffern: %1"), {guid.toStdString()}));
        } else if (!result.screenshot) {
            result.error = QtText(Tr("CommandLine", "--item gilt nur zusammen mit --screenshot"));
        } else {
            result.item = guid.toStdString();
        }
    }
    if (parser.isSet(compare)) {
        const QStringList guids = parser.value(compare).split(',');
        for (const QString& guid : guids) result.compare.push_back(guid.toStdString());
        std::string problem = browser::ChoiceProblem(result.compare);
        for (const QString& guid : guids)
            if (problem.empty() && !IsGuid(guid))
                problem = FillIn(Tr("CommandLine", "--compare erwartet GUIDs aus Ziffern: %1"), {guid.toStdString()});
        if (problem.empty() && !result.screenshot)
            problem = Tr("CommandLine", "--compare gilt nur zusammen mit --screenshot");
        if (!problem.empty()) {
            result.error = QtText(problem);
            result.compare.clear();
        }
    }
    return result;
}

void ChooseOffscreenForScreenshot(int argc, char** argv) {
    bool screenshot = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        screenshot = screenshot || arg == "--screenshot" || arg.rfind("--screenshot=", 0) == 0;
    }
    if (screenshot && !platform::HasDesktop() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace orv::app
