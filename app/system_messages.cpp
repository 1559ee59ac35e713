#include "app/system_messages.h"

#include <QMessageBox>

#include <cstdio>

#include "app/qt_text.h"
#include "base/player_text.h"

namespace orv::app {

namespace {

void PrintMessage(const SystemMessage& m) {
    std::fprintf(stderr, "%s: %s\n", m.caption.toUtf8().constData(), m.text.toUtf8().constData());
    std::fflush(stderr);
}

void ShowMessageBox(const SystemMessage& m) {
    static constexpr QMessageBox::Icon kIcons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Warning};
    QMessageBox box(kIcons[static_cast<int>(m.symbol)], m.caption, m.text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

MessageSink DefaultMessageSink(bool headless) {
    if (headless) return PrintMessage;
    return ShowMessageBox;
}

SystemMessage StartupMessage(const std::string& caption, const std::string& text) {
    return {MessageSymbol::Error, QtText(caption), QtText(text)};
}

SystemMessage StepFailureMessage(const std::string& kind, const std::string& message) {
    return {MessageSymbol::Error, kProgramTitle, QtText(PlayerText(kind, message))};
}

SystemMessage MissingTexturesMessage(const std::vector<std::string>& names) {
    QStringList lines;
    for (const std::string& name : names) lines << QtText(name);
    return {MessageSymbol::None, kProgramTitle, lines.join(QLatin1Char('\n'))};
}

SystemMessage RunSummaryMessage(const std::vector<std::string>& lines, bool succeeded) {
    QStringList text;
    for (const std::string& line : lines) text << QtText(line);
    return {succeeded ? MessageSymbol::Warning : MessageSymbol::Error, kProgramTitle, text.join(QLatin1Char('\n'))};
}

SystemMessage UnhandledErrorMessage(const std::string& message) {
    return {MessageSymbol::Error, kProgramTitle, QtText(message)};
}

SystemMessage DataProblemMessage(const std::string& text) {
    return {MessageSymbol::Warning, kProgramTitle, QtText(text)};
}

SystemMessage RecordProblemMessage(const std::string& text) {
    return {MessageSymbol::Warning, kProgramTitle, QtText(text)};
}

}  // namespace orv::app
