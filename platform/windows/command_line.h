#pragma once
// A Windows program gets one command line and splits it itself (CommandLineToArgvW and the C
// runtime follow the same rules). Quoting each argument by those rules makes every argument
// arrive exactly as given: blanks, quotation marks and backslashes included, and no shell
// ever reads the line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform::windows {

// One argument (UTF-16) as it must stand in a command line: unchanged when it holds no blank,
// TAB, line feed, vertical TAB or quotation mark and is not empty; otherwise in quotation
// marks, with every quotation mark escaped by a backslash and the backslashes before a
// quotation mark (and before the closing one) doubled.
std::wstring QuoteArgument(std::wstring_view argument);

// The command line that starts `program` with `args` (UTF-8): the program's path in quotation
// marks (a Windows path holds none), then each argument quoted as above, separated by blanks.
std::wstring CommandLine(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace orv::platform::windows
