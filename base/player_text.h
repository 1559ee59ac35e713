#pragma once
// What a player reads of an error, and what the log keeps of it. A player reads a plain sentence
// in the program's language that says what happened and what to do; the error's kind
// ("EArchiveError") and its technical detail are for the log and the command line's --verbose,
// never for a dialog.
#include <string>
#include <string_view>

namespace orv {

// The error of that kind and message as a player reads it. An error whose message already is
// a whole sentence keeps it and gets the advice its kind calls for.
std::string PlayerText(std::string_view kind, std::string_view message);
// The same with the advice given here instead of the kind's (an error in the program's own
// files wants other advice than one in the game's); the caller gives it translated.
std::string PlayerTextWithAdvice(std::string_view message, std::string_view advice);

// The error as the log keeps it: the kind, ": ", the message.
std::string TechnicalText(std::string_view kind, std::string_view message);

}  // namespace orv
