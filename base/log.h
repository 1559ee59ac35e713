#pragma once
// The program's log: what a player never reads in a dialog (an error's kind, the technical
// detail of a failure) but a report of a problem needs. One line per entry, appended with the
// time; a log that grew past a megabyte starts anew, the old one kept beside it as ".1".
// Without a log file set, entries go nowhere. Writing never throws: a log that cannot be
// written must not break what it reports on.
#include <filesystem>
#include <string_view>

namespace orv {

void SetLogFile(const std::filesystem::path& file);
void LogLine(std::string_view line);

}  // namespace orv
