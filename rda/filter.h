#pragma once
// Names inside archives and of archives.
#include <string>
#include <string_view>
#include <vector>

namespace orv::rda {

// True when the inner path matches the filter. "*" matches any text, separators included;
// "\" and "/" are the same separator; ASCII letter case is ignored. No other character is
// special, so "*_0.*" needs the literal text "_0." somewhere after the folder part.
bool MatchesFilter(std::string_view path, std::string_view filter);

// The form under which inner paths are compared: "/" as separator, ASCII letters in lower
// case. Two entries with the same key are the same file.
std::string InnerPathKey(std::string_view path);

// Orders names so that runs of digits compare by their value ("data2.rda" before
// "data10.rda") and other characters ignoring ASCII letter case. Archives of the game are
// read in this order; a later archive replaces files of an earlier one.
bool NaturalLess(std::string_view a, std::string_view b);
void SortNatural(std::vector<std::string>& names);

}  // namespace orv::rda
