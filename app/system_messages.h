#pragma once
// Every message of the program that is not its own message box: one function per path, each
// giving the caption, text and symbol the user sees. Whoever shows them is a MessageSink:
// system message boxes on a display, standard error without one, a recorder in tests.
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orv::app {

enum class MessageSymbol { None, Error, Warning };

struct SystemMessage {
    MessageSymbol symbol = MessageSymbol::Error;
    QString caption;
    QString text;
};

using MessageSink = std::function<void(const SystemMessage&)>;

// Message boxes that wait for their OK button, or, without a display, lines on standard
// error that wait for nothing.
MessageSink DefaultMessageSink(bool headless);

// The program's title, the caption of the message dialogs.
inline constexpr const char* kProgramTitle = "Orvelin";

// Start-up's errors under the caption start-up gives them ("Programmstartfehler" when the
// program ends, "Programmabbruch" when start-up goes on).
SystemMessage StartupMessage(const std::string& caption, const std::string& text);
// A guarded preparation step failed: what happened and what to do, in plain words (the
// error's kind and detail go to the log).
SystemMessage StepFailureMessage(const std::string& kind, const std::string& message);
// Icon textures that were not found, one file name per line, without a symbol.
SystemMessage MissingTexturesMessage(const std::vector<std::string>& names);
// After a preparation run that failed (the previous data stays) or could not convert every
// texture: the run's summary, one line each, under the program's title.
SystemMessage RunSummaryMessage(const std::vector<std::string>& lines, bool succeeded);
// An error no step handled: its message, under the program's title.
SystemMessage UnhandledErrorMessage(const std::string& message);
// A data file that is missing or broken, or an item that could not be shown completely.
SystemMessage DataProblemMessage(const std::string& text);
// A choice of the player that the program's record file could not keep.
SystemMessage RecordProblemMessage(const std::string& text);

}  // namespace orv::app
